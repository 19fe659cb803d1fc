#pragma once

#include "QmlTestApplications.h"
#include "QmlTestBus.h"
#include "QmlTestClock.h"
#include "QmlTestDisplays.h"
#include "QmlTestFiles.h"
#include "QmlTestFocus.h"
#include "QmlTestHost.h"
#include "QmlTestKvm.h"
#include "QmlTestLog.h"
#include "QmlTestPlatform.h"
#include "QmlTestSettings.h"
#include "QmlTestUsage.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <memory>

class QQmlEngine;
class QmlTestMonitor;
class QmlTestPackages;
class QScreen;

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
 * - drain(): every queue runs dry; reset(): everything a test made or changed goes.
 *
 * The rest is in its facets, one property each: `bus` (registers, transcript, queues), `clock`
 * (the fake clock, held animations), `settings`, `displays` (screens, displays, pointer),
 * `platform` (platform services, keys, ICC folder), `files`, `apps` (installed applications),
 * `focus` (the system's Focus), `kvm` (the smart-KVM service), `host` (what QML asked of the
 * host), `usage` (usage events) and `log` (warnings).
 *
 * Settings and standard paths point at a temporary folder (QmlTestSetup); reset() clears them
 * with everything else between test functions. Monitors are passed around as their models.
 * A display setter, window call or smart-KVM call made off the GUI thread fails the test unless
 * it calls platform.expectWrongThreadCall().
 */
class QmlTestFixture : public QObject
{
    Q_OBJECT
    /** Names of the loaded packages ("OstraPackage"). */
    Q_PROPERTY(QStringList packages READ packageNames CONSTANT)
    /** The window that stands for the host's main window when create() gets no parent. */
    Q_PROPERTY(QQuickWindow *ownWindow READ ownWindow CONSTANT)
    Q_PROPERTY(QmlTestBus *bus READ bus CONSTANT)
    Q_PROPERTY(QmlTestClock *clock READ clock CONSTANT)
    Q_PROPERTY(QmlTestSettings *settings READ settings CONSTANT)
    Q_PROPERTY(QmlTestDisplays *displays READ displays CONSTANT)
    Q_PROPERTY(QmlTestPlatform *platform READ platform CONSTANT)
    Q_PROPERTY(QmlTestFiles *files READ files CONSTANT)
    Q_PROPERTY(QmlTestApplications *apps READ apps CONSTANT)
    Q_PROPERTY(QmlTestFocus *focus READ focus CONSTANT)
    Q_PROPERTY(QmlTestKvm *kvm READ kvm CONSTANT)
    Q_PROPERTY(QmlTestHost *host READ host CONSTANT)
    Q_PROPERTY(QmlTestUsage *usage READ usage CONSTANT)
    Q_PROPERTY(QmlTestLog *log READ log CONSTANT)

public:
    explicit QmlTestFixture(QObject *parent = nullptr);
    ~QmlTestFixture() override;

    /** The build's plug-in folder. */
    static QString defaultPluginDir();
    /** Loads the package plug-ins of `folder`; returns how many loaded. */
    int loadPackages(const QString &folder = defaultPluginDir());
    /** Adds the import paths of the host modules, the packages and the test types, and the `fixture` property. */
    void prepareEngine(QQmlEngine *engine);
    /**
     * What a test of every package's QML starts from: settings kept in `settingsDir`, the
     * build's package plug-ins loaded and `engine` made ready for them. Null when none loads.
     */
    static std::unique_ptr<QmlTestFixture> startWithPackages(const QString &settingsDir, QQmlEngine *engine);

    QStringList packageNames() const;
    QQuickWindow *ownWindow();

    QmlTestBus *bus() const { return m_bus; }
    QmlTestClock *clock() const { return m_clock; }
    QmlTestSettings *settings() const { return m_settings; }
    QmlTestDisplays *displays() const { return m_displays; }
    QmlTestPlatform *platform() const { return m_platform; }
    QmlTestFiles *files() const { return m_files; }
    QmlTestApplications *apps() const { return m_apps; }
    QmlTestFocus *focus() const { return m_focus; }
    QmlTestKvm *kvm() const { return m_kvm; }
    QmlTestHost *host() const { return m_host; }
    QmlTestUsage *usage() const { return m_usage; }
    QmlTestLog *log() const { return m_log; }

    /** The test's monitor whose model is `model`; null for anything else. */
    QmlTestMonitor *testMonitor(QObject *model) const;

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
     * Like attachMonitor(), but returns before the model's start-up has loaded anything, as the
     * host's window lists a monitor as soon as it is found: what is made for it now reads its
     * modules before their settings. The start-up goes on at the next drain.
     */
    Q_INVOKABLE QObject *attachMonitorStarting(const QString &packageName, const QString &model);
    /**
     * Attaches a simulated monitor of `model` (a schema of the loaded packages) to a stand-in
     * of the fourth series' monitor model, which has `scenario` and `applicationMode`; QML sees
     * it as the Ostra package's (translator, palettes). Waits for its start-up sync.
     */
    Q_INVOKABLE QObject *attachScenarioStandIn(const QString &model, const QString &serial = QString());
    /**
     * Attaches one monitor of each loaded package's first model; returns them by package name. A package
     * without models, or whose model could not be built, is missing from the result (with a warning).
     */
    QHash<QString, QObject *> attachFirstModelOfEachPackage();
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

    // ---- the whole test

    /** Waits until every monitor queue and the GUI queue ran what is queued, hand-overs included. */
    Q_INVOKABLE void drain();
    /** Destroys created objects, then monitors; then every facet puts back what the test changed. */
    Q_INVOKABLE void reset();

private:
    QObject *addMonitor(QmlTestMonitor *monitor, bool waitForStartup = true);
    QVariantMap hostProperties(QObject *monitor, QQuickWindow *window, QQmlEngine *engine, QObject *owner) const;
    QObject *createPackageStrings(const QString &packageName, QQmlEngine *engine) const;
    void publishMonitors();
    QObject *attach(const QString &packageName, const QString &model, const QString &serial, bool builtIn,
                    QScreen *screen, bool waitForStartup = true);
    QString nextSerial(const QString &serial);
    void beginTestStep();

    // The clock comes first: everything after it runs on the fake time.
    QmlTestClock *const m_clock = new QmlTestClock(this);
    QmlTestBus *const m_bus = new QmlTestBus(this);
    QmlTestSettings *const m_settings = new QmlTestSettings(this);
    QmlTestDisplays *const m_displays = new QmlTestDisplays(this);
    QmlTestPlatform *const m_platform = new QmlTestPlatform(this);
    QmlTestFiles *const m_files = new QmlTestFiles(this);
    QmlTestApplications *const m_apps = new QmlTestApplications(this);
    QmlTestFocus *const m_focus = new QmlTestFocus(this);
    QmlTestKvm *const m_kvm = new QmlTestKvm(this);
    QmlTestHost *const m_host = new QmlTestHost(this);
    QmlTestUsage *const m_usage = new QmlTestUsage(this);
    QmlTestLog *const m_log = new QmlTestLog(this);
    QmlTestPackages *const m_packages;
    QList<QmlTestMonitor *> m_monitors;
    QList<QPointer<QObject>> m_created;
    QPointer<QQmlEngine> m_engine; // the engine of the test file that runs
    std::unique_ptr<QQuickWindow> m_ownWindow;
    int m_serials = 0;
};
