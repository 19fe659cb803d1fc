/*
 * Checks a simulated monitor that answers register reads (getVCP) and writes (setVCP) like a
 * display on a control bus. The tests fill registers by hand, from JSON or from XML schemas, then
 * compare bus results with value(), which looks at a register directly. Time comes from a fake
 * clock installed in XClock, so latency is measured as clock movement and not waited for. init()
 * gives each run a fresh clock and monitor with register 0x10 at 50 of 100, and cleanup() takes
 * them down in reverse. Many tests build a second, empty SimulatedMonitor, because the shared one
 * already has that register.
 */
#include <SimulatedMonitor.h>
#include <XClock.h>

#include <QJsonDocument>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <thread>
#include <vector>

namespace {

// A schema in the shape the host ships: "Coding" and "ePaper" share a code.
const QByteArray TestSchema = R"(<?xml version="1.0" encoding="UTF-8"?>
<VCPTree>
  <VCPList>
    <VCPcode Type="Brevan" Name="Brevan" Category="Picture Mode" Code="0x0F" SHCode="0x00"/>
    <VCPcode Type="HDR" Name="HDR" Category="Picture Mode" Code="0x23" SHCode="0x00" isHDR="on"/>
    <VCPcode Type="Coding" Name="Coding" Category="Picture Mode" Code="0x27" SHCode="0x02"/>
    <VCPcode Type="ePaper" Name="ePaper" Category="Picture Mode" Code="0x27" SHCode="0x04"/>
  </VCPList>
</VCPTree>
)";

// Reads the same code several times and keeps only whether each call succeeded, oldest first; the
// values read are dropped. Failure patterns that depend on the call number are compared by
// position, so the order matters.
QList<bool> readResults(SimulatedMonitor &monitor, quint8 code, int calls)
{
    QList<bool> results;
    for (int i = 0; i < calls; ++i) {
        int current = 0;
        int maximum = 0;
        results.append(monitor.getVCP(code, current, maximum));
    }
    return results;
}

} // namespace

// Qt Test runs each private slot as a test, feeds it the rows of the slot with the same name plus
// "_data", and calls init() and cleanup() around each row. A row therefore never sees registers,
// hooks or failures left in m_monitor by the row before it.
class TestSimulatedMonitor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test. Test mode points the writable standard locations at
    // separate test directories, so a run does not touch the user's own settings or data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        // The clock is installed before the monitor is built, so the monitor meets no other clock.
        // XClock gets a plain pointer; m_clock stays the owner and has to outlive that use.
        m_clock = std::make_unique<FakeClock>();
        XClock::setInstance(m_clock.get());
        m_monitor = std::make_unique<SimulatedMonitor>();
        // The baseline the tests below rely on: a refused write is recognised by 0x10 still being
        // 50, and 101 is the first value above the range.
        m_monitor->setRegister(0x10, 50, 100);
    }
    void cleanup()
    {
        // Reverse order of init(): the monitor goes while its clock still exists, and the global
        // pointer is cleared before the clock is deleted. Otherwise XClock would be left pointing
        // at freed memory.
        m_monitor.reset();
        XClock::setInstance(nullptr);
        m_clock.reset();
    }

    void equaliserAnswersTheSelectedBand_data();
    void equaliserAnswersTheSelectedBand();
    void audioRegistersAcceptOnlyModes_data();
    void audioRegistersAcceptOnlyModes();
    void writeRules_data();
    void writeRules();
    void readFillsOutputsOnlyOnSuccess();
    void valueChangedOnlyForRealChanges();
    void injectedFailures_data();
    void injectedFailures();
    void seededRateIsReproducible();
    void unpluggedFailsEverythingAtOnce();
    void latencyMovesTheClock_data();
    void latencyMovesTheClock();
    void transcriptAndCounters();
    void readHookAnswersAndMayTouchRegisters();
    void writeHookDecides_data();
    void writeHookDecides();
    void jsonDescription();
    void jsonBadEntriesAreSkipped();
    void schemaSeeding();
    void schemaModesSeedTheirPictureControls_data();
    void schemaModesSeedTheirPictureControls();
    void restoringColourDefaultsPutsTheColoursBack();
    void schemaWithoutModesSeedsNothing_data();
    void schemaWithoutModesSeedsNothing();
    void unknownModelGetsTheCommonRegistersOnly();
    void osdTableSeeding_data();
    void osdTableSeeding();
    void extendedSchemaSeedsItsFunctions_data();
    void extendedSchemaSeedsItsFunctions();
    void extendedSchemaSeedsInputsAndPorts_data();
    void extendedSchemaSeedsInputsAndPorts();
    void controllerKeysSeedTheirRegisters_data();
    void controllerKeysSeedTheirRegisters();
    void applicationKeyPressIsReadOnce_data();
    void applicationKeyPressIsReadOnce();
    void twoPageLoopingKeepsBothPages_data();
    void twoPageLoopingKeepsBothPages();
    void concurrentCallsAreCountedOnce();

private:
    // Declared before m_monitor, so that if the members are destroyed with the object, the monitor
    // still goes first.
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<SimulatedMonitor> m_monitor;
};

// "valueAfter" is what value() reports after the write: the new value if accepted, the old one if
// refused. For 0x12, which has no register here, it is -1.
void TestSimulatedMonitor::writeRules_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("valueAfter");

    QTest::newRow("in range") << 0x10 << 70 << true << 70;
    QTest::newRow("zero") << 0x10 << 0 << true << 0;
    // The maximum is inclusive: 100 is stored, while 101 in the next row is refused and leaves 50.
    // A value out of range is not clamped.
    QTest::newRow("the maximum itself") << 0x10 << 100 << true << 100;
    QTest::newRow("above the maximum is refused") << 0x10 << 101 << false << 50;
    QTest::newRow("negative is refused") << 0x10 << -1 << false << 50;
    QTest::newRow("unknown code fails") << 0x12 << 10 << false << -1;
    QTest::newRow("allowed value") << 0x8D << 1 << true << 1;
    QTest::newRow("value outside the allowed list") << 0x8D << 0 << false << 2;
}

void TestSimulatedMonitor::writeRules()
{
    QFETCH(int, code);
    QFETCH(int, value);
    QFETCH(bool, accepted);
    QFETCH(int, valueAfter);
    // 0x8D starts at 2 with the maximum 2 and the list {1, 2}. The value 0 lies within 0 to 2, so
    // only the list can refuse it, which is what the last row proves.
    m_monitor->setRegister(0x8D, 2, 2);
    m_monitor->setAllowedValues(0x8D, {1, 2});

    QCOMPARE(m_monitor->setVCP(quint8(code), value), accepted);
    QCOMPARE(m_monitor->value(quint8(code)), valueAfter);
}

