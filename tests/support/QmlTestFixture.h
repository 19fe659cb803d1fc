#pragma once

#include <XClock.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <memory>

class QQmlEngine;
#include <QQuickWindow>
class QmlTestAnimationDriver;
class QmlTestMonitor;
class QmlTestPackages;
class QmlWarningRecorder;
class QScreen;
class QTemporaryDir;
class TestScreens;
class UpdateRequestCounter;

/**
 * What a QML test of a package works with, reachable in QtQuickTest cases as the context
 * property `fixture`:
 *
 * - the package plug-ins of the build, loaded as the host loads them;
 * - monitors: a package's monitor model on a simulated DDC/CI monitor seeded from the model's
 *   schema; the first one attached is the current monitor; VxContext lists them all;
 * - create(): a package file (widget, page, section, popup) with the host's members
 *   (`monitor`, `translator` = the package's PackageStrings, `mainWindow`, `isCurrentModel`,
 *   `controlPalette`, `themePalette`), each given only when the root declares it;
 * - the simulated hardware: registers, the bus transcript, held and drained queues;
 * - the recorded usage events and the QML warnings since the last clear;
 * - a fake clock, so scheduled work moves only when the test advances it.
 *
 * Settings and standard paths point at a temporary folder (QmlTestSetup); reset() clears them
 * with everything else between test functions. Monitors are passed around as their models.
 *
 * Screens can be set while the test runs, a monitor put on any of them, its display scripted
 * (modes, scaling, HiDPI, rotation) and window drags played. A display setter, window call or
 * smart-KVM call made off the GUI thread fails the test unless it calls expectWrongThreadCall().
 */
class QmlTestFixture : public QObject
{
    Q_OBJECT
    /** Names of the loaded packages ("OstraPackage"). */
    Q_PROPERTY(QStringList packages READ packageNames CONSTANT)
    /** The window that stands for the host's main window when create() gets no parent. */
    Q_PROPERTY(QQuickWindow *ownWindow READ ownWindow CONSTANT)

public:
    explicit QmlTestFixture(QObject *parent = nullptr);
    ~QmlTestFixture() override;

    /** The build's plug-in folder. */
    static QString defaultPluginDir();
    /** Loads the package plug-ins of `folder`; returns how many loaded. */
    int loadPackages(const QString &folder = defaultPluginDir());
    /** Adds the import paths of the host modules and the packages, and the `fixture` property. */
    void prepareEngine(QQmlEngine *engine);

    QStringList packageNames() const;
    QQuickWindow *ownWindow();

    // ---- monitors

    /** The models a package serves, in its order. */
    Q_INVOKABLE QStringList models(const QString &packageName) const;
    /**
     * Attaches a simulated monitor of `model` and returns its monitor model (null on failure,
     * with a warning). Waits for the model's start-up sync. `serial` defaults to a fresh one.
     */
    Q_INVOKABLE QObject *attachMonitor(const QString &packageName, const QString &model,
                                       const QString &serial = QString(), bool builtIn = false);
    /**
     * Attaches a simulated monitor of `model` (a schema of the loaded packages) to a stand-in
     * of the fourth series' monitor model, which has `scenario` and `applicationMode`; QML sees
     * it as the Ostra package's (translator, palettes). Waits for its start-up sync.
     */
    Q_INVOKABLE QObject *attachScenarioStandIn(const QString &model, const QString &serial = QString());
    /** Like attachMonitor(), with the monitor on the screen at `screenIndex` of Qt.application.screens. */
    Q_INVOKABLE QObject *attachMonitorOnScreen(const QString &packageName, const QString &model, int screenIndex,
                                               const QString &serial = QString());
    /** Destroys that monitor's model and simulator; VxContext forgets it. */
    Q_INVOKABLE void detachMonitor(QObject *monitor);
    /** Makes `monitor` the one the main window shows. */
    Q_INVOKABLE void setCurrentMonitor(QObject *monitor);

    // ---- package files

