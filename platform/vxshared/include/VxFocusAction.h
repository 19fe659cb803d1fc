#pragma once

#include "VxModuleAction.h"
#include "VxSharedExport.h"

/**
 * A focus action: the property values one module takes while an operating-system
 * Focus mode is current. The monitor model keeps at most one per (mode, title) and
 * stores them with the monitor's settings.
 */
class VXSHARED_EXPORT VxFocusAction : public VxModuleAction
{
    Q_OBJECT
    Q_PROPERTY(QString modeId READ modeId CONSTANT)

public:
    VxFocusAction(const QString &modeId, VxModelModuleInterface *module, const QVariantMap &properties,
                  QObject *parent = nullptr);
    ~VxFocusAction() override;

    /** The id of the Focus mode this action belongs to. */
    QString modeId() const { return m_modeId; }

private:
    const QString m_modeId;
};
