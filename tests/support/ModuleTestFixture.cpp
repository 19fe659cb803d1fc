/*
 * Gives module tests a monitor model over a simulated monitor, with settings in a temporary folder
 * and, if asked for, a fake clock. A test describes the monitor, its modules and stored settings
 * first, then calls start(), which builds the model and settles. After that it acts through the
 * fixture, and settle() runs all queues and checks that no bus traffic took place on the GUI
 * thread. The first settle() after build() also marks where startup ends in the transcript, which
 * writesSinceStartup() relies on.
 */
#include "ModuleTestFixture.h"

#include "TestIsolation.h"

#include <NSRunningApplication.h>
#include <VxDataCollection.h>
#include <VxKvm.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <VxSettingsStore.h>
#include <XDispatch.h>

#include <QGuiApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QtDebug>

#include <thread>

namespace {

// How far each simulator's transcript was checked for bus traffic on the GUI thread.
QHash<const SimulatedMonitor *, qsizetype> &checkedTranscripts()
{
    // Shared by all fixtures and keyed by address. An entry has to be removed when its simulator
    // is given up, or a later simulator at the same address would inherit its count.
    static QHash<const SimulatedMonitor *, qsizetype> checked;
    return checked;
}

/**
 * Warns (and so fails the test, see the constructor) for every transaction made on the GUI thread
 * since the last check: DDC/CI traffic belongs on the model's queue.
 */
void warnAboutGuiThreadTraffic(const SimulatedMonitor *simulator)
{
    const QList<SimulatedMonitor::Transaction> transcript = simulator->transcript();
    // A simulator not seen before gets an entry of 0, so its whole transcript is checked.
    qsizetype &checked = checkedTranscripts()[simulator];
    if (checked > transcript.size())
        checked = 0; // the transcript was cleared
    // With 5 checked and 8 in the transcript, only entries 5, 6 and 7 are looked at, so no
    // transaction is warned about twice.
    for (qsizetype i = checked; i < transcript.size(); ++i) {
        const SimulatedMonitor::Transaction &transaction = transcript.at(i);
        if (transaction.guiThread)
            qWarning().noquote() << QStringLiteral("[ModuleTestFixture] bus traffic on the GUI thread: %1 of VCP 0x%2")
                                        .arg(transaction.direction == SimulatedMonitor::Direction::Read
                                                 ? QLatin1String("read")
                                                 : QLatin1String("write"))
                                        .arg(int(transaction.code), 2, 16, QLatin1Char('0'));
    }
    checked = transcript.size();
}

const QRegularExpression &guiThreadTrafficWarning()
{
    // Has to match the start of the text warnAboutGuiThreadTraffic() prints; change the two
    // together, or such traffic no longer fails a test.
    static const QRegularExpression pattern(QStringLiteral("^\\[ModuleTestFixture\\] bus traffic on the GUI thread"));
    return pattern;
}

// settle() gave up: tasks keep posting each other, so no state a test reads is final.
const QRegularExpression &unsettledQueuesWarning()
{
    static const QRegularExpression pattern(QStringLiteral("^\\[XDispatch\\] the queues still have work"));
    return pattern;
}

} // namespace

// Without Clock::Fake the scope stays null, which is how advance() knows that moving m_clock would
// have no effect.
ModuleTestFixture::ModuleTestFixture(const QString &applicationName, Clock clock)
    : m_clockScope(clock == Clock::Fake ? std::make_unique<FakeClock::Scope>(m_clock) : nullptr)
    , m_simulator(std::make_shared<SimulatedMonitor>())
    , m_info(QSharedPointer<MonitorInfo>::create())
{
    // Ends the program, because the settings and standard paths are about to be pointed into this
    // folder.
    if (!m_folder.isValid())
        qFatal("[ModuleTestFixture] no temporary folder for the settings: %s", qPrintable(m_folder.errorString()));
    TestIsolation::pointSettingsAt(m_folder.path(), applicationName);
    TestIsolation::pointStandardPathsAt(m_folder.path());
    // The recorders from here on belong to the whole program and outlive a fixture, so what an
    // earlier test left in them is cleared.
    VxDataCollection::clearRecordedEvents();
    VxPlatform::instance()->reset();
    VxPlatformProgram::instance()->clearApplicationGeometries();
    VxKvm::instance()->clearCalls();
    // Qt forgets these patterns when a test function ends, so the fixture has to be made anew for
    // each one.
    QTest::failOnWarning(wrongThreadWarning());
    QTest::failOnWarning(guiThreadTrafficWarning());
    QTest::failOnWarning(unsettledQueuesWarning());
}

