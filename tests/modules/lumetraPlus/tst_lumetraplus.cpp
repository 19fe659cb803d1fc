/*
 * Runs an ambient-light sensor module against a simulated monitor and checks what goes over the
 * wire, what is stored, which signals fire and which usage events are recorded. A test prepares
 * the fixture, sets the simulator's registers and the stored settings, and then calls start(), so
 * the start-up round already sees them. It then acts through setters, focus actions or a forced
 * sync, lets the queue settle, and compares. The fixture is shared by the helpers and rebuilt for
 * each row, and transcripts and events are usually cleared after the start so that only the tested
 * step counts.
 */
#include "VxBrightness.h"
#include "VxLumetraPlus.h"

#include <ModuleTestFixture.h>
#include <UsageEventFilter.h>
#include <VxDataCollection.h>
#include <VxModuleAction.h>
#include <VxUtils.h>

#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The test program plays the first package.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

const QString LumetraSerial = QStringLiteral("LUM0001");
// A sensor of type DTL with the light meter, range 1 to 5, two colour modes (Standard, Movie).
const QString LumetraSensorModel = QStringLiteral("VXLUTEST");
// A model whose schema switches the sensor on but names no type: no sensor function.
const QString NoSensorModel = QStringLiteral("VXLUNONE");

// One code carries both the switch and the mode: 0 is off, while 1 and 2 mean on in that mode.
// This is why switching on and changing the mode show up in the tests as writes to the same
// register.
constexpr quint8 VcpFunction = 0x81;
constexpr quint8 VcpSensitivity = 0xE5;
constexpr quint8 VcpLightMeter = 0xE3;
constexpr quint8 VcpBrightness = 0x10;

// The usage events of the sensor as "<value>/<source>/<parameters>": "on/1/brightness_only,3".
QStringList sensorEvents()
{
    // The parameters are the mode's name and the sensitivity. An off event has none, so its text
    // ends in the slash, as in "off/4/".
    return UsageEventFilter()
        .action(VxDataCollection::ACT_LUMETRA_PLUS)
        .texts(QStringLiteral("{value}/{source}/{parameters}"));
}

// The values `code` was read as since the transcript was cleared.
int lumetraReadsOf(const ModuleTestFixture &fixture, quint8 code)
{
    // Writes to the same code are in the transcript too and are skipped, so the count shows
    // whether the module asked the monitor, not whether it changed something.
    int reads = 0;
    for (const SimulatedMonitor::Transaction &t : fixture.transcript()) {
        if (t.direction == SimulatedMonitor::Direction::Read && t.code == code)
            ++reads;
    }
    return reads;
}

// Calls a setter as a test row names it: "setState true", "setMode 2", "setSensitivity 9",
// "setLightMeterState true", or "focus <property> <value>" for a focus action's write.
void call(VxLumetraPlus *module, const QString &action)
{
    // In a two-word action the last word is the argument. In "focus sensitivity 40" the middle
    // word is the property and the last one, 40, is the value.
    const QStringList words = action.split(QLatin1Char(' '));
    const QString &verb = words.at(0);
    const QString &argument = words.last();
    const bool flag = argument == QLatin1String("true");
    if (verb == QLatin1String("focus")) {
        // The variant's type follows the text: "focus state false" sends a bool, "focus
        // sensitivity 40" an int. Without this check "false" would go out as the number 0, since
        // toInt() gives 0 for text that is not a number.
        const bool isFlag = argument == QLatin1String("true") || argument == QLatin1String("false");
        const QVariant value = isFlag ? QVariant(flag) : QVariant(argument.toInt());
        VxModuleAction focus(module, VxActionInterface::NoTitle, {{words.at(1), value}});
        // A failing QVERIFY returns from this helper only. The test is marked as failed, but the
        // calling test function carries on with its next line.
        QVERIFY(focus.trigger());
    } else if (verb == QLatin1String("setState")) {
        module->setState(flag);
    } else if (verb == QLatin1String("setMode")) {
        // The cast checks nothing, so rows can pass values outside the named modes, such as 0, 3
        // or 7, and see how setMode() itself deals with them.
        module->setMode(VxLumetraPlus::LumetraPlusMode(argument.toInt()));
    } else if (verb == QLatin1String("setSensitivity")) {
        module->setSensitivity(argument.toInt());
    } else if (verb == QLatin1String("setLightMeterState")) {
        module->setLightMeterState(flag);
    } else {
        // A misspelt action in a row fails here instead of passing as a call that changed nothing.
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    }
}

} // namespace

// Qt Test finds the private slots by name: a slot ending in _data fills the table for the slot
// with the same name without that ending, so the two have to be renamed together. init() and
// cleanup() run around each row, not just around each test function.
class TestLumetraPlus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    // Destroying the fixture here, rather than at the next init(), means that no row's modules are
    // still alive when the following row builds its own.
    void cleanup() { m_fixture.reset(); }

    void schemaVariants_data();
    void schemaVariants();
    void setters_data();
    void setters();
    void refusedWithoutTheFunction_data();
    void refusedWithoutTheFunction();
    void quickRequestsEndAtTheLastOne_data();
    void quickRequestsEndAtTheLastOne();
    void failedWriteKeepsEverything_data();
    void failedWriteKeepsEverything();
    void syncEvents_data();
    void syncEvents();
    void lightMeterFollowsTheMonitor();
    void startupWritesOnlyWhatWasStored_data();
    void startupWritesOnlyWhatWasStored();
    void pageCloseEvents_data();
    void pageCloseEvents();
    void colorModeChangeRereadsIntoTheNewKeys_data();
    void colorModeChangeRereadsIntoTheNewKeys();
    void keysWithoutAColorMode_data();
    void keysWithoutAColorMode();
    void firstConnectionIsReportedWhilePaused();
    void switchReSyncsTheBrightness();
    void exitEventWhileOn_data();
    void exitEventWhileOn();

