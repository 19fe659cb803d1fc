#pragma once

#include "VxSharedExport.h"
#include "VxShortcutAction.h"
#include "VxVCPNode.h"

#include <MonitorModel.h>
#include <VCPNode.h>

#include <QHash>
#include <QList>
#include <QMetaMethod>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <memory>

class XDispatch;
class VxFocusAction;
class VxSyncRound;
class VxFocusRestoreAction;
class VxModelModuleInterface;
class VxSettingsStore;

/**
 * Base of every package's monitor model: one per connected monitor. It owns the
 * monitor's task queue, its colour-mode nodes, its feature modules, the shortcut and
 * focus actions, and runs the start-up sequence and the periodic sync.
 *
 * Colour modes come from ":/schema/model/<model>.xml" through the node factory (see
 * VxVCPNode for which schema attributes go into which argument). The monitor's current
 * mode is VCP 0xDC, whose value is `(subCode << 8) | code` of the mode; colorMode() is
 * null until it was read.
 *
 * Start-up (the subclass constructor calls these after creating its modules, or
 * runStartup() for all of them):
 *   0. checkFirstConnected       decides the first connection before anything asks for it
 *   1. readModuleSchemaExt       every module's readSchemaExt(":/schema/model/<model>_ext.xml")
 *   2. registerModuleShortcuts   every module's registerShortcutActions()
 *   3. readVcpDelays             ":/schema/<Series>_vcpDelay.xml" into MonitorModel::setVcpDelay,
 *                                before the first write is queued
 *   4. loadModuleSettings        (when loadSettingsEnabled) stored focus actions; then queued:
 *                                read the colour mode, every module's loadSettings() (GUI thread),
 *                                then every module's applyValues() (queue) unless the monitor was
 *                                never seen before or the module asked to skip it. Module values
 *                                are kept per colour mode: when the mode cannot be read, the modules
 *                                load and apply with colorMode() null (only what belongs to no
 *                                mode), and load and apply again once a later round reads the mode;
 *                                every module is then synced again, so that a value the monitor
 *                                refused is replaced by what it holds.
 *                                Without auto-sync the mode is never read and stays null.
 *   5. initForceSyncConnections  connects the registered force-sync pairs
 *   6. (when autoSyncEnabled) initialSync() (queued: colour mode unless step 4 just read it,
 *      every module's syncAtBeginning(), one round of every module's list whatever its
 *      syncEnable), syncMonitorPeriodically()
 *   7. setFirstTimeConnected(false), queued behind everything above
 * Modules are called in the order they were created. Nothing in these steps talks to the
 * monitor on the GUI thread; XDispatch::sync() on dispatch() waits for the queued part.
 *
 * Periodic sync: every syncInterval() ms (XClock time, 3000 by default) a timer on the GUI
 * thread has every module whose syncEnable is true build its list there, and the round runs
 * on the queue one read at a time (the colour mode first, while syncCurrentColorMode asks for
 * it), so a user's write waits for one transaction at most. The next round is timed from the
 * end of this one. syncEnable only pauses this poll: the start-up round and forced syncs run
 * every module. Tests drain both XDispatch::main() and dispatch() to see a round through.
 *
 * Destruction: the model and its modules refuse hand-overs from the first line of the
 * destructor, the queue stops (the running task finishes, nothing new is accepted), and a
 * task whose hand-over was refused stops; bus calls of modules fail from then on.
 *
 * Settings: QSettings section settingSectionFor(model, serial), "monitors/<model>_<serial>"
 * for plain names; module settings under "<section>/<ModuleClassName>/<key>", monitor
 * settings under "<section>/<key>", the first-connection record under
 * "<section>/connectedVersions". They go through the model's settings store: kept in
 * memory, written to disk in the background, and all on disk when the model is destroyed.
 */
