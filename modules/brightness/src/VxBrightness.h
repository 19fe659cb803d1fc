#pragma once

#include <VxModelModuleInterface.h>
#include <VxPendingRequests.h>
#include <VxVCPNode.h>

#include <QList>
#include <QMutex>
#include <QString>
#include <QVariantHash>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QLoggingCategory;
class VxBrightnessPath;
class VxMonitorModel;
class VxSoftwareDimming;

/**
 * A monitor's brightness and picture controls: contrast, sharpness, colour temperature
 * (presets and custom gains), hue and saturation (overall or per colour axis), gamma,
 * gamut, uniformity, level and the backlight-control switch; and, for DDC/CI monitors,
 * software dimming below the backlight's lowest step.
 *
 * QML writes the properties; each write is clamped to the control's range, queues one
 * monitor write (a newer value replaces one still waiting) and the property changes once
 * the monitor took it. A refused write signals the unchanged property, so that a view
 * showing the requested value returns to the monitor's. The periodic sync reads back what
 * the current colour mode offers and ignores readings outside a control's range. Values
 * are remembered per monitor and per colour mode; start-up writes back only what was
 * remembered for the current mode. A built-in display takes its brightness through the
 * platform.
 *
 * Lives on the GUI thread; its monitor traffic runs on the monitor model's queue.
 */