private:
    // A returning monitor (connected with this version before), unless `seen` is false.
    void prepare(const QString &model = LumetraSensorModel, bool seen = true);
    // The tests use this only after prepare() has added the module to the fixture.
    VxLumetraPlus *module() const { return m_fixture->module<VxLumetraPlus>(); }
    QVariant stored(const QString &key) const
    {
        // Keys are given with their colour mode in front, for example "Standard/sensitivity",
        // because the module stores its values per colour mode.
        return m_fixture->storedModuleSetting(QStringLiteral("VxLumetraPlus"), key);
    }
    // The sensor switched on at the monitor and taken by the module, then the transcript and events cleared.
    void startSwitchedOn(int mode = 1, int sensitivity = 3);

    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestLumetraPlus::init()
{
    m_fixture = std::make_unique<ModuleTestFixture>();
}

// Has to come before start(). Register values and stored settings that the start-up should find
// are set between the two calls.
void TestLumetraPlus::prepare(const QString &model, bool seen)
{
    m_fixture->setMonitor(model, LumetraSerial);
    m_fixture->addModule<VxLumetraPlus>();
    // The brightness module is there because switching the sensor makes the brightness be read
    // again, which needs a module that reads it.
    m_fixture->addModule<VxBrightness>();
    // Without a stored version the start counts as this monitor's first connection, and a sensor
    // that is on is then reported with source 5.
    if (seen)
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
}

void TestLumetraPlus::startSwitchedOn(int mode, int sensitivity)
{
    prepare();
    // Set before start(), so the module learns the values by reading the monitor and not through
    // its own setters, which would leave writes and user events behind.
    m_fixture->simulator()->setValue(VcpFunction, mode);
    m_fixture->simulator()->setValue(VcpSensitivity, sensitivity);
    m_fixture->start();
    // These checks stop a test from building on a wrong start. A failure leaves only this helper,
    // before the clearing below, so the caller's later comparisons may then fail as well.
    QVERIFY(module()->state());
    QCOMPARE(int(module()->mode()), mode);
    QCOMPARE(module()->sensitivity(), sensitivity);
    m_fixture->clearTranscript();
    VxDataCollection::clearRecordedEvents();
}

// --- schema ---

void TestLumetraPlus::schemaVariants_data()
{
    QTest::addColumn<QByteArray>("entries"); // category=value pairs, ';' between them
    QTest::addColumn<bool>("sensor");
    QTest::addColumn<int>("nameType");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("lightMeter");

    // The enum values are held as int because the column is an int; the test casts the module's
    // answer the same way.
    const int plus = VxLumetraPlus::NameLumetraPlus;
    const int dastrel = VxLumetraPlus::NameDastrel;
    QTest::newRow("Lumetra Plus, full range") << QByteArray("Lumetra Sensor=on;Lumetra Type=Lumetra Plus;"
                                                            "MinLumetraSensitivity=2;MaxLumetraSensitivity=7;"
                                                            "TransitionStepInterval=100")
                                              << true << plus << 2 << 7 << 100 << false;
    // No range and no interval are given, so this row also shows the defaults: 1 to 5, and 0 for
    // the interval.
    QTest::newRow("DTL is shown as Dastrel")
        << QByteArray("Lumetra Sensor=on;Lumetra Type=DTL") << true << dastrel << 1 << 5 << 0 << false;
    // The switch alone is not enough: without a type the sensor stays disabled, and the display
    // name keeps its default.
    QTest::newRow("no type: inert") << QByteArray("Lumetra Sensor=on;MaxLumetraSensitivity=5") << false << plus << 1
                                    << 5 << 0 << false;
    // The type is compared with its exact letter case, so "lumetra plus" counts as no known type
    // at all.
    QTest::newRow("type in another letter case: inert")
        << QByteArray("Lumetra Sensor=on;Lumetra Type=lumetra plus") << false << plus << 1 << 5 << 0 << false;
    // The type is still taken in when the sensor is off, so the name is Dastrel although the
    // function is disabled.
    QTest::newRow("sensor off") << QByteArray("Lumetra Sensor=off;Lumetra Type=DTL") << false << dastrel << 1 << 5 << 0
                                << false;
    // Each end of the range has its own default: the minimum stays 1 while the maximum becomes 8.
    QTest::newRow("only the maximum") << QByteArray("Lumetra Sensor=on;Lumetra Type=DTL;MaxLumetraSensitivity=8")
                                      << true << dastrel << 1 << 8 << 0 << false;
    // "low" does not turn into 0; the minimum falls back to 1.
    QTest::newRow("range that is not a number") << QByteArray("Lumetra Sensor=on;Lumetra Type=DTL;"
                                                              "MinLumetraSensitivity=low")
                                                << true << dastrel << 1 << 5 << 0 << false;
    // A minimum of 6 above a maximum of 2 leaves no valid value to clamp to, so both ends are
    // dropped and the range is 1 to 5 again. Keeping either one would give 6 to 5 or 1 to 2.
    QTest::newRow("empty range falls back") << QByteArray("Lumetra Sensor=on;Lumetra Type=DTL;"
                                                          "MinLumetraSensitivity=6;MaxLumetraSensitivity=2")
                                            << true << dastrel << 1 << 5 << 0 << false;
    QTest::newRow("light meter") << QByteArray("Lumetra Sensor=on;Lumetra Type=DTL;DTLLightMeter=on") << true << dastrel
                                 << 1 << 5 << 0 << true;
}

