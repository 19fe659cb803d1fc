/*
 * Exercises MonitorModel against a simulated monitor and a fake clock, so register values, bus
 * traffic and timing can be checked exactly without hardware. Each test, and each data row of a
 * test, gets a fresh clock, monitor, MonitorInfo and model; the model reaches the monitor through
 * the transport stored in the shared MonitorInfo. Tests call the model, then inspect the
 * simulator's registers, counters or transcript to see what really went over the bus. Two helpers
 * map the Shortcut values to getters and setters, which lets one test body serve several registers
 * through data tables.
 */
#include <MonitorModel.h>
#include <SimulatedMonitor.h>
#include <XClock.h>

#include <QGuiApplication>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <thread>
#include <vector>

namespace {

/** A node type of some package, as modules cast to it. */
class PackageNode : public VCPNode
{
    Q_OBJECT

public:
    using VCPNode::VCPNode;
};

/** The shortcuts under test; each maps to one register. */
enum class Shortcut {
    Brightness,
    Volume,
    Mute,
    OsdLock,
    ErpLot5Lock,
    CelLock
};

/** Reads through `shortcut` into `out`; true on success. Switch shortcuts report 1/0. */
bool readShortcut(MonitorModel &model, Shortcut shortcut, int &out)
{
    // The switch getters fill this local, not `out`, so for them an unchanged `out` after a
    // failure says nothing about whether the getter touched its own argument.
    // failedReadsLeaveOutputsUntouched therefore also calls some getters directly.
    bool on = false;
    // The volume maximum is dropped here; tests that care about it call getVolume themselves.
    int maximum = 0;
    bool ok = false;
    switch (shortcut) {
    case Shortcut::Brightness:
        return model.getBrightness(out);
    case Shortcut::Volume:
        return model.getVolume(out, maximum);
    case Shortcut::Mute:
        ok = model.getMute(on);
        break;
    case Shortcut::OsdLock:
        ok = model.getOsdLock(on);
        break;
    case Shortcut::ErpLot5Lock:
        ok = model.getErpLot5Lock(on);
        break;
    case Shortcut::CelLock:
        ok = model.getCelLock(on);
        break;
    }
    if (ok)
        out = on ? 1 : 0;
    return ok;
}

// Writes through `shortcut`; for switches any nonzero value means on. Returns what the setter
// reports.
bool writeShortcut(MonitorModel &model, Shortcut shortcut, int value)
{
    switch (shortcut) {
    case Shortcut::Brightness:
        return model.setBrightness(value, 0);
    case Shortcut::Volume:
        return model.setVolume(value, 0);
    case Shortcut::Mute:
        return model.setMute(value != 0, 0);
    case Shortcut::OsdLock:
        return model.setOsdLock(value != 0);
    case Shortcut::ErpLot5Lock:
        return model.setErpLot5Lock(value != 0);
    case Shortcut::CelLock:
        return model.setCelLock(value != 0);
    }
    // Reached only if `shortcut` holds none of the enumerators.
    return false;
}

} // namespace

// Lets QtTest carry Shortcut in a data column. It must stand at global scope, outside the unnamed
// namespace, and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Shortcut)

class TestMonitorModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Redirects the standard paths to test locations, so a run does not touch the user's own
    // files. It has to happen before anything looks up such a path.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        // The clock is installed before the monitor and model exist, so neither can meet another
        // time source. The model comes last because it takes the finished MonitorInfo.
        m_clock = std::make_unique<FakeClock>();
        XClock::setInstance(m_clock.get());
        m_monitor = std::make_shared<SimulatedMonitor>();
        m_monitor->seedCommonDefaults();
        m_info = QSharedPointer<MonitorInfo>::create();
        m_info->displayId = QStringLiteral("test-display");
        m_info->transport = m_monitor;
        m_model = std::make_unique<MonitorModel>(nullptr, m_info);
    }
    void cleanup()
    {
        // Tears down in reverse order. XClock holds only a raw pointer to the fake clock, so it is
        // detached before the clock is destroyed; swapping those two steps would leave it
        // dangling.
        m_model.reset();
        m_info.reset();
        m_monitor.reset();
        XClock::setInstance(nullptr);
        m_clock.reset();
    }

    // QtTest pairs a test with its table by the `_data` suffix, so both must be renamed together.
    void shortcutsReachTheirRegisters_data();
    void shortcutsReachTheirRegisters();
    void failedReadsLeaveOutputsUntouched_data();
    void failedReadsLeaveOutputsUntouched();
    void volumeReportsItsMaximum();
    void switchValueNeitherOnNorOffIsRefused();
    void outOfRangeWritesNeverReachTheBus_data();
    void outOfRangeWritesNeverReachTheBus();
    void monitorWithoutDdcFailsEverything_data();
    void monitorWithoutDdcFailsEverything();
    void vcpDelayHoldsTheNextTransaction_data();
    void vcpDelayHoldsTheNextTransaction();
    void transactionsNeverOverlap();
    void screenAndRefreshRate();
    void nodeListCast();

private:
    std::unique_ptr<FakeClock> m_clock;
    // Shared with `m_info->transport`, so the tests inspect the same monitor the model talks to.
    std::shared_ptr<SimulatedMonitor> m_monitor;
    QSharedPointer<MonitorInfo> m_info;
    std::unique_ptr<MonitorModel> m_model;
};

void TestMonitorModel::shortcutsReachTheirRegisters_data()
{
    // `written` is what the caller passes, `onTheBus` what the register must hold afterwards. They
    // differ only for a switch turned off: switches are stored as 1 for on and 2 for off, so
    // writing 0 to mute must leave 2 in 0x8D.
    QTest::addColumn<Shortcut>("shortcut");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("onTheBus");

    QTest::newRow("brightness") << Shortcut::Brightness << 0x10 << 73 << 73;
    QTest::newRow("volume") << Shortcut::Volume << 0x62 << 12 << 12;
    QTest::newRow("mute on") << Shortcut::Mute << 0x8D << 1 << 1;
    QTest::newRow("mute off") << Shortcut::Mute << 0x8D << 0 << 2;
    QTest::newRow("OSD lock on") << Shortcut::OsdLock << 0xCA << 1 << 1;
    QTest::newRow("OSD lock off") << Shortcut::OsdLock << 0xCA << 0 << 2;
    QTest::newRow("ErP lock on") << Shortcut::ErpLot5Lock << 0xE6 << 1 << 1;
    QTest::newRow("CEL lock on") << Shortcut::CelLock << 0xE7 << 1 << 1;
}

void TestMonitorModel::shortcutsReachTheirRegisters()
{
    QFETCH(Shortcut, shortcut);
    QFETCH(int, code);
    QFETCH(int, written);
    QFETCH(int, onTheBus);
    // Start from the opposite switch state so that a no-op write cannot pass.
    if (m_monitor->maximum(quint8(code)) == 2)
        m_monitor->setValue(quint8(code), onTheBus == 1 ? 2 : 1);

    QVERIFY(writeShortcut(*m_model, shortcut, written));
    QCOMPARE(m_monitor->value(quint8(code)), onTheBus);
    // Exactly one bus write is expected; the setValue preparation above must not count as one.
    QCOMPARE(m_monitor->writeCount(code), 1);
    // No row writes -1, so a getter that succeeds without filling its output is caught.
    int readBack = -1;
    QVERIFY(readShortcut(*m_model, shortcut, readBack));
    QCOMPARE(readBack, written);
}

