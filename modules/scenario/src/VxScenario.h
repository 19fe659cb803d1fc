#pragma once

#include <VxModelModuleInterface.h>

class VxMonitorModel;

/**
 * The monitor's scenario (work, video or game preset) and the scenario assistant that
 * switches it by the front application or browser page. So far it carries the assistant's
 * on/off switch, which other functions read to stay out of its way.
 */
class VxScenario : public VxModelModuleInterface
{
    Q_OBJECT
    /** The scenario assistant switches scenarios by the front application; remembered per monitor. */
    Q_PROPERTY(bool assistantState READ assistantState WRITE setAssistantState NOTIFY assistantStateChanged)

public:
    explicit VxScenario(VxMonitorModel *model);
    ~VxScenario() override;

    /** Reads the stored assistant switch. */
    void loadSettings() override;

    bool assistantState() const { return m_assistantState; }
    void setAssistantState(bool state);

Q_SIGNALS:
    void assistantStateChanged();

private:
    bool m_assistantState = false;
};
