// QtQuickTest runner of the Ludra widgets: the package plug-ins of the build, simulated
// monitors on run-time screens and isolated settings come from QmlTestSetup (tests/support).

#include <QmlTestSetup.h>

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(ludra_widgets, QmlTestSetup)
