#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

class VxOsdSetting;

/**
 * One of the monitor's own on-screen system settings (menu language, power LED, deep sleep ...),
 * mirrored in the host: the value the host shows, read back from the monitor, written on the
 * user's request and remembered for the monitor.
 *
 * The value lives on the GUI thread, where QML reads it. A user's change is queued on the
 * monitor's queue (a newer request of the same function replaces one still waiting); the value
 * changes, is remembered and is signalled once the monitor took it. A refused write changes
 * nothing and signals writeRefused(), so that a control showing the request can return to the
 * value. Readings that name no value of the function are ignored with a warning.
 *
 * Created by VxOsdSetting from the model's OSD table; QML cannot create one.
 */
class VxOsdFunction : public QObject
{
    Q_OBJECT
    /** Whether the model's table switches the function on; a disabled one is shown greyed out. */
    Q_PROPERTY(bool enabled READ enabled CONSTANT)
    /** Texts the settings section uses for hints, by name ("Ports", "SupplyPower" ...). */
    Q_PROPERTY(QVariantMap extraHint READ extraHint CONSTANT)

public:
    /**
     * A function of `module` (its parent). `name` is the function key: the setting key, the
     * prefix of its task keys and the name its log lines use.
     */
    VxOsdFunction(VxOsdSetting *module, const QString &name, int vcpCode, bool enabled, const QVariantMap &extraHint);
    ~VxOsdFunction() override;

    /** Reads the monitor and takes its value when it differs (model queue). Nothing while disabled. */
    virtual void syncHwState() = 0;
    /** Takes the remembered value, when one was stored and is valid; no signal, no monitor traffic (GUI thread). */
    virtual void loadSettings() = 0;
    /**
     * Writes the remembered value to the monitor (model queue). Nothing while disabled or when
     * nothing valid was remembered. Returns whether the monitor took a value.
     */
    virtual bool applyValues() = 0;

    QString name() const { return m_name; }
    int vcpCode() const { return m_vcpCode; }
    bool enabled() const { return m_enabled; }
    QVariantMap extraHint() const { return m_extraHint; }
    VxOsdSetting *module() const { return m_module; }

Q_SIGNALS:
    /**
     * The value changed for `source` (a VxDataCollection source: the user, the sync, a restore
     * at start). Emitted on the GUI thread right after the kind's own change signal.
     */
    void changedBy(int source);
    /** The monitor refused the user's request: the value stays as it was. */
    void writeRefused();

protected:
    // What each kind supplies: its value as a QVariant (bool or QString) and its monitor traffic.

    /** The value the host holds (GUI thread). */
    virtual QVariant heldValue() const = 0;
    /** Replaces the held value without signalling (GUI thread). */
    virtual void storeHeldValue(const QVariant &value) = 0;
    /** Emits the kind's own change signal (GUI thread). */
    virtual void emitValueChanged() = 0;
    /** Reads the monitor's value (model queue); nothing when the read failed or names no value. */
    virtual std::optional<QVariant> readHardwareValue() const = 0;
    /** Writes `value` to the monitor (model queue); whether the monitor took it. */
    virtual bool writeHardwareValue(const QVariant &value) = 0;
    /** A stored setting as a value of this function; nothing (with a warning) when it is not one. */
    virtual std::optional<QVariant> valueFromSetting(const QVariant &stored) const = 0;
    /** The value as the log lines show it. */
    virtual QString valueText(const QVariant &value) const = 0;

    // The machinery the kinds share.

    /** The queued setter: `taskSuffix` is " setState" or " setCurrentValue". GUI thread. */
    void requestValue(const QVariant &value, const QString &taskSuffix);
    void syncFromMonitor();
    void loadStoredValue();
    bool applyStoredValue();

    /** A stored switch ("true", "false", 1, 0) as a bool value; nothing (with a warning) for other text. */
    std::optional<QVariant> switchFromSetting(const QVariant &stored) const;
    /** "true" or "false", as the log lines of the switches show them. */
    static QString switchText(const QVariant &value);

    /** "[VxOsdOnOffFunction]": the kind's class name, for log lines. */
    QString logPrefix() const;

private:
    void runSetTask(const QVariant &value);
    void commit(const QVariant &value, int source);

    VxOsdSetting *const m_module;
    const QString m_name;
    const int m_vcpCode;
    const bool m_enabled;
    const QVariantMap m_extraHint;
    // GUI thread: the newest request still on its way to the monitor (invalid when none).
    QVariant m_pending;
};