class VXSHARED_EXPORT VxMonitorModel : public MonitorModel
{
    Q_OBJECT
    Q_PROPERTY(VxVCPNode *colorMode READ colorMode WRITE setColorMode NOTIFY colorModeChanged)
    Q_PROPERTY(QList<VxVCPNode *> colorModeList READ colorModeList CONSTANT)
    Q_PROPERTY(bool isModelSupported READ isModelSupported CONSTANT)
    Q_PROPERTY(bool isModelBuiltIn READ isModelBuiltIn CONSTANT)
    Q_PROPERTY(bool isHDR READ isHDR WRITE setHDR NOTIFY isHDRChanged)
    Q_PROPERTY(bool isHDREnable READ isHDREnable NOTIFY isHDREnableChanged)
    Q_PROPERTY(QString modelName READ modelName CONSTANT)
    Q_PROPERTY(QString serialNumber READ serialNumber CONSTANT)
    Q_PROPERTY(QString nickName READ nickName WRITE setNickName NOTIFY nickNameChanged)
    Q_PROPERTY(bool isMirrored READ isMirrored NOTIFY isMirroredChanged)
    /** Whether the periodic sync re-reads the colour mode; widgets turn it on while they are shown. */
    Q_PROPERTY(bool syncCurrentColorMode READ syncCurrentColorMode WRITE setSyncCurrentColorMode NOTIFY
                   syncCurrentColorModeChanged)
    Q_PROPERTY(bool isCurrentModel READ isCurrentModel NOTIFY isCurrentModelChanged)
    Q_PROPERTY(bool isFirstTimeConnected READ isFirstTimeConnected)

public:
    static constexpr int DefaultSyncIntervalMs = 3000;
    static constexpr quint8 VcpColorMode = 0xDC;
    static constexpr quint8 VcpRestoreColorDefaults = 0x08;

    VxMonitorModel(QObject *parent, QSharedPointer<MonitorInfo> info, VCPNodeCreator nodeCreator);
    /** Closes hand-overs, stops the queue (the running task finishes), then deletes the modules and nodes. */
    ~VxMonitorModel() override;

    // --- identity ---

    /** The model identifier; it names the model's resource files. */
    QString modelName() const;
    QString serialNumber() const;
    QString firmwareVersion() const;
    QString panelName() const;
    /** The name of the package that built this model ("OstraPackage"); see VxUtils::packageName. */
    QString packageName() const;
    /** A model that has colour modes in its schema and is reached over DDC/CI. */
    bool isModelSupported() const;
    /** The computer's own panel. */
    bool isModelBuiltIn() const;
    /** The name the host shows for this monitor; the model name unless the host set one. */
    QString nickName() const;
    void setNickName(const QString &name);
    bool isMirrored() const;
    bool syncCurrentColorMode() const { return m_syncCurrentColorMode.load(); }
    void setSyncCurrentColorMode(bool on);
    /**
     * While a module holds it, the periodic sync reads the colour mode whatever
     * syncCurrentColorMode says: for features that work while the window is hidden. The
     * holders are the model's own modules; a module that goes releases its hold. GUI thread.
     */
    void holdColorModeSync(const VxModelModuleInterface *holder, bool hold);
    /** True while some module holds the colour-mode read of the periodic sync. GUI thread. */
    bool isColorModeSyncHeld() const { return !m_colorModeSyncHolders.isEmpty(); }
    /** True while this monitor is the one the host's window shows. Set by the host. */
    bool isCurrentModel() const;
    void setCurrentModel(bool current);
    /** Whether the package lists a widget named `name` ("VxVolumeWidget", with or without ".qml"). */
    Q_INVOKABLE bool inWidgets(const QString &name) const;
    /** Overrides the widget names the package lists (host and tests). */
    void setWidgetNames(const QStringList &names);

    /** The monitor's serial task queue; all bus traffic runs there. */
    XDispatch *dispatch() const;

    // --- colour mode ---

    /** The monitor's current colour mode; null until read (and for monitors without modes). */
    VxVCPNode *colorMode() const;
    /**
     * Switches the monitor to `node` (queued, key "setColorMode"; a newer request replaces
     * a waiting one). Null or a foreign node is ignored with a warning. The change is
     * stored and signalled once the monitor took it.
     */
    void setColorMode(VxVCPNode *node);
    /** The mode whose schema name is `name`; null when none. */
    VxVCPNode *getColorModeByName(const QString &name) const;
    /** The colour-mode nodes in schema order. */
    QList<VCPNode *> colorModeNodes() const;
    QList<VxVCPNode *> colorModeList() const;
    /**
     * Restores the current mode's colour defaults on the monitor (VCP 0x08), then re-reads every
     * module, the picture controls first, before other background work; colorDefaultsRestored()
     * tells whether the monitor took it, once what it restored has been read.
     */
    Q_INVOKABLE void resetCurrentColorMode();

