#pragma once

#include <QObject>
#include "QueueGate.h"

#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <memory>

class MonitorInfo;
class QScreen;
class SimulatedMonitor;
#include <VxMonitorModel.h>
#include <VxPackagesInterface.h>

/**
 * One monitor of a test: a simulated DDC/CI monitor seeded from the model's schema, its
 * MonitorInfo and the package's monitor model built on it. The model goes before the bus.
 */
class QmlTestMonitor : public QObject
{
    Q_OBJECT

public:
    /**
     * Builds the monitor model of `package` for `model` with `serial`; `builtIn` makes it the
     * computer's own panel (no DDC/CI); `screen` is where it sits (null: the primary screen).
     * model() is null when the package built none.
     */
    QmlTestMonitor(VxPackagesInterface *package, const QString &packageName, const QString &model,
                   const QString &serial, bool builtIn, QScreen *screen = nullptr, QObject *parent = nullptr);
    /** The same with a model built by `construct` instead of a package's constructor; QML sees it as `packageName`'s. */
    QmlTestMonitor(const VxMonitorModelConstructor &construct, const QString &packageName, const QString &model,
                   const QString &serial, QObject *parent = nullptr);
    ~QmlTestMonitor() override;

    VxMonitorModel *model() const { return m_model; }
    QString packageName() const { return m_packageName; }
    SimulatedMonitor *simulator() const { return m_simulator.get(); }
    /** The description the model and the platform see. */
    QSharedPointer<MonitorInfo> info() const { return m_info; }

    /** Waits until the model's queue and the GUI queue ran everything queued so far. */
    void drain();
    /** Keeps the model's queue busy until releaseQueue(), so that requests pile up. */
    void holdQueue();
    /** Lets a held queue run, then drains it. */
    void releaseQueue();

private:
    void describe(const QString &model, const QString &serial, bool builtIn, QScreen *screen);

    const QString m_packageName;
    std::shared_ptr<SimulatedMonitor> m_simulator;
    QSharedPointer<MonitorInfo> m_info;
    QPointer<VxMonitorModel> m_model;
    QueueGate m_gate;
};
