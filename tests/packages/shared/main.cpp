// QtQuickTest runner of the widgets, pages, sections and popups several packages ship
// (packages/shared/qml): the package plug-ins of the build, simulated monitors and isolated
// settings come from QmlTestSetup (tests/support).

#include <QmlTestSetup.h>

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(shared_widgets, QmlTestSetup)
