#include "VxScenario.h"

#include "VxScenarioSchedule.h"
#include "VxScenarioScheduleList.h"

#include <VxMonitorModel.h>
#include <VxTimePeriod.h>
#include <XDispatch.h>
#include <XS.h>

#include <QPointer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtDebug>

namespace {

const QString SchedulesKey = QStringLiteral("schedules");
const QString NextScheduleTask = QStringLiteral("doNextSchedule");
const QString RetriggerScheduleTask = QStringLiteral("retriggerSchedule");

} // namespace

void VxScenario::loadSchedules()
{
    disconnect(m_schedules, nullptr, this, nullptr);
    for (VxScenarioSchedule *schedule : m_schedules->items()) {
        disconnect(schedule, nullptr, this, nullptr);
        disconnect(schedule->timePeriod(), nullptr, this, nullptr);
    }
    m_schedules->clear();

    const QJsonValue stored = storedJson(SchedulesKey);
    bool refused = !stored.isUndefined() && !stored.isArray();
    if (refused)
        qWarning().noquote() << "[VxScenario] the stored schedules are no list; none loaded";
    QList<VxScenarioSchedule *> loaded;
    const QJsonArray elements = stored.toArray();
    for (qsizetype index = 0; index < elements.size(); ++index) {
        const QJsonObject element = elements.at(index).toObject();
        const QJsonValue scenario = element.value(QLatin1String("scenario"));
        const QJsonValue period = element.value(QLatin1String("timePeriod"));
        if (!elements.at(index).isObject() || !isScenario(scenario.toInt(0)) || scenario.toDouble() != scenario.toInt()
            || !period.isObject()) {
            qWarning().noquote() << "[VxScenario] stored schedule" << index
                                 << "is no object with a scenario 1 to 3 and a period; dropped";
            refused = true;
            continue;
        }
        auto *schedule = new VxScenarioSchedule(VxTimePeriod::fromJsonObject(period.toObject()), this);
        schedule->setScenario(Scenario(scenario.toInt()));
        connectSchedule(schedule);
        loaded.append(schedule);
    }
    if (refused)
        keepStoredAside(SchedulesKey);
    m_schedules->appendAll(loaded);
    // Connected only now, so loading neither saves nor plans by itself.
    connect(m_schedules, &VxScenarioScheduleList::itemInserted, this, &VxScenario::onScheduleInserted);
    connect(m_schedules, &VxScenarioScheduleList::itemRemoved, this, &VxScenario::onScheduleRemoved);
}

void VxScenario::connectSchedule(VxScenarioSchedule *schedule)
{
    disconnect(schedule, nullptr, this, nullptr);
    disconnect(schedule->timePeriod(), nullptr, this, nullptr);
    connect(schedule, &VxScenarioSchedule::scenarioChanged, this, &VxScenario::saveSchedules);
    connect(schedule->timePeriod(), &VxTimePeriod::modified, this, &VxScenario::onPeriodModified);
}

void VxScenario::onPeriodModified()
{
    saveSchedules();
    updateNextSchedule();
}

void VxScenario::onScheduleInserted(VxScenarioSchedule *schedule)
{
    saveSchedules();
    updateNextSchedule();
    connectSchedule(schedule);
}

void VxScenario::onScheduleRemoved(VxScenarioSchedule *schedule)
{
    saveSchedules();
    updateNextSchedule();
    disconnect(schedule, nullptr, this, nullptr);
    disconnect(schedule->timePeriod(), nullptr, this, nullptr);
}

void VxScenario::saveSchedules()
{
    QJsonArray elements;
    for (const VxScenarioSchedule *schedule : m_schedules->items()) {
        elements.append(QJsonObject{{QStringLiteral("scenario"), int(schedule->scenario())},
                                    {QStringLiteral("timePeriod"), schedule->timePeriod()->toJsonObject()}});
    }
    setModuleSetting(SchedulesKey, QString::fromUtf8(QJsonDocument(elements).toJson(QJsonDocument::Compact)));
}

