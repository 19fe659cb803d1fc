#include "VxScenario.h"

#include <XS.h>

#include <QtDebug>

namespace {

const QString AssistantStateKey = QStringLiteral("Assistant/state");

} // namespace

VxScenario::VxScenario(VxMonitorModel *model)
    : VxModelModuleInterface(model)
{
}

VxScenario::~VxScenario() = default;

void VxScenario::loadSettings()
{
    const bool stored = moduleSetting(AssistantStateKey, false).toBool();
    if (stored == m_assistantState)
        return;
    m_assistantState = stored;
    Q_EMIT assistantStateChanged();
}

void VxScenario::setAssistantState(bool state)
{
    if (state == m_assistantState)
        return;
    qInfo().noquote() << "[VxScenario] set assistant state:" << XS::formatBool(state);
    m_assistantState = state;
    setModuleSetting(AssistantStateKey, state);
    Q_EMIT assistantStateChanged();
}