class VxBrightness : public VxModelModuleInterface
{
    Q_OBJECT
    Q_MOC_INCLUDE("VxSoftwareDimming.h")
    Q_PROPERTY(bool sixAxisEnable READ sixAxisEnable CONSTANT)
    Q_PROPERTY(bool brightnessSyncEnable READ brightnessSyncEnable CONSTANT)
    Q_PROPERTY(QList<VxVCPNode::Gamma> supportedGamma READ supportedGamma CONSTANT)
    Q_PROPERTY(QList<VxVCPNode::Gamut> supportedGamut READ supportedGamut CONSTANT)
    Q_PROPERTY(QList<VxVCPNode::ColorTemperature> supportedPresetColorTemp READ supportedPresetColorTemp CONSTANT)
    Q_PROPERTY(bool hardwareBrightnessEnable READ hardwareBrightnessEnable WRITE setHardwareBrightnessEnable NOTIFY
                   hardwareBrightnessEnableChanged)
    Q_PROPERTY(int displayBrightness READ displayBrightness WRITE setDisplayBrightness NOTIFY displayBrightnessChanged)
    Q_PROPERTY(int displayContrast READ displayContrast WRITE setDisplayContrast NOTIFY displayContrastChanged)
    Q_PROPERTY(int displaySharpness READ displaySharpness WRITE setDisplaySharpness NOTIFY displaySharpnessChanged)
    Q_PROPERTY(int displayHue READ displayHue WRITE setDisplayHue NOTIFY displayHueChanged)
    Q_PROPERTY(int displayHueR READ displayHueR WRITE setDisplayHueR NOTIFY displayHueRChanged)
    Q_PROPERTY(int displayHueY READ displayHueY WRITE setDisplayHueY NOTIFY displayHueYChanged)
    Q_PROPERTY(int displayHueG READ displayHueG WRITE setDisplayHueG NOTIFY displayHueGChanged)
    Q_PROPERTY(int displayHueC READ displayHueC WRITE setDisplayHueC NOTIFY displayHueCChanged)
    Q_PROPERTY(int displayHueB READ displayHueB WRITE setDisplayHueB NOTIFY displayHueBChanged)
    Q_PROPERTY(int displayHueM READ displayHueM WRITE setDisplayHueM NOTIFY displayHueMChanged)
    Q_PROPERTY(int displaySaturation READ displaySaturation WRITE setDisplaySaturation NOTIFY displaySaturationChanged)
    Q_PROPERTY(
        int displaySaturationR READ displaySaturationR WRITE setDisplaySaturationR NOTIFY displaySaturationRChanged)
    Q_PROPERTY(
        int displaySaturationY READ displaySaturationY WRITE setDisplaySaturationY NOTIFY displaySaturationYChanged)
    Q_PROPERTY(
        int displaySaturationG READ displaySaturationG WRITE setDisplaySaturationG NOTIFY displaySaturationGChanged)
    Q_PROPERTY(
        int displaySaturationC READ displaySaturationC WRITE setDisplaySaturationC NOTIFY displaySaturationCChanged)
    Q_PROPERTY(
        int displaySaturationB READ displaySaturationB WRITE setDisplaySaturationB NOTIFY displaySaturationBChanged)
    Q_PROPERTY(
        int displaySaturationM READ displaySaturationM WRITE setDisplaySaturationM NOTIFY displaySaturationMChanged)
    /**
     * QML reads and writes it as a number, so that a number that names no value is refused by the
     * setter instead of becoming an enumeration value that does not exist.
     */
    Q_PROPERTY(int displayGamma READ displayGammaValue WRITE setDisplayGammaValue NOTIFY displayGammaChanged)
    Q_PROPERTY(int displayColorTemperature READ displayColorTemperatureValue WRITE setDisplayColorTemperatureValue
                   NOTIFY displayColorTemperatureChanged)
    Q_PROPERTY(int displayColorTemperatureR READ displayColorTemperatureR WRITE setDisplayColorTemperatureR NOTIFY
                   displayColorTemperatureRChanged)
    Q_PROPERTY(int displayColorTemperatureG READ displayColorTemperatureG WRITE setDisplayColorTemperatureG NOTIFY
                   displayColorTemperatureGChanged)
    Q_PROPERTY(int displayColorTemperatureB READ displayColorTemperatureB WRITE setDisplayColorTemperatureB NOTIFY
                   displayColorTemperatureBChanged)
    Q_PROPERTY(int displayGamut READ displayGamutValue WRITE setDisplayGamutValue NOTIFY displayGamutChanged)
    Q_PROPERTY(bool displayUniformity READ displayUniformity WRITE setDisplayUniformity NOTIFY displayUniformityChanged)
    Q_PROPERTY(int displayLevel READ displayLevel WRITE setDisplayLevel NOTIFY displayLevelChanged)
    Q_PROPERTY(bool backlightControlEnabled READ backlightControlEnabled WRITE setBacklightControlEnabled NOTIFY
                   backlightControlEnabledChanged)
    Q_PROPERTY(bool backlightControlOn READ backlightControlOn NOTIFY backlightControlOnChanged)
    Q_PROPERTY(VxSoftwareDimming *softwareDimming READ softwareDimming CONSTANT)
    Q_PROPERTY(int syncBaseline READ syncBaseline WRITE setSyncBaseline NOTIFY syncBaselineChanged)
    Q_PROPERTY(QString colorModeName READ colorModeName WRITE setColorModeName NOTIFY colorModeNameChanged)

public:
    /** A colour axis of six-axis hue and saturation; NotSupport stands for the overall value. */
    enum SixAxis {
        SixAxisNotSupport = 0,
        SixAxisR = 1,
        SixAxisY = 2,
        SixAxisG = 3,
        SixAxisC = 4,
        SixAxisB = 5,
        SixAxisM = 6
    };
    Q_ENUM(SixAxis)

    /** The brightness module of `model`, which owns it. */
    explicit VxBrightness(VxMonitorModel *model);
    ~VxBrightness() override;

    // --- module operations ---

    void readSchemaExt(const QByteArray &xml) override;
    void syncAtBeginning() override;
    VxSyncTasks *syncPeriodically() override;
    void loadSettings() override;
    void applyValues() override;
    void registerShortcutActions() override;
    void onForceSyncRequested() override;

    // --- what the monitor offers (extended schema) ---

    /** Hue and saturation are set per colour axis instead of overall. */
    bool sixAxisEnable() const { return m_sixAxisEnable; }
    /** The monitor can take part in the host's brightness sync. */
    bool brightnessSyncEnable() const { return m_brightnessSyncEnable; }
    QList<VxVCPNode::Gamma> supportedGamma() const { return m_supportedGamma; }
    QList<VxVCPNode::Gamut> supportedGamut() const { return m_supportedGamut; }
    QList<VxVCPNode::ColorTemperature> supportedPresetColorTemp() const { return m_supportedPresetColorTemp; }

    // --- brightness ---

