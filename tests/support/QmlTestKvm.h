#pragma once

#include "QmlTestFacet.h"

#include <QStringList>

/**
 * `fixture.kvm`: the simulated smart-KVM service: its recorded calls, the other computer's
 * side, its driver, and the cursor crossing between the pictures. Every change drains.
 */
class QmlTestKvm : public QmlTestFacet
{
    Q_OBJECT

public:
    using QmlTestFacet::QmlTestFacet;

    /** The service's recorded calls, as "name(arguments)". */
    Q_INVOKABLE QStringList calls() const;
    /** The service reaches the other computer's side (true) or loses it. */
    Q_INVOKABLE void setConnected(bool connected);
    /** The service's driver is installed (true) or missing. */
    Q_INVOKABLE void setDriverInstalled(bool installed);
    /** The cursor crosses the edge between the two pictures while the service is active. */
    Q_INVOKABLE void crossEdge();

    void reset() override;
};
