/*
 * Checks which brightness and picture values the brightness module accepts from three sides:
 * stored settings, property writes and monitor readings, and what it does when a write is refused.
 * Each test builds its own fixture, plugs in a simulated monitor or built-in display, stores
 * settings and only then starts the module, because start-up is when stored values are restored.
 * Afterwards it compares bus writes, properties, stored settings, usage events or notifying
 * threads with a data row. Writes finish asynchronously, so a test calls settle() before it looks
 * at the result of a change.
 */
#include "VxBrightness.h"
#include "VxSoftwareDimming.h"

#include <ModuleTestFixture.h>
#include <UsageEventFilter.h>
#include <VxDataCollection.h>
#include <VxPlatform.h>
#include <VxUtils.h>

#include <QGuiApplication>
#include <QMetaProperty>
#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

// The test program plays the first package, so the module logs under its category.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

// Tests make reads of this register fail to put the module in the state where no colour mode is
// known.
constexpr quint8 VcpColorMode = 0xDC;

const QString Serial = QStringLiteral("BRT0001");
// A model with overall hue and saturation, and one whose extended schema turns on six axes.
const QString OverallModel = QStringLiteral("VXBRTEST");
const QString SixAxisModel = QStringLiteral("VXBRSIX");

// The same register as the literal 0x10 in the start-up rows, where the expected text is built
// with writeText().
constexpr quint8 BrightnessVcp = 0x10;

// The values each integer control offers the user, as the picture page shows them.
struct Range
{
    // Serves three purposes: the property to set or read, the start of the data row's name, and
    // the end of the settings key, as in "Standard/displayContrast".
    const char *property;
    quint8 code;
    int minimum;
    int maximum;
    // True for the controls that the stored-value test must run on SixAxisModel. The setter test
    // does not look at it and runs the whole table on OverallModel.
    bool sixAxis;
};

// Shared by three data functions, so a control added here gains rows in the setter, stored-value
// and refused-write tests together. Brightness is left to rows of its own, since software dimming
// can change what reaches its register.
const QList<Range> &ranges()
{
    // Two kinds of scale occur: 0 to 100, and 1 to 10 for sharpness and overall saturation. For
    // the latter 0 is already below the range, so the "below the lowest" row sets 0 there and -1
    // elsewhere.
    static const QList<Range> all = {
        {"displayContrast", 0x12, 0, 100, false},
        {"displaySharpness", 0x87, 1, 10, false},
        {"displayHue", 0x90, 0, 100, false},
        {"displayHueR", 0x9B, 0, 100, true},
        {"displayHueY", 0x9C, 0, 100, true},
        {"displayHueG", 0x9D, 0, 100, true},
        {"displayHueC", 0x9E, 0, 100, true},
        {"displayHueB", 0x9F, 0, 100, true},
        {"displayHueM", 0xA0, 0, 100, true},
        {"displaySaturation", 0x8A, 1, 10, false},
        {"displaySaturationR", 0x59, 0, 100, true},
        {"displaySaturationY", 0x5A, 0, 100, true},
        {"displaySaturationG", 0x5B, 0, 100, true},
        {"displaySaturationC", 0x5C, 0, 100, true},
        {"displaySaturationB", 0x5D, 0, 100, true},
        {"displaySaturationM", 0x5E, 0, 100, true},
        {"displayColorTemperatureR", 0x16, 0, 100, false},
        {"displayColorTemperatureG", 0x18, 0, 100, false},
        {"displayColorTemperatureB", 0x1A, 0, 100, false},
    };
    return all;
}

// "0x12 := 61": a bus write as a test failure shows it.
QString writeText(int code, int value)
{
    // The code is padded to two hex digits, which come out in lower case: 0x8A with 6 gives "0x8a
    // := 6". Expected and actual texts both pass through here, so they agree in form.
    return QStringLiteral("0x%1 := %2").arg(code, 2, 16, QLatin1Char('0')).arg(value);
}

// Keeps the order and any repeats of the writes, so comparing the result with a list also checks
// sequence and count.
QStringList writesOf(const QList<SimulatedMonitor::Transaction> &transactions)
{
    QStringList writes;
    for (const SimulatedMonitor::Transaction &t : ModuleTestFixture::writesIn(transactions))
        writes.append(writeText(t.code, t.value));
    return writes;
}

// The source filter leaves out events for the same action that were reported for another reason
// than a restore.
QList<VxUsageEvent> restoreEventsOf(int action)
{
    return UsageEventFilter().action(action).source(VxDataCollection::SOURCE_RESTORE).events();
}

