/*
 * Checks how VxScenario keeps its current scenario in step with a simulated monitor's register, at
 * startup, on request and on sync. A request is queued, written to the register and only then
 * adopted, announced and stored, so a test either settles the fixture or holds and releases the
 * queue to look in between. The transcript of register traffic shows what was really sent, and
 * signal spies and recorded usage events show what was reported. init() leaves the fixture
 * unstarted, so that settings can be stored first.
 */
#include "VxScenario.h"

#include <ModuleTestFixture.h>
#include <UsageEventFilter.h>
#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxUtils.h>
#include <XDispatch.h>
#include <XEnvironment.h>

#include <QRegularExpression>

#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <memory>

VX_REGISTER_PACKAGE(ZimbaPackage)

class TestScenario : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void assistantStateLogsStoresAndSignalsOnce_data();
    void assistantStateLogsStoresAndSignalsOnce();
    void startupRestoresAStoredScenario_data();
    void startupRestoresAStoredScenario();
    void requestsEndAtTheNewest_data();
    void requestsEndAtTheNewest();
    void failedWriteChangesNothing();
    void syncAdoptsOnlyScenarios_data();
    void syncAdoptsOnlyScenarios();
    void scenarioChangeRereadsTheColourMode();
    void firstConnectionReportsShownStatistics_data();
    void firstConnectionReportsShownStatistics();
    void modelDestroyedWhileASetTaskWaits();

private:
    VxScenario *scenario() const { return m_fixture->module<VxScenario>(); }
    // Moves the clock on by the model's own interval, so the tests keep working if that interval
    // changes.
    void syncOnce() { m_fixture->advance(m_fixture->model()->syncInterval()); }
    // Renders each recorded statistics event as value and source, for example "off/3" at an
    // ordinary startup or "on/5" at a first connection.
    QStringList statisticsEvents() const
    {
        return UsageEventFilter()
            .action(VxDataCollection::ACT_SCENARIO_STATISTICS)
            .texts(QStringLiteral("{value}/{source}"));
    }
    // Counts the reads of one register since the transcript was last cleared. Call
    // clearTranscript() first, or reads made during startup are counted too.
    int readsOf(quint8 code) const
    {
        int reads = 0;
        for (const ModuleTestFixture::Transaction &transaction : m_fixture->transcript()) {
            if (transaction.code == code && transaction.direction == SimulatedMonitor::Direction::Read)
                ++reads;
        }
        return reads;
    }

    std::unique_ptr<ModuleTestFixture> m_fixture;
};

namespace {

constexpr quint8 VcpScenario = 0x61;
constexpr quint8 VcpColorMode = 0xDC;

} // namespace

// Storing the package's own version as already connected keeps these tests from counting as a
// first connection. The assistant is not offered here; the one test that needs it sets the
// override itself.
void TestScenario::init()
{
    m_fixture = std::make_unique<ModuleTestFixture>(QStringLiteral("scenario"));
    m_fixture->setMonitor(QStringLiteral("VXAPPMODE"), QStringLiteral("SC0001"));
    m_fixture->addModule<VxScenario>();
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->simulator()->addScenarioRegister();
    VxDataCollection::clearRecordedEvents();
}

void TestScenario::cleanup()
{
    m_fixture.reset();
    XEnvironment::clearOverrides();
    VxDataCollection::clearRecordedEvents();
}

// Each row starts from the opposite of the value it sets, so the first call is a real change.
void TestScenario::assistantStateLogsStoresAndSignalsOnce_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("value");
    QTest::newRow("on") << false << true;
    QTest::newRow("off") << true << false;
}

