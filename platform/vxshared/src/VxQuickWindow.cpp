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
    if (QScreen *s = screen())
        setGeometry(s->geometry());
    if (!show)
        return;
    m_fullScreen = true;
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
    if (m_fullScreen && isVisible())
        enterFullScreen(true);
}
