// QtQuickTest runner of the Zimba widgets: the package plug-in of the build, simulated
// monitors and isolated settings come from QmlTestSetup (tests/support).

#include <QmlTestSetup.h>

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(zimba_widgets, QmlTestSetup)