    // --- HDR and system display ---

    bool isHDR() const;
    void setHDR(bool on);
    bool isHDREnable() const;
    /** Reports the HDR switch as a usage event. */
    Q_INVOKABLE void fireHdrChangedEvent(bool state, int source);
    /** Opens the system's display settings. */
    Q_INVOKABLE void openResolutionSettings();

    // --- start-up ---

    /** Whether settings are loaded at start-up (process-wide; default true). */
    static bool loadSettingsEnabled();
    static void setLoadSettingsEnabled(bool enabled);
    /** Whether the start-up and periodic syncs run (process-wide; default true). */
    static bool autoSyncEnabled();
    static void setAutoSyncEnabled(bool enabled);

    /** Runs steps 1 to 7 of the start-up with the package version. */
    void runStartup(const QString &packageVersion);
    void readModuleSchemaExt();
    void registerModuleShortcuts();
    void loadModuleSettings();
    void initForceSyncConnections();
    void readVcpDelays();
    /**
     * Decides the first connection: true when this monitor has no record of `version`. The
     * version is recorded only while auto-sync is on (a start without it syncs nothing).
     */
    bool checkFirstConnected(const QString &version);
    void initialSync();
    void syncMonitorPeriodically();
    /** Sets the first-connection flag from a task queued behind the start-up tasks. */
    void setFirstTimeConnected(bool first);
    /** True during the first connection of this monitor with this package version. */
    bool isFirstTimeConnected() const;
    /** True when this monitor had nothing stored before this model was built. */
    bool isNewMonitor() const { return m_newMonitor; }

    /** Interval of the periodic sync in ms (XClock time). */
    int syncInterval() const { return m_syncIntervalMs.load(); }
    void setSyncInterval(int ms);
    /** Reports every module's final state (once); also runs when the application quits. */
    void fireExitEvents();

    // --- modules ---

    QList<VxModelModuleInterface *> modules() const;
    /** The module of class `className`; null when this model has none. */
    VxModelModuleInterface *module(const QString &className) const;

    /** The partner name of a force-sync pair that re-reads the model's own colour mode. */
    static constexpr const char *ForceSyncColorMode = "ColorMode";

    /**
     * Re-syncs module `moduleClassName` whenever `signal` of `sender` fires; ForceSyncColorMode
     * re-reads the colour mode instead. A module this model does not have is skipped. Each
     * emission syncs every partner of that signal once, however many pairs name the signal.
     */
    void registerForceSyncPairs(QObject *sender, const QMetaMethod &signal, const QString &moduleClassName);
    template<typename Func>
    void registerForceSyncPairs(const typename QtPrivate::FunctionPointer<Func>::Object *sender, Func signal,
                                const QString &moduleClassName)
    {
        registerForceSyncPairs(const_cast<typename QtPrivate::FunctionPointer<Func>::Object *>(sender),
                               QMetaMethod::fromSignal(signal), moduleClassName);
    }
    /**
     * Queues one sync of `module` now (what a force-sync pair does), whatever its syncEnable;
     * a forced sync of the module that has not started yet is replaced.
     */
    void forceSyncModule(VxModelModuleInterface *module);
    /** Queues one read of the monitor's colour mode (what the "ColorMode" force-sync pair does). */
    void forceSyncColorMode();
    /** True once destruction has begun: bus calls of modules fail and tasks stop. */
    bool isTearingDown() const { return m_tearingDown.load(); }

    /** True while another function (a focus action, a scenario) drives `module`. */
    bool isOtherFunctionTrigger(const VxModelModuleInterface *module) const;
    void setOtherFunctionTrigger(const VxModelModuleInterface *module, bool on);
    /** A module whose feature is off asks not to have applyValues called at start-up. */
    void setSkipApplyValuesWithLaunchTime(VxModelModuleInterface *module, bool skip);
    bool skipApplyValuesWithLaunchTime(const VxModelModuleInterface *module) const;
    void setEcoLockingPaused(bool paused);
    bool isEcoLockingPaused() const;

    // --- shortcut actions ---

    /** One action per VxShortcutAction::ActionName, in name order. */
    QList<VxShortcutAction *> shortcutActions() const;
    VxShortcutAction *shortcutAction(int name) const;

