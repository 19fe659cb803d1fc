/*
 * Drives the functions of a VxOsdSetting module against a simulated monitor and checks the
 * register writes, the value QML sees and the value remembered. A test begins with start(), which
 * builds a fixture, seeds registers and stored settings, and returns the module with an empty
 * transcript. Values then travel one of three ways: a property write goes out to the monitor, a
 * forced sync reads registers back, or startup writes stored values to the monitor. Requests are
 * queued, so they take effect only once releaseQueue() or settle() has run. Apart from
 * failedReadsChangeNothing(), each test takes its cases from the rows of its _data function.
 */
#include "VxOsdChoiceFunction.h"
#include "VxOsdFlagOnOffFunction.h"
#include "VxOsdOnOffFunction.h"
#include "VxOsdSetting.h"

#include <ModuleTestFixture.h>
#include <VxDataCollection.h>
#include <VxUtils.h>

#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

// The test program plays the first package.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

// A table with every kind: language (choice), display mode (choice, disabled), power LED, input
// auto switch, scan interval, USB-C awake, the three charging bits of 0x68, two-bit deep sleep.
const QString FunctionsModel = QStringLiteral("VXOSDFUN");
// USB-C awake, always-on charging, and a charging flag without a bit of its own.
const QString AlwaysOnModel = QStringLiteral("VXOSDAON");

// "0xcc := 3": a bus write as a failure message shows it.
QStringList writesOf(const QList<SimulatedMonitor::Transaction> &transactions)
{
    // Only writes are kept, so the read a flag does before its write does not show up here. The
    // code is lower-case hex and the value decimal: 0x68 with value 0x0E gives "0x68 := 14".
    QStringList writes;
    for (const SimulatedMonitor::Transaction &t : ModuleTestFixture::writesIn(transactions))
        writes.append(QStringLiteral("0x%1 := %2").arg(t.code, 2, 16, QLatin1Char('0')).arg(t.value));
    return writes;
}

VxOsdFunction *functionOf(VxOsdSetting *module, const char *property)
{
    // An unknown property name yields an invalid variant, which both casts turn into nullptr. A
    // disabled function still comes back as an object, which the displayMode rows rely on.
    return qobject_cast<VxOsdFunction *>(qvariant_cast<QObject *>(module->property(property)));
}

// The value QML sees: `state` of a switch, `currentValue` of a choice.
QVariant valueOf(VxOsdFunction *function)
{
    // A missing property gives an invalid variant, while a switch that is off gives a valid one
    // holding false. Testing the value instead of isValid() would take an off switch for a choice.
    const QVariant state = function->property("state");
    return state.isValid() ? state : function->property("currentValue");
}

// Picks the property by the same test as valueOf(), so a request and its check address the same
// one. Both names are literals, so the pointer stays valid after the return.
const char *valueProperty(VxOsdFunction *function)
{
    return function->property("state").isValid() ? "state" : "currentValue";
}

} // namespace

// Qt Test runs the slots in the order declared, and a test once for each row of the _data slot
// named after it. Rows do not lean on each other, because init() empties the shared event record
// and start() replaces the fixture.
class TestOsdFunctions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void setPath_data();
    void setPath();
    void burstsEndAtTheLastRequest_data();
    void burstsEndAtTheLastRequest();
    void flagBits_data();
    void flagBits();
    void syncTakesChanges_data();
    void syncTakesChanges();
    void refusedWritesChangeNothing_data();
    void refusedWritesChangeNothing();
    void failedReadsChangeNothing();
    void readingsWithoutEntryKeepTheValue_data();
    void readingsWithoutEntryKeepTheValue();
    void settersRefuse_data();
    void settersRefuse();
    void startupWritesBackOnlyValidStoredValues_data();
    void startupWritesBackOnlyValidStoredValues();

