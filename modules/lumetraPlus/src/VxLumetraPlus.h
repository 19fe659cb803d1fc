#pragma once

#include <VxModelModuleInterface.h>
#include <VxPendingRequests.h>

#include <QSet>
#include <QString>
#include <QVariantHash>

#include <optional>

class VxMonitorModel;
class VxVCPNode;

/**
 * The monitor's ambient-light sensor: with it on, the monitor adjusts its brightness (in
 * mode Lumetra Plus also its colour temperature) to the light around it. The module
 * switches the function, chooses its mode, sets the sensor's sensitivity and, on models
 * that have one, the light meter. Values are remembered per monitor and per colour mode.
 *
 * Setters queue one monitor write each (a newer request of the same setter replaces one
 * still waiting); the property changes once the monitor took the value, and a refused
 * write signals the unchanged property so that a view returns to it. Without the sensor
 * (see sensorEnable) every setter is refused with a warning and nothing reaches the bus.
 *
 * Lives on the GUI thread; its monitor traffic runs on the monitor model's queue.
 */
class VxLumetraPlus : public VxModelModuleInterface
{
    Q_OBJECT
    Q_PROPERTY(LumetraPlusDisplayNameType displayNameType READ displayNameType CONSTANT)
    Q_PROPERTY(bool sensorEnable READ sensorEnable CONSTANT)
    Q_PROPERTY(int minSensitivity READ minSensitivity CONSTANT)
    Q_PROPERTY(int maxSensitivity READ maxSensitivity CONSTANT)
    Q_PROPERTY(int transitionStepInterval READ transitionStepInterval CONSTANT)
    Q_PROPERTY(bool lightMeterEnable READ lightMeterEnable CONSTANT)
    Q_PROPERTY(bool state READ state WRITE setState NOTIFY stateChanged)
    /**
     * QML reads and writes it as a number, so that a number that names no value is refused by the
     * setter instead of becoming an enumeration value that does not exist.
     */
    Q_PROPERTY(int mode READ modeValue WRITE setModeValue NOTIFY modeChanged)
    Q_PROPERTY(int sensitivity READ sensitivity WRITE setSensitivity NOTIFY sensitivityChanged)
    Q_PROPERTY(bool lightMeterState READ lightMeterState WRITE setLightMeterState NOTIFY lightMeterStateChanged)

public:
    /** What the sensor adjusts while it is on. */
    enum LumetraPlusMode {
        ModeLumetraPlus = 1, ///< brightness and colour temperature follow the light
        ModeLumetra = 2      ///< brightness only
    };
    Q_ENUM(LumetraPlusMode)

    /** The name the widgets show for the function. */
    enum LumetraPlusDisplayNameType {
        NameLumetraPlus = 1,
        NameDastrel = 2
    };
    Q_ENUM(LumetraPlusDisplayNameType)

    static constexpr quint8 VcpFunctionMode = 0x81;
    static constexpr quint8 VcpSensitivity = 0xE5;
    static constexpr quint8 VcpLightMeter = 0xE3;

    /** The sensor module of `model`, which owns it. */
    explicit VxLumetraPlus(VxMonitorModel *model);
    ~VxLumetraPlus() override;

    // --- module operations ---

    void readSchemaExt(const QByteArray &xml) override;
    VxSyncTasks *syncPeriodically() override;
    void loadSettings() override;
    void applyValues() override;
    void onFireUpdateSettingEventRequested(const QVariantHash &snapshot, int source) override;
    void fireExitEvent() override;
    /** The mode as "brightness_colorTemp" or "brightness_only", then the sensitivity. */
    QStringList parametersStrings() const override;

    // --- what the model offers (extended schema) ---

    /** Which name the widgets show: Lumetra Plus or Dastrel. */
    LumetraPlusDisplayNameType displayNameType() const { return m_displayNameType; }
    /** The model has the sensor function; while false the module is inert. */
    bool sensorEnable() const { return m_sensorEnable; }
    /** The sensitivity range offered to the user. */
    int minSensitivity() const { return m_minSensitivity; }
    int maxSensitivity() const { return m_maxSensitivity; }
    /** Milliseconds per brightness step when the sensor changes the brightness (the slider glides); 0: no glide. */
    int transitionStepInterval() const { return m_transitionStepInterval; }
    /** The model has a light meter. */
    bool lightMeterEnable() const { return m_lightMeterEnable; }