// A failed read must leave both output arguments alone, so that a caller keeps its earlier values.
// They are preset to -7, which differs from what the registers hold, to make an overwrite show.
void TestSimulatedMonitor::readFillsOutputsOnlyOnSuccess()
{
    int current = -7;
    int maximum = -7;
    // First way to fail: 0x12 has no register at all.
    QVERIFY(!m_monitor->getVCP(0x12, current, maximum));
    QCOMPARE(current, -7);
    QCOMPARE(maximum, -7);

    QVERIFY(m_monitor->getVCP(0x10, current, maximum));
    QCOMPARE(current, 50);
    QCOMPARE(maximum, 100);

    // Second way to fail: the register exists and was read a moment ago, but a failure is injected
    // for its code. The outputs are reset to -7 first, as the successful read has filled them.
    m_monitor->setFailing(0x10, true);
    current = maximum = -7;
    QVERIFY(!m_monitor->getVCP(0x10, current, maximum));
    QCOMPARE(current, -7);
    QCOMPARE(maximum, -7);
}

void TestSimulatedMonitor::valueChangedOnlyForRealChanges()
{
    // The spy is attached after init() has created the register, so only the calls below can be
    // counted. Of these four, just the first write is to emit the signal.
    QSignalSpy spy(m_monitor.get(), &SimulatedMonitor::valueChanged);
    QVERIFY(m_monitor->setVCP(0x10, 60));
    QVERIFY(m_monitor->setVCP(0x10, 60));   // same value: nothing changed
    QVERIFY(!m_monitor->setVCP(0x10, 200)); // refused
    m_monitor->setValue(0x10, 20);          // the monitor's own side is not a bus write
    QCOMPARE(spy.count(), 1);
    // The signal carries the code first and the new value second.
    QCOMPARE(spy.at(0).at(0).value<quint8>(), quint8(0x10));
    QCOMPARE(spy.at(0).at(1).toInt(), 60);
}

void TestSimulatedMonitor::injectedFailures_data()
{
    QTest::addColumn<QString>("failureKind");
    // One entry per read of 0x10, true for success. Six reads cover the three-call pattern twice,
    // so a counter that fails to start over would show.
    QTest::addColumn<QList<bool>>("expected");

    QTest::newRow("failing code") << "code" << QList<bool>{false, false, false, false, false, false};
    // The failing code is 0x12 while the reads go to 0x10: an injected failure has to stay with
    // its own code.
    QTest::newRow("other code failing") << "otherCode" << QList<bool>{true, true, true, true, true, true};
    // Calls are counted from 1, so with 3 the third and the sixth read fail.
    QTest::newRow("every third call") << "everyThird" << QList<bool>{true, true, false, true, true, false};
    QTest::newRow("every call") << "everyFirst" << QList<bool>{false, false, false, false, false, false};
    QTest::newRow("rate 0") << "rate0" << QList<bool>{true, true, true, true, true, true};
    QTest::newRow("rate 1") << "rate1" << QList<bool>{false, false, false, false, false, false};
    QTest::newRow("failing turned off") << "codeOff" << QList<bool>{true, true, true, true, true, true};
}

// Turns the row's "failureKind" into the matching injection. A kind that matches no branch injects
// nothing, so a new kind in the data needs a branch here as well.
void TestSimulatedMonitor::injectedFailures()
{
    QFETCH(QString, failureKind);
    QFETCH(QList<bool>, expected);
    if (failureKind == QLatin1String("code"))
        m_monitor->setFailing(0x10, true);
    else if (failureKind == QLatin1String("otherCode"))
        m_monitor->setFailing(0x12, true);
    else if (failureKind == QLatin1String("everyThird"))
        m_monitor->setFailEveryNth(3);
    else if (failureKind == QLatin1String("everyFirst"))
        m_monitor->setFailEveryNth(1);
    else if (failureKind == QLatin1String("rate0"))
        m_monitor->setFailureRate(0.0, 1);
    else if (failureKind == QLatin1String("rate1"))
        m_monitor->setFailureRate(1.0, 1);
    else if (failureKind == QLatin1String("codeOff")) {
        // Switched on and off again, to show that the second call really removes the failure.
        m_monitor->setFailing(0x10, true);
        m_monitor->setFailing(0x10, false);
    }

    // The number of reads follows from the length of the expected list, so rows may be of
    // different lengths.
    QCOMPARE(readResults(*m_monitor, 0x10, int(expected.size())), expected);
}

// Random failures have to be repeatable: the same seed gives the same sequence of good and bad
// reads, another seed a different one.
void TestSimulatedMonitor::seededRateIsReproducible()
{
    // Each call builds its own monitor, so the random sequence begins at its start. With a shared
    // monitor the second run would go on where the first stopped and the comparison would mean
    // nothing.
    auto pattern = [](quint32 seed) {
        SimulatedMonitor monitor;
        monitor.setRegister(0x10, 1, 100);
        monitor.setFailureRate(0.3, seed);
        return readResults(monitor, 0x10, 200);
    };
    const QList<bool> first = pattern(42);
    QCOMPARE(pattern(42), first);
    QVERIFY(pattern(43) != first);
    const auto failures = std::count(first.begin(), first.end(), false);
    // At a rate of 0.3, 200 reads should fail about 60 times. The bounds are wide, 31 to 89,
    // because the exact count depends on the random sequence; with a fixed seed it is the same in
    // each run.
    QVERIFY2(failures > 30 && failures < 90, qPrintable(QString::number(failures)));
}

void TestSimulatedMonitor::unpluggedFailsEverythingAtOnce()
{
    // Latency is switched on so that the unchanged clock further down says something: an unplugged
    // monitor fails without the usual 40 or 50 ms. Without latency the clock would stand still in
    // either case.
    m_monitor->useRealisticLatency();
    m_monitor->setUnplugged(true);
    const std::int64_t before = m_clock->nowMs();
    int current = -1;
    int maximum = -1;
    QVERIFY(!m_monitor->getVCP(0x10, current, maximum));
    QVERIFY(!m_monitor->setVCP(0x10, 20));
    QCOMPARE(m_clock->nowMs(), before);
    QCOMPARE(current, -1);
    // value() answers even while unplugged, as it is not a bus call. It shows that the failed
    // write did not reach the register.
    QCOMPARE(m_monitor->value(0x10), 50);

    // Plugging in again is enough: the registers were kept and writes work at once.
    m_monitor->setUnplugged(false);
    QVERIFY(m_monitor->setVCP(0x10, 20));
    QCOMPARE(m_monitor->value(0x10), 20);
}

void TestSimulatedMonitor::latencyMovesTheClock_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("write");
    // Fake-clock milliseconds that one call to 0x10 must take, whether it succeeds or not.
    QTest::addColumn<int>("expectedMs");

    QTest::newRow("none by default, read") << "none" << false << 0;
    QTest::newRow("realistic read") << "realistic" << false << 40;
    QTest::newRow("realistic write") << "realistic" << true << 50;
    QTest::newRow("per code read") << "perCode" << false << 7;
    QTest::newRow("per code write") << "perCode" << true << 300;
    // The per-code write time of 300 ms beats the default of 1000 ms; the two are not added up.
    QTest::newRow("per code wins over default") << "perCodeAndDefault" << true << 300;
    QTest::newRow("failed call still waits") << "realisticFailing" << true << 50;
}

