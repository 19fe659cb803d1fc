#pragma once

#include <VxApplicationMode.h>
#include <VxMonitorModel.h>
#include <VxScenario.h>

/**
 * Stands in for the fourth series' monitor model in QML tests: the only series whose model
 * has a `scenario` module, next to its `applicationMode`. Colour modes come from the model
 * schema as in every package.
 */
class ScenarioStandInModel : public VxMonitorModel
{
    Q_OBJECT
    Q_PROPERTY(VxApplicationMode *applicationMode READ applicationMode CONSTANT FINAL)
    Q_PROPERTY(VxScenario *scenario READ scenario CONSTANT FINAL)

public:
    ScenarioStandInModel(QObject *parent, QSharedPointer<MonitorInfo> info);
    ~ScenarioStandInModel() override;

    VxApplicationMode *applicationMode() const { return m_applicationMode; }
    VxScenario *scenario() const { return m_scenario; }

private:
    VxApplicationMode *m_applicationMode = nullptr;
    VxScenario *m_scenario = nullptr;
};