void TestLumetraPlus::schemaVariants()
{
    QFETCH(QByteArray, entries);
    QFETCH(bool, sensor);
    QFETCH(int, nameType);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, interval);
    QFETCH(bool, lightMeter);
    // Builds the smallest schema with the row's entries. The category is repeated as type and
    // name, so "Lumetra Type=DTL" becomes one code element with Category "Lumetra Type" and Value
    // "DTL".
    QByteArray xml = "<VCPTree><VCPList>";
    for (const QByteArray &entry : entries.split(';')) {
        // Each entry needs its equals sign, since parts[1] is read without a check. Neither a
        // category nor a value may contain an equals sign or a semicolon.
        const QList<QByteArray> parts = entry.split('=');
        xml += "<VCPcode Type=\"" + parts[0] + "\" Name=\"" + parts[0] + "\" Category=\"" + parts[0] + "\" Value=\""
               + parts[1] + "\"/>";
    }
    xml += "</VCPList></VCPTree>";
    // Both switches are set before start(), so that neither a sync nor stored settings take part
    // and the schema is the only input under test.
    m_fixture->setAutoSync(false);
    m_fixture->setLoadSettings(false);
    prepare(NoSensorModel);
    m_fixture->start();
    // The model used here gives the module no sensor function, so a sensor reported as enabled
    // below can only come from this text.
    module()->readSchemaExt(xml);

    QCOMPARE(module()->sensorEnable(), sensor);
    QCOMPARE(int(module()->displayNameType()), nameType);
    QCOMPARE(module()->minSensitivity(), minimum);
    QCOMPARE(module()->maxSensitivity(), maximum);
    QCOMPARE(module()->transitionStepInterval(), interval);
    QCOMPARE(module()->lightMeterEnable(), lightMeter);
}

// --- setters ---

void TestLumetraPlus::setters_data()
{
    QTest::addColumn<bool>("startOn"); // the sensor on (mode 1, sensitivity 3) before the call
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QList<int>>("functionWrites");
    QTest::addColumn<QList<int>>("sensitivityWrites");
    QTest::addColumn<QList<int>>("lightMeterWrites");
    QTest::addColumn<bool>("state");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("events");

    // The event ends in 0 because the sensitivity is not read while the sensor is off; the module
    // still holds its initial 0 when it is switched on.
    QTest::newRow("switch on by the user") << false << QStringList{"setState true"} << QList<int>{1} << QList<int>{}
                                           << QList<int>{} << true << 1 << QStringList{"on/0/brightness_colorTemp,0"};
    // The same switch through a focus action is reported with source 4 instead of 0. The mode
    // stays 1, so that a later switch on can return to it.
    QTest::newRow("switch off by a focus action")
        << true << QStringList{"focus state false"} << QList<int>{0} << QList<int>{} << QList<int>{} << false << 1
        << QStringList{"off/4/"};
    QTest::newRow("switch on by a focus action")
        << false << QStringList{"focus state true"} << QList<int>{1} << QList<int>{} << QList<int>{} << true << 1
        << QStringList{"on/4/brightness_colorTemp,0"};
    QTest::newRow("mode while on is written") << true << QStringList{"setMode 2"} << QList<int>{2} << QList<int>{}
                                              << QList<int>{} << true << 2 << QStringList{};
    QTest::newRow("mode while off is only remembered") << false << QStringList{"setMode 2"} << QList<int>{}
                                                       << QList<int>{} << QList<int>{} << false << 2 << QStringList{};
    // Only one write is expected. setMode 2 sends nothing while the sensor is off, and the switch
    // on then writes 2, not 1 followed by 2.
    QTest::newRow("remembered mode goes out with the switch on")
        << false << QStringList{"setMode 2", "setState true"} << QList<int>{2} << QList<int>{} << QList<int>{} << true
        << 2 << QStringList{"on/0/brightness_only,0"};
    // 0 is taken as a request to switch off, not as a mode: 0 is written, an off event follows,
    // and the remembered mode is still 1.
    QTest::newRow("mode 0 switches off") << true << QStringList{"setMode 0"} << QList<int>{0} << QList<int>{}
                                         << QList<int>{} << false << 1 << QStringList{"off/0/"};
    QTest::newRow("unknown mode is refused") << true << QStringList{"setMode 3"} << QList<int>{} << QList<int>{}
                                             << QList<int>{} << true << 1 << QStringList{};
    QTest::newRow("sensitivity within range") << true << QStringList{"setSensitivity 4"} << QList<int>{}
                                              << QList<int>{4} << QList<int>{} << true << 1 << QStringList{};
    // The sensor model's range is 1 to 5, so 9 is sent as 5, and in the next row -3 is sent as 1.
    QTest::newRow("sensitivity above the range is clamped")
        << true << QStringList{"setSensitivity 9"} << QList<int>{} << QList<int>{5} << QList<int>{} << true << 1
        << QStringList{};
    QTest::newRow("sensitivity below the range is clamped")
        << true << QStringList{"setSensitivity -3"} << QList<int>{} << QList<int>{1} << QList<int>{} << true << 1
        << QStringList{};
    // A focus action goes through the same clamping as the setter: 40 is sent as 5.
    QTest::newRow("focus action's sensitivity is clamped")
        << true << QStringList{"focus sensitivity 40"} << QList<int>{} << QList<int>{5} << QList<int>{} << true << 1
        << QStringList{};
    QTest::newRow("light meter on") << true << QStringList{"setLightMeterState true"} << QList<int>{} << QList<int>{}
                                    << QList<int>{1} << true << 1 << QStringList{};
    // The sensor is already on, so the request is neither written nor reported a second time.
    QTest::newRow("same state posts nothing") << true << QStringList{"setState true"} << QList<int>{} << QList<int>{}
                                              << QList<int>{} << true << 1 << QStringList{};
}