    /** "qrc:/<Package>/qml/<Package>/<relativePath>". */
    Q_INVOKABLE QUrl packageUrl(const QString &packageName, const QString &relativePath) const;
    /** Every QML file of a package's module, sorted. */
    Q_INVOKABLE QList<QUrl> qmlFiles(const QString &packageName) const;
    /**
     * Creates the file at `url` for `monitor` (may be null) with the host's members, plus
     * `properties`. A visual root goes into `parent` (an item) or into ownWindow(); that item's
     * window becomes the main window (VxContext.window). Null with a warning on errors. The
     * object lives until reset() or until it is destroyed.
     */
    Q_INVOKABLE QObject *create(const QUrl &url, QObject *monitor, QObject *parent = nullptr,
                                const QVariantMap &properties = QVariantMap());
    /** Destroys an object that create() made, at once (its bindings leave force now). */
    Q_INVOKABLE void destroyObject(QObject *object);

    // ---- simulated hardware (codes are VCP codes)

    Q_INVOKABLE int registerValue(QObject *monitor, int code) const;
    /** Sets a register's current value as the monitor itself would change it. */
    Q_INVOKABLE void setRegister(QObject *monitor, int code, int value);
    /** Every read and write of `code` fails on the bus (`failing`), or succeeds again. */
    Q_INVOKABLE void setFailing(QObject *monitor, int code, bool failing);
    /** Values successfully written to `code` since the transcript was last cleared. */
    Q_INVOKABLE QVariantList writesTo(QObject *monitor, int code) const;
    /** The bus transcript: {direction: "read"/"write", code, value, success, startMs, endMs}. */
    Q_INVOKABLE QVariantList transcript(QObject *monitor) const;
    Q_INVOKABLE void clearTranscript(QObject *monitor);

    // ---- queues and time

    /** Waits until every monitor queue and the GUI queue ran what is queued, hand-overs included. */
    Q_INVOKABLE void drain();
    /** Keeps `monitor`'s queue busy so that requests pile up (and coalesce) until releaseQueue(). */
    Q_INVOKABLE void holdQueue(QObject *monitor);
    Q_INVOKABLE void releaseQueue(QObject *monitor);
    /** Queues one sync of the module of class `moduleClassName` and drains. */
    Q_INVOKABLE void syncModule(QObject *monitor, const QString &moduleClassName);
    /** Moves the fake clock on by `ms` and drains; held animations move on by as much. */
    Q_INVOKABLE void advanceClock(int ms);
    /**
     * From now until reset(), QML animations move only with advanceClock(), so a test can look
     * at one half-way and at its end without waiting.
     */
    Q_INVOKABLE void holdAnimations();

    // ---- screens, displays and the desktop