// A returning monitor (it was connected with this version before) with every picture register.
void prepareMonitor(ModuleTestFixture &fixture, const QString &model = OverallModel)
{
    fixture.setMonitor(model, Serial);
    SimulatedMonitor *monitor = fixture.simulator();
    // The registers are created with value 0 first, and the lines below then replace the zeros
    // that matter. The six-axis registers exist for both models, so the setter test can write them
    // on the overall model too.
    for (int code : {0x13, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x72, 0x8A, 0x90, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F,
                     0xA0, 0xF9, 0xFA})
        monitor->setRegister(quint8(code), 0, 255);
    // The 0 from the loop would be outside the 1 to 10 scale, and a reading of 0 is ignored as out
    // of range.
    monitor->setValue(0x8A, 5);          // overall saturation, in ten steps
    monitor->setValue(0x72, 120);        // gamma 2.2
    monitor->setRegister(0x14, 5, 0x0D); // 6500 K
    monitor->setValue(0xF9, 1);          // level 1
    fixture.addModule<VxBrightness>();
    fixture.storeConnectedVersion(fixture.packageVersion());
}

// Must run before fixture.start(). A QVariantMap iterates in key order, so the order in which a
// row lists its settings has no influence on the order of the writes during start-up.
void store(ModuleTestFixture &fixture, const QVariantMap &settings)
{
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        fixture.storeModuleSetting<VxBrightness>(it.key(), it.value());
}

// Records the thread a signal arrives on (connected directly, so the emitting thread).
class ThreadRecorder : public QObject
{
    Q_OBJECT

public:
    // One entry per signal, so the list shows how often the property notified as well as from
    // where.
    QList<QThread *> threads;

public Q_SLOTS:
    void record() { threads.append(QThread::currentThread()); }
};

// Finds the notify signal through the meta-object, which lets one test cover properties given by
// name. A name without a notify signal connects nothing, and the list then stays empty.
void recordNotifications(QObject *object, const char *property, ThreadRecorder *recorder)
{
    const QMetaObject *meta = object->metaObject();
    const QMetaMethod notify = meta->property(meta->indexOfProperty(property)).notifySignal();
    const QMetaMethod slot = recorder->metaObject()->method(recorder->metaObject()->indexOfSlot("record()"));
    QObject::connect(object, notify, recorder, slot, Qt::DirectConnection);
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot with the same name plus "_data"
// first to fill its rows, so both names of a pair must change together. No fields are kept here,
// which leaves nothing to carry over from one row to the next.
class TestBrightnessInputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startupWritesOnlyWhatWasStored_data();
    void startupWritesOnlyWhatWasStored();
    void unknownColorModeRestoresNothing_data();
    void unknownColorModeRestoresNothing();
    void modeReadLaterKeepsTheStoredValues_data();
    void modeReadLaterKeepsTheStoredValues();
    void builtInDisplayKeepsItsBrightnessUnlessStored_data();
    void builtInDisplayKeepsItsBrightnessUnlessStored();
    void settersClampToTheRange_data();
    void settersClampToTheRange();
    void storedValuesClampToTheRange_data();
    void storedValuesClampToTheRange();
    void levelMustBeOffered_data();
    void levelMustBeOffered();
    void readingsOutOfRangeAreIgnored_data();
    void readingsOutOfRangeAreIgnored();
    void refusedWriteShowsTheModuleValue_data();
    void refusedWriteShowsTheModuleValue();
    void brightnessWritesLeaveTheGuiThread_data();
    void brightnessWritesLeaveTheGuiThread();
};