void TestLumetraPlus::setters()
{
    QFETCH(bool, startOn);
    QFETCH(QStringList, calls);
    QFETCH(QList<int>, functionWrites);
    QFETCH(QList<int>, sensitivityWrites);
    QFETCH(QList<int>, lightMeterWrites);
    QFETCH(bool, state);
    QFETCH(int, mode);
    QFETCH(QStringList, events);
    if (startOn) {
        startSwitchedOn();
    } else {
        prepare();
        m_fixture->start();
        // The start-up's own reads, writes and events are dropped, so the comparisons below see
        // only the calls of the row.
        m_fixture->clearTranscript();
        VxDataCollection::clearRecordedEvents();
    }

    for (const QString &action : calls) {
        call(module(), action);
        // Each call is finished before the next one is made. Requests that overlap in the queue
        // are covered by quickRequestsEndAtTheLastOne().
        m_fixture->settle();
    }

    QCOMPARE(m_fixture->writesTo(VcpFunction), functionWrites);
    QCOMPARE(m_fixture->writesTo(VcpSensitivity), sensitivityWrites);
    QCOMPARE(m_fixture->writesTo(VcpLightMeter), lightMeterWrites);
    QCOMPARE(module()->state(), state);
    QCOMPARE(int(module()->mode()), mode);
    QCOMPARE(sensorEvents(), events);
    // What the module holds is what is stored for the colour mode.
    if (!functionWrites.isEmpty() || calls.first().startsWith(QLatin1String("setMode")))
        QCOMPARE(stored(QStringLiteral("Standard/mode")).toInt(), mode);
    // The stored value is the clamped one that was written: after setSensitivity 9 it is 5.
    if (!sensitivityWrites.isEmpty())
        QCOMPARE(stored(QStringLiteral("Standard/sensitivity")).toInt(), sensitivityWrites.last());
    // The state is compared only where the sensor's function code was written; the other rows did
    // not touch the switch.
    if (!functionWrites.isEmpty())
        QCOMPARE(stored(QStringLiteral("Standard/state")).toBool(), state);
}

void TestLumetraPlus::refusedWithoutTheFunction_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("warning");

    QTest::newRow("no sensor: switch") << NoSensorModel << "setState true"
                                       << "no ambient-light sensor";
    QTest::newRow("no sensor: mode") << NoSensorModel << "setMode 2"
                                     << "no ambient-light sensor";
    QTest::newRow("no sensor: sensitivity") << NoSensorModel << "setSensitivity 3"
                                            << "no ambient-light sensor";
    QTest::newRow("no sensor: light meter") << NoSensorModel << "setLightMeterState true"
                                            << "no ambient-light sensor";
    QTest::newRow("no sensor: focus action") << NoSensorModel << "focus state true"
                                             << "no ambient-light sensor";
    // This row has a working sensor, so the refusal comes from the mode number and not from the
    // lack of the function.
    QTest::newRow("unknown mode") << LumetraSensorModel << "setMode 7"
                                  << "no mode 7";
}

void TestLumetraPlus::refusedWithoutTheFunction()
{
    QFETCH(QString, model);
    QFETCH(QString, action);
    QFETCH(QString, warning);
    prepare(model);
    m_fixture->start();
    // Without the function the start-up and the sync leave the sensor's codes alone.
    if (model == NoSensorModel) {
        for (quint8 code : {VcpFunction, VcpSensitivity, VcpLightMeter})
            QVERIFY(!m_fixture->codesRead().contains(code));
    }

    // Has to be set before the call. It is also a check, because Qt Test fails a test whose
    // announced message never arrives. The text is escaped so that it is matched literally.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    call(module(), action);
    m_fixture->settle();
    // One whole sync interval passes, so a write that was only put off until the next sync round
    // would show up as well.
    m_fixture->advance(m_fixture->model()->syncInterval());
    for (quint8 code : {VcpFunction, VcpSensitivity, VcpLightMeter})
        QVERIFY(m_fixture->writesTo(code).isEmpty());
    QVERIFY(!module()->state());
    QVERIFY(sensorEvents().isEmpty());
}

void TestLumetraPlus::quickRequestsEndAtTheLastOne_data()
{
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("state");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<int>("function"); // 0x81 at the end

    // Starts off in mode 1, sensitivity 3.
    QTest::newRow("on then off") << QStringList{"setState true", "setState false"} << false << 1 << 3 << 0;
    QTest::newRow("off, on, off") << QStringList{"setState true", "setState false", "setState true"} << true << 1 << 3
                                  << 1;
    // The module already holds 3 when the second call comes, but a request for 4 is waiting.
    // Comparing only with the held value would drop the 3 as no change and leave the monitor at 4.
    QTest::newRow("4 then 3") << QStringList{"setSensitivity 4", "setSensitivity 3"} << false << 1 << 3 << 0;
    QTest::newRow("on then mode 2") << QStringList{"setState true", "setMode 2"} << true << 2 << 3 << 2;
    QTest::newRow("mode 2 then on") << QStringList{"setMode 2", "setState true"} << true << 2 << 3 << 2;
    // The last request wins for the switch, so the code ends at 0, yet mode 2 is still kept for
    // the next switch on.
    QTest::newRow("mode 2 then off again")
        << QStringList{"setState true", "setMode 2", "setState false"} << false << 2 << 3 << 0;
}

