#pragma once

#include "VxTolvaneKeySetting.h"

/**
 * The dial of the controller: what turning it adjusts (brightness, contrast or volume). The
 * monitor keeps the code of the chosen option in VCP 0x53.
 */
class VxTolvaneKeyDial : public VxTolvaneKeySetting
{
    Q_OBJECT

public:
    static constexpr quint8 VcpDial = 0x53;

    explicit VxTolvaneKeyDial(VxTolvane *owner);

    /** Reads VCP 0x53 and takes over the option whose code it holds. */
    void syncHwState(VxSyncTasks &tasks) override;

protected:
    /** A category with its one option. */
    bool applicableTestFunc(const QString &category, const QStringList &values) const override;
    /** Writes the option's code to VCP 0x53. */
    bool applyFunc(const QString &category, const QStringList &values) override;
};
