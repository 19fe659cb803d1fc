// QtQuickTest runner of the Fenwel widgets and pages: the package plug-ins of the build,
// simulated monitors and isolated settings come from QmlTestSetup (tests/support).

#include <QmlTestSetup.h>

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(fenwel_widgets, QmlTestSetup)