void TestSimulatedMonitor::latencyMovesTheClock()
{
    QFETCH(QString, setup);
    QFETCH(bool, write);
    QFETCH(int, expectedMs);
    // The setup names are matched by prefix, so "realisticFailing" gets the realistic latency here
    // and its failure below, and "perCodeAndDefault" likewise gets both of its settings.
    if (setup.startsWith(QLatin1String("realistic")))
        m_monitor->useRealisticLatency();
    if (setup.startsWith(QLatin1String("perCode")))
        m_monitor->setLatency(0x10, 7, 300);
    // The default is set after the per-code latency on purpose: the per-code value must win even
    // when the default comes later.
    if (setup == QLatin1String("perCodeAndDefault"))
        m_monitor->setDefaultLatency(1000, 1000);
    if (setup == QLatin1String("realisticFailing"))
        m_monitor->setFailing(0x10, true);

    // Taken after the setup, so that only the one call below can move the clock. The result of the
    // call is ignored, as the failing row must pass here too.
    const std::int64_t before = m_clock->nowMs();
    int current = 0;
    int maximum = 0;
    if (write)
        m_monitor->setVCP(0x10, 10);
    else
        m_monitor->getVCP(0x10, current, maximum);
    QCOMPARE(m_clock->nowMs() - before, std::int64_t(expectedMs));
}

void TestSimulatedMonitor::transcriptAndCounters()
{
    // 40 ms per read and 50 ms per write. The two differ, so the times in the transcript also show
    // which kind of latency was applied.
    m_monitor->setDefaultLatency(40, 50);
    m_monitor->setRegister(0x12, 30, 100);
    const std::int64_t t0 = m_clock->nowMs();
    int current = 0;
    int maximum = 0;
    QVERIFY(m_monitor->getVCP(0x10, current, maximum));
    QVERIFY(m_monitor->setVCP(0x12, 44));
    // Refused for being above 100, yet it takes its 50 ms, counts as a write and is logged with
    // the value asked for, 444.
    QVERIFY(!m_monitor->setVCP(0x12, 444));
    QVERIFY(m_monitor->getVCP(0x12, current, maximum));

    const QList<SimulatedMonitor::Transaction> log = m_monitor->transcript();
    QCOMPARE(log.size(), 4);
    using D = SimulatedMonitor::Direction;
    // The transcript expected for the four calls above. Each entry starts where the one before it
    // ended: read 0 to 40, write 40 to 90, refused write 90 to 140, read 140 to 180, all relative
    // to t0.
    const struct
    {
        std::int64_t start;
        std::int64_t end;
        D direction;
        quint8 code;
        int value;
        bool success;
    } expected[] = {
        {t0, t0 + 40, D::Read, 0x10, 50, true},
        {t0 + 40, t0 + 90, D::Write, 0x12, 44, true},
        {t0 + 90, t0 + 140, D::Write, 0x12, 444, false},
        {t0 + 140, t0 + 180, D::Read, 0x12, 44, true},
    };
    for (int i = 0; i < 4; ++i) {
        const auto &entry = log.at(i);
        // The index goes into the failure message, since the same checks run for each of the four
        // entries.
        const QByteArray where = "transaction " + QByteArray::number(i);
        QVERIFY2(entry.startMs == expected[i].start, where);
        QVERIFY2(entry.endMs == expected[i].end, where);
        QVERIFY2(entry.direction == expected[i].direction, where);
        QVERIFY2(entry.code == expected[i].code, where);
        QVERIFY2(entry.value == expected[i].value, where);
        QVERIFY2(entry.success == expected[i].success, where);
    }
    // Without a code the count covers all codes; with one it covers just that code. Both writes to
    // 0x12 count, the refused one included.
    QCOMPARE(m_monitor->readCount(), 2);
    QCOMPARE(m_monitor->readCount(0x12), 1);
    QCOMPARE(m_monitor->writeCount(0x12), 2);
    QCOMPARE(m_monitor->writeCount(0x10), 0);

    // Clears the log and the counters together.
    m_monitor->clearTranscript();
    QVERIFY(m_monitor->transcript().isEmpty());
    QCOMPARE(m_monitor->readCount(), 0);
    QCOMPARE(m_monitor->writeCount(), 0);
    QCOMPARE(m_monitor->value(0x12), 44); // registers are not part of the transcript
}

void TestSimulatedMonitor::readHookAnswersAndMayTouchRegisters()
{
    // Clear-on-read: the reply carries the value, the register starts over.
    m_monitor->setRegister(0xF0, 5, 255);
    SimulatedMonitor *monitor = m_monitor.get();
    // The hook gets the reply already filled from the register, here 5 of 255, and its return
    // value decides whether the read succeeds. Setting the register inside does not change the
    // reply under way, so the first read gives 5.
    m_monitor->setReadHook(0xF0, [monitor](int &current, int &) {
        monitor->setValue(0xF0, 0); // must not deadlock: hooks run outside the lock
        return current != 0;
    });
    int current = -1;
    int maximum = -1;
    QVERIFY(m_monitor->getVCP(0xF0, current, maximum));
    QCOMPARE(current, 5);
    QCOMPARE(maximum, 255);
    current = -1;
    // The register is 0 by now, so the hook returns false. The read fails and its outputs stay as
    // they were, just as for a failure without a hook.
    QVERIFY(!m_monitor->getVCP(0xF0, current, maximum));
    QCOMPARE(current, -1);

    // Window-select indirection: a write picks which window a read of 0x10 reports.
    auto window = std::make_shared<int>(0);
    // Both hooks share the window through a shared_ptr, because they stay in m_monitor after this
    // function has returned. The value is stored before it is judged, so a refused write of 2
    // still changes the window.
    m_monitor->setWriteHook(0xE9, [window](int value) {
        *window = value;
        return value <= 1;
    });
    m_monitor->setReadHook(0x10, [window](int &value, int &max) {
        value = *window == 0 ? 11 : 22;
        max = 100;
        return true;
    });
    QVERIFY(m_monitor->setVCP(0xE9, 1)); // no register: the hook alone decides
    QVERIFY(m_monitor->getVCP(0x10, current, maximum));
    // The write of 1 chose the second window, so the read answers 22 and not the 50 held in the
    // register.
    QCOMPARE(current, 22);
    QVERIFY(!m_monitor->setVCP(0xE9, 2));

    // An empty function removes the hook. The register then answers for itself and still holds 50,
    // as the hook's replies were never stored in it.
    m_monitor->setReadHook(0x10, {});
    QVERIFY(m_monitor->getVCP(0x10, current, maximum));
    QCOMPARE(current, 50);
}

// "accepted" is what setVCP returns, "stored" what the register holds afterwards. They can differ:
// with the hook agreeing, a write of 500 succeeds, yet the register keeps 50 because its maximum
// is 100.
void TestSimulatedMonitor::writeHookDecides_data()
{
    QTest::addColumn<bool>("hookAnswer");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("stored");

    QTest::newRow("hook accepts a fitting value") << true << 60 << true << 60;
    QTest::newRow("hook refuses") << false << 60 << false << 50;
    QTest::newRow("hook accepts a value the register cannot hold") << true << 500 << true << 50;
}