    /** Whether the monitor's own brightness is written and read; off leaves it alone. */
    bool hardwareBrightnessEnable() const { return m_hardwareBrightnessEnable; }
    void setHardwareBrightnessEnable(bool enable);
    /** The brightness the user sees, 0 to 100 (software dimming included). */
    int displayBrightness() const { return m_displayBrightness; }
    /**
     * Sets the display brightness (clamped to 0 to 100). Unless `force`, a value equal to
     * the newest one requested does nothing. The write is queued on the monitor's queue (a
     * newer one replaces it while it waits). `byUser` is handed to displayBrightnessChanged
     * once the monitor took the value. A QML write is by the user.
     */
    void setDisplayBrightness(int value, bool force = false, bool byUser = true);
    /** Re-reads a built-in display's brightness from the system. */
    void syncSystemBrightness();
    /**
     * The setting key of `name` in the current colour mode ("sRGB/displayBrightness"),
     * "Unsupported/<name>" for a display without colour modes, and "" while the colour mode
     * of a monitor that has modes is unknown: nothing is remembered or restored then.
     */
    QString brightnessSettingKey(const QString &name) const;

    // --- picture controls ---

    int displayContrast() const { return m_displayContrast; }
    int displaySharpness() const { return m_displaySharpness; }
    int displayHue() const { return m_displayHue; }
    int displayHueR() const { return m_displayHueR; }
    int displayHueY() const { return m_displayHueY; }
    int displayHueG() const { return m_displayHueG; }
    int displayHueC() const { return m_displayHueC; }
    int displayHueB() const { return m_displayHueB; }
    int displayHueM() const { return m_displayHueM; }
    int displaySaturation() const { return m_displaySaturation; }
    int displaySaturationR() const { return m_displaySaturationR; }
    int displaySaturationY() const { return m_displaySaturationY; }
    int displaySaturationG() const { return m_displaySaturationG; }
    int displaySaturationC() const { return m_displaySaturationC; }
    int displaySaturationB() const { return m_displaySaturationB; }
    int displaySaturationM() const { return m_displaySaturationM; }
    VxVCPNode::Gamma displayGamma() const { return m_displayGamma; }
    VxVCPNode::ColorTemperature displayColorTemperature() const { return m_displayColorTemperature; }
    /** Custom red, green and blue gains; used while the colour temperature is user-defined. */
    int displayColorTemperatureR() const { return m_displayColorTemperatureR; }
    int displayColorTemperatureG() const { return m_displayColorTemperatureG; }
    int displayColorTemperatureB() const { return m_displayColorTemperatureB; }
    VxVCPNode::Gamut displayGamut() const { return m_displayGamut; }
    bool displayUniformity() const { return m_displayUniformity; }
    int displayLevel() const { return m_displayLevel; }
    /** The monitor's backlight-control switch as last read; never written from here. */
    bool backlightControlOn() const { return m_backlightControlOn; }
    /** Set by QML while backlight control may be used; only kept and signalled. */
    bool backlightControlEnabled() const { return m_backlightControlEnabled; }

    // Each setter clamps the value to the control's range (contrast 0 to 100, sharpness and
    // overall saturation 1 to 10, hue, the six axes and the gains 0 to 100) and queues one
    // monitor write under its own name; nothing happens when the value equals the newest
    // one requested. The property changes once the monitor took it.
    void setDisplayContrast(int value);
    void setDisplaySharpness(int value);
    void setDisplayHue(int value);
    void setDisplayHueR(int value);
    void setDisplayHueY(int value);
    void setDisplayHueG(int value);
    void setDisplayHueC(int value);
    void setDisplayHueB(int value);
    void setDisplayHueM(int value);
    void setDisplaySaturation(int value);
    void setDisplaySaturationR(int value);
    void setDisplaySaturationY(int value);
    void setDisplaySaturationG(int value);
    void setDisplaySaturationC(int value);
    void setDisplaySaturationB(int value);
    void setDisplaySaturationM(int value);
    /** A gamma without a monitor value is refused with a warning. */
    void setDisplayGamma(VxVCPNode::Gamma gamma);
    int displayGammaValue() const { return int(m_displayGamma); }
    void setDisplayGammaValue(int value);
    int displayColorTemperatureValue() const { return int(m_displayColorTemperature); }
    void setDisplayColorTemperatureValue(int value);
    int displayGamutValue() const { return int(m_displayGamut); }
    void setDisplayGamutValue(int value);
    /** A user-defined temperature switches to the custom gains without writing them. */
    void setDisplayColorTemperature(VxVCPNode::ColorTemperature temperature);
    void setDisplayColorTemperatureR(int value);
    void setDisplayColorTemperatureG(int value);
    void setDisplayColorTemperatureB(int value);
    void setDisplayGamut(VxVCPNode::Gamut gamut);
    void setDisplayUniformity(bool on);
    /** A level that is not among the current colour mode's levels is refused with a warning. */
    void setDisplayLevel(int value);
    void setBacklightControlEnabled(bool enabled);

