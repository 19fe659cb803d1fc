#pragma once

#include "ModuleTestModel.h"
#include "QueueGate.h"
#include "TestScreens.h"

#include <MonitorInfo.h>
#include <SimulatedMonitor.h>
#include <VxDisplayState.h>
#include <VxPlatformProgram.h>
#include <XClock.h>

#include <QList>
#include <QPointF>
#include <QRegularExpression>
#include <QSet>
#include <QSharedPointer>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

/**
 * The world of a C++ module test: one monitor model with the modules the test names, built and
 * started exactly as a package does it, on a simulated DDC/CI monitor, with settings and standard
 * paths in a temporary folder and a fake clock in force (or, for measurements of real bus
 * latency, the clock already in force). Make one per test function.
 *
 * Order of use:
 *   1. describe the monitor (setMonitor, simulator() registers, failures, latency, hooks), the
 *      modules (addModule) and what is stored from earlier runs (storeModuleSetting, ...);
 *   2. build() the model (its queued start-up then waits for settle()) or start() it (settled);
 *   3. drive it, settle(), advance() the clock, and read the bus transcript;
 *   4. destroyModel() or rebuild() for a second start on the same monitor and settings.
 *
 * Every hand-over of the model's queue to the GUI thread waits until the test thread settles,
 * so signal spies attached between build() and settle() see the whole start-up.
 *
 * A display setter, window call or smart-KVM call made off the GUI thread fails the test
 * function the fixture was made in, unless the test expects it
 * (QTest::ignoreMessage(QtWarningMsg, ModuleTestFixture::wrongThreadWarning())).
 */
class ModuleTestFixture
{
public:
    using ModuleFactory = ModuleTestModel::ModuleFactory;
    using Transaction = SimulatedMonitor::Transaction;

    /** The package version of the start-up unless setPackageVersion() says otherwise. */
    static constexpr const char *DefaultPackageVersion = "1.0.0";

    /** Which clock times the queues, the periodic sync and the simulated bus latency. */
    enum class Clock {
        Fake,    ///< the fixture's FakeClock: time moves only by advance(), bus latency costs no wall time
        InForce, ///< the clock in force stays (the system clock unless the caller installed one): latency is real
    };

    /** Isolates settings and standard paths (under `applicationName`) and installs the chosen clock. */
    explicit ModuleTestFixture(const QString &applicationName = QStringLiteral("moduletests"),
                               Clock clock = Clock::Fake);
    /** Destroys the model, then restores the clock and the process-wide start-up switches. */
    ~ModuleTestFixture();
    ModuleTestFixture(const ModuleTestFixture &) = delete;
    ModuleTestFixture &operator=(const ModuleTestFixture &) = delete;

    // --- what the model is built from (before build) ---

    /**
     * The monitor of the next build: a DDC/CI monitor (or, with `connection` BuiltIn, the
     * computer's own panel) of `model` with `serial`. A fresh simulator is seeded from
     * ":/schema/model/<model>.xml", which the test program links (its own resource or a
     * package's); registers set on the previous simulator are gone.
     */
    void setMonitor(const QString &model, const QString &serial,
                    MonitorInfo::Connection connection = MonitorInfo::Connection::DdcCi);
    /** The simulated monitor: registers, failures, latency, hooks and the transcript. */
    SimulatedMonitor *simulator() const { return m_simulator.get(); }
    /** The description the model is built with; the same instance the model and the platform see. */
    QSharedPointer<MonitorInfo> info() const { return m_info; }

    /**
     * The screens of the system (see TestScreens); the first is primary. Put back when the
     * fixture goes. Call before setMonitorScreen().
     */
    bool setScreens(const QList<QRect> &geometries);
    /** The screens this fixture changes; put back when it goes. */
    TestScreens &screens() { return m_screens; }
    /** Puts the monitor of the next build on the screen at `index` (primary unless set). */
    void setMonitorScreen(int index);

    /** Adds a module, created in the model's constructor after those added before. */
    void addModule(const ModuleFactory &factory);
    template<typename M>
    void addModule()
    {
        addModule([](VxMonitorModel *model) { return new M(model); });
    }
    /** Runs on the model after its modules exist and before its start-up. */
    void setBeforeStartup(const ModuleTestModel::BeforeStartup &step) { m_beforeStartup = step; }
    void setPackageVersion(const QString &version) { m_packageVersion = version; }
    QString packageVersion() const { return m_packageVersion; }
    /** Whether the start-up and periodic syncs run (the base's process-wide switch; default on). */
    void setAutoSync(bool enabled) { m_autoSync = enabled; }
    /** Whether the start-up loads and applies stored settings (process-wide switch; default on). */
    void setLoadSettings(bool enabled) { m_loadSettings = enabled; }

    // --- stored settings (before or between builds) ---