QRegularExpression ModuleTestFixture::wrongThreadWarning()
{
    return QRegularExpression(QStringLiteral("belongs on the GUI thread"));
}

ModuleTestFixture::~ModuleTestFixture()
{
    // The model goes first, while the simulator, the gate and the clock it may still use exist.
    destroyModel();
    checkedTranscripts().remove(m_simulator.get());
    // build() sets these two switches for the whole program; they go back to on for whoever makes
    // a model next.
    VxMonitorModel::setAutoSyncEnabled(true);
    VxMonitorModel::setLoadSettingsEnabled(true);
}

// --- what the model is built from ----------------------------------------------------------------

void ModuleTestFixture::setMonitor(const QString &model, const QString &serial, MonitorInfo::Connection connection)
{
    // Has to happen before the next line gives up the old simulator, whose address is the key.
    checkedTranscripts().remove(m_simulator.get());
    m_simulator = std::make_shared<SimulatedMonitor>();
    m_simulator->seedForModel(model);

    m_info = QSharedPointer<MonitorInfo>::create();
    m_info->displayId = QStringLiteral("test-") + serial;
    m_info->modelName = model;
    m_info->serialNumber = serial;
    m_info->connection = connection;
    m_info->firmwareVersion = QStringLiteral("1.0.0");
    m_info->panelName = model;
    m_info->screen = QGuiApplication::primaryScreen();
    // Only a DDC/CI monitor is given the simulator as its transport; for other connections none is
    // set here.
    if (connection == MonitorInfo::Connection::DdcCi)
        m_info->transport = m_simulator;
}

bool ModuleTestFixture::setScreens(const QList<QRect> &geometries)
{
    return m_screens.setScreens(geometries);
}

// Changes the current monitor info only. setMonitor() makes a new one on the primary screen, so
// call it before this.
void ModuleTestFixture::setMonitorScreen(int index)
{
    m_info->screen = TestScreens::screenAt(index);
}

void ModuleTestFixture::addModule(const ModuleFactory &factory)
{
    // Only collected here; the factories reach a model when build() makes the next one.
    m_modules.append(factory);
}

// --- stored settings ------------------------------------------------------------------------------

QString ModuleTestFixture::settingSection() const
{
    // Derived from m_info, so settings stored before setMonitor() land in another section than the
    // monitor's.
    return VxMonitorModel::settingSectionFor(*m_info);
}

void ModuleTestFixture::storeMonitorSetting(const QString &key, const QVariant &value)
{
    // Once a model runs, its store is where the monitor's settings live until they reach the disk.
    if (m_model) {
        m_model->settingsStore()->setValue(key, value);
        return;
    }
    // The full key is section/key, or section/module/key when it comes from storeModuleSetting().
    QSettings().setValue(settingSection() + QLatin1Char('/') + key, value);
}

void ModuleTestFixture::storeModuleSetting(const QString &moduleClassName, const QString &key, const QVariant &value)
{
    storeMonitorSetting(moduleClassName + QLatin1Char('/') + key, value);
}