private:
    /** What is remembered for `function` ("" when nothing). The start-up sync remembers what it read. */
    QString storedValue(VxOsdFunction *function) const
    {
        // The key is the function's name(), which can differ from the QML property name. A stored
        // bool comes back as "true" or "false", which is why callers compare with
        // value.toString().
        return m_fixture->storedModuleSetting(QStringLiteral("VxOsdSetting"), function->name()).toString();
    }
    // A monitor seen before with this version, its registers as given, started and settled.
    VxOsdSetting *start(const QString &model, const QVariantMap &registers = {}, const QVariantMap &stored = {});

    // Outlives the test body and stays until the next start() replaces it, so pointers taken from
    // it must not be kept across calls of start().
    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestOsdFunctions::init()
{
    // The record is static and outlives a fixture, so events of an earlier row would otherwise
    // still be there when the next one begins.
    VxDataCollection::clearRecordedEvents();
}

VxOsdSetting *TestOsdFunctions::start(const QString &model, const QVariantMap &registers, const QVariantMap &stored)
{
    // The new fixture is built before the assignment destroys the old one, so for a moment both
    // exist.
    m_fixture = std::make_unique<ModuleTestFixture>();
    m_fixture->setMonitor(model, QStringLiteral("OSD0002"));
    // Seeded before start() so that the startup sync already reads these values. Base 0 makes
    // toInt() follow the prefix, so "0xD6" becomes 214. A key that is not a number becomes 0 and
    // would seed register 0 without an error.
    for (auto it = registers.cbegin(); it != registers.cend(); ++it)
        m_fixture->simulator()->setValue(quint8(it.key().toInt(nullptr, 0)), it.value().toInt());
    m_fixture->addModule<VxOsdSetting>();
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    // Stored values must be in place before start(), because that is when they are written back to
    // the monitor.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        m_fixture->storeModuleSetting<VxOsdSetting>(it.key(), it.value());
    m_fixture->start();
    // Drops the startup traffic so that a test sees only what it causes itself. What startup wrote
    // can still be read through startupTranscript().
    m_fixture->clearTranscript();
    VxDataCollection::clearRecordedEvents();
    return m_fixture->module<VxOsdSetting>();
}

void TestOsdFunctions::setPath_data()
{
    QTest::addColumn<QVariantMap>("registers");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("writes");

    QTest::newRow("choice writes the entry's value")
        << QVariantMap{} << QByteArray("language") << QVariant(QStringLiteral("French"))
        << QStringList{QStringLiteral("0xcc := 3")};
    QTest::newRow("switch writes the on code") << QVariantMap{} << QByteArray("powerLedIndicator") << QVariant(true)
                                               << QStringList{QStringLiteral("0x67 := 1")};
    // The register is seeded with 1 so that switching off is a real change.
    QTest::newRow("switch writes the off code") << QVariantMap{{"0x6A", 1}} << QByteArray("usbcAwake")
                                                << QVariant(false) << QStringList{QStringLiteral("0x6a := 0")};
    // 0x0C holds the bits 0x08 and 0x04. Switching powerOnCharging on adds 0x02, which gives 0x0E,
    // or 14.
    QTest::newRow("one bit on keeps the other bits") << QVariantMap{{"0x68", 0x0C}} << QByteArray("powerOnCharging")
                                                     << QVariant(true) << QStringList{QStringLiteral("0x68 := 14")};
    // 0x0E without the 0x04 of standbyCharging leaves 0x0A, or 10.
    QTest::newRow("one bit off keeps the other bits") << QVariantMap{{"0x68", 0x0E}} << QByteArray("standbyCharging")
                                                      << QVariant(false) << QStringList{QStringLiteral("0x68 := 10")};
    // deepSleep has one bit for on, 0x20, and one for off, 0x10. Switching on sets the first and
    // clears the second while the low 0x0E stays, so the write is 0x2E, or 46.
    QTest::newRow("two bits on: 0x1E becomes 0x2E") << QVariantMap{{"0xD6", 0x1E}} << QByteArray("deepSleep")
                                                    << QVariant(true) << QStringList{QStringLiteral("0xd6 := 46")};
    QTest::newRow("two bits off: 0x2E becomes 0x1E") << QVariantMap{{"0xD6", 0x2E}} << QByteArray("deepSleep")
                                                     << QVariant(false) << QStringList{QStringLiteral("0xd6 := 30")};
}