    /** The QSettings section of the monitor, as the base names it. */
    QString settingSection() const;
    void storeMonitorSetting(const QString &key, const QVariant &value);
    /** Stores a module setting as the module of class `moduleClassName` would have stored it. */
    void storeModuleSetting(const QString &moduleClassName, const QString &key, const QVariant &value);
    template<typename M>
    void storeModuleSetting(const QString &key, const QVariant &value)
    {
        storeModuleSetting(QString::fromLatin1(M::staticMetaObject.className()), key, value);
    }
    QVariant storedModuleSetting(const QString &moduleClassName, const QString &key) const;
    /** Records that this monitor was already connected with `version`: no first connection then. */
    void storeConnectedVersion(const QString &version);

    // --- the model ---

    /**
     * Builds the model: modules, then the start-up as far as the GUI thread goes. The queued part
     * (load, apply, initial sync) runs, and hands over, as the test settles.
     */
    ModuleTestModel *build();
    /** build(), then settle(): the start-up is complete. */
    ModuleTestModel *start();
    /** Destroys the model at once, whatever its queue is doing; the monitor and settings stay. With
     *  the queue held, the tasks waiting behind the hold never run. */
    void destroyModel();
    /** A second start: destroys the model, then starts a new one on the same monitor and settings. */
    ModuleTestModel *rebuild();
    ModuleTestModel *model() const { return m_model.get(); }
    template<typename M>
    M *module() const
    {
        return m_model ? m_model->module<M>() : nullptr;
    }

    // --- the display and the desktop ---

    /** Scripts the monitor's display (modes, scaling, HiDPI, rotation) without a notification. */
    bool scriptDisplay(const VxDisplayState &state);
    /** Changes the monitor's display as the user would in the system's settings, then settles. */
    bool changeDisplayFromSystem(const VxDisplayState &state);
    /** The monitor's display as the platform holds it. */
    VxDisplayState displayState() const;
    /** Makes the platform refuse every change of this monitor's display (true) or accept them again. */
    void setDisplayFailing(bool failing);
    /**
     * Plays the user dragging the window of application `appId` along `path` (global
     * coordinates) and letting go at its end, then settles.
     */
    void playDrag(const QString &appId, const QList<QPointF> &path);
    /** The window geometries applications were given since the fixture was made. */
    QList<VxPlatformProgram::ApplicationGeometry> applicationGeometries() const;
    /** The platform's recorded calls since the fixture was made, as "name(arguments)". */
    QStringList platformCalls() const;
    /** The pattern of the warning a GUI-only platform call made elsewhere leaves. */
    static QRegularExpression wrongThreadWarning();

    // --- queues and time ---

    /**
     * Runs every queue of the process dry (XDispatch::syncAll): the model's, the GUI's, the
     * settings' background flush and any a module keeps; hand-overs and due delayed tasks included.
     * Queues that keep posting each other fail the test.
     */
    void settle();
    /** Moves the fake clock on by `ms`, then settles; with Clock::InForce it warns and only settles. */
    void advance(int ms);
    /** The fixture's fake clock; in force only with Clock::Fake. */
    FakeClock &clock() { return m_clock; }
    /** Keeps the model's queue busy so that requests pile up until releaseQueue(). */
    void holdQueue();
    /** Lets a held queue run, then settles. */
    void releaseQueue();

    // --- the bus ---

    /** Every transaction since the model was built (or the transcript cleared), oldest first. */
    QList<Transaction> transcript() const;
    /** The transactions of the last start-up, from build() to its first settle(). */
    QList<Transaction> startupTranscript() const { return m_startupTranscript; }
    /** The writes after the start-up settled. */
    QList<Transaction> writesSinceStartup() const;
    /** Values written to `code` (failed writes included) since the model was built or the transcript cleared. */
    QList<int> writesTo(quint8 code) const;
    /** Codes read since the model was built or the transcript cleared. */
    QSet<int> codesRead() const;
    /** Forgets the transcript; what follows counts as "since start-up". */
    void clearTranscript();

    /** The writes among `transactions`. */
    static QList<Transaction> writesIn(const QList<Transaction> &transactions);
    /** The values written to `code` among `transactions`, oldest first. */
    static QList<int> valuesWrittenTo(const QList<Transaction> &transactions, quint8 code);

private:
    void takeStartupTranscript();

    QTemporaryDir m_folder;
    TestScreens m_screens; // put back after the model is gone
    FakeClock m_clock;
    std::unique_ptr<FakeClock::Scope> m_clockScope; // null with Clock::InForce
    std::shared_ptr<SimulatedMonitor> m_simulator;
    QSharedPointer<MonitorInfo> m_info;
    QList<ModuleFactory> m_modules;
    ModuleTestModel::BeforeStartup m_beforeStartup;
    QString m_packageVersion = QLatin1String(DefaultPackageVersion);
    bool m_autoSync = true;
    bool m_loadSettings = true;
    std::unique_ptr<ModuleTestModel> m_model;
    QueueGate m_gate;
    bool m_startupPending = false; // built, first settle still to come
    QList<Transaction> m_startupTranscript;
    qsizetype m_startupEnd = 0; // transcript entries of the start-up
};