QVariant ModuleTestFixture::storedModuleSetting(const QString &moduleClassName, const QString &key) const
{
    const QString moduleKey = moduleClassName + QLatin1Char('/') + key;
    // A live model's store holds what the module saved until its background flush.
    if (m_model)
        return m_model->settingsStore()->value(moduleKey);
    // On disk the section is part of the key; the live store above takes the key without it.
    return QSettings().value(settingSection() + QLatin1Char('/') + moduleKey);
}

void ModuleTestFixture::storeConnectedVersion(const QString &version)
{
    const QString key = settingSection() + QStringLiteral("/connectedVersions");
    QSettings settings;
    // Adds to the list already stored, so several versions can be set one after another and a
    // repeated one is kept once. This goes to QSettings even while a model runs.
    QStringList versions = settings.value(key).toStringList();
    if (!versions.contains(version))
        versions.append(version);
    settings.setValue(key, versions);
}

// --- the model ------------------------------------------------------------------------------------

ModuleTestModel *ModuleTestFixture::build()
{
    destroyModel();
    if (m_info->modelName.isEmpty())
        qWarning() << "[ModuleTestFixture] build() without setMonitor(): the model has no schema";
    // Both are static, so they have to be set before the model's constructor runs.
    VxMonitorModel::setAutoSyncEnabled(m_autoSync);
    VxMonitorModel::setLoadSettingsEnabled(m_loadSettings);
    // Drops what earlier models left on the bus, so the transcript begins with the new model's
    // first transaction.
    m_simulator->clearTranscript();
    m_startupTranscript.clear();
    m_startupEnd = 0;
    // Startup may go on in the queues after build() returns; the next settle() takes the
    // transcript and clears this.
    m_startupPending = true;
    m_model = std::make_unique<ModuleTestModel>(m_info, m_modules, m_packageVersion, m_beforeStartup);
    return m_model.get();
}

ModuleTestModel *ModuleTestFixture::start()
{
    build();
    settle();
    return m_model.get();
}

void ModuleTestFixture::destroyModel()
{
    if (m_model && m_gate.isHeld()) {
        // The held task may end only once the queue has stopped: released earlier, the queue could
        // start a task waiting behind it before the model's destructor drops them.
        XDispatch *queue = m_model->dispatch();
        // Needs a thread of its own, since this one is about to block in the model's destructor
        // until the held task ends. The queue pointer is fetched beforehand, while m_model is
        // still set.
        std::thread releaser([this, queue] {
            while (!queue->isStopped())
                std::this_thread::yield();
            m_gate.release();
        });
        m_model.reset(); // stops the queue before anything it uses goes, then waits for the held task
        // Joining before the reset would never return: the releaser waits for a stop that only the
        // reset brings about.
        releaser.join();
    } else {
        m_gate.release();
        m_model.reset();
    }
    // A model destroyed before its first settle() has no startup left to record.
    m_startupPending = false;
}

ModuleTestModel *ModuleTestFixture::rebuild()
{
    destroyModel();
    return start();
}

// --- the display and the desktop ------------------------------------------------------------------

bool ModuleTestFixture::scriptDisplay(const VxDisplayState &state)
{
    return VxPlatform::instance()->setDisplayState(m_info, state);
}

bool ModuleTestFixture::changeDisplayFromSystem(const VxDisplayState &state)
{
    // The result is kept while settle() lets the model react, so a test can check the model as
    // soon as this returns.
    const bool changed = VxPlatform::instance()->changeDisplayFromSystem(m_info, state);
    settle();
    return changed;
}

VxDisplayState ModuleTestFixture::displayState() const
{
    return VxPlatform::instance()->displayState(m_info);
}

void ModuleTestFixture::setDisplayFailing(bool failing)
{
    VxPlatform::instance()->setDisplayFailing(m_info, failing);
}

void ModuleTestFixture::playDrag(const QString &appId, const QList<QPointF> &path)
{
    // Lives until after settle(), so tasks that run there can still use the pointer passed to
    // playDrag().
    NSRunningApplication application(appId, appId, QUrl());
    VxPlatformNotifications::instance()->playDrag(&application, path);
    settle();
}