void TestOsdFunctions::setPath()
{
    QFETCH(QVariantMap, registers);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QStringList, writes);

    VxOsdSetting *module = start(FunctionsModel, registers);
    VxOsdFunction *function = functionOf(module, property.constData());
    QVERIFY(function);
    QSignalSpy changed(function, &VxOsdFunction::changedBy);
    // QML and the module's handlers read the value on the GUI thread: it changes there.
    QThread *changedOn = nullptr;
    // A direct connection runs the lambda on the thread that emits. The default connection type
    // would deliver it on the thread of the function object and hide an emit from a worker thread.
    connect(
        function, &VxOsdFunction::changedBy, function, [&changedOn] { changedOn = QThread::currentThread(); },
        Qt::DirectConnection);

    const QVariant before = valueOf(function);
    // Holding the queue keeps the request pending, so the comparison after it sees the time before
    // the monitor has answered.
    m_fixture->holdQueue();
    QVERIFY(function->setProperty(valueProperty(function), value));
    QCOMPARE(valueOf(function), before); // unchanged until the monitor took it ...
    m_fixture->releaseQueue();

    QCOMPARE(writesOf(m_fixture->transcript()), writes);
    QCOMPARE(valueOf(function), value); // ... then changed, remembered and signalled once by the user
    QCOMPARE(storedValue(function), value.toString());
    QCOMPARE(changed.size(), 1);
    // The source is the first argument of the signal. syncTakesChanges() expects SOURCE_SYNC in
    // the same place.
    QCOMPARE(changed.first().first().toInt(), int(VxDataCollection::SOURCE_USER));
    QCOMPARE(changedOn, QThread::currentThread());
}

void TestOsdFunctions::burstsEndAtTheLastRequest_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariantList>("requests");
    QTest::addColumn<QStringList>("writes");

    QTest::newRow("three choices in a row write the last")
        << QByteArray("language") << QVariantList{"French", "German", "Italian"}
        << QStringList{QStringLiteral("0xcc := 5")};
    // The value shown is still English when English is requested again, yet French is pending by
    // then. The last request must replace it, so 2 is written rather than nothing.
    QTest::newRow("a choice and back ends at the first")
        << QByteArray("language") << QVariantList{"French", "English"} << QStringList{QStringLiteral("0xcc := 2")};
    // The same for a switch: its state is still false when false is requested, but the pending
    // true has to give way.
    QTest::newRow("on then off ends off")
        << QByteArray("powerLedIndicator") << QVariantList{true, false} << QStringList{QStringLiteral("0x67 := 0")};
    QTest::newRow("on, off, on ends on") << QByteArray("powerLedIndicator") << QVariantList{true, false, true}
                                         << QStringList{QStringLiteral("0x67 := 1")};
    QTest::newRow("a repeated request is dropped")
        << QByteArray("inputAutoSwitch") << QVariantList{true, true} << QStringList{QStringLiteral("0xf6 := 1")};
}

void TestOsdFunctions::burstsEndAtTheLastRequest()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariantList, requests);
    QFETCH(QStringList, writes);

    VxOsdSetting *module = start(FunctionsModel);
    VxOsdFunction *function = functionOf(module, property.constData());
    // The requests pile up while the queue is held, so the transcript shows what became of the
    // whole burst and not of each request in turn.
    m_fixture->holdQueue();
    for (const QVariant &request : requests)
        function->setProperty(valueProperty(function), request);
    m_fixture->releaseQueue();

    QCOMPARE(writesOf(m_fixture->transcript()), writes);
    QCOMPARE(valueOf(function).toString(), requests.last().toString());
}

