#pragma once

#include "VxScenario.h"

#include <QObject>

class VxTimePeriod;

/**
 * One schedule of the scenario module: a scenario the monitor switches to while a recurring
 * time period runs. QML creates schedules for the schedule editor and hands them to the
 * module's list; the schedule always owns its period.
 */
class VxScenarioSchedule : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE(<VxTimePeriod.h>)
    /** The scenario the monitor takes while the period runs. */
    Q_PROPERTY(VxScenario::Scenario scenario READ scenario WRITE setScenario NOTIFY scenarioChanged)
    /** When the schedule runs; edited in place through its modify(). */
    Q_PROPERTY(VxTimePeriod *timePeriod READ timePeriod CONSTANT)

public:
    /** A Work schedule with an empty period, as QML creates one. */
    explicit VxScenarioSchedule(QObject *parent = nullptr);
    /** A Work schedule over `period`, which it adopts; a new empty period when null. */
    explicit VxScenarioSchedule(VxTimePeriod *period, QObject *parent = nullptr);

    VxScenario::Scenario scenario() const { return m_scenario; }
    /** Sets the scenario; a value outside 1 to 3 is refused with a warning. */
    void setScenario(VxScenario::Scenario scenario);
    VxTimePeriod *timePeriod() const { return m_timePeriod; }

Q_SIGNALS:
    void scenarioChanged();

private:
    VxScenario::Scenario m_scenario = VxScenario::ScenarioWork;
    VxTimePeriod *m_timePeriod = nullptr; // owned as a child
};