    /**
     * Replaces the screens by `geometries` (rects, the first primary); reset() puts the
     * original ones back. False with a warning when the platform cannot change screens.
     */
    Q_INVOKABLE bool setScreens(const QVariantList &geometries);
    /**
     * Puts the pointer at `globalPosition` (device-independent pixels of the desktop), where
     * VxContext.mousePosition reads it; false with a warning when the platform keeps it elsewhere.
     */
    Q_INVOKABLE bool placePointer(const QPointF &globalPosition);
    /**
     * Update requests (QWindow::requestUpdate) `window` received since the first call for it in
     * this test; the offscreen software renderer draws no frame for them, so count them instead.
     */
    Q_INVOKABLE int updateRequests(QObject *window);
    /** Aims `monitor` at the screen at `screenIndex` of Qt.application.screens, as the host does when a display moves. */
    Q_INVOKABLE bool moveMonitorToScreen(QObject *monitor, int screenIndex);
    /**
     * The monitor's display: {width, height (as the desktop sees them), frequency, hidpi, scaling,
     * scalings, pivot, modes: [{width, height, frequency, hidpi}] (unrotated)}.
     */
    Q_INVOKABLE QVariantMap displayState(QObject *monitor) const;
    /** Scripts the monitor's display from a map like displayState()'s (missing keys stay), no notification. */
    Q_INVOKABLE bool scriptDisplay(QObject *monitor, const QVariantMap &state);
    /** Changes the display as the user would in the system's settings, then drains. */
    Q_INVOKABLE bool changeDisplayFromSystem(QObject *monitor, const QVariantMap &state);
    /** Makes the platform refuse every change of the monitor's display (true) or accept them again. */
    Q_INVOKABLE void setDisplayFailing(QObject *monitor, bool failing);
    /** Plays the user dragging `appId`'s window through `points` (global) and letting go at the last; drains. */
    Q_INVOKABLE void playDrag(const QString &appId, const QVariantList &points);
    /** The window geometries applications were given: [{appId, geometry}], oldest first. */
    Q_INVOKABLE QVariantList applicationGeometries() const;
    /** The platform's and the smart-KVM service's recorded calls, as "name(arguments)". */
    Q_INVOKABLE QStringList platformCalls() const;
    /**
     * Points the platform's ICC folder at a fresh temporary folder until reset(), for tests that
     * add or remove profiles; call it before attaching the monitors that should use it.
     */
    Q_INVOKABLE void useTemporaryIccFolder();
    /** Makes `link` a symbolic link to `target` (both local file URLs), replacing an older link; false when that fails. */
    Q_INVOKABLE bool createSymlink(const QUrl &target, const QUrl &link) const;
    /** Writes `text` into the local file `url`, replacing it; false when that fails. */
    Q_INVOKABLE bool writeTextFile(const QUrl &url, const QString &text) const;
    /** The bytes of the local file `url` as Latin-1 text; empty when it cannot be read. */
    Q_INVOKABLE QString readFileLatin1(const QUrl &url) const;
    Q_INVOKABLE QStringList kvmCalls() const;
    /** The smart-KVM service reaches the other computer's side (true) or loses it, then drains. */
    Q_INVOKABLE void setKvmConnected(bool connected);
    /** The smart-KVM service's driver is installed (true) or missing, then drains. */
    Q_INVOKABLE void setKvmDriverInstalled(bool installed);
    /** The cursor crosses the edge between the two pictures while the service is active, then drains. */
    Q_INVOKABLE void crossKvmEdge();
    /** The test expects one GUI-only platform call from a queue; without this it fails. */
    Q_INVOKABLE void expectWrongThreadCall();

    // ---- usage events and messages

    /**
     * Recorded usage events, oldest first, optionally only of `action`: {kind: "onoff"/"custom",
     * action, source, value, parameters, moduleName, modelName, serialNumber, packageName}.
     */
    Q_INVOKABLE QVariantList usageEvents(int action = -1) const;
    Q_INVOKABLE void clearUsageEvents();
    /** Warnings and errors logged since the last clear (QML ones included); recording starts with the first attachMonitor(), create() or clearMessages() of a test. */
    Q_INVOKABLE QStringList messages() const;
    Q_INVOKABLE void clearMessages();

    /** The external links opened through VxContext.openExternalUrl since the last clear (recorded, not opened). */
    Q_INVOKABLE QStringList openedUrls() const { return m_openedUrls; }
    /** How often QML asked the host to look for its monitors again (VxContext.checkToUpdateMonitorList). */
    Q_INVOKABLE int monitorListChecks() const { return m_monitorListChecks; }
    Q_INVOKABLE void clearMonitorListChecks() { m_monitorListChecks = 0; }
    Q_INVOKABLE void clearOpenedUrls() { m_openedUrls.clear(); }
    /** The settings pages QML asked the host to open (VxSettings.openSettings page ids), oldest first. */
    Q_INVOKABLE QVariantList openedSettings() const { return m_openedSettings; }
    Q_INVOKABLE void clearOpenedSettings() { m_openedSettings.clear(); }
    /** The applications the platform was asked to open (local paths; recorded, never started), oldest first. */
    Q_INVOKABLE QStringList openedApplications() const;

    /** Destroys created objects, then monitors; clears settings, events, messages, opened links and the transcript. */
    Q_INVOKABLE void reset();

    // ---- host settings and the system (reset() clears them)