    // --- focus actions ---

    /** Stores (replacing the one of the same mode and title) and returns a focus action. */
    VxFocusAction *registerFocusAction(const QString &modeId, VxModelModuleInterface *module,
                                       const QVariantMap &properties);
    void unregisterFocusAction(const QString &modeId, int title);
    void clearFocusActions();
    Q_INVOKABLE QList<VxFocusAction *> focusActions(const QString &modeId) const;
    Q_INVOKABLE QList<VxFocusAction *> focusActions() const;
    VxFocusAction *focusAction(const QString &modeId, int title) const;
    QList<VxFocusRestoreAction *> focusRestoreActions() const;
    bool hasFocusRestoreAction(int title) const;
    void registerFocusRestoreAction(VxModelModuleInterface *module, bool replace, const QVariantMap &snapshot);
    void unregisterFocusRestoreAction(VxModelModuleInterface *module);

    // --- settings ---

    /** The QSettings section of this monitor. */
    QString settingSection() const { return m_settingSection; }
    /** The QSettings section a model of the monitor `info` describes uses (settings stored before it is built). */
    static QString settingSectionFor(const MonitorInfo &info);
    /**
     * The QSettings section of the monitor `modelName` with `serialNumber`: two different
     * monitors never share one, and no part of it adds a level to the settings tree. Model
     * names and serials of letters, digits, '.' and '-' give "monitors/<model>_<serial>" as
     * in earlier versions; anything else is reduced to safe characters and followed by a
     * short hash of the exact text.
     */
    static QString settingSectionFor(const QString &modelName, const QString &serialNumber);
    /**
     * A folder name for one monitor-reported text (a model name or a serial), reduced the way
     * settingSectionFor() reduces it: a plain name (letters, digits, '.' and '-', not "." or "..")
     * stays as it is; anything else becomes safe characters followed by a short hash of the exact
     * text. Two different texts never give the same name, and none of them leaves its folder.
     */
    static QString folderNameFor(const QString &text);
    /** Where this monitor's settings are kept until they reach the disk (flush state, test hooks). */
    VxSettingsStore *settingsStore() const;
    QVariant monitorSetting(const QString &key, const QVariant &defaultValue = {}) const;
    void setMonitorSetting(const QString &key, const QVariant &value);
    bool hasMonitorSetting(const QString &key) const;
    void removeMonitorSetting(const QString &key);

    /** A hook for package-specific conditions; the base answers true. */
    virtual bool attributeConditionCheck(const QString &attribute);

Q_SIGNALS:
    void colorModeChanged();
    void isHDRChanged();
    void isHDREnableChanged();
    void nickNameChanged();
    void isMirroredChanged();
    void syncCurrentColorModeChanged();
    void isCurrentModelChanged();
    void focusActionRegistered(VxFocusAction *action);
    void focusActionUnregistered(const QString &modeId, int title);
    void focusActionsCleared();
    /** Emitted first thing in the destructor, while modules and nodes still exist. */
    void aboutToBeDestroyed();
    /**
     * The monitor answered resetCurrentColorMode(): `restored` is false when it refused; true
     * comes once the modules have read back what it restored.
     */
    void colorDefaultsRestored(bool restored);

private Q_SLOTS:
    void onForceSyncSignal();
    void onKeyEvent(Qt::KeyboardModifiers modifiers, Qt::Key key, bool autoRepeat);

private:
    friend class VxModelModuleInterface;
    struct ForceSyncPair
    {
        QPointer<QObject> sender;
        QMetaMethod signal;
        QString moduleClassName;
        bool connected = false;
    };

    using ModuleList = QList<QPointer<VxModelModuleInterface>>;