void TestBrightnessInputs::startupWritesOnlyWhatWasStored_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<bool>("dimming");         // the switch after start-up
    QTest::addColumn<QString>("dimmingEvent"); // the restored switch as reported; "" for none

    // The monitor starts in "Standard" with brightness 50, contrast 50, sharpness 5.
    QTest::newRow("another mode has values, this one none")
        << QVariantMap{{"sRGB/displayBrightness", 70}, {"sRGB/displayContrast", 61}} << QStringList{} << true
        << QString();
    // With dimming off the stored 70 goes to the monitor unchanged.
    QTest::newRow("only brightness stored")
        << QVariantMap{{"Standard/displayBrightness", 70}, {"softwareDimming", false}}
        << QStringList{writeText(0x10, 70)} << false << QStringLiteral("off");
    // With dimming on, a stored 20 does not reach the register as 20: the monitor is set to 0 and
    // the switch stays on for the rest.
    QTest::newRow("stored dimming on splits the brightness")
        << QVariantMap{{"Standard/displayBrightness", 20}, {"softwareDimming", true}} << QStringList{writeText(0x10, 0)}
        << true << QStringLiteral("on");
    // The switch is stored without a colour mode in its key, so it is restored and reported even
    // though the "sRGB" brightness does not apply to "Standard" and nothing is written.
    QTest::newRow("stored dimming off wins without a brightness of this mode")
        << QVariantMap{{"sRGB/displayBrightness", 20}, {"softwareDimming", false}} << QStringList{} << false
        << QStringLiteral("off");
    QTest::newRow("brightness and contrast")
        << QVariantMap{{"Standard/displayBrightness", 70}, {"Standard/displayContrast", 61}, {"softwareDimming", false}}
        << QStringList{writeText(0x10, 70), writeText(0x12, 61)} << false << QStringLiteral("off");
    // The colour temperature must come before its three gains, which count only with the
    // user-defined temperature. Sorted by key, contrast would follow the temperature settings; the
    // expected list has it second, so this sequence is the module's own. Enumerated values appear
    // as register values, for example 11 for the user-defined temperature and 140 for Gamma_24.
    QTest::newRow("every value of the mode, in order")
        << QVariantMap{{"Standard/displayBrightness", 70},
                       {"Standard/displayContrast", 61},
                       {"Standard/displaySharpness", 7},
                       {"Standard/displayColorTemperature", int(VxVCPNode::ColorTemperature_UserDefine)},
                       {"Standard/displayColorTemperatureR", 40},
                       {"Standard/displayColorTemperatureG", 45},
                       {"Standard/displayColorTemperatureB", 60},
                       {"Standard/displayHue", 30},
                       {"Standard/displaySaturation", 6},
                       {"Standard/displayGamma", int(VxVCPNode::Gamma_24)},
                       {"Standard/displayGamut", int(VxVCPNode::Gamut_DCIP3)},
                       {"Standard/displayUniformity", true},
                       {"softwareDimming", false}}
        << QStringList{writeText(0x10, 70), writeText(0x12, 61),  writeText(0x87, 7),  writeText(0x14, 11),
                       writeText(0x16, 40), writeText(0x18, 45),  writeText(0x1A, 60), writeText(0x90, 30),
                       writeText(0x8A, 6),  writeText(0x72, 140), writeText(0x5F, 3),  writeText(0xFA, 1)}
        << false << QStringLiteral("off");
    // The monitor starts at 6500 K, not at the user-defined temperature, so the stored gain of 40
    // is not sent. With no stored switch, dimming is on after start-up and no restore is reported.
    QTest::newRow("gains without a user-defined temperature")
        << QVariantMap{{"Standard/displayColorTemperatureR", 40}} << QStringList{} << true << QString();
    // Values of the wrong type or outside an enumeration count as not stored: no write, no event,
    // and the switch keeps its start value of on.
    QTest::newRow("stored values that name nothing") << QVariantMap{{"Standard/displayBrightness", "bright"},
                                                                    {"Standard/displayGamma", 42},
                                                                    {"Standard/displayGamut", "wide"},
                                                                    {"Standard/displayUniformity", "maybe"},
                                                                    {"softwareDimming", "perhaps"}}
                                                     << QStringList{} << true << QString();
    // Numbers outside the range are still restored, at the nearest limit: brightness 150 becomes
    // 100 and sharpness 0 becomes 1.
    QTest::newRow("stored values out of range are clamped")
        << QVariantMap{{"Standard/displayBrightness", 150},
                       {"Standard/displaySharpness", 0},
                       {"softwareDimming", false}}
        << QStringList{writeText(0x10, 100), writeText(0x87, 1)} << false << QStringLiteral("off");
}

void TestBrightnessInputs::startupWritesOnlyWhatWasStored()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QStringList, writes);
    QFETCH(bool, dimming);
    QFETCH(QString, dimmingEvent);

    ModuleTestFixture fixture(QStringLiteral("brightnessinputs"));
    prepareMonitor(fixture);
    store(fixture, stored);

    fixture.start();
    auto *brightness = fixture.module<VxBrightness>();

    QCOMPARE(writesOf(fixture.startupTranscript()), writes);
    QCOMPARE(brightness->softwareDimming()->state(), dimming);
    // A value is reported as restored only when it was written back.
    const bool brightnessWritten = !writes.isEmpty() && writes.first().startsWith(QLatin1String("0x10"));
    // Brightness heads the expected list whenever it is written at all, so looking at the first
    // entry is enough. With "0x10 := 70" in front one event is due; with an empty list none is.
    const QList<VxUsageEvent> brightnessEvents = restoreEventsOf(VxDataCollection::ACT_BRIGHTNESS);
    QCOMPARE(brightnessEvents.size(), brightnessWritten ? 1 : 0);
    const QList<VxUsageEvent> dimmingEvents = restoreEventsOf(VxDataCollection::ACT_SOFTWARE_DIMMING);
    QCOMPARE(dimmingEvents.size(), dimmingEvent.isEmpty() ? 0 : 1);
    // The list is empty when no event is expected, and first() may not be called on an empty list.
    if (!dimmingEvent.isEmpty())
        QCOMPARE(dimmingEvents.first().value, dimmingEvent);
    // What was not restored comes from the monitor with the first sync.
    QCOMPARE(brightness->displayContrast(), fixture.simulator()->value(0x12));
    // Holds for restored values as well, since the module and the register must agree after
    // start-up. In the clamped row both are 1, not the stored 0.
    QCOMPARE(brightness->displaySharpness(), fixture.simulator()->value(0x87));
}