void TestSimulatedMonitor::writeHookDecides()
{
    QFETCH(bool, hookAnswer);
    QFETCH(int, value);
    QFETCH(bool, accepted);
    QFETCH(int, stored);
    int seen = -1;
    m_monitor->setWriteHook(0x10, [&seen, hookAnswer](int written) {
        seen = written;
        return hookAnswer;
    });
    QCOMPARE(m_monitor->setVCP(0x10, value), accepted);
    // The hook sees the value as written, also when it is too large for the register.
    QCOMPARE(seen, value);
    QCOMPARE(m_monitor->value(0x10), stored);

    m_monitor->setFailing(0x10, true);
    seen = -1;
    QVERIFY(!m_monitor->setVCP(0x10, 1));
    QCOMPARE(seen, -1); // an injected failure never reaches the hook
}

void TestSimulatedMonitor::jsonDescription()
{
    // Keys may be hexadecimal or decimal: "18" is register 0x12. A bare number such as 33 is the
    // current value, with 100 as the maximum. Latency has a general part and entries per code.
    const QByteArray json = R"({
        "registers": {
            "0x10": {"current": 70, "max": 100},
            "0x8D": {"current": 2, "max": 2, "allowed": [1, 2]},
            "18": 33
        },
        "latency": {"read": 5, "write": 6, "codes": {"0xDC": {"read": 40, "write": 200}}},
        "failures": {"codes": ["0x87"], "everyNth": 0},
        "commonDefaults": true
    })";
    const auto monitor = SimulatedMonitor::fromJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(monitor->value(0x10), 70);
    QCOMPARE(monitor->value(0x12), 33);
    QCOMPARE(monitor->maximum(0x12), 100);
    QVERIFY(!monitor->setVCP(0x8D, 3));
    // 0x62 is not described above, so it can only come from "commonDefaults". 0x10 appears in the
    // description with 70, which wins over the common 50.
    QVERIFY(monitor->hasRegister(0x62)); // common defaults
    QCOMPARE(monitor->value(0x62), 30);

    int current = 0;
    int maximum = 0;
    // 0x87 is listed under the failing codes, so its read fails.
    QVERIFY(!monitor->getVCP(0x87, current, maximum));
    std::int64_t before = m_clock->nowMs();
    monitor->getVCP(0x10, current, maximum);
    QCOMPARE(m_clock->nowMs() - before, std::int64_t(5));
    // 0xDC has its own write time, so the call takes 200 ms and not the general 6. The return
    // value does not matter here, as failed calls take their time too.
    before = m_clock->nowMs();
    monitor->setVCP(0xDC, 1);
    QCOMPARE(m_clock->nowMs() - before, std::int64_t(200));
}

void TestSimulatedMonitor::jsonBadEntriesAreSkipped()
{
    // Five bad entries and one good one: 0x1FF does not fit in a byte, "brightness" is no number,
    // 120 is above its maximum of 100, -4 is negative, and the rate 2 is above 1. Only 0x12 is
    // usable.
    const QByteArray json = R"({
        "registers": {
            "0x1FF": 3,
            "brightness": 3,
            "0x10": {"current": 120, "max": 100},
            "0x12": {"current": 20, "max": 100},
            "0x14": -4
        },
        "failures": {"rate": 2}
    })";
    // One line per expected warning, because each call covers a single message. Qt Test fails the
    // test if an announced message does not come, so the five lines also check that each bad entry
    // is reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("skipping bad description entry"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("skipping bad description entry"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("skipping bad description entry"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("skipping bad description entry"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("skipping bad description entry"));
    SimulatedMonitor monitor;
    // False means that something was skipped, not that nothing was loaded: 0x12 is still there
    // afterwards.
    QVERIFY(!monitor.loadJson(QJsonDocument::fromJson(json).object()));
    QVERIFY(!monitor.hasRegister(0x10));
    QVERIFY(!monitor.hasRegister(0x14));
    QCOMPARE(monitor.value(0x12), 20);
    // The rate of 2 was dropped and not cut down to 1, so the reads succeed.
    QCOMPARE(readResults(monitor, 0x12, 3), (QList<bool>{true, true, true}));
}

void TestSimulatedMonitor::schemaSeeding()
{
    m_monitor->setRegister(0x12, 80, 100); // already set: seeding keeps it
    QVERIFY(m_monitor->seedFromModelSchema(TestSchema));

    // The picture mode starts at the first mode listed in the schema, "Brevan" with 0x0F.
    QCOMPARE(m_monitor->value(0xDC), 0x0F);
    QCOMPARE(m_monitor->value(0x12), 80);
    QCOMPARE(m_monitor->value(0x10), 50);
    QCOMPARE(m_monitor->value(0x8D), 2);
    QCOMPARE(m_monitor->value(0xCA), 2);
    for (quint8 code : {0x87, 0x62, 0x14, 0x16, 0x18, 0x1A, 0x60})
        QVERIFY2(m_monitor->hasRegister(code), qPrintable(QString::number(code, 16)));

    // "Coding" and "ePaper" share 0x27 and are told apart by the sub-code.
    QVERIFY(m_monitor->setVCP(0xDC, 0x0427));
    // A mode is written with its sub-code in the high byte and its code in the low byte: SHCode
    // 0x04 and Code 0x27 give 0x0427 for "ePaper", and "Coding" is 0x0227. Plain 0x27 would mean
    // sub-code 0x00, which neither has. "HDR" has 0x00, so 0x23 alone is enough.
    QCOMPARE(m_monitor->value(0xDC), 0x0427);
    QVERIFY(m_monitor->setVCP(0xDC, 0x0227));
    QVERIFY(!m_monitor->setVCP(0xDC, 0x27)); // no such mode
    QVERIFY(!m_monitor->setVCP(0xDC, 0x0A)); // "sRGB" is not in this schema
    QVERIFY(m_monitor->setVCP(0xDC, 0x23));
}

void TestSimulatedMonitor::equaliserAnswersTheSelectedBand_data()
{
    // Writes to VCP 0x99 in order, then the value one read answers.
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<int>("reply");

    // The high byte names the band. A low byte of 0xFF selects that band for reading; other low
    // bytes in these rows set its level. So 0x0312 sets band 0x03 to 0x12, and 0x03FF makes the
    // read answer it.
    QTest::newRow("300 Hz set, then selected") << QList<int>{0x0312, 0x03FF} << 0x12;
    QTest::newRow("another band selected") << QList<int>{0x0312, 0x0AFF} << 0x00;
    // Band 0x64 is selected first and then set to 4. Setting band 0x01 to 0x16 afterwards does not
    // move the selection, so the read still answers 4.
    QTest::newRow("the select stays until the next one") << QList<int>{0x64FF, 0x6404, 0x0116} << 0x04;
    // Setting a band does not select it: without a select the read answers 0.
    QTest::newRow("nothing selected yet") << QList<int>{0x0312} << 0x00;
    QTest::newRow("a band reset to 0 dB") << QList<int>{0x1E05, 0x1E00, 0x1EFF} << 0x00;
}