    // --- the user's choices ---

    /** The sensor function is on. */
    bool state() const { return m_state; }
    /** Switches the function; a focus action's switch is reported as triggered by another function. */
    void setState(bool on);
    /** The mode the function runs in (kept while it is off). */
    LumetraPlusMode mode() const { return m_mode; }
    /**
     * Chooses the mode; 0 switches the function off. While the function is off the mode is
     * only remembered: the monitor gets it with the next switch on. Other values are refused.
     */
    void setMode(LumetraPlusMode mode);
    int modeValue() const { return int(m_mode); }
    void setModeValue(int value);
    /** How strongly the sensor reacts, minSensitivity to maxSensitivity. */
    int sensitivity() const { return m_sensitivity; }
    /** Sets the sensitivity, clamped to the offered range. */
    void setSensitivity(int value);
    /** The light meter is on; always false on a model without one. */
    bool lightMeterState() const { return m_lightMeterState; }
    /** Switches the light meter; refused on a model without one. */
    void setLightMeterState(bool on);

    /**
     * The setting key of `name` in the current colour mode ("Brevan/state"): the mode's schema
     * name, or "Unsupported" for a monitor without DDC/CI or while no colour mode is current.
     */
    QString lumetraPlusKey(const QString &name) const;

    // --- reads from the monitor (model queue); each returns whether the read succeeded ---

    /** The raw 0x81 value: 0 off, otherwise the mode. */
    bool getMode(int &mode);
    bool getSensitivity(int &value);
    bool getLightMeterState(bool &on);

Q_SIGNALS:
    void stateChanged();
    void modeChanged();
    void sensitivityChanged();
    void lightMeterStateChanged();

private:
    // The values the module held when a sync list was built (GUI thread): a task that reads the
    // same needs no hand-over.
    struct Held
    {
        bool state = false;
        int mode = 0;
        int sensitivity = 0;
        bool lightMeter = false;
    };
    // What one sync task read, handed to the GUI thread in one piece.
    struct Reading
    {
        int functionMode = 0;           // 0x81 as read
        std::optional<int> sensitivity; // 0xE5 when read and within range
        std::optional<bool> lightMeter; // 0xE3 when read
    };

    bool refuseWithoutSensor(const char *setter) const;
    void persist(const QString &name, const QVariant &value);

    void runStateTask(bool on, bool otherFunction);
    void runModeTask(LumetraPlusMode mode);
    void runSensitivityTask(int value);
    void runLightMeterTask(bool on);

    void runSyncTask(VxSyncTasks *tasks, const Held &held);
    bool acceptsSensitivity(int value) const;
    static bool differsFrom(const Reading &reading, const Held &held);
    /** GUI thread: stores what the sync read; returns whether mode or sensitivity changed. */
    bool adoptReading(const Reading &reading);
    void reportSync(bool stateChanged, bool on, bool settingChanged);

    std::optional<bool> loadBool(const QString &name) const;
    std::optional<int> loadInt(const QString &name) const;
    /** A stored mode not written at start: while the sensor is off it becomes the module's (GUI thread). */
    void keepModeForNextSwitchOn(LumetraPlusMode mode);

    LumetraPlusDisplayNameType m_displayNameType = NameLumetraPlus;
    bool m_sensorEnable = false;
    int m_minSensitivity = 1;
    int m_maxSensitivity = 5;
    int m_transitionStepInterval = 0;
    bool m_lightMeterEnable = false;

    // GUI thread: what QML reads.
    bool m_state = false;
    LumetraPlusMode m_mode = ModeLumetraPlus;
    int m_sensitivity = 0;
    bool m_lightMeterState = false;

    // The colour mode the values loadSettings() kept for the monitor belong to, and whether a
    // mode came from the settings (a state stored on writes only with it). GUI thread.
    VxVCPNode *m_restoredMode = nullptr;

    // Setter name -> newest requested value, while its task has not concluded. GUI thread.
    VxPendingRequests m_pendingRequests; // newest request per setter while its task waits
};
