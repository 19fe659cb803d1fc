#include "QmlTestAnimationDriver.h"

#include <algorithm>

QmlTestAnimationDriver::QmlTestAnimationDriver(QObject *parent)
    : QAnimationDriver(parent)
{
}

void QmlTestAnimationDriver::advanceBy(int ms)
{
    for (int left = ms; left > 0; left -= FrameMs) {
        m_elapsed += std::min(left, FrameMs);
        advanceAnimation();
    }
}

#include "moc_QmlTestAnimationDriver.cpp"