void TestLumetraPlus::quickRequestsEndAtTheLastOne()
{
    QFETCH(QStringList, calls);
    QFETCH(bool, state);
    QFETCH(int, mode);
    QFETCH(int, sensitivity);
    QFETCH(int, function);
    prepare();
    m_fixture->simulator()->setValue(VcpSensitivity, 3);
    // With the sensor off the sensitivity is not read from the monitor, so the module can know the
    // 3 only from its stored settings.
    m_fixture->storeModuleSetting<VxLumetraPlus>(QStringLiteral("Standard/sensitivity"), 3);
    m_fixture->start();
    QCOMPARE(module()->sensitivity(), 3);

    // While the queue is held no write can finish, so the later calls meet requests that are still
    // open. Without the hold the first call might already be done when the second one is made.
    m_fixture->holdQueue();
    for (const QString &action : calls)
        call(module(), action);
    m_fixture->releaseQueue();

    QCOMPARE(module()->state(), state);
    QCOMPARE(int(module()->mode()), mode);
    QCOMPARE(module()->sensitivity(), sensitivity);
    QCOMPARE(m_fixture->simulator()->value(VcpFunction), function);
    QCOMPARE(m_fixture->simulator()->value(VcpSensitivity), sensitivity);
}

void TestLumetraPlus::failedWriteKeepsEverything_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("key");
    // Kept as the text made by the SIGNAL macro, because the spy is created by name from a table
    // column and that form is what QSignalSpy expects.
    QTest::addColumn<QByteArray>("signal");

    QTest::newRow("switch") << "setState true" << int(VcpFunction) << "Standard/state"
                            << QByteArray(SIGNAL(stateChanged()));
    QTest::newRow("mode while on") << "setMode 2" << int(VcpFunction) << "Standard/mode"
                                   << QByteArray(SIGNAL(modeChanged()));
    QTest::newRow("sensitivity") << "setSensitivity 5" << int(VcpSensitivity) << "Standard/sensitivity"
                                 << QByteArray(SIGNAL(sensitivityChanged()));
    QTest::newRow("light meter") << "setLightMeterState true" << int(VcpLightMeter) << "Standard/LightMeter"
                                 << QByteArray(SIGNAL(lightMeterStateChanged()));
}

void TestLumetraPlus::failedWriteKeepsEverything()
{
    QFETCH(QString, action);
    QFETCH(int, code);
    QFETCH(QString, key);
    QFETCH(QByteArray, signal);
    // While the sensor is off a mode is only remembered and nothing is written, so there would be
    // no write to fail. The mode row therefore starts switched on.
    const bool needsOn = action.startsWith(QLatin1String("setMode"));
    prepare();
    if (needsOn)
        m_fixture->simulator()->setValue(VcpFunction, 1);
    m_fixture->start();
    const bool stateBefore = module()->state();
    const int modeBefore = module()->mode();
    const int sensitivityBefore = module()->sensitivity();
    // Whether the key exists is compared, not that it is absent: a start with the sensor on may
    // already have stored the mode.
    const bool storedBefore = m_fixture->storedModuleSetting(QStringLiteral("VxLumetraPlus"), key).isValid();
    VxDataCollection::clearRecordedEvents();
    // Set only after start(), so the start-up round itself runs normally and the failure hits just
    // the request under test.
    m_fixture->simulator()->setFailing(quint8(code), true);
    QSignalSpy spy(module(), signal.constData());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
    call(module(), action);
    m_fixture->settle();

    QCOMPARE(module()->state(), stateBefore);
    QCOMPARE(int(module()->mode()), modeBefore);
    QCOMPARE(module()->sensitivity(), sensitivityBefore);
    QVERIFY(!module()->lightMeterState());
    QCOMPARE(stored(key).isValid(), storedBefore);
    QVERIFY(sensorEvents().isEmpty());
    // One signal of the unchanged value brings a view that shows the request back.
    QCOMPARE(spy.count(), 1);

    // The request is over: asking again goes to the monitor again.
    m_fixture->simulator()->setFailing(quint8(code), false);
    // Cleared so that the count below holds the repeated request's write alone and not the failed
    // attempt.
    m_fixture->clearTranscript();
    call(module(), action);
    m_fixture->settle();
    QCOMPARE(m_fixture->writesTo(quint8(code)).size(), 1);
}

// --- sync ---

