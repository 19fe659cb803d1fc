#include "VxSoftwareDimmingScreens.h"

#include <QGuiApplication>
#include <QScreen>

VxSoftwareDimmingScreens::VxSoftwareDimmingScreens(QObject *parent)
    : QObject(parent)
{
    if (!qGuiApp)
        return;
    // Qt emits screenRemoved while the screen is being destroyed, after it left screens(),
    // so a listener never aims at a screen that is going away.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &VxSoftwareDimmingScreens::screensChanged);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &VxSoftwareDimmingScreens::screensChanged);
}

VxSoftwareDimmingScreens::~VxSoftwareDimmingScreens() = default;

QList<QScreen *> VxSoftwareDimmingScreens::screens() const
{
    return qGuiApp ? QGuiApplication::screens() : QList<QScreen *>();
}

QString VxSoftwareDimmingScreens::displayIdOf(QScreen *screen) const
{
    return screen ? screen->name() : QString();
}

#include "moc_VxSoftwareDimmingScreens.cpp"