// Two ways to end up without a colour mode: the register is asked and does not answer, or it is
// not asked at all. In the second case the register itself works, which shows that the outcome
// does not depend on a read error.
void TestBrightnessInputs::unknownColorModeRestoresNothing_data()
{
    QTest::addColumn<bool>("autoSync");
    QTest::addColumn<bool>("colorModeReadFails");

    QTest::newRow("the colour-mode read fails") << true << true;
    QTest::newRow("auto-sync off: the mode is never read") << false << false;
}

void TestBrightnessInputs::unknownColorModeRestoresNothing()
{
    QFETCH(bool, autoSync);
    QFETCH(bool, colorModeReadFails);

    ModuleTestFixture fixture(QStringLiteral("brightnessinputs"));
    prepareMonitor(fixture);
    // Both conditions have to be in place before start(), or the module would learn the mode
    // "Standard" during start-up and restore its values.
    fixture.setAutoSync(autoSync);
    fixture.simulator()->setFailing(VcpColorMode, colorModeReadFails);
    // What an earlier run left under no mode must not stand in for the user's "Standard" values.
    store(fixture, {{"Unsupported/displayBrightness", 0},
                    {"Unsupported/displayContrast", 0},
                    {"Standard/displayBrightness", 70},
                    {"Standard/displayContrast", 61},
                    {"softwareDimming", false}});

    fixture.start();
    auto *brightness = fixture.module<VxBrightness>();

    QCOMPARE(brightness->colorModeName(), QString());
    QCOMPARE(writesOf(fixture.startupTranscript()), QStringList{});
    QVERIFY(restoreEventsOf(VxDataCollection::ACT_BRIGHTNESS).isEmpty());
    // An empty key is how the module says that there is no mode to keep the value under.
    QCOMPARE(brightness->brightnessSettingKey(QStringLiteral("displayBrightness")), QString());
    // The switch belongs to no colour mode: it is restored all the same.
    QCOMPARE(brightness->softwareDimming()->state(), false);

    // A value set now reaches the monitor but is kept under no mode.
    brightness->setProperty("displayBrightness", 35);
    // Dimming was restored as off, so the 35 set above is expected on the register as it is,
    // without a split.
    fixture.settle();
    QCOMPARE(fixture.simulator()->value(BrightnessVcp), 35);
    QCOMPARE(brightness->displayBrightness(), 35);
    // Both stored entries must still hold what was put there, 70 and 0. A 35 in either would mean
    // that the value was filed under a guessed mode.
    QCOMPARE(fixture.storedModuleSetting(QStringLiteral("VxBrightness"), QStringLiteral("Standard/displayBrightness")),
             QVariant(70));
    QCOMPARE(
        fixture.storedModuleSetting(QStringLiteral("VxBrightness"), QStringLiteral("Unsupported/displayBrightness")),
        QVariant(0));
}

void TestBrightnessInputs::modeReadLaterKeepsTheStoredValues_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("stored");

    // The monitor holds 50 for both.
    QTest::newRow("brightness") << "displayBrightness" << 70;
    // The stored numbers differ from the monitor's 50, so the test can tell whether the setting or
    // the reading won.
    QTest::newRow("contrast") << "displayContrast" << 61;
}