void TestLumetraPlus::syncEvents_data()
{
    QTest::addColumn<bool>("seen");         // false: first connection of this monitor
    QTest::addColumn<int>("startFunction"); // 0x81 at start-up (sensitivity 3)
    QTest::addColumn<int>("function");      // 0x81 at the sync
    QTest::addColumn<int>("sensitivity");   // 0xE5 at the sync
    QTest::addColumn<bool>("failing");      // the 0x81 read fails
    QTest::addColumn<bool>("state");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("storedSensitivity"); // the module's sensitivity after the sync
    QTest::addColumn<QStringList>("events");
    // Whether the sync asked for the sensitivity at all; it does so only after reading the sensor
    // as on.
    QTest::addColumn<bool>("sensitivityRead");

    // The monitor goes from 0 to 2 with sensitivity 4. Switch, mode and sensitivity all change,
    // but one "on" event with the new values covers them.
    QTest::newRow("switched on at the monitor")
        << true << 0 << 2 << 4 << false << true << 2 << 4 << QStringList{"on/1/brightness_only,4"} << true;
    // The sensitivity is not read from a sensor that is off, so the module keeps 3 although the
    // monitor holds 4. The mode stays 1, because 0 names no mode.
    QTest::newRow("switched off at the monitor")
        << true << 1 << 0 << 4 << false << false << 1 << 3 << QStringList{"off/1/"} << false;
    QTest::newRow("only the sensitivity changed") << true << 1 << 1 << 5 << false << true << 1 << 5
                                                  << QStringList{"on_update_setting/1/brightness_colorTemp,5"} << true;
    QTest::newRow("only the mode changed") << true << 1 << 2 << 3 << false << true << 2 << 3
                                           << QStringList{"on_update_setting/1/brightness_only,3"} << true;
    QTest::newRow("nothing changed") << true << 1 << 1 << 3 << false << true << 1 << 3 << QStringList{} << true;
    // The failed read is not taken for a 0: the sensor still counts as on, and the sensitivity of
    // 5 is not fetched either.
    QTest::newRow("read failure changes nothing")
        << true << 1 << 0 << 5 << true << true << 1 << 3 << QStringList{} << false;
    // Any non-zero value means on, so 7 switches the state, while the mode stays at 1 and the
    // event names that mode.
    QTest::newRow("unknown mode: the switch still follows")
        << true << 0 << 7 << 3 << false << true << 1 << 3 << QStringList{"on/1/brightness_colorTemp,3"} << true;
    // The simulated register goes up to 10, but the schema allows 1 to 5. A value read from the
    // monitor is not clamped as a setter's is: 9 does not become 5, the old 3 stays.
    QTest::newRow("sensitivity out of range is kept out")
        << true << 1 << 1 << 9 << false << true << 1 << 3 << QStringList{} << true;
    // At a first connection the start-up round itself reports the sensor once.
    QTest::newRow("first connection, on")
        << false << 1 << 1 << 3 << false << true << 1 << 3 << QStringList{"on/5/brightness_colorTemp,3"} << true;
    QTest::newRow("first connection, off")
        << false << 0 << 0 << 3 << false << false << 1 << 0 << QStringList{} << false;
}

void TestLumetraPlus::syncEvents()
{
    QFETCH(bool, seen);
    QFETCH(int, startFunction);
    QFETCH(int, function);
    QFETCH(int, sensitivity);
    QFETCH(bool, failing);
    QFETCH(bool, state);
    QFETCH(int, mode);
    QFETCH(int, storedSensitivity);
    QFETCH(QStringList, events);
    QFETCH(bool, sensitivityRead);
    prepare(LumetraSensorModel, seen);
    m_fixture->simulator()->setValue(VcpFunction, startFunction);
    m_fixture->simulator()->setRegister(VcpSensitivity, 3, 10); // wider than the schema, so 9 can be read
    if (!seen) {
        // The first connection is reported by the start-up round.
        m_fixture->start();
        // For a first connection there is no separate sync step, so only the state and the events
        // are compared.
        QCOMPARE(module()->state(), state);
        QCOMPARE(sensorEvents(), events);
        return;
    }
    // The stored values match the register, so the start-up restores the same state and the sync
    // that follows is the only source of change.
    if (startFunction != 0) {
        m_fixture->storeModuleSetting<VxLumetraPlus>(QStringLiteral("Standard/state"), true);
        m_fixture->storeModuleSetting<VxLumetraPlus>(QStringLiteral("Standard/mode"), startFunction);
        m_fixture->storeModuleSetting<VxLumetraPlus>(QStringLiteral("Standard/sensitivity"), 3);
    }
    m_fixture->start();
    VxDataCollection::clearRecordedEvents();
    m_fixture->clearTranscript();
    m_fixture->simulator()->setValue(VcpFunction, function);
    m_fixture->simulator()->setValue(VcpSensitivity, sensitivity);
    m_fixture->simulator()->setFailing(VcpFunction, failing);
    // Announced only for the two rows that warn; in the others the missing message would itself
    // fail the test.
    if (function == 7 || sensitivity == 9)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(function == 7 ? "unknown mode 7" : "sensitivity 9"));

    // Syncs this one module at once, so the test does not depend on the interval or on what other
    // modules read.
    m_fixture->model()->forceSyncModule(module());
    m_fixture->settle();

    QCOMPARE(module()->state(), state);
    QCOMPARE(int(module()->mode()), mode);
    QCOMPARE(module()->sensitivity(), storedSensitivity);
    QCOMPARE(sensorEvents(), events);
    QCOMPARE(lumetraReadsOf(*m_fixture, VcpSensitivity) > 0, sensitivityRead);
    QCOMPARE(stored(QStringLiteral("Standard/state")).toBool(), state);
    if (storedSensitivity != 3)
        QCOMPARE(stored(QStringLiteral("Standard/sensitivity")).toInt(), storedSensitivity);
}

void TestLumetraPlus::lightMeterFollowsTheMonitor()
{
    startSwitchedOn();
    // Makes sure the model offers the light meter; without it the sync would have nothing to
    // follow.
    QVERIFY(module()->lightMeterEnable());
    QSignalSpy spy(module(), &VxLumetraPlus::lightMeterStateChanged);
    m_fixture->simulator()->setValue(VcpLightMeter, 3); // any non-zero value is on

    m_fixture->model()->forceSyncModule(module());
    m_fixture->settle();

    QVERIFY(module()->lightMeterState());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(stored(QStringLiteral("Standard/LightMeter")).toBool(), true);
    QVERIFY(sensorEvents().isEmpty()); // kept, not reported
}

