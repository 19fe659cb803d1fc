#pragma once

#include <QApplication>

/**
 * The application object of vistrel-host: a widgets application, so that the packages' file
 * dialogs open. Qt.labs.platform dialogs use the platform's own dialogs where the platform
 * theme has them and fall back to Qt Widgets dialogs otherwise, which only a QApplication can
 * show; on Linux without a desktop theme (and offscreen) that fallback is all there is.
 */
class HostApplication : public QApplication
{
    Q_OBJECT

public:
    /** Takes Qt's own options (such as -platform) out of `argv`, as QApplication does. */
    HostApplication(int &argc, char **argv);
};