void TestScenario::assistantStateLogsStoresAndSignalsOnce()
{
    QFETCH(bool, stored);
    QFETCH(bool, value);
    // The assistant's settings are read only where the host offers it.
    XEnvironment::setOverride(QStringLiteral("using.scenario-assistant"), true);
    m_fixture->storeModuleSetting<VxScenario>(QStringLiteral("Assistant/state"), stored);
    m_fixture->start();
    auto *scenario = m_fixture->module<VxScenario>();
    // Makes sure the stored state was loaded. Otherwise the "off" row would start from false and
    // its calls would change nothing.
    QCOMPARE(scenario->assistantState(), stored);
    QSignalSpy changed(scenario, &VxScenario::assistantStateChanged);

    QTest::ignoreMessage(QtInfoMsg,
                         value ? "[VxScenario] set assistant state: true" : "[VxScenario] set assistant state: false");
    scenario->setAssistantState(value);
    scenario->setAssistantState(value); // unchanged: no log, no store, no signal

    // One signal for two equal calls: the second finds the state already set and stops there.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxScenario"), QStringLiteral("Assistant/state")).toBool(),
             value);
}

// `writes` lists what startup may send to the monitor. A stored value that is missing, out of
// range or no number must lead to no write at all, leaving the monitor in scenario 1.
void TestScenario::startupRestoresAStoredScenario_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<int>("scenario");
    QTest::addColumn<QString>("warning");

    QTest::newRow("video") << QVariant(2) << QList<int>{2} << 2 << "";
    QTest::newRow("nothing stored") << QVariant() << QList<int>{} << 1 << "";
    QTest::newRow("out of range") << QVariant(7) << QList<int>{} << 1 << "stored currentScenario 7 lies outside 1 to 3";
    QTest::newRow("not a number") << QVariant(QStringLiteral("game")) << QList<int>{} << 1
                                  << "stored currentScenario is not a number";
}

void TestScenario::startupRestoresAStoredScenario()
{
    QFETCH(QVariant, stored);
    QFETCH(QList<int>, writes);
    QFETCH(int, scenario);
    VxScenario *module = nullptr;
    QFETCH(QString, warning);
    m_fixture->storeModuleSetting<VxScenario>(QStringLiteral("statisticsVisible"), false);
    // An invalid QVariant stands for "nothing stored", so the key is left out altogether instead
    // of being stored empty.
    if (stored.isValid())
        m_fixture->storeModuleSetting<VxScenario>(QStringLiteral("currentScenario"), stored);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    // build() creates the module without completing its startup, which leaves room to connect
    // before the first signals. With start() they would be over already.
    m_fixture->build();
    module = this->scenario();
    QStringList order;
    connect(module, &VxScenario::currentScenarioChanged, this, [&order] { order.append("scenario"); });
    connect(module, &VxScenario::durationTypeChanged, this, [&order] { order.append("durationType"); });
    connect(module, &VxScenario::statisticsVisibleChanged, this, [&order] { order.append("statistics"); });
    m_fixture->settle();

    QCOMPARE(ModuleTestFixture::valuesWrittenTo(m_fixture->startupTranscript(), VcpScenario), writes);
    QCOMPARE(module->currentScenarioValue(), scenario);
    // The duration type and the statistics are announced in all rows. The scenario comes before
    // them, and only if a value was restored: for a stored 2 the order is scenario, durationType,
    // statistics.
    QStringList expected{"durationType", "statistics"};
    if (!writes.isEmpty())
        expected.prepend("scenario");
    QCOMPARE(order, expected);
    QCOMPARE(statisticsEvents(), QStringList{"off/3"});
}

// The queue is held while the requests are made, so a row describes a burst that the monitor has
// not yet seen any part of.
void TestScenario::requestsEndAtTheNewest_data()
{
    QTest::addColumn<QList<int>>("requests");
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<int>("scenario");
    // The underscore is needed because Qt defines `signals` as a macro.
    QTest::addColumn<int>("signals_");

    QTest::newRow("one") << QList<int>{2} << QList<int>{2} << 2 << 1;
    // The waiting 2 is overtaken by 3, so only 3 is written and only one change is announced.
    QTest::newRow("burst ends at the last") << QList<int>{2, 3} << QList<int>{3} << 3 << 1;
    // 1 is still the current scenario, yet it must be written: the request for 2 is waiting, and
    // skipping 1 as "unchanged" would let 2 through. The value ends where it began, so there is no
    // signal.
    QTest::newRow("back to the current one") << QList<int>{2, 1} << QList<int>{1} << 1 << 0;
    QTest::newRow("the current one posts nothing") << QList<int>{1} << QList<int>{} << 1 << 0;
    QTest::newRow("0 is refused") << QList<int>{0} << QList<int>{} << 1 << 0;
    // The bad value is refused without disturbing the request for 3 that is already waiting.
    QTest::newRow("4 is refused after a good request") << QList<int>{3, 4} << QList<int>{3} << 3 << 1;
}