void TestLumetraPlus::startupWritesOnlyWhatWasStored_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QList<int>>("functionWrites");
    QTest::addColumn<QList<int>>("sensitivityWrites");
    QTest::addColumn<QList<int>>("lightMeterWrites");
    QTest::addColumn<QStringList>("events"); // restore events

    QTest::newRow("never seen: nothing") << QVariantMap{} << QList<int>{} << QList<int>{} << QList<int>{}
                                         << QStringList{};
    // The monitor starts in Standard, so values stored for Movie must not reach it.
    QTest::newRow("another colour mode's values")
        << QVariantMap{{"Movie/state", true}, {"Movie/mode", 2}, {"Movie/sensitivity", 4}} << QList<int>{}
        << QList<int>{} << QList<int>{} << QStringList{};
    // State and mode go out as a single write of 2. Writing the state and the mode one after the
    // other would switch the sensor on in another mode first.
    QTest::newRow("on in mode 2 with sensitivity 4")
        << QVariantMap{{"Standard/state", true}, {"Standard/mode", 2}, {"Standard/sensitivity", 4}} << QList<int>{2}
        << QList<int>{4} << QList<int>{} << QStringList{"on/3/brightness_only,4"};
    QTest::newRow("off") << QVariantMap{{"Standard/state", false}} << QList<int>{0} << QList<int>{} << QList<int>{}
                         << QStringList{"off/3/"};
    // "On" cannot be sent without knowing which mode to write, so the switch is left alone and no
    // restore is reported. The stored sensitivity does not depend on that and still goes out as 2.
    QTest::newRow("on without a stored mode: no default goes out")
        << QVariantMap{{"Standard/state", true}, {"Standard/sensitivity", 2}} << QList<int>{} << QList<int>{2}
        << QList<int>{} << QStringList{};
    // Mode 9 is treated like a missing one: writing it would send the monitor a value that names
    // no mode.
    QTest::newRow("stored mode that names none") << QVariantMap{{"Standard/state", true}, {"Standard/mode", 9}}
                                                 << QList<int>{} << QList<int>{} << QList<int>{} << QStringList{};
    // 12 is brought into the range of 1 to 5 before it is written, in case the stored value comes
    // from outside the schema's range.
    QTest::newRow("stored sensitivity clamped")
        << QVariantMap{{"Standard/sensitivity", 12}} << QList<int>{} << QList<int>{5} << QList<int>{} << QStringList{};
    QTest::newRow("light meter") << QVariantMap{{"Standard/LightMeter", true}} << QList<int>{} << QList<int>{}
                                 << QList<int>{1} << QStringList{};
    // A plain QVariant::toBool() would read "maybe" as true, since only an empty string, "0" and
    // "false" count as false. Such a value must not switch the sensor on.
    QTest::newRow("state that is not on or off") << QVariantMap{{"Standard/state", QStringLiteral("maybe")}}
                                                 << QList<int>{} << QList<int>{} << QList<int>{} << QStringList{};
}

void TestLumetraPlus::startupWritesOnlyWhatWasStored()
{
    QFETCH(QVariantMap, settings);
    QFETCH(QList<int>, functionWrites);
    QFETCH(QList<int>, sensitivityWrites);
    QFETCH(QList<int>, lightMeterWrites);
    QFETCH(QStringList, events);
    prepare();
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        m_fixture->storeModuleSetting<VxLumetraPlus>(it.key(), it.value());

    m_fixture->start();

    const auto startup = m_fixture->startupTranscript();
    QCOMPARE(ModuleTestFixture::valuesWrittenTo(startup, VcpFunction), functionWrites);
    QCOMPARE(ModuleTestFixture::valuesWrittenTo(startup, VcpSensitivity), sensitivityWrites);
    QCOMPARE(ModuleTestFixture::valuesWrittenTo(startup, VcpLightMeter), lightMeterWrites);
    QStringList restoreEvents;
    for (const QString &event : sensorEvents()) {
        // The second field is the source, and 3 marks a restore. Events from other steps of the
        // start-up, such as the first sync, are left out of the comparison.
        if (event.section(QLatin1Char('/'), 1, 1) == QLatin1String("3"))
            restoreEvents.append(event);
    }
    QCOMPARE(restoreEvents, events);
}

void TestLumetraPlus::pageCloseEvents_data()
{
    QTest::addColumn<QStringList>("calls"); // while the page is open
    QTest::addColumn<QStringList>("events");

    QTest::newRow("nothing changed") << QStringList{} << QStringList{};
    QTest::newRow("sensitivity changed") << QStringList{"setSensitivity 5"}
                                         << QStringList{"on_update_setting/0/brightness_colorTemp,5"};
    QTest::newRow("mode changed") << QStringList{"setMode 2"} << QStringList{"on_update_setting/0/brightness_only,3"};
    // Both writes reach the monitor, but the comparison is with the values at the opening of the
    // page: 3 against 3 is no change, so nothing is reported.
    QTest::newRow("changed and back") << QStringList{"setSensitivity 5", "setSensitivity 3"} << QStringList{};
    // The off event comes from the switch itself. The changed sensitivity is not reported in
    // addition once the sensor is off.
    QTest::newRow("switched off: its own event only")
        << QStringList{"setSensitivity 5", "setState false"} << QStringList{"off/0/"};
}

void TestLumetraPlus::pageCloseEvents()
{
    QFETCH(QStringList, calls);
    QFETCH(QStringList, events);
    startSwitchedOn();
    // Stands for opening the page. It has to come before the calls, because the closing event is
    // decided against these values.
    module()->takePropertySnapshot();
    for (const QString &action : calls) {
        call(module(), action);
        m_fixture->settle();
    }
    module()->fireUpdateSettingEvent(VxDataCollection::SOURCE_USER);
    QCOMPARE(sensorEvents(), events);
}

void TestLumetraPlus::colorModeChangeRereadsIntoTheNewKeys_data()
{
    QTest::addColumn<bool>("syncEnable"); // the widget paused the periodic poll

    QTest::newRow("poll running") << true;
    QTest::newRow("poll paused") << false;
}

