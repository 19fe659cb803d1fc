#pragma once

#include "VxSharedExport.h"
#include "VxShortcutAction.h"

#include "XDispatch.h"

#include <QByteArray>
#include <QHash>
#include <QKeyCombination>
#include <QMap>
#include <QMetaEnum>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVariantHash>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <optional>

class QLoggingCategory;
class VxMonitorModel;
class VxSyncTasks;

/**
 * Base of every feature module. A module is built with its monitor model, lives on the
 * GUI thread as the model's child, and is driven by the model through the ten virtual
 * operations below (in this slot order).
 *
 * Where the operations run (see VxMonitorModel for the start-up steps):
 * - readSchemaExt, registerShortcutActions, loadSettings, syncPeriodically (building the
 *   list), onForceSyncRequested, onFireUpdateSettingEventRequested, fireExitEvent: the GUI thread;
 * - applyValues, syncAtBeginning and the tasks of the returned VxSyncTasks: the model's
 *   queue (they talk to the monitor). State that QML reads is handed back to the GUI
 *   thread with runOnOwner().
 *
 * Settings: module settings are kept per monitor and per module (the key is prefixed
 * with the monitor's section and the module's class name); monitor settings per monitor
 * only. Both go through the model's settings store: any thread may read and write them,
 * a read sees every earlier write at once, and no write waits for the disk.
 */
class VXSHARED_EXPORT VxModelModuleInterface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool syncEnable READ syncEnable WRITE setSyncEnable NOTIFY syncEnableChanged)