void TestOsdFunctions::flagBits_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("state");
    // These two columns are the whole register values that switched() makes out of value, other
    // bits included.
    QTest::addColumn<int>("switchedOn");
    QTest::addColumn<int>("switchedOff");

    // 0x0E already has the bit 0x02, so switching on returns it unchanged and switching off gives
    // 0x0C.
    QTest::newRow("one bit set") << QByteArray("powerOnCharging") << 0x0E << true << 0x0E << 0x0C;
    QTest::newRow("one bit clear") << QByteArray("powerOnCharging") << 0x0D << false << 0x0F << 0x0D;
    QTest::newRow("two bits: on") << QByteArray("deepSleep") << 0x2E << true << 0x2E << 0x1E;
    QTest::newRow("two bits: off") << QByteArray("deepSleep") << 0x1E << false << 0x2E << 0x1E;
    // Only 0x20 set with 0x10 clear counts as on. From 0x30, where both are set, either request
    // leaves exactly one of them: 0x20 for on, 0x10 for off.
    QTest::newRow("two bits: both set reads off") << QByteArray("deepSleep") << 0x30 << false << 0x20 << 0x10;
    QTest::newRow("two bits: neither set reads off") << QByteArray("deepSleep") << 0x01 << false << 0x21 << 0x11;
}

void TestOsdFunctions::flagBits()
{
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(bool, state);
    QFETCH(int, switchedOn);
    QFETCH(int, switchedOff);

    VxOsdSetting *module = start(FunctionsModel);
    auto *flag = qobject_cast<VxOsdFlagOnOffFunction *>(functionOf(module, property.constData()));
    QVERIFY(flag);
    QCOMPARE(flag->switched(value, true), switchedOn);
    QCOMPARE(flag->switched(value, false), switchedOff);

    // The same bits as the sync reads them from the monitor.
    m_fixture->simulator()->setValue(quint8(flag->vcpCode()), value);
    // The register was changed without a request from the module, so the state can only follow
    // through this sync.
    m_fixture->model()->forceSyncModule(module);
    m_fixture->settle();
    QCOMPARE(flag->state(), state);
}

void TestOsdFunctions::syncTakesChanges_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("reading");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("changed");

    QTest::newRow("another language") << QByteArray("language") << 0xCC << 0x04 << QVariant("German") << true;
    // The module starts at 0x02, English, so reading it again must not signal a change.
    QTest::newRow("the same language") << QByteArray("language") << 0xCC << 0x02 << QVariant("English") << false;
    QTest::newRow("power LED on") << QByteArray("powerLedIndicator") << 0x67 << 1 << QVariant(true) << true;
    QTest::newRow("power LED still off") << QByteArray("powerLedIndicator") << 0x67 << 0 << QVariant(false) << false;
    // Three functions share 0x68, and powerOffCharging is the bit 0x08. In the next row 0x04
    // changes the register but not this function, so no signal may come.
    QTest::newRow("a charging bit set") << QByteArray("powerOffCharging") << 0x68 << 0x08 << QVariant(true) << true;
    QTest::newRow("another bit set") << QByteArray("powerOffCharging") << 0x68 << 0x04 << QVariant(false) << false;
    QTest::newRow("disabled function is not read")
        << QByteArray("displayMode") << 0x86 << 0x05 << QVariant("") << false;
}