void TestBrightnessInputs::modeReadLaterKeepsTheStoredValues()
{
    QFETCH(QString, property);
    QFETCH(int, stored);

    ModuleTestFixture fixture(QStringLiteral("brightnessinputs"));
    prepareMonitor(fixture);
    const QString key = QStringLiteral("Standard/") + property;
    store(fixture, {{key, stored}, {"softwareDimming", false}});
    // Only the first attempt fails. The module therefore starts without a mode, and the restore of
    // this mode's values is still outstanding when the test goes on.
    fixture.simulator()->setFailing(VcpColorMode, true);
    fixture.start();
    auto *brightness = fixture.module<VxBrightness>();
    QCOMPARE(brightness->colorModeName(), QString());

    // The next round reads the mode, and the mode's readings follow.
    fixture.simulator()->setFailing(VcpColorMode, false);
    // Moving on by one sync interval brings the next round of reads, in which the colour mode now
    // answers.
    fixture.advance(fixture.model()->syncInterval());

    QCOMPARE(brightness->colorModeName(), QStringLiteral("Standard"));
    // The round that reads the mode also reads 50 for the value itself. Storing that reading first
    // would overwrite the user's 70 or 61 before it could be restored.
    QCOMPARE(fixture.storedModuleSetting(QStringLiteral("VxBrightness"), key).toInt(), stored);
    // The colour-mode part of start-up runs then: the user's value is back on the monitor,
    // and the switch restored at once is reported once.
    QCOMPARE(brightness->property(qPrintable(property)).toInt(), stored);
    // The switch was restored during start(), before the mode was known. The later, mode-dependent
    // part must not report it a second time.
    QCOMPARE(restoreEventsOf(VxDataCollection::ACT_SOFTWARE_DIMMING).size(), 1);
}

void TestBrightnessInputs::builtInDisplayKeepsItsBrightnessUnlessStored_data()
{
    // An invalid QVariant stands for "nothing stored", which a plain int could not express.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<double>("expected");

    QTest::newRow("nothing stored: the system's 0.42 stays") << QVariant() << 0.42;
    QTest::newRow("70 stored") << QVariant(70) << 0.70;
}

void TestBrightnessInputs::builtInDisplayKeepsItsBrightnessUnlessStored()
{
    QFETCH(QVariant, stored);
    QFETCH(double, expected);

    ModuleTestFixture fixture(QStringLiteral("brightnessinputs"));
    fixture.setMonitor(QStringLiteral("BuiltInPanel"), QStringLiteral("PANEL01"), MonitorInfo::Connection::BuiltIn);
    fixture.addModule<VxBrightness>();
    fixture.storeConnectedVersion(fixture.packageVersion());
    fixture.storeModuleSetting<VxBrightness>(QStringLiteral("syncBaseline"), 10);
    // A built-in display keeps its value under "Unsupported", and there it does count. On an
    // external monitor whose mode could not be read, the same key must be ignored, as
    // unknownColorModeRestoresNothing() checks.
    if (stored.isValid())
        fixture.storeModuleSetting<VxBrightness>(QStringLiteral("Unsupported/displayBrightness"), stored);
    // Sets the system's brightness before the start, so an unwanted write by the module would show
    // as a change from 0.42.
    QVERIFY(VxPlatform::instance()->setMonitorBrightness(fixture.info(), 0.42));

    fixture.start();

    // The setting is a percentage and the platform uses a fraction, so 70 becomes 0.70. QCOMPARE
    // compares doubles with a tolerance, so rounding in that conversion does no harm.
    QCOMPARE(VxPlatform::instance()->getMonitorBrightness(fixture.info()), expected);
    QCOMPARE(restoreEventsOf(VxDataCollection::ACT_BRIGHTNESS).size(), stored.isValid() ? 1 : 0);
}

void TestBrightnessInputs::settersClampToTheRange_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("middle");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("written");

    for (const Range &range : ranges()) {
        const QByteArray name(range.property);
        // A starting point inside the range and away from both limits: 50 for 0 to 100, and 5 for
        // 1 to 10 by integer division.
        const int middle = (range.minimum + range.maximum) / 2;
        // The joined name is a temporary that lives until the end of the statement. That is long
        // enough, because newRow() makes its own copy of the text.
        const auto row = [&](const char *what, int value, int written) {
            QTest::newRow((name + ' ' + what).constData())
                << QString::fromLatin1(name) << int(range.code) << middle << value << written;
        };
        row("below the lowest", range.minimum - 1, range.minimum);
        row("lowest", range.minimum, range.minimum);
        row("highest", range.maximum, range.maximum);
        row("above the highest", range.maximum + 1, range.maximum);
    }
}

void TestBrightnessInputs::settersClampToTheRange()
{
    QFETCH(QString, property);
    QFETCH(int, code);
    QFETCH(int, middle);
    QFETCH(int, value);
    QFETCH(int, written);

    ModuleTestFixture fixture(QStringLiteral("brightnessinputs"));
    prepareMonitor(fixture);
    fixture.start();
    auto *brightness = fixture.module<VxBrightness>();
    // Moves the control to the middle first, so that the value under test is a real change.
    // Without it, setting the lowest value on a register that already holds 0 would change nothing
    // and the expected write might not appear.
    brightness->setProperty(qPrintable(property), middle);
    fixture.settle();
    // Drops the start-up traffic and the write of the middle value. It has to follow settle(), or
    // a write still under way would land in the cleared transcript.
    fixture.clearTranscript();

    brightness->setProperty(qPrintable(property), value);
    fixture.settle();

    // Exactly one write, already limited: sharpness 11 must appear as "0x87 := 10", with no
    // attempt to send 11 first.
    QCOMPARE(writesOf(fixture.transcript()), QStringList{writeText(code, written)});
    QCOMPARE(brightness->property(qPrintable(property)).toInt(), written);
    // The limited value is also what gets stored, so the next start does not find an out-of-range
    // number.
    QCOMPARE(
        fixture.storedModuleSetting(QStringLiteral("VxBrightness"), QStringLiteral("Standard/") + property).toInt(),
        written);
}