void TestMonitorModel::failedReadsLeaveOutputsUntouched_data()
{
    QTest::addColumn<Shortcut>("shortcut");
    QTest::addColumn<int>("code");

    QTest::newRow("brightness") << Shortcut::Brightness << 0x10;
    QTest::newRow("volume") << Shortcut::Volume << 0x62;
    QTest::newRow("mute") << Shortcut::Mute << 0x8D;
    QTest::newRow("OSD lock") << Shortcut::OsdLock << 0xCA;
    QTest::newRow("ErP lock") << Shortcut::ErpLot5Lock << 0xE6;
    QTest::newRow("CEL lock") << Shortcut::CelLock << 0xE7;
}

void TestMonitorModel::failedReadsLeaveOutputsUntouched()
{
    QFETCH(Shortcut, shortcut);
    QFETCH(int, code);
    // A failing register must refuse both directions: the read and the write below are each
    // expected to return false.
    m_monitor->setFailing(quint8(code), true);

    int out = -5;
    QVERIFY(!readShortcut(*m_model, shortcut, out));
    QCOMPARE(out, -5);
    QVERIFY(!writeShortcut(*m_model, shortcut, 1));

    // The bool getters must not touch their argument either.
    bool flag = true;
    int current = -5;
    int maximum = -5;
    // Volume is repeated because readShortcut discards its maximum; its current value was already
    // covered by `out`. Mute and OSD lock are repeated because readShortcut hides their bool.
    switch (shortcut) {
    case Shortcut::Mute:
        QVERIFY(!m_model->getMute(flag));
        break;
    case Shortcut::OsdLock:
        QVERIFY(!m_model->getOsdLock(flag));
        break;
    case Shortcut::Volume:
        QVERIFY(!m_model->getVolume(current, maximum));
        QCOMPARE(maximum, -5);
        break;
    default:
        break;
    }
    QCOMPARE(flag, true);
}

void TestMonitorModel::volumeReportsItsMaximum()
{
    // A maximum of 50 tells a reported maximum apart from an assumed 100, and makes 51 the first
    // refused value.
    m_monitor->setRegister(0x62, 20, 50);
    int current = 0;
    int maximum = 0;
    QVERIFY(m_model->getVolume(current, maximum));
    QCOMPARE(current, 20);
    QCOMPARE(maximum, 50);
    QVERIFY(!m_model->setVolume(51)); // the monitor refuses above its maximum
    QCOMPARE(m_monitor->value(0x62), 20);
}

void TestMonitorModel::switchValueNeitherOnNorOffIsRefused()
{
    // 0 is neither on (1) nor off (2), so getMute must fail rather than pick a side.
    m_monitor->setRegister(0x8D, 0, 2);
    bool muted = true;
    // Must be registered before the call that warns. It also makes the warning mandatory: the test
    // fails if the message does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("neither 1 nor 2"));
    QVERIFY(!m_model->getMute(muted));
    QCOMPARE(muted, true);
}

void TestMonitorModel::outOfRangeWritesNeverReachTheBus_data()
{
    QTest::addColumn<int>("value");
    // Both values would turn into valid ones if cut to 16 bits: -1 into 0xFFFF and 0x10000 into 0.
    QTest::newRow("negative") << -1;
    QTest::newRow("above 16 bits") << 0x10000;
}

void TestMonitorModel::outOfRangeWritesNeverReachTheBus()
{
    QFETCH(int, value);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("out-of-range value"));
    QVERIFY(!m_model->setVCP(0x10, value));
    // Unlike the volume refused above its maximum by the monitor, these values must be stopped by
    // the model before any bus write.
    QCOMPARE(m_monitor->writeCount(), 0);
}

void TestMonitorModel::monitorWithoutDdcFailsEverything_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no transport") << "noTransport";
    QTest::newRow("built-in panel") << "builtIn";
    QTest::newRow("no monitor info") << "noInfo";
}