QList<VxPlatformProgram::ApplicationGeometry> ModuleTestFixture::applicationGeometries() const
{
    return VxPlatformProgram::instance()->applicationGeometries();
}

QStringList ModuleTestFixture::platformCalls() const
{
    return VxPlatform::instance()->calls();
}

// --- queues and time ------------------------------------------------------------------------------

void ModuleTestFixture::settle()
{
    // Every queue, not only the model's and the GUI's: what the clock made due may go on on
    // another (the settings' background flush, a module's own queue). A chain that never ends
    // warns, and so fails the test.
    XDispatch::syncAll();
    if (m_startupPending)
        takeStartupTranscript();
    // Runs on every settle, which ties a warning to the step of the test that caused the traffic.
    if (m_simulator)
        warnAboutGuiThreadTraffic(m_simulator.get());
}

void ModuleTestFixture::advance(int ms)
{
    if (!m_clockScope) {
        // Moving a clock nobody reads would make a test believe time passed.
        qWarning() << "[ModuleTestFixture] advance() without the fake clock in force: time not moved, settling only";
        settle();
        return;
    }
    // Time moves first, so what has become due runs in the settle() that follows.
    m_clock.advance(ms);
    settle();
}

void ModuleTestFixture::holdQueue()
{
    // Without a model there is no queue to hold, and the call does nothing.
    if (m_model)
        m_gate.hold(m_model->dispatch(), m_model.get());
}

void ModuleTestFixture::releaseQueue()
{
    // Released before settling, so that settle() can run what was waiting behind the held task.
    m_gate.release();
    settle();
}

// --- the bus --------------------------------------------------------------------------------------

void ModuleTestFixture::takeStartupTranscript()
{
    m_startupPending = false;
    m_startupTranscript = m_simulator->transcript();
    // If startup made 12 transactions this is 12, and writesSinceStartup() begins at index 12.
    m_startupEnd = m_startupTranscript.size();
}

QList<ModuleTestFixture::Transaction> ModuleTestFixture::transcript() const
{
    return m_simulator->transcript();
}

QList<ModuleTestFixture::Transaction> ModuleTestFixture::writesSinceStartup() const
{
    // Until the first settle() after build() the end is still 0, so startup writes are included
    // too.
    return writesIn(transcript().mid(m_startupEnd));
}

QList<int> ModuleTestFixture::writesTo(quint8 code) const
{
    // Searches the whole transcript, startup included, unlike writesSinceStartup().
    return valuesWrittenTo(transcript(), code);
}

QSet<int> ModuleTestFixture::codesRead() const
{
    // A code read many times appears once, and the order of the reads is lost.
    QSet<int> codes;
    for (const Transaction &t : transcript()) {
        if (t.direction == SimulatedMonitor::Direction::Read)
            codes.insert(t.code);
    }
    return codes;
}

void ModuleTestFixture::clearTranscript()
{
    m_simulator->clearTranscript();
    // Goes with the clearing: an old end of 12 would make writesSinceStartup() skip the first 12
    // new transactions. The saved startup transcript is kept.
    m_startupEnd = 0;
}

QList<ModuleTestFixture::Transaction> ModuleTestFixture::writesIn(const QList<Transaction> &transactions)
{
    QList<Transaction> writes;
    for (const Transaction &t : transactions) {
        if (t.direction == SimulatedMonitor::Direction::Write)
            writes.append(t);
    }
    return writes;
}

QList<int> ModuleTestFixture::valuesWrittenTo(const QList<Transaction> &transactions, quint8 code)
{
    // Keeps order and repeats: writes of 50, 50 and 70 to `code` give {50, 50, 70}, so a test can
    // spot a needless second write.
    QList<int> values;
    for (const Transaction &t : transactions) {
        if (t.direction == SimulatedMonitor::Direction::Write && t.code == code)
            values.append(t.value);
    }
    return values;
}