void TestBrightnessInputs::storedValuesClampToTheRange_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("loaded");

    for (const Range &range : ranges()) {
        const QByteArray name(range.property);
        const auto row = [&](const char *what, int stored, int loaded) {
            QTest::newRow((name + ' ' + what).constData())
                << (range.sixAxis ? SixAxisModel : OverallModel) << QString::fromLatin1(name) << int(range.code)
                << stored << loaded;
        };
        row("below the lowest", range.minimum - 1, range.minimum);
        row("lowest", range.minimum, range.minimum);
        row("highest", range.maximum, range.maximum);
        row("above the highest", range.maximum + 1, range.maximum);
        // 70000 does not fit into 16 bits, so this row also catches a value that is narrowed
        // before it is limited.
        row("far beyond", 70000, range.maximum);
    }
}

void TestBrightnessInputs::storedValuesClampToTheRange()
{
    QFETCH(QString, model);
    QFETCH(QString, property);
    QFETCH(int, code);
    QFETCH(int, stored);
    QFETCH(int, loaded);

    ModuleTestFixture fixture(QStringLiteral("brightnessinputs"));
    prepareMonitor(fixture, model);
    // The gains belong to the user-defined temperature.
    store(fixture, {{"Standard/displayColorTemperature", int(VxVCPNode::ColorTemperature_UserDefine)},
                    {QStringLiteral("Standard/") + property, stored}});
    // For "displayHue" the pattern would fit the longer "displayHueR" as well. That causes no
    // mix-up, because the only settings stored here are the temperature and the property under
    // test.
    const QRegularExpression clamped(QStringLiteral("stored .*Standard/%1.* out of range").arg(property));
    // Both calls must come before start(), where the warning is given. A value within the range
    // must load without the warning, while for a limited one ignoreMessage() also demands it: the
    // test fails if the message does not appear.
    if (stored == loaded)
        QTest::failOnWarning(clamped);
    else
        QTest::ignoreMessage(QtWarningMsg, clamped);

    fixture.start();

    QCOMPARE(fixture.module<VxBrightness>()->property(qPrintable(property)).toInt(), loaded);
    // One single write of the limited value is expected, so a second write of the same number
    // would fail as well.
    QCOMPARE(ModuleTestFixture::valuesWrittenTo(fixture.startupTranscript(), quint8(code)), QList<int>{loaded});
}

void TestBrightnessInputs::levelMustBeOffered_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("written");

    // "Standard" offers the levels 1, 2 and 3; the monitor holds 1.
    QTest::newRow("3 is offered") << 3 << true;
    QTest::newRow("4 is not") << 4 << false;
    QTest::newRow("0 is not") << 0 << false;
    // A negative level must be turned down as it is. Narrowed to the register's 8 bits it would
    // turn into 255.
    QTest::newRow("-1 is not") << -1 << false;
}

void TestBrightnessInputs::levelMustBeOffered()
{
    QFETCH(int, level);
    QFETCH(bool, written);

    ModuleTestFixture fixture(QStringLiteral("brightnessinputs"));
    prepareMonitor(fixture);
    fixture.start();
    auto *brightness = fixture.module<VxBrightness>();
    // Confirms the level read from the monitor, since the rows that are turned down expect to end
    // at this 1 again.
    QCOMPARE(brightness->displayLevel(), 1);
    fixture.clearTranscript();
    // Has to be announced before the write, and the test fails if the warning does not come.
    if (!written)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("level %1 is not offered").arg(level)));

    brightness->setProperty("displayLevel", level);
    fixture.settle();

    // Unlike the numeric ranges, a level that is not offered is dropped, not moved to the nearest
    // one: 4 leads to no write instead of 3.
    QCOMPARE(fixture.writesTo(0xF9), written ? QList<int>{level} : QList<int>{});
    QCOMPARE(brightness->displayLevel(), written ? level : 1);
}

