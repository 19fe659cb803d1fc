/*
 * Ties a module action to one mode id; module, properties and parent go to the base class,
 * untitled.
 */
#include "VxFocusAction.h"

VxFocusAction::VxFocusAction(const QString &modeId, VxModelModuleInterface *module, const QVariantMap &properties,
                             QObject *parent)
    : VxModuleAction(module, NoTitle, properties, parent)
    , m_modeId(modeId)
{
}

VxFocusAction::~VxFocusAction() = default;

#include "moc_VxFocusAction.cpp"