void VxScenario::setScheduleActive(bool active)
{
    if (active == m_scheduleActive)
        return;
    qInfo().noquote() << "[VxScenario] set schedule active:" << XS::formatBool(active);
    m_scheduleActive = active;
    setModuleSetting(ScheduleActiveKey, active);
    Q_EMIT scheduleActiveChanged();
    updateNextSchedule();
}

void VxScenario::updateNextSchedule()
{
    XDispatch *queue = monitorModel()->dispatch();
    if (!m_scheduleActive) {
        queue->remove(this, NextScheduleTask, false);
        queue->remove(this, RetriggerScheduleTask, false);
        return;
    }
    const QDateTime current = now();
    QDateTime next;
    for (VxScenarioSchedule *schedule : m_schedules->items()) {
        const VxTimePeriod *period = schedule->timePeriod();
        // A period that runs at the switch found so far has its say there, not at its own times.
        if (next.isValid() && period->inPeriod(next))
            continue;
        // A period that never begins or ends has no say in when the next switch comes.
        const QDateTime checkTime = period->nextCheckTime(current);
        if (checkTime.isValid() && (!next.isValid() || checkTime < next))
            next = checkTime;
    }
    VxScenarioSchedule *ongoing = scheduleRunningAt(current);
    if (ongoing) {
        const QPointer<VxScenarioSchedule> guarded(ongoing);
        queue->postUnique(this, RetriggerScheduleTask, [this, guarded] { runScheduleRetrigger(guarded); });
    } else {
        queue->remove(this, RetriggerScheduleTask, false);
    }
    if (next.isValid()) {
        // Whatever the switch was planned for (an end, a start, one period taking over from
        // another), the period in force now is the one it may have to end.
        const bool periodInForce = ongoing != nullptr;
        // A clock set back before now makes this plan wrong (a period may run again): plan anew.
        queue->postUniqueAtTime(
            this, NextScheduleTask, next, [this, periodInForce] { runScheduledSwitch(periodInForce); },
            [this] { runOnOwner([this] { updateNextSchedule(); }); });
    } else {
        queue->remove(this, NextScheduleTask, false);
    }
}

void VxScenario::runScheduleRetrigger(const QPointer<VxScenarioSchedule> &schedule)
{
    runOnOwner([this, schedule] {
        if (!schedule)
            return; // removed since planning: the plan after its removal decides
        const int scenario = schedule->scenario();
        qInfo().noquote() << "[VxScenario] re-trigger ongoing schedule:" << scenarioText(scenario);
        setCurrentScenarioValue(scenario);
        Q_EMIT scenarioScheduled(Scenario(scenario));
    });
}

VxScenarioSchedule *VxScenario::scheduleRunningAt(const QDateTime &when) const
{
    VxScenarioSchedule *running = nullptr;
    for (VxScenarioSchedule *schedule : m_schedules->items()) {
        if (schedule->timePeriod()->inPeriod(when))
            running = schedule; // the last running one in the list wins
    }
    return running;
}

void VxScenario::runScheduledSwitch(bool periodInForce)
{
    runOnOwner([this, periodInForce] {
        // The switch may run long after its time (the machine slept, the clock was set on or
        // jumped): it applies what holds now, as a start now would, so a period passed over
        // whole is never applied and the starts and ends in between are not played back. When
        // no period runs now, the one in force when the switch was planned has ended, however
        // many periods followed it: the monitor goes back to Work.
        const VxScenarioSchedule *running = scheduleRunningAt(now());
        const int scenario = running ? int(running->scenario()) : periodInForce ? int(ScenarioWork) : 0;
        if (scenario) {
            qInfo().noquote() << "[VxScenario] scenario switched by schedule:" << scenarioText(scenario);
            setCurrentScenarioValue(scenario);
            Q_EMIT scenarioScheduled(Scenario(scenario));
        } else {
            qInfo().noquote() << "[VxScenario] the schedules' switch came after its period; nothing runs now";
        }
        updateNextSchedule();
    });
}

#include "moc_VxScenarioScheduleList.cpp"
