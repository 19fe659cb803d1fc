#include "VxQuickWindow.h"

#include "VxPlatformNotifications.h"

#include <QScreen>

VxQuickWindow::VxQuickWindow(QWindow *parent)
    : QQuickWindow()
{
    if (parent)
        setTransientParent(parent);
    connect(VxPlatformNotifications::instance(), &VxPlatformNotifications::screenGeometryChanged, this,
            [this] { onScreenGeometryChanged(); });
}

VxQuickWindow::~VxQuickWindow() = default;

void VxQuickWindow::setWindowFlags(Qt::WindowFlags flags)
{
    setFlags(flags);
}

void VxQuickWindow::setWindowFlag(Qt::WindowType flag, bool on)
{
    setFlag(flag, on);
}

void VxQuickWindow::enterFullScreen(bool show)
{
    // A window prepared hidden (an overlay that its owner shows later) must follow its screen
    // too, or it would appear with the size the screen had when it was prepared.
    m_fullScreen = true;
    if (QScreen *s = screen())
        setGeometry(s->geometry());
    if (show)
        setVisible(true);
}

void VxQuickWindow::enterMaximized()
{
    m_fullScreen = false;
    if (QScreen *s = screen())
        setGeometry(s->availableGeometry());
    setVisible(true);
}

void VxQuickWindow::onScreenGeometryChanged()
{
    if (!m_fullScreen)
        return;
    if (QScreen *s = screen())
        setGeometry(s->geometry());
}

#include "moc_VxQuickWindow.cpp"
