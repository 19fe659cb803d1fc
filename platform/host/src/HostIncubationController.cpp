#include "HostIncubationController.h"

#include <QTimer>

HostIncubationController::HostIncubationController(QObject *parent)
    : QObject(parent)
{
}

void HostIncubationController::incubatingObjectCountChanged(int count)
{
    if (count > 0)
        scheduleSlice();
}

void HostIncubationController::scheduleSlice()
{
    if (m_sliceScheduled)
        return;
    m_sliceScheduled = true;
    // Behind the events already queued, so a frame or a hand-over waits for one slice at most.
    QTimer::singleShot(0, this, &HostIncubationController::incubateSlice);
}

void HostIncubationController::incubateSlice()
{
    m_sliceScheduled = false;
    incubateFor(sliceMs);
    if (incubatingObjectCount() > 0)
        scheduleSlice();
}

#include "moc_HostIncubationController.cpp"
