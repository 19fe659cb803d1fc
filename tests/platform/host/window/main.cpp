// QtQuickTest runner of the host window's controls: the package plug-ins of the build,
// simulated monitors and isolated settings come from QmlTestSetup (tests/support).

#include <QmlTestSetup.h>

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(host_window, QmlTestSetup)
