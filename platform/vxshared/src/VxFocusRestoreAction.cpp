/*
 * Hands the snapshot to the base action in the place of its properties, with no title.
 */
#include "VxFocusRestoreAction.h"

VxFocusRestoreAction::VxFocusRestoreAction(VxModelModuleInterface *module, const QVariantMap &snapshot, QObject *parent)
    : VxModuleAction(module, NoTitle, snapshot, parent)
{
}

VxFocusRestoreAction::~VxFocusRestoreAction() = default;

#include "moc_VxFocusRestoreAction.cpp"
