#pragma once

#include "VxWeather.h"

#include <VxModelModuleInterface.h>

#include <QString>
#include <QStringList>

#include <optional>

class VxMonitorModel;

/**
 * The monitor's low blue light: a level from 0 (off) to 5 per colour mode, written as VCP 0x19,
 * read back by the periodic sync and remembered per monitor and colour mode. The circadian
 * switch lets the schedule (weather) move the level through the day from sunrise and sunset.
 *
 * The level is written through the monitor model's queue; the property changes once the monitor
 * took it, and a refused write signals the unchanged level. Lives on the GUI thread.
 */
class VxLowBlueLight : public VxModelModuleInterface
{
    Q_OBJECT
    Q_PROPERTY(bool lowBlueLightEnable READ lowBlueLightEnable CONSTANT)
    Q_PROPERTY(LowBlueLight type READ type CONSTANT)
    Q_PROPERTY(bool state READ state NOTIFY stateChanged)
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(VxWeather *weather READ weather CONSTANT)
    Q_PROPERTY(bool circadianState READ circadianState WRITE setCircadianState NOTIFY circadianStateChanged)
    Q_PROPERTY(VxWeather::Circadian circadianMode READ circadianMode NOTIFY circadianModeChanged)

public:
    /** The kind of low blue light the model has (extended schema, category "LowBlueLight"). */
    enum LowBlueLight {
        LowBlueLightNotSupport = 0, ///< none: no sync, nothing loaded or written
        LowBlueLightNormal = 1,
        LowBlueLightPlus = 2,
    };
    Q_ENUM(LowBlueLight)

    static constexpr quint8 VcpLowBlueLight = 0x19;
    static constexpr int MinLevel = 0;
    static constexpr int MaxLevel = 5;

    /** The low-blue-light module of `model`, which owns it; it owns its schedule. */
    explicit VxLowBlueLight(VxMonitorModel *model);
    ~VxLowBlueLight() override;

    // --- module operations ---

    void readSchemaExt(const QByteArray &xml) override;
    void syncAtBeginning() override;
    VxSyncTasks *syncPeriodically() override;
    void loadSettings() override;
    void applyValues() override;
    void onFireUpdateSettingEventRequested(const QVariantHash &snapshot, int source) override;
    void fireExitEvent() override;

    /** The model has low blue light. */
    bool lowBlueLightEnable() const { return m_type != LowBlueLightNotSupport; }
    LowBlueLight type() const { return m_type; }
    /** The feature counts as on: the circadian switch is on, or the level is above 0. */
    bool state() const { return m_state; }
    /** The level of the current colour mode, 0 (off) to 5. */
    int level() const { return m_level; }
    /**
     * Sets the level (kept within 0 to 5). A value equal to the newest one requested does nothing;
     * otherwise one monitor write is queued (a newer one replaces it while it waits).
     */
    void setLevel(int level);
    /** The circadian schedule (owned). */
    VxWeather *weather() const { return m_weather; }
    /** The schedule drives the level (application-wide switch). */
    bool circadianState() const;
    void setCircadianState(bool on);
    VxWeather::Circadian circadianMode() const;

    /**
     * The setting key of the level in the current colour mode ("sRGB/level"); "Unsupported/level"
     * for a display without colour modes, and "" while the colour mode of a monitor that has modes
     * is unknown: nothing is remembered or restored then.
     */
    QString lowBlueLightSettingKey() const;
    /** Usage-event parameters: the level as text. */
    QStringList lowBlueLightParametersStrings() const;
    /** Usage-event parameters: "auto" or "manual". */
    QStringList circadianModeParametersStrings() const;

Q_SIGNALS:
    void stateChanged();
    void levelChanged();
    void circadianStateChanged();
    void circadianModeChanged();

private:
    int levelAction() const;
    /** The state rule; true when the state changed (stored and signalled). */
    bool updateState();
    void runLevelWrite(int level, bool byOtherFunction);
    void concludeLevelWrite(int level, bool written, bool byOtherFunction);
    void reportLevelChange(bool stateChanged, bool byOtherFunction);
    void syncLevel(VxSyncTasks *tasks);
    void adoptLevel(int level);
    void persistLevel(int level);
    void onScheduleLevel();

    LowBlueLight m_type = LowBlueLightNotSupport;
    int m_level = 0;
    bool m_state = false;
    VxWeather *m_weather = nullptr; // child object
    // The newest level requested while its write waits on the queue. GUI thread.
    std::optional<int> m_pendingLevel;
};