    /** Extended-schema names of the choices; an unknown name gives sRGB, sRGB, 5000 K. */
    VxVCPNode::Gamma stringToGamma(const QString &name) const;
    VxVCPNode::Gamut stringToGamut(const QString &name) const;
    VxVCPNode::ColorTemperature stringToColorTemperature(const QString &name) const;

    // --- the rest ---

    /** The software dimming of this monitor (owned). */
    VxSoftwareDimming *softwareDimming() const { return m_softwareDimming; }
    /** The value the host's brightness sync starts from; remembered for the monitor. */
    int syncBaseline() const { return m_syncBaseline; }
    void setSyncBaseline(int value);
    /** The current colour mode's schema name; "" while it is unknown. */
    QString colorModeName() const;
    /** Switches to the colour mode of that schema name; an unknown name is ignored with a warning. */
    void setColorModeName(const QString &name);

Q_SIGNALS:
    void hardwareBrightnessEnableChanged();
    /** `byUser` is true when the user's own request caused the change (the slider may animate). */
    void displayBrightnessChanged(bool byUser = false);
    void displayContrastChanged();
    void displaySharpnessChanged();
    void displayHueChanged();
    void displayHueRChanged();
    void displayHueYChanged();
    void displayHueGChanged();
    void displayHueCChanged();
    void displayHueBChanged();
    void displayHueMChanged();
    void displaySaturationChanged();
    void displaySaturationRChanged();
    void displaySaturationYChanged();
    void displaySaturationGChanged();
    void displaySaturationCChanged();
    void displaySaturationBChanged();
    void displaySaturationMChanged();
    void displayGammaChanged();
    void displayColorTemperatureChanged();
    void displayColorTemperatureRChanged();
    void displayColorTemperatureGChanged();
    void displayColorTemperatureBChanged();
    void displayGamutChanged();
    void displayUniformityChanged();
    void displayLevelChanged();
    void backlightControlEnabledChanged();
    void backlightControlOnChanged();
    void syncBaselineChanged();
    void colorModeNameChanged();

private:
    enum class LogTag {
        None,
        Sync,
        Apply
    };
    struct IntControl;
    using Changed = void (VxBrightness::*)();

    static const IntControl &intControl(const char *property);
    static QList<const IntControl *> axisControls(bool hue, bool sixAxis);
    const QLoggingCategory &logCategory(LogTag tag) const;
    bool isDimmingActive() const;
    void persist(const QString &name, const QVariant &value);
    void persistReading(const QString &name, const QVariant &value);

    // The values a control takes: its range, or for the level the current mode's levels.
    bool isOfferedLevel(int value) const;
    bool acceptsReading(const IntControl &control, int value) const;

    // Queued writes: the newest requested value per setter, so that a request compares
    // with what the user asked for last rather than with a value still on its way.

    void runBrightnessTask(int value, bool byUser);
    void concludeBrightnessWrite(int value, bool written, bool byUser);
    void commitDisplayBrightness(int value, bool byUser);
    void adoptDisplayBrightness(int value);
    void concludeWrite(const QString &setter, const QVariant &requested, bool written,
                       const std::function<void()> &commit, const std::function<void()> &signal);

