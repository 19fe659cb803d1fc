/*
 * Looks up the attached QmlTestMonitor behind a model passed from QML and works on its simulator
 * or its queue. For a model that is not attached, the readers return -1 or an empty list and the
 * setters do nothing, without a warning. syncModule() instead goes through the VxMonitorModel
 * itself. Register and transcript calls reach the simulator directly and do not drain;
 * releaseQueue() and syncModule() drain before they return.
 */
#include "QmlTestBus.h"

#include "QmlTestMonitor.h"

#include <SimulatedMonitor.h>
#include <VxModelModuleInterface.h>
#include <VxMonitorModel.h>

#include <QtDebug>

int QmlTestBus::registerValue(QObject *monitor, int code) const
{
    QmlTestMonitor *attached = testMonitor(monitor);
    // The code is cut to eight bits on its way to the simulator, so pass 0 to 255: 272 would read
    // register 16.
    return attached ? attached->simulator()->value(quint8(code)) : -1;
}

void QmlTestBus::setRegister(QObject *monitor, int code, int value)
{
    if (QmlTestMonitor *attached = testMonitor(monitor))
        attached->simulator()->setValue(quint8(code), value);
}

void QmlTestBus::setCodeFailing(QObject *monitor, int code, bool failing)
{
    if (QmlTestMonitor *attached = testMonitor(monitor))
        attached->simulator()->setFailing(quint8(code), failing);
}

QVariantList QmlTestBus::writesTo(QObject *monitor, int code) const
{
    QVariantList values;
    if (QmlTestMonitor *attached = testMonitor(monitor)) {
        for (const SimulatedMonitor::Transaction &t : attached->simulator()->transcript()) {
            // Reads and failed writes are left out. A failed write of 30 followed by good writes
            // of 40 and 50 gives [40, 50].
            if (t.direction == SimulatedMonitor::Direction::Write && t.code == code && t.success)
                values.append(t.value);
        }
    }
    return values;
}

QVariantList QmlTestBus::transcript(QObject *monitor) const
{
    QVariantList list;
    if (QmlTestMonitor *attached = testMonitor(monitor)) {
        for (const SimulatedMonitor::Transaction &t : attached->simulator()->transcript()) {
            list.append(QVariantMap{
                {QStringLiteral("direction"),
                 t.direction == SimulatedMonitor::Direction::Write ? QStringLiteral("write") : QStringLiteral("read")},
                {QStringLiteral("code"), int(t.code)},
                {QStringLiteral("value"), t.value},
                {QStringLiteral("success"), t.success},
                {QStringLiteral("startMs"), qint64(t.startMs)},
                {QStringLiteral("endMs"), qint64(t.endMs)},
            });
        }
    }
    return list;
}

void QmlTestBus::clearTranscript(QObject *monitor)
{
    if (QmlTestMonitor *attached = testMonitor(monitor))
        attached->simulator()->clearTranscript();
}

void QmlTestBus::holdQueue(QObject *monitor)
{
    if (QmlTestMonitor *attached = testMonitor(monitor))
        attached->holdQueue();
}

void QmlTestBus::releaseQueue(QObject *monitor)
{
    if (QmlTestMonitor *attached = testMonitor(monitor))
        attached->releaseQueue();
    drain();
}

void QmlTestBus::syncModule(QObject *monitor, const QString &moduleClassName)
{
    auto *model = qobject_cast<VxMonitorModel *>(monitor);
    VxModelModuleInterface *module = model ? model->module(moduleClassName) : nullptr;
    // Null covers both an object that is no VxMonitorModel and a class name the model has no
    // module for.
    if (!module) {
        qWarning() << "[QmlTestFixture] no module" << moduleClassName << "to sync";
        return;
    }
    model->forceSyncModule(module);
    // forceSyncModule() runs through the monitor's queue, so the drain lets the caller read the
    // synced values straight away.
    drain();
}

#include "moc_QmlTestBus.cpp"