void TestSimulatedMonitor::equaliserAnswersTheSelectedBand()
{
    QFETCH(QList<int>, writes);
    QFETCH(int, reply);
    m_monitor->addAudioRegisters();

    for (int value : writes)
        QVERIFY(m_monitor->setVCP(0x99, value));
    int current = -1;
    int maximum = -1;
    QVERIFY(m_monitor->getVCP(0x99, current, maximum));

    QCOMPARE(current, reply);
}

void TestSimulatedMonitor::audioRegistersAcceptOnlyModes_data()
{
    // The modes run from 1 to 7; the rows test both ends and the value just outside each.
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("Standard") << 1 << true;
    QTest::newRow("User") << 7 << true;
    QTest::newRow("no mode") << 0 << false;
    QTest::newRow("beyond the modes") << 8 << false;
}

void TestSimulatedMonitor::audioRegistersAcceptOnlyModes()
{
    QFETCH(int, value);
    QFETCH(bool, accepted);
    // The argument is the mode to start with. It is 3, which no row writes, so a refused write
    // shows as 3 still being there.
    m_monitor->addAudioRegisters(3);

    QCOMPARE(m_monitor->setVCP(0x94, value), accepted);
    QCOMPARE(m_monitor->value(0x94), accepted ? value : 3);
}

void TestSimulatedMonitor::schemaWithoutModesSeedsNothing_data()
{
    // Each of these schemas lacks a usable picture mode, for a different reason, and must be
    // refused as a whole.
    QTest::addColumn<QByteArray>("schema");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not xml") << QByteArray("{\"VCPTree\": 1}");
    QTest::newRow("no modes") << QByteArray("<VCPTree><VCPList/></VCPTree>");
    QTest::newRow("bad code") << QByteArray("<VCPTree><VCPList><VCPcode Name=\"X\" Code=\"zz\"/></VCPList></VCPTree>");
}

void TestSimulatedMonitor::schemaWithoutModesSeedsNothing()
{
    QFETCH(QByteArray, schema);
    // A new monitor, since m_monitor has had register 0x10 from init() and could not show that
    // seeding left it out.
    SimulatedMonitor monitor;
    QVERIFY(!monitor.seedFromModelSchema(schema));
    QVERIFY(!monitor.hasRegister(0xDC));
    QVERIFY(!monitor.hasRegister(0x10));
}

// Seeding by model name returns false when no schema is found, but still creates the common
// registers. This differs from seedFromModelSchema(), which adds nothing when it fails.
void TestSimulatedMonitor::unknownModelGetsTheCommonRegistersOnly()
{
    SimulatedMonitor monitor;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no usable model schema for \"NO-SUCH-MODEL\""));
    QVERIFY(!monitor.seedForModel(QStringLiteral("NO-SUCH-MODEL")));
    QVERIFY(!monitor.hasRegister(0xDC));
    QCOMPARE(monitor.value(0x10), 50);
}

void TestSimulatedMonitor::osdTableSeeding_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<bool>("seeded");
    QTest::addColumn<QVariantMap>("registers"); // code -> current value; max 0xFF for each

    // Language has the entries 2 and 3 and starts at 2; the power LED has 0 and 1 and starts at 0.
    // The order in the table decides.
    QTest::newRow("choice and switch start at their first entry")
        << QByteArray("<OsdSetting><Function Name=\"Language\" Enabled=\"on\"><Entry Name=\"English\" Code=\"0x02\"/>"
                      "<Entry Name=\"French\" Code=\"0x03\"/></Function><Function Name=\"PowerLedIndicator\">"
                      "<Entry Name=\"Off\" Code=\"0\"/><Entry Name=\"On\" Code=\"1\"/></Function></OsdSetting>")
        << true << QVariantMap{{"0xCC", 2}, {"0x67", 0}};
    QTest::newRow("deep sleep takes the whole power-mode byte, off bit set")
        << QByteArray("<OsdSetting><Function Name=\"DeepSleep\"><Flag OnFlag=\"0x20\" OffFlag=\"0x10\"/></Function>"
                      "</OsdSetting>")
        << true << QVariantMap{{"0xD6", 0x10}};
    // The two functions own bits 0x02 and 0x04 of the same register 0x68, which starts with both
    // off.
    QTest::newRow("charging bits share one byte")
        << QByteArray("<OsdSetting><Function Name=\"PowerOnCharging\"><Flag OnFlag=\"0x02\"/></Function>"
                      "<Function Name=\"StandbyCharging\"><Flag OnFlag=\"0x04\"/></Function></OsdSetting>")
        << true << QVariantMap{{"0x68", 0}};
    QTest::newRow("unknown functions only")
        << QByteArray("<OsdSetting><Function Name=\"Volume\"/></OsdSetting>") << false << QVariantMap{};
    // Cut off in the middle of a tag, so the XML cannot be parsed.
    QTest::newRow("broken table") << QByteArray("<OsdSetting><Function Name=\"Language\"") << false << QVariantMap{};
}