public:
    /** Registers the module with `model`, which becomes its parent and outlives it. */
    explicit VxModelModuleInterface(VxMonitorModel *model);
    ~VxModelModuleInterface() override;

    // --- the ten operations the monitor model drives ---

    /** Reads the module's categories from the model's extended schema. Default: nothing. */
    virtual void readSchemaExt(const QByteArray &xml);
    /** First read of the monitor's state after start-up (model queue). Default: nothing. */
    virtual void syncAtBeginning();
    /**
     * The tasks of one periodic sync, or null for none; the caller owns the list. Called
     * on the GUI thread, the tasks run on the model's queue. A list from newSyncTasks()
     * holds what the module shows now and hands over only what the monitor changed, so a
     * cycle that finds nothing new never waits for the GUI thread. Default: null.
     */
    virtual VxSyncTasks *syncPeriodically();
    /**
     * Reads the stored values into the module; writes nothing to the monitor. A value meant for
     * the monitor is kept apart (keepRestoredValue()) until applyValues() wrote it. Default: nothing.
     */
    virtual void loadSettings();
    /**
     * Writes the loaded values to the monitor (model queue); a value becomes the module's only
     * once the monitor took it (applyRestoredValue()). Default: nothing.
     */
    virtual void applyValues();
    /** Registers shortcut handlers (registerShortcutAction). Default: nothing. */
    virtual void registerShortcutActions();
    /** A force-sync pair fired: the default re-runs this module's sync list on the model's queue. */
    virtual void onForceSyncRequested();
    /**
     * A page closed: `snapshot` holds the property values taken by takePropertySnapshot()
     * when it opened, keyed by property name; compare with the current values. Default: nothing.
     */
    virtual void onFireUpdateSettingEventRequested(const QVariantHash &snapshot, int source);
    /** The application quits: report the final state (source 2). Default: nothing. */
    virtual void fireExitEvent();
    /** Parameters added to this module's usage events. Default: none. */
    virtual QStringList parametersStrings() const;

    // --- helpers ---

    VxMonitorModel *monitorModel() const { return m_model; }

    /** What getVCP() leaves in its out-values when the read failed. */
    static constexpr int FailedReadValue = -0x7ead;

    /**
     * Reads VCP `code`; true on success. On failure (the bus, or the model being torn down)
     * the out-values hold FailedReadValue. Call from the model's queue.
     */
    bool getVCP(quint8 code, int &value);
    bool getVCP(quint8 code, int &value, int &maximum);
    /** Writes VCP `code`; true when the monitor took it (never once the model is torn down). Call from the model's queue. */
    bool setVCP(quint8 code, int value);

    /**
     * Runs `task` later on the model's queue, at the front; a waiting task with the same
     * (context, key) is replaced, so of a burst of requests only the newest runs.
     */
    void postUniqueAtFront(QObject *context, const QString &key, XDispatch::Task task);
    /**
     * Re-reads the monitor once through this module's sync list, behind the task running now, so
     * that a write whose effects reach further than the written code (a mode switch, a swap) is
     * followed by what the monitor made of it. With `onlyWhileSyncEnabled` false it runs whatever
     * syncEnable says; with true it is skipped while the module's poll is paused. Any thread.
     */
    void forceSyncHardwareState(bool onlyWhileSyncEnabled);
    /** Runs `fn` on this module's thread (GUI) and returns when it ran; false when the module is gone. */
    bool runOnOwner(const XDispatch::Task &fn);

    // --- values restored at start ---
    //
    // A stored value is the monitor's only once the monitor took it. Until then the module shows
    // what it read (or has read nothing yet), so that a control that returns to the module's value
    // after a refused request never shows a value the monitor did not have.

    /**
     * In loadSettings(): `value` was stored for the module's value `name` and is to be written by
     * applyValues(). Kept apart from what the module shows, until the start-up's apply step ends.
     */
    void keepRestoredValue(const QString &name, const QVariant &value);
    /** The value kept for `name`; empty when none is (nothing stored, or the apply step is over). Any thread. */
    std::optional<QVariant> restoredValue(const QString &name) const;
    /** Whether a value is kept for `name`. Any thread. */
    bool hasRestoredValue(const QString &name) const { return restoredValue(name).has_value(); }
    /** Forgets the kept values: the model does so once the start-up applied (or skipped) them. Any thread. */
    void clearRestoredValues();
    /**
     * In applyValues() (model queue): writes the value kept for `name` with `write`. Only when the
     * monitor took it does `adopt` run with it on the module's thread, where it becomes the
     * module's value (stored, signalled, reported); a refused value is dropped with a warning and
     * the module keeps what it read. Returns whether the monitor took it; false when none is kept.
     */
    bool applyRestoredValue(const QString &name, const std::function<bool(const QVariant &)> &write,
                            const std::function<void(const QVariant &)> &adopt);
    /**
     * An empty sync list of this module for syncPeriodically() (call it on the module's
     * thread): named after the module's class, and handing what its tasks adopt over to
     * this module, once per run of the list and only when a reading differs from what the
     * module held when the list was built.
     */
    VxSyncTasks *newSyncTasks();
    /**
     * Where the module logs what it does on every periodic sync whatever the monitor answers
     * ("[VxVolume] sync: OS27Q1"): "corvane.<package>.<module>.ROUND", off unless
     * QT_LOGGING_RULES turns it on, so an idle host prints nothing. Any thread.
     */
    const QLoggingCategory &roundLog() const;

    /**
     * The stored on/off module setting `key`: empty when unset, and when it is neither
     * true/false nor 1/0 (a warning naming the module; settings files hold text).
     */
    std::optional<bool> storedBool(const QString &key) const;
    /** True when `value` names a value of the Q_ENUM `Enum`: only then may it become one. */
    template<typename Enum>
    static bool isEnumValue(int value)
    {
        return QMetaEnum::fromType<Enum>().valueToKey(value) != nullptr;
    }
    /** The stored whole-number module setting `key`: empty when unset or not a number (a warning). */
    std::optional<int> storedInt(const QString &key) const;
    /** A module setting of this monitor, `defaultValue` when unset (and without a monitor model). */
    QVariant moduleSetting(const QString &key, const QVariant &defaultValue = {}) const;
    void setModuleSetting(const QString &key, const QVariant &value);
    bool hasModuleSetting(const QString &key) const;
    void removeModuleSetting(const QString &key);
    /** A setting of this monitor shared by its modules (no module prefix). */
    QVariant monitorSetting(const QString &key, const QVariant &defaultValue = {}) const;
    void setMonitorSetting(const QString &key, const QVariant &value);
    bool hasMonitorSetting(const QString &key) const;
    void removeMonitorSetting(const QString &key);
    /** The per-monitor prefix of application-wide QSettings keys (see VxMonitorModel::settingSectionFor). */
    QString settingSection() const;

    // --- extended-schema readers (a malformed schema reads as absent, with a warning) ---

    /** True when the category has an entry whose value is "on"; false when absent or off. */
    static bool loadVCPFunctionOnOffByCategory(const QByteArray &xml, const QString &category);
    /** The category's value text in `value`; returns whether the category exists. */
    static bool loadVCPFunctionStringByCategory(const QByteArray &xml, const QString &category, QString &value);
    /** The category's number in `value`; returns whether it exists and holds a number. */
    static bool loadVCPFunctionValueByCategory(const QByteArray &xml, const QString &category, int &value);
    /** Each entry's name to whether it is "on", in document order (existing keys are kept). */
    static void loadVCPFunctionsOnOffByCategory(const QByteArray &xml, const QString &category,
                                                QHash<QString, bool> &switches);
    static void loadVCPFunctionsOnOffByCategory(const QByteArray &xml, const QString &category,
                                                QMap<QString, bool> &switches);

    // --- usage events ---

    /** Reports an on/off usage event ("on"/"off") of this module. */
    Q_INVOKABLE void fireOnOffEvent(int action, bool on, int source, const QStringList &parameters = {});
    /** Reports a usage event with a value text. */
    Q_INVOKABLE void fireCustomEvent(int action, const QString &value, int source, const QStringList &parameters = {});

    // --- focus and shortcut actions ---

    /**
     * Keeps `snapshot` as this module's restore action. With `replace` false an existing
     * restore action is kept; with true it is replaced.
     */
    void registerFocusRestoreAction(bool replace, const QVariantMap &snapshot);
    /** Drops this module's restore action. */
    void unregisterFocusRestoreAction();
    /** Removes this module's focus action of Focus mode `modeId`. */
    Q_INVOKABLE void unregisterFocusAction(const QString &modeId);
    /** Sets the handler the host calls when the shortcut `name` is pressed. */
    void registerShortcutAction(int name, VxShortcutAction::Handler handler);
    /** Sets the key combinations of shortcut `name`; an empty set clears them. */
    void registerShortcutKeys(int name, const QSet<QKeyCombination> &keys);

    // --- QML ---

    /** The module's periodic sync runs only while this is true (widgets bind it). */
    bool syncEnable() const;
    void setSyncEnable(bool enable);
    /** Keeps the current values of the module's properties (a page opened). */
    Q_INVOKABLE void takePropertySnapshot();
    /** A page closed: hands the snapshot and `source` to onFireUpdateSettingEventRequested. */
    Q_INVOKABLE void fireUpdateSettingEvent(int source = 0);

Q_SIGNALS:
    void syncEnableChanged();

private:
    void report(bool onOff, int action, const QString &value, int source, const QStringList &parameters);
    QString moduleKey(const QString &key) const;

    VxMonitorModel *const m_model;
    std::atomic<bool> m_syncEnable{true};
    // Found on first use: the package that owns the module is known only once it is built.
    mutable std::atomic<const QLoggingCategory *> m_roundLog{nullptr};
    mutable QMutex m_restoredMutex;
    QVariantHash m_restoredValues; // name -> stored value the apply step writes; guarded by m_restoredMutex
    QVariantHash m_snapshot;
    bool m_hasSnapshot = false;
};