void TestBrightnessInputs::readingsOutOfRangeAreIgnored_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("reading");
    QTest::addColumn<bool>("adopted");

    // The rows sit on the edge of each range, such as contrast 100 and 101. Readings outside it
    // are ignored, not limited as set or stored values are, so 101 leaves the old contrast in
    // place.
    QTest::newRow("contrast 100") << OverallModel << "displayContrast" << 0x12 << 100 << true;
    QTest::newRow("contrast 101") << OverallModel << "displayContrast" << 0x12 << 101 << false;
    QTest::newRow("sharpness 10") << OverallModel << "displaySharpness" << 0x87 << 10 << true;
    QTest::newRow("sharpness 0") << OverallModel << "displaySharpness" << 0x87 << 0 << false;
    QTest::newRow("sharpness 11") << OverallModel << "displaySharpness" << 0x87 << 11 << false;
    QTest::newRow("hue 101") << OverallModel << "displayHue" << 0x90 << 101 << false;
    QTest::newRow("saturation 0") << OverallModel << "displaySaturation" << 0x8A << 0 << false;
    QTest::newRow("hue M 101") << SixAxisModel << "displayHueM" << 0xA0 << 101 << false;
    QTest::newRow("saturation R 100") << SixAxisModel << "displaySaturationR" << 0x59 << 100 << true;
    QTest::newRow("level 3 is offered") << OverallModel << "displayLevel" << 0xF9 << 3 << true;
    QTest::newRow("level 7 is not") << OverallModel << "displayLevel" << 0xF9 << 7 << false;
}

void TestBrightnessInputs::readingsOutOfRangeAreIgnored()
{
    QFETCH(QString, model);
    QFETCH(QString, property);
    QFETCH(int, code);
    QFETCH(int, reading);
    QFETCH(bool, adopted);

    ModuleTestFixture fixture(QStringLiteral("brightnessinputs"));
    prepareMonitor(fixture, model);
    // Sharpness starts at 5, inside its range and different from the readings 0, 10 and 11, so
    // taking a reading over and ignoring it give different results.
    fixture.simulator()->setValue(0x87, 5);
    fixture.start();
    auto *brightness = fixture.module<VxBrightness>();
    const QVariant before = brightness->property(qPrintable(property));
    const QString key = QStringLiteral("Standard/") + property;
    // Taken after the start, because start-up may itself have stored a value. A rejected reading
    // must leave this entry exactly as it is, whether or not it is set.
    const QVariant storedBefore = fixture.storedModuleSetting(QStringLiteral("VxBrightness"), key);
    // Builds by hand what the SIGNAL() macro produces, since the name is known only at run time.
    // The leading "2" is Qt's mark for a signal, so contrast gives "2displayContrastChanged()".
    const QByteArray signal = QByteArray("2") + property.toLatin1() + "Changed()";
    QSignalSpy changed(brightness, signal.constData());
    // Changed only after the start, so the forced sync below is what meets the new reading and the
    // spy counts that change alone.
    fixture.simulator()->setValue(quint8(code), reading);
    if (!adopted)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(" %1 from the monitor is out of range").arg(reading)));

    fixture.model()->forceSyncModule(brightness);
    fixture.settle();

    QCOMPARE(brightness->property(qPrintable(property)).toInt(), adopted ? reading : before.toInt());
    QCOMPARE(changed.count(), adopted ? 1 : 0);
    // A reading that is taken over is also stored for the current mode, so it becomes the value to
    // restore at the next start.
    QCOMPARE(fixture.storedModuleSetting(QStringLiteral("VxBrightness"), key),
             adopted ? QVariant(reading) : storedBefore);
}

void TestBrightnessInputs::refusedWriteShowsTheModuleValue_data()
{
    QTest::addColumn<bool>("builtIn");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("code"); // failing on the monitor; a built-in display's platform refuses

    QTest::newRow("brightness") << false << "displayBrightness" << QVariant(80) << int(BrightnessVcp);
    QTest::newRow("brightness of a built-in display") << true << "displayBrightness" << QVariant(80) << 0;
    for (const Range &range : ranges()) {
        QTest::newRow(range.property) << false << QString::fromLatin1(range.property) << QVariant(range.maximum)
                                      << int(range.code);
    }
    // Level 2 is one that "Standard" offers. One that is not offered would be turned down before
    // any write, and the refusal by the monitor would not be tested.
    QTest::newRow("level") << false << "displayLevel" << QVariant(2) << 0xF9;
    // Wrapped as the enumeration itself, not as an int, because the same variant is passed to
    // setProperty() and compared with the one read from the property.
    QTest::newRow("gamma") << false << "displayGamma" << QVariant::fromValue(VxVCPNode::Gamma_BT1886) << 0x72;
    QTest::newRow("gamut") << false << "displayGamut" << QVariant::fromValue(VxVCPNode::Gamut_Native) << 0x5F;
    QTest::newRow("colour temperature") << false << "displayColorTemperature"
                                        << QVariant::fromValue(VxVCPNode::ColorTemperature_DCI) << 0x14;
    QTest::newRow("uniformity") << false << "displayUniformity" << QVariant(true) << 0xFA;
}

