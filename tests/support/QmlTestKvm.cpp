/*
 * Passes each call on to the VxKvm singleton and, after a simulated change, drains so that queued
 * reactions have run before the test goes on.
 */
#include "QmlTestKvm.h"

#include <VxKvm.h>

QStringList QmlTestKvm::calls() const
{
    return VxKvm::instance()->calls();
}

void QmlTestKvm::setConnected(bool connected)
{
    VxKvm::instance()->setConnected(connected);
    drain();
}

void QmlTestKvm::setDriverInstalled(bool installed)
{
    VxKvm::instance()->setDriverInstalled(installed);
    drain();
}

void QmlTestKvm::crossEdge()
{
    VxKvm::instance()->simulateEdgeCrossing();
    drain();
}

void QmlTestKvm::reset()
{
    VxKvm::instance()->reset();
}

#include "moc_QmlTestKvm.cpp"
