#pragma once

#include "VxOsdChoiceFunction.h"
#include "VxOsdFlagOnOffFunction.h"
#include "VxOsdOnOffFunction.h"

#include <VxModelModuleInterface.h>

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <array>

class QXmlStreamReader;
class VxMonitorModel;

/**
 * The monitor's own on-screen system settings, mirrored in the host: menu language, resolution
 * notice, display mode, QRV, auto power off, power LED, input auto switch and its scan interval,
 * the USB-C power and configuration settings, deep sleep, RGB range, backlight control and
 * FreeSync Premium. Which of them a model has, and the names of their values, come from the
 * model's OSD table (":/schema/osdSetting/<model>_osd.xml"); each becomes one function object,
 * a constant property that is null when the table does not name it. A model without a table
 * gets a disabled module that never touches the monitor.
 *
 * The settings section polls the module only while it is shown: `syncEnable` starts false.
 *
 * Lives on the GUI thread; its monitor traffic runs on the monitor model's queue.
 */
class VxOsdSetting : public VxModelModuleInterface
{
    Q_OBJECT
    Q_PROPERTY(VxOsdChoiceFunction *language READ language CONSTANT)
    Q_PROPERTY(VxOsdOnOffFunction *resolutionNotice READ resolutionNotice CONSTANT)
    Q_PROPERTY(VxOsdChoiceFunction *displayMode READ displayMode CONSTANT)
    Q_PROPERTY(VxOsdChoiceFunction *qrv READ qrv CONSTANT)
    Q_PROPERTY(VxOsdChoiceFunction *autoPowerOff READ autoPowerOff CONSTANT)
    Q_PROPERTY(VxOsdOnOffFunction *powerLedIndicator READ powerLedIndicator CONSTANT)
    Q_PROPERTY(VxOsdOnOffFunction *inputAutoSwitch READ inputAutoSwitch CONSTANT)
    Q_PROPERTY(VxOsdChoiceFunction *quickInputAutoScan READ quickInputAutoScan CONSTANT)
    Q_PROPERTY(VxOsdOnOffFunction *alwaysOnPowerCharging READ alwaysOnPowerCharging CONSTANT)
    Q_PROPERTY(VxOsdFlagOnOffFunction *powerOnCharging READ powerOnCharging CONSTANT)
    Q_PROPERTY(VxOsdFlagOnOffFunction *standbyCharging READ standbyCharging CONSTANT)
    Q_PROPERTY(VxOsdFlagOnOffFunction *powerOffCharging READ powerOffCharging CONSTANT)
    Q_PROPERTY(VxOsdChoiceFunction *usbcConfiguration READ usbcConfiguration CONSTANT)
    Q_PROPERTY(VxOsdOnOffFunction *usbcAwake READ usbcAwake CONSTANT)
    Q_PROPERTY(VxOsdFlagOnOffFunction *deepSleep READ deepSleep CONSTANT)
    Q_PROPERTY(VxOsdChoiceFunction *rgbPcRange READ rgbPcRange CONSTANT)
    Q_PROPERTY(VxOsdOnOffFunction *backlightControl READ backlightControl CONSTANT)
    Q_PROPERTY(VxOsdOnOffFunction *freeSync READ freeSync CONSTANT)
    /** True once the model's OSD table was read: the settings section is shown. */
    Q_PROPERTY(bool enabled READ enabled CONSTANT)

public:
    /** The kind of object a table function becomes. */
    enum class Kind {
        Choice,
        OnOff,
        Flag
    };

    /** One function of the table while it is read. */
    struct OsdSettingInfo
    {
        QString key;                        ///< function key: settings key, task-key prefix, log name
        int vcpCode = 0;                    ///< from the function table
        bool enabled = false;               ///< the table's Enabled is exactly "on"
        QList<QPair<QString, int>> entries; ///< value names and VCP values, in table order
        QVariantMap extraHints;             ///< hint texts by property name
    };

    /** The OSD settings of `model`, which owns it. Everything stays null until readSchemaExt(). */
    explicit VxOsdSetting(VxMonitorModel *model);
    ~VxOsdSetting() override;

    /** Reads the model's OSD table (the extended schema itself is not used). */
    void readSchemaExt(const QByteArray &xml) override;
    /** At a first connection, reads and reports the four switches with usage events (source 5). */
    void syncAtBeginning() override;
    /** One read per function, named "VxOsdSetting"; null while disabled. */
    VxSyncTasks *syncPeriodically() override;
    void loadSettings() override;
    /** Writes back what was remembered, and reports the four switches restored (source 3). */
    void applyValues() override;