void TestSimulatedMonitor::osdTableSeeding()
{
    QFETCH(QByteArray, table);
    QFETCH(bool, seeded);
    QFETCH(QVariantMap, registers);

    SimulatedMonitor monitor;
    // The common defaults come first, so that 0xD6 already exists with a maximum of 5. The table
    // then has to replace that register, not merely add a missing one.
    monitor.seedCommonDefaults();
    // Only the broken table is both unseeded and about "Language". The table with unknown
    // functions parses well and gives no warning, so none may be announced for it.
    if (!seeded && table.contains("Language"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("OSD table does not parse"));
    QCOMPARE(monitor.seedFromOsdTable(table), seeded);
    for (auto it = registers.cbegin(); it != registers.cend(); ++it) {
        // With base 16, toInt() accepts the "0x" prefix of the keys.
        const quint8 code = quint8(it.key().toInt(nullptr, 16));
        QCOMPARE(monitor.value(code), it.value().toInt());
        QCOMPARE(monitor.maximum(code), 0xFF);
    }
    if (!seeded)
        QCOMPARE(monitor.maximum(0xD6), 5); // the power mode stays as the common defaults have it
    // A whole byte of flags takes any write, as the deep-sleep switch needs.
    if (registers.contains("0xD6"))
        QVERIFY(monitor.setVCP(0xD6, 0x2E));
}

namespace {

// An extended schema with the given entries ("Category=Value").
QByteArray extendedSchema(const QStringList &entries)
{
    QByteArray xml = "<VCPTree><VCPList>";
    for (const QString &entry : entries) {
        const QString category = entry.section(QLatin1Char('='), 0, 0);
        // Takes everything after the first "=", so a value may contain another one. An entry
        // without "=" gives an empty value.
        const QString value = entry.section(QLatin1Char('='), 1);
        // Type, Name and Category get the same text. Both values are passed to one arg() call,
        // which fills the places in a single pass, so a "%" in the first value is not replaced by
        // the second.
        xml += QStringLiteral("<VCPcode Type=\"%1\" Name=\"%1\" Category=\"%1\" Value=\"%2\"/>")
                   .arg(category, value)
                   .toUtf8();
    }
    return xml + "</VCPList></VCPTree>";
}

} // namespace

void TestSimulatedMonitor::extendedSchemaSeedsItsFunctions_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<int>>("codes");   // registers created
    QTest::addColumn<int>("minSensitivity"); // lowest value 0xE5 takes (-1: no sensor)
    QTest::addColumn<int>("maxSensitivity");

    QTest::newRow("nothing switched on") << QStringList{"Brightness=on"} << QList<int>{} << -1 << -1;
    // The sensor needs two entries, the switch and a known type; the next row shows that the type
    // is compared with its letter case.
    QTest::newRow("sensor without a type stays off") << QStringList{"Lumetra Sensor=on"} << QList<int>{} << -1 << -1;
    QTest::newRow("sensor type in another letter case")
        << QStringList{"Lumetra Sensor=on", "Lumetra Type=dtl"} << QList<int>{} << -1 << -1;
    // Without entries for the range the sensitivity goes from 1 to 5.
    QTest::newRow("sensor, default range")
        << QStringList{"Lumetra Sensor=on", "Lumetra Type=Lumetra Plus"} << QList<int>{0x81, 0xE5} << 1 << 5;
    QTest::newRow("sensor with its range and light meter")
        << QStringList{"Lumetra Sensor=on", "Lumetra Type=DTL", "MinLumetraSensitivity=2", "MaxLumetraSensitivity=8",
                       "DTLLightMeter=on"}
        << QList<int>{0x81, 0xE5, 0xE3} << 2 << 8;
    QTest::newRow("sensor switched off") << QStringList{"Lumetra Sensor=off", "Lumetra Type=DTL"} << QList<int>{} << -1
                                         << -1;
    QTest::newRow("colour weakness") << QStringList{"ColorWeakness=on"} << QList<int>{0xFD} << -1 << -1;
    QTest::newRow("local contrast") << QStringList{"AiContrast=on", "AiContrast Type=LocalContrast"} << QList<int>{0xF3}
                                    << -1 << -1;
    QTest::newRow("local contrast switched off") << QStringList{"AiContrast=off"} << QList<int>{} << -1 << -1;
    QTest::newRow("scenario") << QStringList{"Scenario=on"} << QList<int>{0x61} << -1 << -1;
    QTest::newRow("scenario switched off") << QStringList{"Scenario=off"} << QList<int>{} << -1 << -1;
    // Twelve registers in two runs of six, 0x9B to 0xA0 and 0x59 to 0x5E. The test looks for the
    // first and last of each run, and the returned count covers those between.
    QTest::newRow("six axes: hue and saturation of each")
        << QStringList{"SixAxis=on"}
        << QList<int>{0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xA0, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E} << -1 << -1;
}

void TestSimulatedMonitor::extendedSchemaSeedsItsFunctions()
{
    QFETCH(QStringList, entries);
    QFETCH(QList<int>, codes);
    QFETCH(int, minSensitivity);
    QFETCH(int, maxSensitivity);
    SimulatedMonitor monitor;
    // The seeding returns the number of registers it created. That also catches an extra register
    // whose code is not in the loop below.
    QCOMPARE(monitor.seedFromExtendedSchema(extendedSchema(entries)), codes.size());
    for (int code : {0x81, 0xE5, 0xE3, 0xFD, 0xF3, 0x61, 0x9B, 0xA0, 0x59, 0x5E})
        QCOMPARE(monitor.hasRegister(quint8(code)), codes.contains(code));

    if (codes.contains(0x81)) {
        QCOMPARE(monitor.value(0x81), 0); // the sensor starts off
        QVERIFY(monitor.setVCP(0x81, 2));
        QVERIFY(!monitor.setVCP(0x81, 3));
        // Sensitivity starts at its lowest value and both limits are inclusive. For a range of 2
        // to 8 the register starts at 2, takes 8, and refuses 9 and 1.
        QCOMPARE(monitor.value(0xE5), minSensitivity);
        QVERIFY(monitor.setVCP(0xE5, maxSensitivity));
        QVERIFY(!monitor.setVCP(0xE5, maxSensitivity + 1));
        QVERIFY(!monitor.setVCP(0xE5, minSensitivity - 1));
    }
    if (codes.contains(0xFD)) {
        // Strength and filter in one word: green strength 10.
        QVERIFY(monitor.setVCP(0xFD, 0x0A04));
        QCOMPARE(monitor.value(0xFD), 0x0A04);
    }
    if (codes.contains(0xF3)) {
        QCOMPARE(monitor.value(0xF3), 0); // local contrast starts off
        QVERIFY(monitor.setVCP(0xF3, 1));
        QVERIFY(!monitor.setVCP(0xF3, 2));
    }
    if (codes.contains(0x61)) {
        QCOMPARE(monitor.value(0x61), 1); // work
        QVERIFY(monitor.setVCP(0x61, 3));
        QVERIFY(!monitor.setVCP(0x61, 4));
        QVERIFY(!monitor.setVCP(0x61, 0));
    }
}

void TestSimulatedMonitor::schemaModesSeedTheirPictureControls_data()
{
    QTest::addColumn<QString>("attribute"); // switched on in one mode of the schema
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("seeded");
    QTest::addColumn<int>("accepted");
    QTest::addColumn<int>("refused");

    // 130 lies between 120 and 140, both of which the register takes. Gamma therefore accepts a
    // list of values, and a plain range check would not pass.
    QTest::newRow("gamma: 2.2, takes 2.4, not 2.3") << "GammaEnable" << 0x72 << 120 << 140 << 130;
    QTest::newRow("gamut: native, takes DCI-P3, not 6") << "GamutEnable" << 0x5F << 2 << 3 << 6;
    QTest::newRow("uniformity: off, takes on, not 2") << "UniformityEnable" << 0xFA << 0 << 1 << 2;
    QTest::newRow("hue: 50, takes 0, not 101") << "HueEnable" << 0x90 << 50 << 0 << 101;
    QTest::newRow("saturation: 50, takes 100, not 101") << "SaturationEnable" << 0x8A << 50 << 100 << 101;
}

void TestSimulatedMonitor::schemaModesSeedTheirPictureControls()
{
    QFETCH(QString, attribute);
    QFETCH(int, code);
    QFETCH(int, seeded);
    QFETCH(int, accepted);
    QFETCH(int, refused);
    // The attribute is on in the second mode only: one mode that has the control is enough to
    // create its register.
    const QByteArray schema = QStringLiteral(R"(<VCPTree><VCPList>
        <VCPcode Name="Standard" Category="Picture Mode" Code="0x0F" SHCode="0x00"/>
        <VCPcode Name="User" Category="Picture Mode" Code="0x12" SHCode="0x00" %1="on"/>
        </VCPList></VCPTree>)")
                                  .arg(attribute)
                                  .toUtf8();
    // The counter-check: a schema whose modes lack the attribute must not create the register.
    // Otherwise it might come from the common set, and the checks below would prove nothing about
    // the attribute.
    SimulatedMonitor without;
    QVERIFY(without.seedFromModelSchema(TestSchema));
    QVERIFY(!without.hasRegister(quint8(code)));

    SimulatedMonitor monitor;
    QVERIFY(monitor.seedFromModelSchema(schema));
    QCOMPARE(monitor.value(quint8(code)), seeded);
    QVERIFY(monitor.setVCP(quint8(code), accepted));
    QVERIFY(!monitor.setVCP(quint8(code), refused));
    // The refused write came after the accepted one and must not have changed it.
    QCOMPARE(monitor.value(quint8(code)), accepted);
}

