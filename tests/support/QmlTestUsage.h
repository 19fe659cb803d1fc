#pragma once

#include "QmlTestFacet.h"

#include <QVariantList>

/** `fixture.usage`: the usage events the system recorded instead of sending them; reset() clears them. */
class QmlTestUsage : public QmlTestFacet
{
    Q_OBJECT

public:
    using QmlTestFacet::QmlTestFacet;

    /**
     * Recorded usage events, oldest first, optionally only of `action`: {kind: "onoff"/"custom",
     * action, source, value, parameters, moduleName, modelName, serialNumber, packageName}.
     */
    Q_INVOKABLE QVariantList events(int action = -1) const;
    Q_INVOKABLE void clear();

    void reset() override { clear(); }
};
