/*
 * Places a frameless, input-transparent window over one screen and darkens it through its colour's
 * alpha, which starts at 0. moveToScreen() records the target, and showOverScreen() shows the
 * window only while that target exists.
 */
#include "VxSoftwareDimmingMask.h"

#include <VxPlatform.h>

VxSoftwareDimmingMask::VxSoftwareDimmingMask(QScreen *screen)
    : VxQuickWindow(nullptr)
{
    setTransientParent(nullptr);
    moveToScreen(screen);
    enterFullScreen(false);
    setColor(QColor(0, 0, 0, 0));
    setWindowFlags(VxPlatform::instance()->windowFlags() | maskFlags());
    VxPlatform::instance()->setWindowLayer(this, OverlayLayer);
    VxPlatform::instance()->setWindowJoinActiveSpaces(this, true);
}

VxSoftwareDimmingMask::~VxSoftwareDimmingMask()
{
    setVisible(false);
}

Qt::WindowFlags VxSoftwareDimmingMask::maskFlags()
{
    return Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput;
}

void VxSoftwareDimmingMask::moveToScreen(QScreen *screen)
{
    m_targetScreen = screen;
    if (!screen) {
        close();
        return;
    }
    setScreen(screen);
    if (isVisible())
        enterFullScreen(true);
}

void VxSoftwareDimmingMask::showOverScreen(bool show)
{
    // The QPointer target turns null by itself when its screen is destroyed, so a show request
    // then closes the window instead.
    if (show && m_targetScreen)
        enterFullScreen(true);
    else
        close();
}

double VxSoftwareDimmingMask::opacity() const
{
    return color().alphaF();
}

#include "moc_VxSoftwareDimmingMask.cpp"
