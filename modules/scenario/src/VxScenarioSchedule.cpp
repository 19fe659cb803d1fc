/*
 * Pairs a scenario with the one period that the schedule owns from construction on. A scenario out
 * of range or equal to the present one changes nothing and sends no signal.
 */
#include "VxScenarioSchedule.h"

#include <VxTimePeriod.h>

#include <QtDebug>

VxScenarioSchedule::VxScenarioSchedule(QObject *parent)
    : VxScenarioSchedule(nullptr, parent)
{
}

VxScenarioSchedule::VxScenarioSchedule(VxTimePeriod *period, QObject *parent)
    : QObject(parent)
    , m_timePeriod(period ? period : new VxTimePeriod(this))
{
    // A period passed in may have another parent; a new one already has this.
    m_timePeriod->setParent(this);
}

void VxScenarioSchedule::setScenario(VxScenario::Scenario scenario)
{
    if (scenario < VxScenario::ScenarioWork || scenario > VxScenario::ScenarioGame) {
        qWarning().noquote() << "[VxScenarioSchedule] scenario refused:" << int(scenario) << "is no scenario";
        return;
    }
    if (scenario == m_scenario)
        return;
    m_scenario = scenario;
    Q_EMIT scenarioChanged();
}

#include "moc_VxScenarioSchedule.cpp"