void TestMonitorModel::monitorWithoutDdcFailsEverything()
{
    QFETCH(QString, kind);
    QSharedPointer<MonitorInfo> info;
    // The three rows remove the link in different ways: a null MonitorInfo, a null transport, or a
    // working transport on a built-in panel. In the last case the refusal can come only from the
    // connection type.
    if (kind != QLatin1String("noInfo")) {
        info = QSharedPointer<MonitorInfo>::create();
        info->transport = m_monitor;
        if (kind == QLatin1String("noTransport"))
            info->transport.reset();
        else
            info->connection = MonitorInfo::Connection::BuiltIn;
    }
    MonitorModel model(nullptr, info);
    QVERIFY(!model.isDDC());

    // Swallows one matching warning; further ones would be printed but would not fail the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no DDC/CI link"));
    int value = -3;
    int maximum = -3;
    bool flag = true;
    QVERIFY(!model.getVCP(0x10, value, maximum));
    QVERIFY(!model.setVCP(0x10, 1));
    QVERIFY(!model.getBrightness(value));
    QVERIFY(!model.setBrightness(1));
    QVERIFY(!model.getVolume(value, maximum));
    QVERIFY(!model.getMute(flag));
    QVERIFY(!model.setMute(true));
    QVERIFY(!model.getOsdLock(flag));
    QVERIFY(!model.setCelLock(true));
    QCOMPARE(value, -3);
    QCOMPARE(maximum, -3);
    QCOMPARE(flag, true);
    // For the built-in panel this is the telling check, as its transport still works and would
    // record any transaction.
    QCOMPARE(m_monitor->writeCount() + m_monitor->readCount(), 0);
    // 60 Hz is the fallback when neither the monitor info nor a screen supplies a rate, and it
    // must hold for a null info too.
    QCOMPARE(model.getRefreshRate(), 60.0);
}

void TestMonitorModel::vcpDelayHoldsTheNextTransaction_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("clockMovedBeforeNext");
    QTest::addColumn<bool>("writeFails");
    QTest::addColumn<int>("expectedWait");

    // The expected wait is the delay less the time already passed, never below zero: 500 - 300
    // leaves 200, while 500 - 800 gives 0.
    QTest::newRow("no delay") << 0 << 0 << false << 0;
    QTest::newRow("500 ms delay") << 500 << 0 << false << 500;
    QTest::newRow("delay partly passed") << 500 << 300 << false << 200;
    QTest::newRow("delay fully passed") << 500 << 800 << false << 0;
    QTest::newRow("refused write still pauses") << 500 << 0 << true << 500;
}

void TestMonitorModel::vcpDelayHoldsTheNextTransaction()
{
    QFETCH(int, delayMs);
    QFETCH(int, clockMovedBeforeNext);
    QFETCH(bool, writeFails);
    QFETCH(int, expectedWait);
    // The wide maximum lets 0x23 be accepted, so only setFailing decides whether the write
    // succeeds.
    m_monitor->setRegister(0xDC, 0x0F, 0xFFFF);
    m_model->setVcpDelay(0xDC, delayMs);
    QCOMPARE(m_model->vcpDelay(0xDC), delayMs);
    QCOMPARE(m_model->vcpDelay(0x10), 0);
    m_monitor->setFailing(0xDC, writeFails);

    QCOMPARE(m_model->setVCP(0xDC, 0x23), !writeFails);
    m_clock->advance(clockMovedBeforeNext);
    // Taken after the write and the clock move, so the difference below is only the time the model
    // itself waited before starting the read.
    const std::int64_t before = m_clock->nowMs();
    int brightness = 0;
    QVERIFY(m_model->getBrightness(brightness));
    const SimulatedMonitor::Transaction read = m_monitor->transcript().last();
    QCOMPARE(read.startMs - before, std::int64_t(expectedWait));

    // The pause is spent: the transaction after that goes at once.
    const std::int64_t afterRead = m_clock->nowMs();
    QVERIFY(m_model->getBrightness(brightness));
    QCOMPARE(m_monitor->transcript().last().startMs, afterRead);
}