void TestOsdFunctions::syncTakesChanges()
{
    QFETCH(QByteArray, property);
    QFETCH(int, code);
    QFETCH(int, reading);
    QFETCH(QVariant, value);
    QFETCH(bool, changed);

    VxOsdSetting *module = start(FunctionsModel);
    VxOsdFunction *function = functionOf(module, property.constData());
    QSignalSpy spy(function, &VxOsdFunction::changedBy);
    m_fixture->simulator()->setValue(quint8(code), reading);

    m_fixture->model()->forceSyncModule(module);
    m_fixture->settle();

    QCOMPARE(valueOf(function).toString(), value.toString());
    QCOMPARE(spy.size(), changed ? 1 : 0);
    if (changed) {
        QCOMPARE(spy.first().first().toInt(), int(VxDataCollection::SOURCE_SYNC));
        QCOMPARE(storedValue(function), value.toString());
    }
    // Ties the outcome to the read itself: an enabled function must have had its register read and
    // a disabled one must not. In the displayMode row the value stays because nothing was read,
    // not because a reading was turned down.
    QCOMPARE(m_fixture->codesRead().contains(code), function->enabled());
}

void TestOsdFunctions::refusedWritesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("code");

    QTest::newRow("choice") << QByteArray("language") << QVariant("French") << 0xCC;
    QTest::newRow("switch") << QByteArray("usbcAwake") << QVariant(true) << 0x6A;
    // A flag has to read its register to keep the other bits, and setFailing() blocks that read
    // too. The request therefore ends before there is a value to write.
    QTest::newRow("flag, its read refused too") << QByteArray("deepSleep") << QVariant(true) << 0xD6;
}

void TestOsdFunctions::refusedWritesChangeNothing()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(int, code);

    VxOsdSetting *module = start(FunctionsModel);
    VxOsdFunction *function = functionOf(module, property.constData());
    const QVariant before = valueOf(function);
    QSignalSpy changed(function, &VxOsdFunction::changedBy);
    QSignalSpy refused(function, &VxOsdFunction::writeRefused);
    const QString storedBefore = storedValue(function);
    m_fixture->simulator()->setFailing(quint8(code), true);

    // Has to come before the request. Qt Test fails the row if the message does not appear, so
    // this also checks that the refusal is logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("the monitor refused")));
    function->setProperty(valueProperty(function), value);
    m_fixture->settle();

    QCOMPARE(valueOf(function), before);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(storedValue(function), storedBefore);
    QCOMPARE(VxDataCollection::recordedEvents().size(), 0);

    // The same request once the monitor answers again goes through.
    m_fixture->simulator()->setFailing(quint8(code), false);
    function->setProperty(valueProperty(function), value);
    m_fixture->settle();
    QCOMPARE(valueOf(function), value);
}

void TestOsdFunctions::failedReadsChangeNothing()
{
    VxOsdSetting *module = start(FunctionsModel);
    QSignalSpy changed(module->language(), &VxOsdFunction::changedBy);
    // Puts German in the register, so a reading taken despite the failure would show as a change
    // from English.
    m_fixture->simulator()->setValue(0xCC, 0x04);
    m_fixture->simulator()->setFailing(0xCC, true);

    m_fixture->model()->forceSyncModule(module);
    m_fixture->settle();

    QCOMPARE(module->language()->currentValue(), QStringLiteral("English"));
    QCOMPARE(changed.size(), 0);
}

void TestOsdFunctions::readingsWithoutEntryKeepTheValue_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("reading");
    QTest::addColumn<QVariant>("value");

    // The expected values are the ones read at startup. An unknown reading must not blank the
    // choice, and 7 must not count as on merely because it is not 0.
    QTest::newRow("choice value no entry has") << QByteArray("language") << 0xCC << 0x77 << QVariant("English");
    QTest::newRow("switch value neither on nor off") << QByteArray("inputAutoSwitch") << 0xF6 << 7 << QVariant(false);
}

void TestOsdFunctions::readingsWithoutEntryKeepTheValue()
{
    QFETCH(QByteArray, property);
    QFETCH(int, code);
    QFETCH(int, reading);
    QFETCH(QVariant, value);

    VxOsdSetting *module = start(FunctionsModel);
    VxOsdFunction *function = functionOf(module, property.constData());
    QSignalSpy changed(function, &VxOsdFunction::changedBy);
    const QString storedBefore = storedValue(function);
    m_fixture->simulator()->setValue(quint8(code), reading);

    // arg() prints the reading in decimal, so 0x77 is expected as "reads 119 from the monitor".
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("reads %1 from the monitor").arg(reading)));
    m_fixture->model()->forceSyncModule(module);
    m_fixture->settle();

    QCOMPARE(valueOf(function), value);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(storedValue(function), storedBefore);
}

