#include "VxSoftwareDimmingMask.h"

#include <VxPlatform.h>

#include <QGuiApplication>
#include <QScreen>

VxSoftwareDimmingMask::VxSoftwareDimmingMask(QScreen *screen)
{
    setTransientParent(nullptr);
    moveToScreen(screen);
    setColor(QColor(0, 0, 0, 0));
    setFlags(VxPlatform::instance()->windowFlags() | maskFlags());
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
    setScreen(screen ? screen : QGuiApplication::primaryScreen());
    if (isVisible())
        enterFullScreen(true);
}

void VxSoftwareDimmingMask::enterFullScreen(bool on)
{
    if (!on) {
        close();
        return;
    }
    if (QScreen *target = screen())
        setGeometry(target->geometry());
    showFullScreen();
}

double VxSoftwareDimmingMask::opacity() const
{
    return color().alphaF();
}
