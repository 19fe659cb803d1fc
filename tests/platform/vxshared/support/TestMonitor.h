#pragma once

#include <MonitorInfo.h>
#include <SimulatedMonitor.h>

#include <QSharedPointer>
#include <QTemporaryDir>

#include <memory>

class VxMonitorModel;

/** Test fixture helpers: private settings, and a simulated "VXTEST1" monitor. */
namespace TestMonitor {

/** Points QSettings and QStandardPaths at `dir` and forgets every setting. */
void useTemporarySettings(const QTemporaryDir &dir);
/** Forgets every setting. */
void clearSettings();

/** A monitor info of model "VXTEST1" with `serial` on a new simulated monitor (0xDC = Standard). */
QSharedPointer<MonitorInfo> makeInfo(const QString &serial, std::shared_ptr<SimulatedMonitor> *monitor = nullptr);

/**
 * Runs what `model` has queued until both its queue and the GUI thread's queue are idle:
 * periodic rounds are timed and their lists built on the GUI thread, then run on the queue.
 */
void settle(VxMonitorModel *model);

} // namespace TestMonitor