void TestScenario::requestsEndAtTheNewest()
{
    QFETCH(QList<int>, requests);
    QFETCH(QList<int>, writes);
    QFETCH(int, scenario);
    QFETCH(int, signals_);
    m_fixture->start();
    m_fixture->clearTranscript();
    QSignalSpy changed(this->scenario(), &VxScenario::currentScenarioChanged);
    // One warning is announced for each request outside 1 to 3, before the requests are made,
    // since the refusal may be logged during the call.
    for (int request : requests) {
        if (request < 1 || request > 3)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("currentScenario refused")));
    }

    m_fixture->holdQueue();
    for (int request : requests)
        this->scenario()->setCurrentScenarioValue(request);
    // While the queue is held nothing has reached the monitor, so the module must still report the
    // old scenario.
    QCOMPARE(this->scenario()->currentScenarioValue(), 1);
    m_fixture->releaseQueue();

    QCOMPARE(m_fixture->writesTo(VcpScenario), writes);
    QCOMPARE(this->scenario()->currentScenarioValue(), scenario);
    QCOMPARE(changed.count(), signals_);
    // Without a change there is nothing new to store, so the stored value is looked at only where
    // a signal is due.
    if (signals_)
        QCOMPARE(
            m_fixture->storedModuleSetting(QStringLiteral("VxScenario"), QStringLiteral("currentScenario")).toInt(),
            scenario);
}

void TestScenario::failedWriteChangesNothing()
{
    m_fixture->start();
    // Lets a minute pass in scenario 1, so that the checks on durations and recorded days also
    // show that a failed request leaves the time keeping alone.
    m_fixture->advance(60 * 1000);
    QSignalSpy changed(scenario(), &VxScenario::currentScenarioChanged);
    QSignalSpy totals(scenario(), &VxScenario::durationsChanged);
    m_fixture->simulator()->setFailing(VcpScenario, true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused scenario ScenarioGame")));

    scenario()->setCurrentScenarioValue(3);
    m_fixture->settle();

    QCOMPARE(scenario()->currentScenarioValue(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(totals.count(), 0);
    QVERIFY(scenario()->recordedDays().isEmpty());
    // Storing the scenario before the write succeeded would make the next startup restore one the
    // monitor had refused.
    QVERIFY(!m_fixture->storedModuleSetting(QStringLiteral("VxScenario"), QStringLiteral("currentScenario")).isValid());
}

// The monitor may report anything on a sync, but only 1 to 3 is adopted. An invalid report gives a
// warning and a failed read is passed over in silence; both keep the scenario as it was.
void TestScenario::syncAdoptsOnlyScenarios_data()
{
    QTest::addColumn<int>("reported"); // -1: the read fails
    QTest::addColumn<int>("scenario");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("handOvers"); // to the GUI thread: only a change costs one

    QTest::newRow("game") << 3 << 3 << "" << 1;
    QTest::newRow("work again: nothing new") << 1 << 1 << "" << 0;
    QTest::newRow("0 keeps work") << 0 << 1 << "reports scenario 0" << 0;
    QTest::newRow("4 keeps work") << 4 << 1 << "reports scenario 4" << 0;
    QTest::newRow("failed read keeps work") << -1 << 1 << "" << 0;
}

void TestScenario::syncAdoptsOnlyScenarios()
{
    QFETCH(int, reported);
    QFETCH(int, scenario);
    QFETCH(QString, warning);
    QFETCH(int, handOvers);
    m_fixture->start();
    QSignalSpy changed(this->scenario(), &VxScenario::currentScenarioChanged);
    QSignalSpy totals(this->scenario(), &VxScenario::durationsChanged);
    // Changes the simulated register directly, as if the user had switched at the monitor itself,
    // so the module can learn of it only by reading.
    if (reported < 0)
        m_fixture->simulator()->setFailing(VcpScenario, true);
    else
        m_fixture->simulator()->setRegister(VcpScenario, reported, 7);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));

    // The counter runs on for the whole process, so only the difference across the sync means
    // anything.
    const quint64 handOversBefore = XDispatch::handOversMade();
    syncOnce();

    QCOMPARE(XDispatch::handOversMade() - handOversBefore, quint64(handOvers));
    QCOMPARE(this->scenario()->currentScenarioValue(), scenario);
    QCOMPARE(changed.count(), scenario == 1 ? 0 : 1);
    QVERIFY(totals.count() >= 1); // the totals move on with every sync
}

// A scenario change can alter other settings in the monitor, so the module has to have the colour
// mode read again after its own write.
void TestScenario::scenarioChangeRereadsTheColourMode()
{
    m_fixture->start();
    m_fixture->clearTranscript();
    // Partners this model lacks (low blue light, volume) are skipped quietly.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("force sync")));
    // The monitor switches its picture mode with the scenario.
    SimulatedMonitor *monitor = m_fixture->simulator();
    // Stands in for the monitor's side effect: writing scenario 3 also moves the colour mode
    // register to 0x28, which the model knows as "Game". The module is not told; only a fresh read
    // can show it.
    monitor->setWriteHook(VcpScenario, [monitor](int value) {
        if (value == 3)
            monitor->setValue(VcpColorMode, 0x28);
        return true;
    });

    scenario()->setCurrentScenarioValue(3);
    m_fixture->settle();

    // Exactly one read: none would leave the old colour mode on show, and a second would be
    // needless traffic.
    QCOMPARE(readsOf(VcpColorMode), 1);
    QCOMPARE(m_fixture->model()->colorMode()->name(), QStringLiteral("Game"));
}

void TestScenario::firstConnectionReportsShownStatistics_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("shown") << true << QStringList{"on/5"};
    QTest::newRow("hidden") << false << QStringList{};
}