    void addModule(VxModelModuleInterface *module);
    void removeModule(VxModelModuleInterface *module);
    void readColorModeNodes(VCPNodeCreator creator);
    /** True for a monitor whose module values are kept per colour mode. */
    bool hasColorModes() const;
    /**
     * Reads VCP 0xDC and hands a change over to the GUI thread. Queue only. Returns whether the
     * current mode is known now (false when the read failed or the hand-over was refused).
     */
    bool syncColorMode();
    /** What a colour-mode step does after a settings load it ran late (the mode unknown before). */
    enum class LateLoad {
        ListsFollow,   ///< the job builds its module lists afterwards (the start-up round)
        ResyncModules, ///< the job's lists were built before: every module is synced again
    };
    /** The colour-mode read of a round; runs the deferred settings load once the mode is known. */
    void colorModeStep(LateLoad lateLoad);
    /** Queues a sync of every module built after a late load, so their next read decides. */
    void resyncAfterLateLoad(const ModuleList &modules);
    /** loadSettings() of every module (GUI thread), then applyValues() (here, on the queue). */
    bool loadAndApplyModules(const ModuleList &modules);
    /** The modules as guarded pointers, taken on the GUI thread for a queued task. */
    ModuleList guardedModules() const;
    /** Every module, those that follow the colour mode first: the order of the re-read after a colour reset. */
    ModuleList colorResetOrder() const;
    /** Builds every listed module's sync list; GUI thread. */
    void addSyncLists(VxSyncRound &round, const ModuleList &modules, bool onlySyncEnabled) const;
    void startPeriodicRound();
    /**
     * Bus access of the modules. During start-up (from the settings step to the first-connection
     * step) each code is read from the monitor at most once, and a code written successfully
     * is not read back: the value just written is the answer. Queue only.
     */
    bool readVcpForModule(quint8 code, int &current, int &maximum);
    bool writeVcpForModule(quint8 code, int value);
    void beginStartupReads();
    void endStartupReads();
    void startRoundOfAllModules();
    void scheduleNextRound();
    void connectForceSyncPair(ForceSyncPair &pair);
    void loadFocusActions();
    void storeFocusActions() const;
    void updateShortcutDuplicates();
    QString moduleClassName(const VxModelModuleInterface *module) const;

    const QString m_settingSection;
    // Destroyed after the destructor deleted the modules, so its final flush holds their last writes.
    const std::unique_ptr<VxSettingsStore> m_settingsStore;
    const bool m_newMonitor;
    std::unique_ptr<XDispatch> m_dispatch;
    QList<VCPNode *> m_nodes;
    std::atomic<VxVCPNode *> m_colorMode{nullptr};
    VxVCPNode *m_requestedColorMode = nullptr; // GUI thread: the newest requested mode
    QList<VxModelModuleInterface *> m_modules;
    QList<ForceSyncPair> m_forceSyncPairs;
    bool m_forceSyncConnectionsReady = false;
    std::atomic<bool> m_firstTimeConnected{false}; // decided by checkFirstConnected()
    std::atomic<bool> m_tearingDown{false};
    /** The colour mode could not be read at start-up: settings load and apply wait for it. */
    std::atomic<bool> m_settingsLoadPending{false};
    /** The start-up's settings step read the colour mode; the initial sync needs no second read. */
    std::atomic<bool> m_colorModeReadByStartup{false};
    std::atomic<int> m_syncIntervalMs{DefaultSyncIntervalMs}; // read by the round's last step on the queue
    /** The initial round is queued but its lists are not built yet: it covers any forced sync. GUI thread. */
    bool m_startupRoundPending = false;
    struct KnownValue
    {
        int current = 0;
        int maximum = -1; // unknown until read
    };
    /** What start-up read or wrote, per code; queue thread only. */
    QHash<quint8, KnownValue> m_startupValues;
    bool m_startupReadsCached = false; // queue thread only
    bool m_periodicSyncStarted = false;
    bool m_exitEventsFired = false;
    mutable QMutex m_flagMutex; // guards the two module sets below
    QSet<const VxModelModuleInterface *> m_otherFunctionTriggered;
    QSet<const VxModelModuleInterface *> m_skipApplyValues;
    std::atomic<bool> m_ecoLockingPaused{false};
    QList<VxShortcutAction *> m_shortcutActions;
    QList<VxFocusAction *> m_focusActions;
    QList<VxFocusRestoreAction *> m_restoreActions;
    QString m_nickName;
    bool m_mirrored = false;
    std::atomic<bool> m_syncCurrentColorMode{true};              // read by the periodic round on the queue
    QSet<const VxModelModuleInterface *> m_colorModeSyncHolders; // GUI thread
    bool m_currentModel = false;
    QStringList m_widgetNames;
    bool m_widgetNamesSet = false;
};