    VxOsdChoiceFunction *language() const { return choice(Slot::Language); }
    VxOsdOnOffFunction *resolutionNotice() const { return onOff(Slot::ResolutionNotice); }
    VxOsdChoiceFunction *displayMode() const { return choice(Slot::DisplayMode); }
    /** The QRV response-time setting. */
    VxOsdChoiceFunction *qrv() const { return choice(Slot::Qrv); }
    VxOsdChoiceFunction *autoPowerOff() const { return choice(Slot::AutoPowerOff); }
    VxOsdOnOffFunction *powerLedIndicator() const { return onOff(Slot::PowerLedIndicator); }
    VxOsdOnOffFunction *inputAutoSwitch() const { return onOff(Slot::InputAutoSwitch); }
    /** The interval of the input auto scan. */
    VxOsdChoiceFunction *quickInputAutoScan() const { return choice(Slot::QuickInputAutoScan); }
    /** Charging over USB-C while the monitor is off, on models without the charging flags. */
    VxOsdOnOffFunction *alwaysOnPowerCharging() const { return onOff(Slot::AlwaysOnPowerCharging); }
    VxOsdFlagOnOffFunction *powerOnCharging() const { return flag(Slot::PowerOnCharging); }
    VxOsdFlagOnOffFunction *standbyCharging() const { return flag(Slot::StandbyCharging); }
    VxOsdFlagOnOffFunction *powerOffCharging() const { return flag(Slot::PowerOffCharging); }
    VxOsdChoiceFunction *usbcConfiguration() const { return choice(Slot::UsbCConfiguration); }
    VxOsdOnOffFunction *usbcAwake() const { return onOff(Slot::UsbCAwake); }
    VxOsdFlagOnOffFunction *deepSleep() const { return flag(Slot::DeepSleep); }
    VxOsdChoiceFunction *rgbPcRange() const { return choice(Slot::RgbPcRange); }
    VxOsdOnOffFunction *backlightControl() const { return onOff(Slot::BacklightControl); }
    VxOsdOnOffFunction *freeSync() const { return onOff(Slot::FreeSync); }
    bool enabled() const { return m_enabled; }

    /** Every function the table gave, in reading order (a name listed twice gives two). */
    QList<VxOsdFunction *> functions() const { return m_functions; }

    /** The table's path for `modelName`; empty for a name that could leave the table folder. */
    static QString tablePath(const QString &modelName);
    /** A number as the table writes it: "0x" hexadecimal, a leading "0" octal, else decimal; 0 when it does not parse. */
    static int parseNumber(QStringView text);
    /** The function key of a table name: its first character lower-cased ("QRV" -> "qRV"). */
    static QString functionKey(const QString &functionName);

private:
    enum class Slot {
        Language,
        ResolutionNotice,
        DisplayMode,
        Qrv,
        AutoPowerOff,
        PowerLedIndicator,
        InputAutoSwitch,
        QuickInputAutoScan,
        AlwaysOnPowerCharging,
        PowerOnCharging,
        StandbyCharging,
        PowerOffCharging,
        UsbCConfiguration,
        UsbCAwake,
        DeepSleep,
        RgbPcRange,
        BacklightControl,
        FreeSync,
        Count
    };
    struct TableFunction;
    static const TableFunction *findFunction(const QString &name);

    VxOsdChoiceFunction *choice(Slot slot) const;
    VxOsdOnOffFunction *onOff(Slot slot) const;
    VxOsdFlagOnOffFunction *flag(Slot slot) const;

    void readOsdTable(const QByteArray &xml);
    void readOsdFunction(QXmlStreamReader &reader);
    void registerFunction(const TableFunction &function, const OsdSettingInfo &info, int onFlag, int offFlag);
    void registerChoiceFunc(VxOsdFunction *&slot, const OsdSettingInfo &info);
    void registerOnOffFunc(VxOsdFunction *&slot, const OsdSettingInfo &info);
    void registerFlagOnOffFunc(VxOsdFunction *&slot, const OsdSettingInfo &info, int onFlag, int offFlag = -1);
    void connectFunction(Slot slot, VxOsdFunction *function);

    // Handlers of the functions' changes; GUI thread.
    void onReportedFunctionChanged(int action, int source);
    void onPowerOnChargingChanged();
    void onUsbcAwakeChanged(VxOsdOnOffFunction *usbcAwake);
    /** Queues a fresh read of `function` (the monitor changed it along with another one). */
    void postReread(VxOsdFunction *function);

    /** Reports the usage event of `action` (47 to 50) with the function's value. GUI thread. */
    void fireDataCollectionEvent(int action, int source);
    /** The function behind a reported action; null when the table has none. */
    VxOsdFunction *reportedFunction(int action) const;

    std::array<VxOsdFunction *, size_t(Slot::Count)> m_slots{}; // children; null until the table names them
    QList<VxOsdFunction *> m_functions;                         // children, in reading order
    bool m_enabled = false;
};