    /** Stores an application-wide setting as an earlier run would have left it; reset() clears it. */
    Q_INVOKABLE void setSetting(const QString &key, const QVariant &value);
    /** Makes the host setting `key` answer `value` (XEnvironment); models built later read it. */
    Q_INVOKABLE void setEnv(const QString &key, const QVariant &value);
    /** Lists an installed application: identifier, display name and bundle URL. */
    Q_INVOKABLE void registerApplication(const QString &appId, const QString &displayName, const QUrl &url);
    /** Whether the user lets the module follow browser `browserId`'s tabs when it asks (granted by default). */
    Q_INVOKABLE void setBrowserPermission(const QString &browserId, bool granted);
    /**
     * Answers the open application chooser (VxPopupSelectApplication) with the application at
     * `fileUrl`, as the user picking it would, and closes it; then drains. False when no chooser
     * is open.
     */
    Q_INVOKABLE bool answerApplicationChooser(const QUrl &fileUrl);
    /** Brings an application to the front, as the system reports it. */
    Q_INVOKABLE void activateApplication(const QString &appId, const QString &name = QString(),
                                         const QUrl &url = QUrl());

    /**
     * A key press anywhere in the system, as the platform's key listener reports it
     * (`modifiers` as Qt.ShiftModifier | ..., `key` as Qt.Key_A ...); then drains.
     */
    Q_INVOKABLE void pressKey(int modifiers, int key, bool autoRepeat = false);

    /** Lets QML take its macOS branches, as vistrel-host --act-as-macos does; reset() ends it. */
    Q_INVOKABLE void setActAsMacos(bool actAsMacos);
    /** The menu-bar bands the host shows now (those whose `visible` holds), oldest first. */
    Q_INVOKABLE QList<QObject *> shownTrayBands() const;
    /** Clicks the `index`-th shown menu-bar band, as the user would, then drains; false when there is none. */
    Q_INVOKABLE bool triggerTrayBand(int index);

    // --- the system's Focus ---

    /** The system's Focus modes, each [id, name] (or {id, name}), in the platform's order; notifies. */
    Q_INVOKABLE void setFocusModes(const QVariantList &modes);
    /** Turns Focus mode `modeId` on, or every Focus off with ""; notifies, then drains. */
    Q_INVOKABLE void setFocusMode(const QString &modeId);
    /** Whether reading Focus needs Full Disk Access, and whether it is granted (read at the next sync). */
    Q_INVOKABLE void setFocusGrant(bool required, bool granted);
    /** Removes every focus action of `monitor`, as the host's "clear" does. */
    Q_INVOKABLE void clearFocusActions(QObject *monitor);
    /** Registers the focus action of `module` (a module of `monitor`) for mode `modeId`; the action, or null. */
    Q_INVOKABLE QObject *registerFocusAction(QObject *monitor, const QString &modeId, QObject *module,
                                             const QVariantMap &properties);

private:
    QmlTestMonitor *monitorOf(QObject *model) const;
    QObject *addMonitor(QmlTestMonitor *monitor);
    QVariantMap hostProperties(QObject *monitor, QQuickWindow *window, QQmlEngine *engine, QObject *owner) const;
    QObject *createPackageStrings(const QString &packageName, QQmlEngine *engine) const;
    void publishMonitors();
    QObject *attach(const QString &packageName, const QString &model, const QString &serial, bool builtIn,
                    QScreen *screen);
    bool applyDisplayMap(QObject *monitor, const QVariantMap &state, bool fromSystem);
    static void armThreadRule();

    FakeClock m_clock;
    std::unique_ptr<FakeClock::Scope> m_clockScope;
    std::unique_ptr<QmlWarningRecorder> m_recorder;
    QmlTestPackages *m_packages = nullptr;
    QList<QmlTestMonitor *> m_monitors;
    QList<QPointer<QObject>> m_created;
    QPointer<QQmlEngine> m_engine; // the engine of the test file that runs
    std::unique_ptr<QQuickWindow> m_ownWindow;
    std::unique_ptr<QmlTestAnimationDriver> m_animationDriver; // installed while animations are held
    int m_serials = 0;
    QStringList m_openedUrls; // what QML asked the host to open outside
    int m_monitorListChecks = 0;
    QVariantList m_openedSettings; // settings pages asked for, recorded instead of shown
    std::unique_ptr<TestScreens> m_screens; // changed screens; put back by reset()
    QList<UpdateRequestCounter *> m_updateCounters; // windows whose update requests a test counts; reset() ends them
    std::unique_ptr<QTemporaryDir> m_iccFolder; // the ICC folder of useTemporaryIccFolder(), until reset()
};