void TestBrightnessInputs::refusedWriteShowsTheModuleValue()
{
    QFETCH(bool, builtIn);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(int, code);

    ModuleTestFixture fixture(QStringLiteral("brightnessinputs"));
    if (builtIn) {
        fixture.setMonitor(QStringLiteral("BuiltInPanel"), QStringLiteral("PANEL01"), MonitorInfo::Connection::BuiltIn);
        fixture.addModule<VxBrightness>();
        QVERIFY(VxPlatform::instance()->setMonitorBrightness(fixture.info(), 0.40));
    } else {
        prepareMonitor(fixture);
        // 40 differs from the 80 that the brightness row asks for, as the check of the old value
        // further down requires.
        fixture.simulator()->setValue(BrightnessVcp, 40);
    }
    fixture.start();
    auto *brightness = fixture.module<VxBrightness>();
    // With dimming off the brightness property stands for the display's own value, so the refused
    // write concerns the full 80 and not a part of it.
    brightness->softwareDimming()->restoreState(false);
    const QVariant before = brightness->property(qPrintable(property));
    // If the property already held the requested value there would be nothing to refuse and
    // nothing to bring back.
    QVERIFY(before != value);
    // Switched on only after the start, so the module begins with proper readings and just the
    // write under test is refused.
    if (builtIn)
        VxPlatform::instance()->setFailing(true);
    else
        fixture.simulator()->setFailing(quint8(code), true);
    ThreadRecorder notifications;
    // Connected after the start as well, so notifications from the first sync are not counted.
    recordNotifications(brightness, qPrintable(property), &notifications);

    // A slider dragged to the value shows it already; the refusal must bring it back.
    QVERIFY(brightness->setProperty(qPrintable(property), value));
    fixture.settle();
    // The platform object is shared by the whole test program, so its failing state has to be
    // cleared before the next row runs.
    VxPlatform::instance()->setFailing(false);

    QCOMPARE(brightness->property(qPrintable(property)), before);
    // Checks two things at once: the property notified exactly once, and it did so on the GUI
    // thread, although the write itself runs on another one.
    QCOMPARE(notifications.threads, QList<QThread *>{qApp->thread()});
}

void TestBrightnessInputs::brightnessWritesLeaveTheGuiThread_data()
{
    QTest::addColumn<QString>("request");

    QTest::newRow("a property write") << "property";
    // Asks for the brightness that is already set, so only the force flag leads to a write.
    QTest::newRow("a forced rewrite") << "force";
    // Nothing is stored, so dimming is on after the start. Switching it off must send the
    // brightness to the monitor once.
    QTest::newRow("software dimming switched off") << "dimming";
}

void TestBrightnessInputs::brightnessWritesLeaveTheGuiThread()
{
    QFETCH(QString, request);

    ModuleTestFixture fixture(QStringLiteral("brightnessinputs"));
    prepareMonitor(fixture);
    fixture.start();
    auto *brightness = fixture.module<VxBrightness>();
    QList<QThread *> writers;
    // Installed after the start, so only the requested write is recorded. The hook runs on the
    // writing thread and fills a local list by reference, which is why the test reads the list
    // only after settle().
    fixture.simulator()->setWriteHook(BrightnessVcp, [&writers](int) {
        writers.append(QThread::currentThread());
        return true;
    });

    if (request == QLatin1String("property"))
        brightness->setProperty("displayBrightness", 30);
    else if (request == QLatin1String("force"))
        brightness->setDisplayBrightness(brightness->displayBrightness(), true);
    else
        brightness->softwareDimming()->setState(false);
    fixture.settle();
    // The list is declared after the fixture and so is destroyed before it. Removing the hook here
    // keeps a write during the fixture's teardown from reaching a list that is gone.
    fixture.simulator()->setWriteHook(BrightnessVcp, {});

    // This check also protects the next line, which calls first() and needs an entry.
    QCOMPARE(writers.size(), 1);
    QVERIFY(writers.first() != qApp->thread());
}

// The .moc include that follows is needed because the classes with Q_OBJECT are defined in this
// source file and not in a header. Without it their meta-object code would not be compiled in and
// the program would not link.
VISTREL_TEST_MAIN(TestBrightnessInputs)
#include "tst_inputs.moc"