// Builds its own fixture in place of the one from init(), because that one has a connected version
// stored. Leaving that call out is what makes this startup a first connection.
void TestScenario::firstConnectionReportsShownStatistics()
{
    QFETCH(bool, visible);
    QFETCH(QStringList, events);
    m_fixture = std::make_unique<ModuleTestFixture>(QStringLiteral("scenario"));
    m_fixture->setMonitor(QStringLiteral("VXAPPMODE"), QStringLiteral("SC0009"));
    // The monitor starts in scenario 2 with nothing stored, so the module has to adopt the
    // monitor's value and not write one of its own.
    m_fixture->simulator()->addScenarioRegister(2);
    m_fixture->addModule<VxScenario>();
    // Visibility is set on the built module before startup, so it is already decided when the
    // first connection is reported.
    m_fixture->setBeforeStartup([visible](VxMonitorModel *model) {
        if (auto *module = qobject_cast<VxScenario *>(model->module(QStringLiteral("VxScenario"))))
            module->setStatisticsVisible(visible);
    });
    VxDataCollection::clearRecordedEvents();

    m_fixture->start();

    // Keeps only events with source 5, since other sources may record statistics events in the
    // same run. Hidden statistics must give no such event.
    QCOMPARE(statisticsEvents().filter(QStringLiteral("/5")), events);
    QVERIFY(m_fixture->writesTo(VcpScenario).isEmpty());
    QCOMPARE(scenario()->currentScenarioValue(), 2);
}

// A queued request must not reach the monitor, or a module that no longer exists, once the model
// goes away. The queue is held so that the request for 2 is certain to be waiting at that moment.
void TestScenario::modelDestroyedWhileASetTaskWaits()
{
    m_fixture->start();
    m_fixture->holdQueue();
    scenario()->setCurrentScenarioValue(2);

    m_fixture->destroyModel(); // lets the held queue go as the model goes

    QVERIFY(m_fixture->writesTo(VcpScenario).isEmpty());
    // The simulated monitor survives the model, so a new model reads back 1 and confirms that the
    // waiting request was dropped.
    m_fixture->rebuild();
    QCOMPARE(scenario()->currentScenarioValue(), 1);
}

VISTREL_TEST_MAIN(TestScenario)
#include "tst_scenario.moc"
