#pragma once

#include "VxModuleAction.h"
#include "VxSharedExport.h"

/**
 * The snapshot of a module's values taken before focus actions changed them;
 * triggering it puts the values back. One per module (title) at a time.
 */
class VXSHARED_EXPORT VxFocusRestoreAction : public VxModuleAction
{
    Q_OBJECT

public:
    VxFocusRestoreAction(VxModelModuleInterface *module, const QVariantMap &snapshot, QObject *parent = nullptr);
    ~VxFocusRestoreAction() override;
};