void TestSimulatedMonitor::restoringColourDefaultsPutsTheColoursBack()
{
    const QByteArray schema = R"(<VCPTree><VCPList>
        <VCPcode Name="User" Category="Picture Mode" Code="0x12" SHCode="0x00" GammaEnable="on" HueEnable="on"/>
        </VCPList></VCPTree>)";
    SimulatedMonitor monitor;
    QVERIFY(monitor.seedFromModelSchema(schema));
    QVERIFY(monitor.seedFromExtendedSchema(extendedSchema({QStringLiteral("SixAxis=on")})) > 0);
    // The user's colours: a preset, a gain, gamma 2.6, hue 10, the red axis' saturation 90; and
    // brightness 20, which is no colour.
    const QList<std::pair<int, int>> changes{{0x14, 0x08}, {0x16, 70}, {0x72, 160}, {0x90, 10}, {0x59, 90}, {0x10, 20}};
    for (const auto &[code, value] : changes)
        QVERIFY(monitor.setVCP(quint8(code), value));
    // Attached after the user's changes, so that it counts only what the reset below changes.
    QSignalSpy changed(&monitor, &SimulatedMonitor::valueChanged);

    QVERIFY(!monitor.setVCP(0x08, 2)); // one value only
    QVERIFY(monitor.setVCP(0x08, 1));

    QCOMPARE(monitor.value(0x14), 0x05);
    QCOMPARE(monitor.value(0x16), 50);
    QCOMPARE(monitor.value(0x72), 120);
    QCOMPARE(monitor.value(0x90), 50);
    QCOMPARE(monitor.value(0x59), 50);
    QCOMPARE(monitor.value(0x10), 20);
    QCOMPARE(monitor.value(0x08), 0); // an action: nothing to read back
    // One signal for each colour register put back: 0x14, 0x16, 0x72, 0x90 and 0x59. Brightness
    // did not change, and the write to 0x08 itself gives no signal, as it stores nothing.
    QCOMPARE(changed.size(), 5);

    // Failing like any other code.
    monitor.setFailing(0x08, true);
    QVERIFY(!monitor.setVCP(0x08, 1));
}

void TestSimulatedMonitor::extendedSchemaSeedsInputsAndPorts_data()
{
    QTest::addColumn<QStringList>("entries"); // "Category:Type=Value"
    QTest::addColumn<int>("input");           // 0x60 at first; -1: the common default stays
    QTest::addColumn<QList<int>>("taken");    // 0x60 writes the monitor takes
    QTest::addColumn<QList<int>>("ports");    // 0xE4 writes the monitor takes; empty: no register

    // DVI is off and is passed over, so USB-C with 0x13 becomes the current input. HDMI2, 0x12, is
    // accepted as well but comes later in the list.
    QTest::newRow("first input switched on")
        << QStringList{"Input Source:DVI=off", "Input Source:USB-C=on", "Input Source:HDMI2=on"} << 0x13
        << QList<int>{0x13, 0x12} << QList<int>{};
    QTest::newRow("unknown input types ignored") << QStringList{"Input Source:Composite=on", "Input Source:HDMI1=on"}
                                                 << 0x11 << QList<int>{0x11} << QList<int>{};
    QTest::newRow("no inputs keep the default")
        << QStringList{"Brightness:Brightness=on"} << -1 << QList<int>{} << QList<int>{};
    // The port register starts at 4, for "Auto", even though the schema names TypeC as the default
    // port. TBT is 1; the port that is switched off is refused.
    QTest::newRow("ports start automatic") << QStringList{"Input Source:HDMI1=on", "Kvm:Auto=on", "Kvm:TBT=on",
                                                          "Kvm:TypeB=off", "Kvm:DefaultKvmPort=TypeC"}
                                           << 0x11 << QList<int>{0x11} << QList<int>{4, 1};
}

void TestSimulatedMonitor::extendedSchemaSeedsInputsAndPorts()
{
    QFETCH(QStringList, entries);
    QFETCH(int, input);
    QFETCH(QList<int>, taken);
    QFETCH(QList<int>, ports);
    // Built here and not with extendedSchema(), because the category and the type differ in these
    // entries. "Kvm:TBT=on" becomes category "Kvm", type "TBT" and value "on".
    QByteArray xml = "<VCPTree><VCPList>";
    for (const QString &entry : entries) {
        const QString category = entry.section(QLatin1Char(':'), 0, 0);
        const QString type = entry.section(QLatin1Char(':'), 1).section(QLatin1Char('='), 0, 0);
        const QString value = entry.section(QLatin1Char('='), 1);
        xml += QStringLiteral("<VCPcode Type=\"%1\" Name=\"%1\" Category=\"%2\" Value=\"%3\"/>")
                   .arg(type, category, value)
                   .toUtf8();
    }
    xml += "</VCPList></VCPTree>";
    SimulatedMonitor monitor;
    monitor.seedCommonDefaults();
    // Read before the inputs are seeded, so the row without inputs can check that the common value
    // is still there, without naming it here.
    const int commonInput = monitor.value(0x60);

    monitor.seedInputsFromExtendedSchema(xml);

    QCOMPARE(monitor.value(0x60), input < 0 ? commonInput : input);
    for (int code : taken)
        QVERIFY2(monitor.setVCP(0x60, code), qPrintable(QString::number(code, 16)));
    // Skipped when the row lists no inputs, as 0x60 then keeps the rules of the common defaults.
    if (!taken.isEmpty()) {
        QVERIFY(!monitor.setVCP(0x60, 0));
        QVERIFY(!monitor.setVCP(0x60, 0x0F)); // DisplayPort is listed by none of these
    }
    QCOMPARE(monitor.hasRegister(0xE4), !ports.isEmpty());
    if (!ports.isEmpty()) {
        QCOMPARE(monitor.value(0xE4), 4);
        for (int port : ports)
            QVERIFY(monitor.setVCP(0xE4, port));
        QVERIFY(!monitor.setVCP(0xE4, 2)); // TypeB is off
        QVERIFY(!monitor.setVCP(0xE4, 5));
    }
}

namespace {

QByteArray controllerSchema(const QStringList &keys)
{
    // The controller entry is there whatever keys are given. The tests with no key switched on
    // therefore show that the controller alone creates no registers.
    QByteArray xml =
        "<VCPTree><VCPList><VCPcode Type=\"Tolvane\" Name=\"Tolvane\" Category=\"Tolvane\" Value=\"Gen3_Fenwel\"/>";
    for (const QString &key : keys) {
        const QString name = key.section(QLatin1Char('='), 0, 0);
        const QString value = key.section(QLatin1Char('='), 1);
        xml += QStringLiteral("<VCPcode Type=\"%1\" Name=\"%1\" Category=\"Tolvane Keys\" Value=\"%2\"/>")
                   .arg(name, value)
                   .toUtf8();
    }
    return xml + "</VCPList></VCPTree>";
}

} // namespace