void TestLumetraPlus::colorModeChangeRereadsIntoTheNewKeys()
{
    QFETCH(bool, syncEnable);
    startSwitchedOn(1, 3);
    // Pausing stops only the periodic poll; a change of the colour mode must still fetch the new
    // values, or the module would show Standard's settings in Movie.
    module()->setSyncEnable(syncEnable);
    QCOMPARE(stored(QStringLiteral("Standard/sensitivity")).toInt(), 3);
    // The monitor keeps other values in the other mode.
    VxVCPNode *movie = m_fixture->model()->getColorModeByName(QStringLiteral("Movie"));
    QVERIFY(movie);
    // When the colour mode code is written, the simulator switches its sensor registers, so the
    // new values are there only if the module reads them after that write.
    m_fixture->simulator()->setWriteHook(0xDC, [this](int) {
        m_fixture->simulator()->setValue(VcpFunction, 2);
        m_fixture->simulator()->setValue(VcpSensitivity, 5);
        return true;
    });

    m_fixture->model()->setColorMode(movie);
    m_fixture->settle();

    QCOMPARE(m_fixture->model()->colorMode(), movie);
    QCOMPARE(int(module()->mode()), 2);
    QCOMPARE(module()->sensitivity(), 5);
    // The key prefix has to change before the newly read values are stored. In the other order
    // Movie's 2 and 5 would overwrite Standard's 1 and 3, which the checks below would catch.
    QCOMPARE(stored(QStringLiteral("Movie/mode")).toInt(), 2);
    QCOMPARE(stored(QStringLiteral("Movie/sensitivity")).toInt(), 5);
    // What belongs to the first mode stays.
    QCOMPARE(stored(QStringLiteral("Standard/sensitivity")).toInt(), 3);
    QCOMPARE(stored(QStringLiteral("Standard/mode")).toInt(), 1);
    QCOMPARE(module()->lumetraPlusKey(QStringLiteral("state")), QStringLiteral("Movie/state"));
}

void TestLumetraPlus::keysWithoutAColorMode_data()
{
    QTest::addColumn<bool>("autoSync"); // without auto-sync the colour mode is never read
    QTest::addColumn<QString>("prefix");

    QTest::newRow("mode read") << true << "Standard";
    // As long as no colour mode is known, the module files its settings under a fixed prefix, so
    // the value ends up in "Unsupported/sensitivity".
    QTest::newRow("mode never read") << false << "Unsupported";
}

void TestLumetraPlus::keysWithoutAColorMode()
{
    QFETCH(bool, autoSync);
    QFETCH(QString, prefix);
    // Has to be set before start(), since it is the start-up that would read the colour mode.
    m_fixture->setAutoSync(autoSync);
    prepare();
    m_fixture->start();
    QCOMPARE(module()->lumetraPlusKey(QStringLiteral("LightMeter")), prefix + QStringLiteral("/LightMeter"));

    // The sensor is off here; a sensitivity is written and stored all the same, unlike a mode,
    // which waits for the switch on.
    module()->setSensitivity(4);
    m_fixture->settle();
    QCOMPARE(stored(prefix + QStringLiteral("/sensitivity")).toInt(), 4);
}

void TestLumetraPlus::firstConnectionIsReportedWhilePaused()
{
    // The widget paused the poll before the start-up round ran: the round still reads the sensor.
    prepare(LumetraSensorModel, false);
    m_fixture->simulator()->setValue(VcpFunction, 2);
    // The hook pauses the module before the start-up round runs; a pause after start() would come
    // too late to test this.
    m_fixture->setBeforeStartup([](ModuleTestModel *model) { model->module<VxLumetraPlus>()->setSyncEnable(false); });
    m_fixture->start();

    QVERIFY(module()->state());
    // Source 5 marks the first connection. The 1 is the sensitivity the simulator starts with, as
    // the test sets none.
    QCOMPARE(sensorEvents(), QStringList{"on/5/brightness_only,1"});
    // Later rounds leave the paused module alone.
    m_fixture->clearTranscript();
    m_fixture->advance(m_fixture->model()->syncInterval());
    QCOMPARE(lumetraReadsOf(*m_fixture, VcpFunction), 0);
}

void TestLumetraPlus::switchReSyncsTheBrightness()
{
    prepare();
    m_fixture->start();
    // With its own poll paused, a brightness read in the transcript can only have been caused by
    // the switch.
    m_fixture->model()->module<VxBrightness>()->setSyncEnable(false); // only the pair reads it now
    m_fixture->clearTranscript();

    module()->setState(true);
    m_fixture->settle();

    QVERIFY(module()->state());
    // Exactly one read: none would leave an outdated brightness on show after the sensor took
    // over, and more would mean repeated requests.
    QCOMPARE(lumetraReadsOf(*m_fixture, VcpBrightness), 1);
}

void TestLumetraPlus::exitEventWhileOn_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QStringList>("events");
    // Leaving while the sensor is on is reported as an "off" with source 2, which closes the "on"
    // in the usage data; a sensor that is off has nothing to close.
    QTest::newRow("on") << 1 << QStringList{"off/2/"};
    QTest::newRow("off") << 0 << QStringList{};
}

void TestLumetraPlus::exitEventWhileOn()
{
    QFETCH(int, function);
    QFETCH(QStringList, events);
    prepare();
    m_fixture->simulator()->setValue(VcpFunction, function);
    m_fixture->start();
    // The start-up may have reported the sensor already, so only what the exit itself adds is
    // compared.
    VxDataCollection::clearRecordedEvents();
    m_fixture->model()->fireExitEvents();
    QCOMPARE(sensorEvents(), events);
}

// The moc file is included after this because the class with Q_OBJECT is declared in a .cpp file;
// without it the meta-object code, and with it the list of test slots, would be missing at link
// time.
VISTREL_TEST_MAIN(TestLumetraPlus)
#include "tst_lumetraplus.moc"