    void setIntControl(const IntControl &control, int value);
    template<typename T>
    void postPictureWrite(const QString &setter, const char *property, T VxBrightness::*member, T value, quint8 code,
                          int vcpValue, const QString &logLine, Changed changed);
    template<typename T>
    void adoptFromMonitor(VxSyncTasks *tasks, const char *property, T VxBrightness::*member, T value, const char *label,
                          Changed changed);

    // The periodic sync: the list holds what its tasks compare with, the tasks read on the
    // monitor's queue and hand over only what changed.
    void holdBrightness(VxSyncTasks *tasks) const;
    void syncHardwareBrightness(VxSyncTasks *tasks);
    void adoptHardwareBrightness(int value, bool dimming);
    void addPictureSyncTasks(VxSyncTasks *tasks, VxVCPNode *mode);
    void syncIntControl(VxSyncTasks *tasks, const IntControl &control);
    void syncColorTemperature(VxSyncTasks *tasks);
    void syncGamma(VxSyncTasks *tasks);
    void syncGamut(VxSyncTasks *tasks);
    void syncBacklightControl(VxSyncTasks *tasks);
    void syncUniformity(VxSyncTasks *tasks);

    void loadPictureSettings(VxVCPNode *mode);
    void loadIntControl(const IntControl &control);
    void applyBrightness(bool dimming);
    void applyPictureValues(VxVCPNode *mode);
    /** The colour temperature kept for the monitor at start, else the module's (GUI thread). */
    int restoredColorTemperature() const;
    std::optional<int> loadInt(const QString &name, int minimum, int maximum) const;
    template<typename Enum>
    std::optional<Enum> loadEnum(const QString &name) const;
    std::optional<bool> loadBool(const QString &key) const;
    void migrateLegacyDimmingSetting();
    void restoreDimmingSwitch();

    bool m_sixAxisEnable = false;
    bool m_brightnessSyncEnable = false;
    QList<VxVCPNode::Gamma> m_supportedGamma;
    QList<VxVCPNode::Gamut> m_supportedGamut;
    QList<VxVCPNode::ColorTemperature> m_supportedPresetColorTemp;
    // Read by the queue's tasks, written on the GUI thread.
    std::atomic<bool> m_hardwareBrightnessEnable{true};
    int m_displayBrightness = 0;
    int m_displayContrast = 0;
    int m_displaySharpness = 0;
    int m_displayHue = 0;
    int m_displayHueR = 0;
    int m_displayHueY = 0;
    int m_displayHueG = 0;
    int m_displayHueC = 0;
    int m_displayHueB = 0;
    int m_displayHueM = 0;
    int m_displaySaturation = 0;
    int m_displaySaturationR = 0;
    int m_displaySaturationY = 0;
    int m_displaySaturationG = 0;
    int m_displaySaturationC = 0;
    int m_displaySaturationB = 0;
    int m_displaySaturationM = 0;
    VxVCPNode::Gamma m_displayGamma = VxVCPNode::Gamma_18;
    VxVCPNode::ColorTemperature m_displayColorTemperature = VxVCPNode::ColorTemperature_6500;
    int m_displayColorTemperatureR = 0;
    int m_displayColorTemperatureG = 0;
    int m_displayColorTemperatureB = 0;
    VxVCPNode::Gamut m_displayGamut = VxVCPNode::Gamut_sRGB;
    bool m_displayUniformity = false;
    int m_displayLevel = 0;
    bool m_backlightControlEnabled = false;
    bool m_backlightControlOn = false;
    VxSoftwareDimming *m_softwareDimming = nullptr; // child object
    // The monitor's backlight over DDC/CI, or the system's control of a built-in panel.
    // Made with the module, used by the queue's tasks.
    std::unique_ptr<const VxBrightnessPath> m_path;
    int m_syncBaseline = 0;

    // The colour mode the values loadSettings() kept for the monitor were stored for: start-up
    // writes them back only while it is the monitor's. GUI thread.
    VxVCPNode *m_restoredMode = nullptr;
    bool m_dimmingRestored = false;
    std::atomic<bool> m_dimmingRestoreReported{false}; // applyValues runs on the queue
    // Loaded while the colour mode was unknown: the mode's stored values are still to come.
    bool m_storedValuesPending = false;

    VxPendingRequests m_pendingRequests; // newest request per setter while its task waits
};