void TestSimulatedMonitor::controllerKeysSeedTheirRegisters_data()
{
    QTest::addColumn<QStringList>("keys");
    // Number of registers created: all seven as soon as a key is switched on, whichever it is, and
    // otherwise none.
    QTest::addColumn<int>("created");
    QTest::addColumn<bool>("twoPages");

    QTest::newRow("keys switched on") << QStringList{"Dial=on", "Looping=on", "Channel=on"} << 7 << false;
    // Counts as a looping key of its own: no "Looping=on" is needed, and it alone turns on
    // two-page looping.
    QTest::newRow("two-page looping key") << QStringList{"Dial=on", "LoopingTwoPages=on"} << 7 << true;
    QTest::newRow("keys switched off") << QStringList{"Dial=off", "LoopingTwoPages=off"} << 0 << false;
    QTest::newRow("no keys") << QStringList{} << 0 << false;
}

void TestSimulatedMonitor::controllerKeysSeedTheirRegisters()
{
    QFETCH(QStringList, keys);
    QFETCH(int, created);
    QFETCH(bool, twoPages);
    SimulatedMonitor monitor;

    QCOMPARE(monitor.seedTolvaneFromExtendedSchema(controllerSchema(keys)), created);

    QCOMPARE(monitor.isTwoPageLooping(), twoPages);
    // The seven registers come together or not at all; the common ones are not among them, as
    // nothing else has been seeded.
    for (int code : {0x51, 0x53, 0x65, 0x4E, 0x4F, 0x50, 0xED})
        QCOMPARE(monitor.hasRegister(quint8(code)), created > 0);
    if (created) {
        for (int code : {0x4E, 0x4F, 0x50})
            QCOMPARE(monitor.value(quint8(code)), 0x1000); // keys 1 to 3 switch the KVM
        QCOMPARE(monitor.value(0xED), 0);                  // no application key pressed
        QCOMPARE(monitor.value(0x51), 0);
        QCOMPARE(monitor.value(0x53), 0x0004); // the dial adjusts brightness
        QCOMPARE(monitor.value(0x65), 0x01);   // channel 1
        QVERIFY(monitor.setVCP(0x53, 0x0002));
    }
}

void TestSimulatedMonitor::applicationKeyPressIsReadOnce_data()
{
    QTest::addColumn<bool>("failing");
    // A failed read is noted as -1, to tell it from a successful read that answers 0.
    QTest::addColumn<QList<int>>("reads"); // values of three reads; -1 for a failed read

    QTest::newRow("a press, then none") << false << QList<int>{2, 0, 0};
    QTest::newRow("a failed read keeps the press") << true << QList<int>{-1, -1, -1};
}

void TestSimulatedMonitor::applicationKeyPressIsReadOnce()
{
    QFETCH(bool, failing);
    QFETCH(QList<int>, reads);
    SimulatedMonitor monitor;
    monitor.seedTolvaneFromExtendedSchema(controllerSchema({"Shortcut123=on"}));
    // setValue() plays the part of the user pressing a key on the monitor; the host's side only
    // reads this register.
    monitor.setValue(0xED, 2);
    monitor.setFailing(0xED, failing);

    QList<int> seen;
    // The first good read answers 2 and clears the register, so the next two succeed with 0. When
    // the reads fail, nothing is cleared and the press is still there at the end.
    for (int read = 0; read < 3; ++read) {
        int current = 0;
        int maximum = 0;
        seen.append(monitor.getVCP(0xED, current, maximum) ? current : -1);
    }

    QCOMPARE(seen, reads);
    QCOMPARE(monitor.value(0xED), failing ? 2 : 0);
}

void TestSimulatedMonitor::twoPageLoopingKeepsBothPages_data()
{
    // Register 0x51 keeps two pages and one read returns both: page 1 as the current value, page 2
    // in place of the maximum. A write replaces one page and leaves the other.
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("maximum");

    QTest::newRow("page 1, then page 2") << QList<int>{0x4800, 0x6008} << 0x4800 << 0x6008;
    QTest::newRow("page 2 alone") << QList<int>{0x6001} << 0 << 0x6001;
    QTest::newRow("a one-page value replaces page 1 only") << QList<int>{0x4800, 0x6008, 0x0800} << 0x0800 << 0x6008;
    // The values that go to page 2, 0x6008 and 0x6001, have their highest set bit and the bit
    // right below it both set; 0x4800 and 0x0800 do not. In 0x0001 the highest set bit is bit 0,
    // with nothing below it, and the value goes to page 1.
    QTest::newRow("the lowest bit has no bit below") << QList<int>{0x0001} << 0x0001 << 0;
}

void TestSimulatedMonitor::twoPageLoopingKeepsBothPages()
{
    QFETCH(QList<int>, writes);
    QFETCH(int, current);
    QFETCH(int, maximum);
    SimulatedMonitor monitor;
    monitor.seedTolvaneFromExtendedSchema(controllerSchema({"LoopingTwoPages=on"}));

    for (int value : writes)
        QVERIFY(monitor.setVCP(0x51, value));

    int readCurrent = -1;
    int readMaximum = -1;
    QVERIFY(monitor.getVCP(0x51, readCurrent, readMaximum));
    QCOMPARE(readCurrent, current);
    QCOMPARE(readMaximum, maximum);
    // 0x10000 needs a seventeenth bit and must be refused, not cut down to 0.
    QVERIFY(!monitor.setVCP(0x51, 0x10000));
}

void TestSimulatedMonitor::concurrentCallsAreCountedOnce()
{
    XClock::setInstance(nullptr); // real clock, no latency: only the locking is under test
    // The maximum of 100 fits the "% 101" below, which gives 0 to 100, so the writes stay within
    // the range.
    m_monitor->setRegister(0x12, 0, 100);
    constexpr int Threads = 4;
    constexpr int Calls = 500;
    // std::thread rather than QThread: its join is visible to ThreadSanitizer.
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        // "t" is captured by value, as the loop goes on changing it while the thread runs. It
        // shifts the written values, so the threads do not write the same sequence.
        threads.emplace_back([this, t] {
            for (int i = 0; i < Calls; ++i) {
                int current = 0;
                int maximum = 0;
                m_monitor->setVCP(0x12, (t * Calls + i) % 101);
                m_monitor->getVCP(0x10, current, maximum);
            }
        });
    }
    // The counts are complete only when all threads have finished, so the joins come before the
    // checks.
    for (std::thread &thread : threads)
        thread.join();
    // 4 threads with 500 rounds give 2000 writes, 2000 reads and 4000 transcript entries. A lost
    // or doubled entry would show in these exact numbers.
    QCOMPARE(m_monitor->writeCount(0x12), Threads * Calls);
    QCOMPARE(m_monitor->readCount(0x10), Threads * Calls);
    QCOMPARE(m_monitor->transcript().size(), 2 * Threads * Calls);
}

// The moc file is included at the end because the Q_OBJECT class is declared in this .cpp; its
// generated code needs the full class definition above it.
VISTREL_TEST_GUILESS_MAIN(TestSimulatedMonitor)
#include "tst_simulatedmonitor.moc"
