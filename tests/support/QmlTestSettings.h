#pragma once

#include "QmlTestFacet.h"

#include <QVariant>

/**
 * `fixture.settings`: settings as an earlier run left them and the host's settings (XEnvironment),
 * both set before attaching the monitors that read them; reset() clears them.
 */
class QmlTestSettings : public QmlTestFacet
{
    Q_OBJECT

public:
    using QmlTestFacet::QmlTestFacet;

    /** Stores an application-wide setting as an earlier run would have left it. */
    Q_INVOKABLE void setValue(const QString &key, const QVariant &value);
    /** Makes the host setting `key` answer `value` (XEnvironment, such as "using.shortcuts"); models built later read it. */
    Q_INVOKABLE void setEnv(const QString &key, const QVariant &value);

    void reset() override;
};