void TestMonitorModel::transactionsNeverOverlap()
{
    // Transactions need a duration, otherwise start and end would coincide and an overlap could go
    // unseen.
    m_monitor->setDefaultLatency(3, 5);
    m_model->setVcpDelay(0x12, 20);
    constexpr int Threads = 3;
    constexpr int Calls = 60;
    // std::thread rather than QThread: its join is visible to ThreadSanitizer.
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([this, t] {
            // Results are ignored here because QtTest's checking macros only return from the
            // lambda; the transcript is judged after the join. Odd rounds write and even ones
            // read, and only thread 0 writes to 0x12, the register with the pause.
            for (int i = 0; i < Calls; ++i) {
                int value = 0;
                if (i % 2)
                    m_model->setVCP(t == 0 ? 0x12 : 0x10, i);
                else
                    m_model->getBrightness(value);
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();

    const QList<SimulatedMonitor::Transaction> log = m_monitor->transcript();
    // 3 threads of 60 calls must give 180 entries, one transaction per call.
    QCOMPARE(log.size(), Threads * Calls);
    for (int i = 1; i < log.size(); ++i) {
        QVERIFY2(log.at(i).startMs >= log.at(i - 1).endMs, qPrintable(QString::number(i)));
        // The pause binds whichever thread comes next: if a write to 0x12 ends at 100, no
        // transaction may start before 120.
        if (log.at(i - 1).direction == SimulatedMonitor::Direction::Write && log.at(i - 1).code == 0x12)
            QVERIFY2(log.at(i).startMs >= log.at(i - 1).endMs + 20, qPrintable(QString::number(i)));
    }
}

void TestMonitorModel::screenAndRefreshRate()
{
    QScreen *primary = QGuiApplication::primaryScreen();
    QVERIFY(primary);
    QVERIFY(m_model->isDDC());
    QCOMPARE(m_model->screen(), nullptr);

    QSignalSpy spy(m_model.get(), &MonitorModel::screenChanged);
    m_model->setScreen(primary);
    QCOMPARE(m_model->screen(), primary);
    m_model->setScreen(primary); // same screen: no news
    m_model->setScreen(nullptr);
    // Two signals for three calls: setting the screen and clearing it count, the repeat does not.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(m_model->screen(), nullptr);

    // Changed through the shared MonitorInfo after the model was built, so the model must read the
    // rate on each call instead of keeping a copy.
    m_info->refreshRate = 144;
    QCOMPARE(m_model->getRefreshRate(), 144.0);
    // A rate of 0 counts as unknown. The screen's rate is used next, and 60 if that is not
    // positive either.
    m_info->refreshRate = 0;
    m_model->setScreen(primary);
    QCOMPARE(m_model->getRefreshRate(), primary->refreshRate() > 0 ? primary->refreshRate() : 60.0);
}

void TestMonitorModel::nodeListCast()
{
    QVERIFY(MonitorModel::vcpnodeList_cast<PackageNode *>({}).isEmpty());

    QObject owner;
    auto *first = new PackageNode(&owner, 0x0F, 0, QStringLiteral("Brevan"), {}, {});
    auto *plain = new VCPNode(&owner, 0x23, 0, QStringLiteral("HDR"), {}, {});
    auto *last = new PackageNode(&owner, 0x27, 2, QStringLiteral("Coding"), {}, {});
    const QList<PackageNode *> cast = MonitorModel::vcpnodeList_cast<PackageNode *>({first, plain, nullptr, last});
    // Entries of another type and null entries become null instead of being dropped, so positions
    // match the input and `last` stays at index 3. Callers must check each element for null.
    QCOMPARE(cast, (QList<PackageNode *>{first, nullptr, nullptr, last}));
    QCOMPARE(cast.at(3)->name(), QStringLiteral("Coding"));
    QCOMPARE(cast.at(3)->subCode(), 2);
}

VISTREL_TEST_MAIN(TestMonitorModel)
#include "tst_monitormodel.moc"