void TestOsdFunctions::settersRefuse_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    // Each row expects its own warning text, so a request turned down for another reason fails the
    // row.
    QTest::addColumn<QString>("warning");

    QTest::newRow("a name no entry has") << FunctionsModel << QByteArray("language") << QVariant("Klingon")
                                         << QStringLiteral("has no value named");
    QTest::newRow("a disabled function") << FunctionsModel << QByteArray("displayMode") << QVariant("Aspect")
                                         << QStringLiteral("is switched off for this model");
    // Needs the second model, because in FunctionsModel standbyCharging has the bit 0x04.
    QTest::newRow("a flag without a bit of its own")
        << AlwaysOnModel << QByteArray("standbyCharging") << QVariant(true) << QStringLiteral("has no flag bit");
}

void TestOsdFunctions::settersRefuse()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QString, warning);

    VxOsdSetting *module = start(model);
    VxOsdFunction *function = functionOf(module, property.constData());
    const QVariant before = valueOf(function);
    QSignalSpy changed(function, &VxOsdFunction::changedBy);
    const QString storedBefore = storedValue(function);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    function->setProperty(valueProperty(function), value);
    m_fixture->settle();

    // These requests are turned down before anything goes out to the bus, unlike those in
    // refusedWritesChangeNothing(), where the monitor itself refuses.
    QCOMPARE(writesOf(m_fixture->transcript()), QStringList{});
    QCOMPARE(valueOf(function), before);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(storedValue(function), storedBefore);
}

void TestOsdFunctions::startupWritesBackOnlyValidStoredValues_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QStringList>("writes");

    QTest::newRow("a stored choice") << QVariantMap{{"language", "French"}} << QStringList{QStringLiteral("0xcc := 3")};
    // One bad entry must not stop the rest: the language is left alone and the power LED is still
    // written.
    QTest::newRow("a choice no entry has is not written, the switch beside it is")
        << QVariantMap{{"language", "Klingon"}, {"powerLedIndicator", true}}
        << QStringList{QStringLiteral("0x67 := 1")};
    QTest::newRow("a switch stored as text that is not on or off")
        << QVariantMap{{"powerLedIndicator", "maybe"}} << QStringList{};
    // The register starts at 0x10, the off bit. Switching on clears it and sets 0x20, so 32 is
    // written and not 48.
    QTest::newRow("a stored flag keeps the other bits")
        << QVariantMap{{"deepSleep", true}} << QStringList{QStringLiteral("0xd6 := 32")};
    QTest::newRow("a disabled function is not written") << QVariantMap{{"displayMode", "Aspect"}} << QStringList{};
    // The two keys hold opposite values to show which one is used. The test seeds 0x6A with 1, so
    // a write of 0 can only come from usbCAwake.
    QTest::newRow("keys are the function keys, not property names")
        << QVariantMap{{"usbcAwake", true}, {"usbCAwake", false}} << QStringList{QStringLiteral("0x6a := 0")};
}

void TestOsdFunctions::startupWritesBackOnlyValidStoredValues()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QStringList, writes);

    // The monitor holds what the table lists first; deep sleep is off (0x10).
    start(FunctionsModel, {{"0x6A", 1}}, stored);

    // start() has already emptied the normal transcript, so the write-back has to be looked up in
    // the startup one.
    QCOMPARE(writesOf(m_fixture->startupTranscript()), writes);
}

// The moc include after this line has to stay, because the Q_OBJECT class is defined in this
// source and not in a header.
VISTREL_TEST_MAIN(TestOsdFunctions)
#include "tst_functions.moc"
