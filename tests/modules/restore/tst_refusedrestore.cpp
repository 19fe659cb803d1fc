#include "VxAiContrast.h"
#include "VxAutoPivot.h"
#include "VxBrightness.h"
#include "VxColorWeakness.h"
#include "VxInputSource.h"
#include "VxKvmSwitch.h"
#include "VxLowBlueLight.h"
#include "VxLumetraPlus.h"
#include "VxOsdSetting.h"
#include "VxPipPbp.h"
#include "VxScenario.h"
#include "VxSmartKvm.h"
#include "VxSmartKvmBasic.h"
#include "VxTandri.h"
#include "VxTolvane.h"
#include "VxTolvaneKeySetting.h"
#include "VxVolume.h"

#include "SmartKvmTestModules.h"

#include <ModuleTestFixture.h>
#include <SimulatedMonitor.h>
#include <VxKvm.h>
#include <VxDisplayState.h>
#include <VxMonitorModel.h>
#include <VxPlatform.h>
#include <VxUtils.h>

#include "TestProgram.h"
#include <QMetaProperty>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <functional>
#include <type_traits>

VX_REGISTER_PACKAGE(OstraPackage)

/**
 * A module that restores a stored value at start, on a monitor that answers nothing on that
 * value's code (or a system that refuses it): how the user asks for another value, and where the
 * control reads it.
 */
struct RefusedRestore
{
    /** Adds the restoring module to the fixture, with the modules it needs before it. */
    std::function<void(ModuleTestFixture &)> addModules;
    QString moduleClass;
    QString model;
    QVariantMap stored; // the module's settings as an earlier run left them
    quint8 code;
    QByteArray property;
    std::function<void(QObject *shown)> request;
    /** The object whose `property` a control shows; the module itself when empty. */
    std::function<QObject *(QObject *module)> shown = {};
    std::function<void(ModuleTestFixture &)> prepare = {};
    /** Makes the value refused; by default every call on `code` fails. */
    std::function<void(ModuleTestFixture &)> refuse = {};
    /** How often the value was written; by default the writes of `code`. */
    std::function<int(const ModuleTestFixture &)> writes = {};
};
Q_DECLARE_METATYPE(RefusedRestore)

/** Every value a property held when its change signal went out, as a view bound to it reads it. */
class PropertyTrail : public QObject
{
    Q_OBJECT

public:
    PropertyTrail(QObject *object, const QByteArray &property)
        : m_object(object)
        , m_property(property)
    {
        const QMetaObject *meta = object->metaObject();
        const QMetaProperty watched = meta->property(meta->indexOfProperty(property.constData()));
        if (watched.hasNotifySignal())
            connect(object, watched.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot("record()")),
                    Qt::DirectConnection);
    }

    QVariantList values;

private Q_SLOTS:
    void record() { values.append(m_object->property(m_property.constData())); }

private:
    QObject *const m_object;
    const QByteArray m_property;
};

/** A value restored at start becomes the module's only once the monitor took it, in every module. */
class TestRefusedRestore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { VxKvm::instance()->reset(); } // the smart-KVM service is the process's
    void refusedRestoreIsNeverShown_data();
    void refusedRestoreIsNeverShown();
    void smartKvmPlaceFollowsTheScreen_data();
    void smartKvmPlaceFollowsTheScreen();
    void sensorModeLoadedLateKeepsWhatWasRead_data();
    void sensorModeLoadedLateKeepsWhatWasRead();
};

namespace {

template<typename M>
std::function<void(ModuleTestFixture &)> addsModule()
{
    // A module that needs others adds them itself.
    if constexpr (std::is_constructible_v<M, VxMonitorModel *>)
        return [](ModuleTestFixture &fixture) { fixture.addModule<M>(); };
    else
        return {};
}

template<typename M>
RefusedRestore restoreOf(const QString &model, const QVariantMap &stored, quint8 code, const char *property,
                         std::function<void(QObject *)> request)
{
    return {addsModule<M>(),   QString::fromLatin1(M::staticMetaObject.className()), model, stored, code, property,
            std::move(request)};
}

std::function<void(QObject *)> asks(const char *property, const QVariant &value)
{
    return [property, value](QObject *shown) { QVERIFY(shown->setProperty(property, value)); };
}

/** The monitor's screen stands as the system reports it: turned by `pivot` degrees. */
void showsTurned(ModuleTestFixture &fixture, int pivot)
{
    VxPlatform::instance()->registerDisplay(fixture.info());
    VxDisplayState display = VxDisplayState::forScreenSize(QSize(2560, 1440), 60);
    display.pivot = pivot;
    QVERIFY(fixture.scriptDisplay(display));
}

int rotationsAsked(const ModuleTestFixture &fixture)
{
    const QStringList calls = fixture.platformCalls();
    return int(std::count_if(calls.cbegin(), calls.cend(),
                             [](const QString &call) { return call.startsWith(QLatin1String("setMonitorPivot(")); }));
}

} // namespace

void TestRefusedRestore::refusedRestoreIsNeverShown_data()
{
    QTest::addColumn<RefusedRestore>("restore");

    QTest::newRow("brightness") << restoreOf<VxBrightness>("VXBRTEST", {{"Standard/displayBrightness", 70}}, 0x10,
                                                           "displayBrightness", asks("displayBrightness", 40));
    QTest::newRow("contrast") << restoreOf<VxBrightness>("VXBRTEST", {{"Standard/displayContrast", 50}}, 0x12,
                                                         "displayContrast", asks("displayContrast", 47));
    QTest::newRow("low blue light") << restoreOf<VxLowBlueLight>("VXLBLTEST", {{"Standard/level", 3}}, 0x19, "level",
                                                                 asks("level", 2));
    QTest::newRow("volume") << restoreOf<VxVolume>("VXVOTEST", {{"displayVolume", 60}}, 0x62, "displayVolume",
                                                   asks("displayVolume", 30));
    QTest::newRow("mute") << restoreOf<VxVolume>("VXVOTEST", {{"mute", true}}, 0x8D, "mute", asks("mute", true));
    QTest::newRow("input") << restoreOf<VxInputSource>(
        "VXINPUT1", {{"source", "HDMI1"}}, 0x60, "currentMainInputSource", asks("currentMainInputSource", "USB-C"));
    QTest::newRow("USB upstream") << restoreOf<VxKvmSwitch>("VXINPUT1", {{"KvmSwitch", int(VxKvmSwitch::TBT)}}, 0xE4,
                                                            "kvmSwitch", asks("kvmSwitch", int(VxKvmSwitch::TypeC)));
    QTest::newRow("AI contrast") << restoreOf<VxAiContrast>("VXAICON1", {{"state", true}}, 0xF3, "state",
                                                            asks("state", true));
    QTest::newRow("colour filter") << restoreOf<VxColorWeakness>(
        "VXCWTEST", {{"mode", int(VxColorWeakness::GreenFilter)}, {"weakness", 3}}, 0xFD, "mode",
        asks("mode", int(VxColorWeakness::RedFilter)));
    QTest::newRow("light sensor") << restoreOf<VxLumetraPlus>(
        "VXLUTEST", {{"Standard/state", true}, {"Standard/mode", 1}}, 0x81, "state", asks("state", true));
    QTest::newRow("light sensor sensitivity") << restoreOf<VxLumetraPlus>("VXLUTEST", {{"Standard/sensitivity", 3}},
                                                                          0xE5, "sensitivity", asks("sensitivity", 4));
    RefusedRestore scenario =
        restoreOf<VxScenario>("VXAPPMODE", {{"currentScenario", int(VxScenario::ScenarioVideo)}}, 0x61,
                              "currentScenario", asks("currentScenario", int(VxScenario::ScenarioGame)));
    scenario.prepare = [](ModuleTestFixture &fixture) { fixture.simulator()->addScenarioRegister(); };
    QTest::newRow("scenario") << scenario;
    QTest::newRow("Tandri") << restoreOf<VxTandri>("VXTANDRI", {{"state", true}}, 0xF4, "state", asks("state", true));
    const auto pipOf = [](const QVariantMap &stored, quint8 code, const char *property,
                          std::function<void(QObject *)> request) {
        RefusedRestore pip = restoreOf<VxPipPbp>("VXPIPALL", stored, code, property, std::move(request));
        pip.addModules = [](ModuleTestFixture &fixture) {
            fixture.addModule<VxInputSource>();
            fixture.addModule([](VxMonitorModel *model) {
                return new VxPipPbp(model,
                                    static_cast<VxInputSource *>(model->module(QStringLiteral("VxInputSource"))));
            });
        };
        return pip;
    };
    QTest::newRow("picture in picture") << pipOf({{"state", true}, {"mode", int(VxPipPbp::PIP)}}, 0x7D, "state",
                                                 asks("state", true));
    // The layout is taken; what it shows in its windows is refused.
    QTest::newRow("picture-in-picture input")
        << pipOf({{"state", true}, {"mode", int(VxPipPbp::PIP)}, {"pipSource", "HDMI2"}}, 0x7E, "pipSource",
                 asks("pipSource", "HDMI2"));
    QTest::newRow("picture-in-picture size")
        << pipOf({{"state", true}, {"mode", int(VxPipPbp::PIP)}, {"pipSize", int(VxPipPbp::PIPLarge)}}, 0x80, "pipSize",
                 asks("pipSize", int(VxPipPbp::PIPLarge)));
    QTest::newRow("picture-in-picture corner")
        << pipOf({{"state", true}, {"mode", int(VxPipPbp::PIP)}, {"pipPosition", int(VxPipPbp::PIPLowerLeft)}}, 0x80,
                 "pipPosition", asks("pipPosition", int(VxPipPbp::PIPLowerLeft)));
    QTest::newRow("picture-by-picture input")
        << pipOf({{"state", true}, {"mode", int(VxPipPbp::PBP2_1)}, {"pbp2_1Source", "USB-C"}}, 0x7E, "pbp2_1Source",
                 asks("pbp2_1Source", "USB-C"));
    QTest::newRow("picture-by-picture sound") << pipOf(
        {{"state", true}, {"mode", int(VxPipPbp::PBP)}, {"pbpAudioSource", int(VxPipPbp::AudioSourceSubWindow)}}, 0xF5,
        "pbpAudioSource", asks("pbpAudioSource", int(VxPipPbp::AudioSourceSubWindow)));
    QTest::newRow("four windows' inputs") << pipOf(
        {{"state", true}, {"mode", int(VxPipPbp::PBP4)}, {"pbp4SourceList", QStringList{"HDMI1", "", "USB-C"}}}, 0x7E,
        "pbp4SourceList", [](QObject *pip) {
            qobject_cast<VxPipPbp *>(pip)->setPbp4Source(VxPipPbp::WindowSelectPBP2, QStringLiteral("HDMI1"));
        });
    RefusedRestore smartKvm = restoreOf<VxSmartKvm>("VXSKVMF", {{"state", true}}, 0x6F, "state", asks("state", true));
    smartKvm.addModules = [](ModuleTestFixture &fixture) {
        SmartKvmTestModules::addTo(fixture, SmartKvmTestModules::Kind::Full);
    };
    QTest::newRow("smart KVM") << smartKvm;
    RefusedRestore osd =
        restoreOf<VxOsdSetting>("VXOSDFUN", {{"powerLedIndicator", true}}, 0x67, "state", asks("state", true));
    osd.shown = [](QObject *module) { return qvariant_cast<QObject *>(module->property("powerLedIndicator")); };
    QTest::newRow("on-screen menu switch") << osd;
    RefusedRestore dial = restoreOf<VxTolvane>(
        "TVFEN1", {{"Dial/category", "Contrast"}, {"Dial/values", QStringList{"Contrast"}}}, 0x53, "category",
        [](QObject *key) {
            qobject_cast<VxTolvaneKeySetting *>(key)->apply(QStringLiteral("Volume"), {QStringLiteral("Volume")});
        });
    dial.shown = [](QObject *module) -> QObject * {
        for (VxTolvaneKeySetting *key : qobject_cast<VxTolvane *>(module)->keySettings()) {
            if (key->key() == VxTolvane::Dial)
                return key;
        }
        return nullptr;
    };
    QTest::newRow("controller key") << dial;
    // The rotation goes to the system, not the monitor: the system refuses it.
    for (const char *model : {"VXPIVOT", "VXNOPIVOT"}) {
        RefusedRestore rotation = restoreOf<VxAutoPivot>(model, {{"state", false}, {"degree", 90}}, 0, "currentPivot",
                                                         asks("currentPivot", 90));
        rotation.prepare = [](ModuleTestFixture &fixture) { showsTurned(fixture, 0); };
        rotation.refuse = [](ModuleTestFixture &fixture) { fixture.setDisplayFailing(true); };
        rotation.writes = [](const ModuleTestFixture &fixture) { return rotationsAsked(fixture); };
        QTest::addRow("screen rotation, %s", model) << rotation;
    }
}

void TestRefusedRestore::refusedRestoreIsNeverShown()
{
    QFETCH(RefusedRestore, restore);
    ModuleTestFixture fixture;
    fixture.setMonitor(restore.model, QStringLiteral("RST0001"));
    if (restore.prepare)
        restore.prepare(fixture);
    fixture.storeConnectedVersion(fixture.packageVersion());
    for (auto it = restore.stored.cbegin(); it != restore.stored.cend(); ++it)
        fixture.storeModuleSetting(restore.moduleClass, it.key(), it.value());
    restore.addModules(fixture);
    fixture.build();
    QObject *module = fixture.model()->VxMonitorModel::module(restore.moduleClass);
    QObject *shown = restore.shown ? restore.shown(module) : module;
    QVERIFY(shown);
    // What the module shows before its start-up has read anything.
    const QVariant unread = shown->property(restore.property);
    QVERIFY(unread.isValid());
    PropertyTrail trail(shown, restore.property);
    // The monitor answers nothing on the code: neither the restore nor any read reaches it.
    if (restore.refuse)
        restore.refuse(fixture);
    else
        fixture.simulator()->setFailing(restore.code, true);

    fixture.settle();

    const int writes = restore.writes ? restore.writes(fixture) : fixture.simulator()->writeCount(restore.code);
    QVERIFY2(writes > 0, "the stored value was not written back");
    QCOMPARE(shown->property(restore.property), unread);
    // The user's request is refused too: the control returns to the module's value, not the stored one.
    restore.request(shown);
    fixture.settle();
    QCOMPARE(shown->property(restore.property), unread);
    // Nor did a view see the stored value on the way.
    QCOMPARE(trail.values, QVariantList(trail.values.size(), unread));
    // Nothing of the user's earlier choice is lost.
    for (auto it = restore.stored.cbegin(); it != restore.stored.cend(); ++it)
        QCOMPARE(fixture.storedModuleSetting(restore.moduleClass, it.key()), it.value());
}

using Kind = SmartKvmTestModules::Kind;
using Location = VxKvm::KvmDeviceLocation;

void TestRefusedRestore::smartKvmPlaceFollowsTheScreen_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("seen");       // started before: its settings are stored
    QTest::addColumn<bool>("on");         // stored
    QTest::addColumn<Location>("stored"); // the full kind's is its landscape place; its portrait place is Bottom
    QTest::addColumn<int>("screen");      // the rotation the system has at start
    QTest::addColumn<QVariant>("degree"); // the rotation stored by an earlier run
    QTest::addColumn<bool>("refused");    // the system refuses to rotate the screen
    QTest::addColumn<Location>("place");

    const QVariant none;
    for (Kind kind : {Kind::Full, Kind::Basic}) {
        const char *name = kind == Kind::Full ? "full" : "basic";
        for (bool on : {false, true}) {
            const char *state = on ? "on" : "off";
            QTest::addRow("%s, %s, the stored rotation is put back", name, state)
                << kind << true << on << VxKvm::RightLocation << 0 << QVariant(90) << false << VxKvm::BottomLocation;
            QTest::addRow("%s, %s, the stored rotation is refused", name, state)
                << kind << true << on << VxKvm::RightLocation << 0 << QVariant(90) << true << VxKvm::RightLocation;
            QTest::addRow("%s, %s, turned in the system, nothing stored", name, state)
                << kind << true << on << VxKvm::RightLocation << 90 << none << false << VxKvm::BottomLocation;
            QTest::addRow("%s, %s, upright put back on a turned screen", name, state)
                << kind << true << on << VxKvm::RightLocation << 90 << QVariant(0) << false << VxKvm::RightLocation;
        }
        // Nothing stored: the place on the side the service has, turned to the screen.
        QTest::addRow("%s, a new monitor on a turned screen", name)
            << kind << false << false << VxKvm::LeftLocation << 90 << none << false << VxKvm::TopLocation;
    }
    // Turned once, from the place stored: at 270 degrees the top stays on top.
    QTest::newRow("basic, off, top kept at 270 degrees")
        << Kind::Basic << true << false << VxKvm::TopLocation << 0 << QVariant(270) << false << VxKvm::TopLocation;
}

// The place a smart KVM keeps for this computer is chosen by the screen as it is: as the system
// had it, or as it took the stored rotation; never by a rotation the system refused.
void TestRefusedRestore::smartKvmPlaceFollowsTheScreen()
{
    QFETCH(Kind, kind);
    QFETCH(bool, seen);
    QFETCH(bool, on);
    QFETCH(Location, stored);
    QFETCH(int, screen);
    QFETCH(QVariant, degree);
    QFETCH(bool, refused);
    QFETCH(Location, place);

    ModuleTestFixture fixture;
    fixture.setMonitor(kind == Kind::Full ? QStringLiteral("VXSKVMF") : QStringLiteral("VXSKVMB"),
                       QStringLiteral("RST0002"));
    showsTurned(fixture, screen);
    fixture.setDisplayFailing(refused);
    if (seen) {
        fixture.storeConnectedVersion(fixture.packageVersion());
        if (degree.isValid())
            fixture.storeModuleSetting<VxAutoPivot>(QStringLiteral("degree"), degree);
        if (kind == Kind::Full) {
            fixture.storeModuleSetting<VxSmartKvm>(QStringLiteral("state"), on);
            fixture.storeModuleSetting<VxSmartKvm>(QStringLiteral("KvmLocationLandscape"), int(stored));
            fixture.storeModuleSetting<VxSmartKvm>(QStringLiteral("KvmLocationPortrait"), int(VxKvm::BottomLocation));
        } else {
            fixture.storeModuleSetting<VxSmartKvmBasic>(QStringLiteral("state"), on);
            fixture.storeModuleSetting<VxSmartKvmBasic>(QStringLiteral("KvmLocation"), int(stored));
        }
    }
    VxKvm::instance()->setKvmDeviceLocation(stored);
    SmartKvmTestModules::addTo(fixture, kind);
    fixture.build();
    auto *smartKvm = kind == Kind::Full ? fixture.module<VxSmartKvm>() : fixture.module<VxSmartKvmBasic>();
    // A tile bound to the place before the start-up ran.
    const QVariant unread = smartKvm->property("deviceLocation");
    PropertyTrail trail(smartKvm, "deviceLocation");

    fixture.settle();

    const bool landscape = fixture.displayState().pivot % 180 == 0;
    QCOMPARE(fixture.module<VxAutoPivot>()->isLandscape(), landscape);
    QCOMPARE(smartKvm->deviceLocation(), place);
    QCOMPARE(trail.values.value(trail.values.size() - 1, unread).toInt(), int(place));
    // Turned on, this monitor's session runs with the place the monitor shows.
    QCOMPARE(VxKvm::instance()->isActive(), on);
    if (on)
        QCOMPARE(VxKvm::instance()->getKvmDeviceLocation(), place);
}

void TestRefusedRestore::sensorModeLoadedLateKeepsWhatWasRead_data()
{
    QTest::addColumn<QVariant>("state"); // stored for the colour mode with the mode

    QTest::newRow("stored on") << QVariant(true);
    QTest::newRow("stored off") << QVariant(false);
    QTest::newRow("the mode alone stored") << QVariant();
}

// The light sensor keeps its mode per colour mode. When the colour mode is read only after the
// sensor was (a failed first read), its stored mode comes after the sensor's own: running, the
// sensor's mode is the monitor's, and a stored one the monitor does not take never shows.
void TestRefusedRestore::sensorModeLoadedLateKeepsWhatWasRead()
{
    QFETCH(QVariant, state);
    constexpr quint8 colourModeCode = 0xDC;
    ModuleTestFixture fixture;
    fixture.setMonitor(QStringLiteral("VXLUTEST"), QStringLiteral("RST0003"));
    fixture.simulator()->setValue(VxLumetraPlus::VcpFunctionMode, VxLumetraPlus::ModeLumetraPlus);
    fixture.storeConnectedVersion(fixture.packageVersion());
    fixture.storeModuleSetting<VxLumetraPlus>(QStringLiteral("Standard/mode"), int(VxLumetraPlus::ModeLumetra));
    if (state.isValid())
        fixture.storeModuleSetting<VxLumetraPlus>(QStringLiteral("Standard/state"), state);
    fixture.addModule<VxLumetraPlus>();
    fixture.simulator()->setFailing(colourModeCode, true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot read the colour mode")));
    fixture.start();
    auto *sensor = fixture.module<VxLumetraPlus>();
    QVERIFY(sensor->state());
    QCOMPARE(sensor->modeValue(), int(VxLumetraPlus::ModeLumetraPlus));
    PropertyTrail trail(sensor, "mode");

    // The colour mode reads now; the sensor's register no longer answers.
    fixture.simulator()->setFailing(colourModeCode, false);
    fixture.simulator()->setFailing(VxLumetraPlus::VcpFunctionMode, true);
    fixture.advance(fixture.model()->syncInterval());

    QVERIFY(fixture.model()->colorMode());
    QVERIFY(sensor->state());
    QCOMPARE(sensor->modeValue(), int(VxLumetraPlus::ModeLumetraPlus));
    QCOMPARE(trail.values, QVariantList(trail.values.size(), int(VxLumetraPlus::ModeLumetraPlus)));
    QCOMPARE(fixture.storedModuleSetting(QStringLiteral("VxLumetraPlus"), QStringLiteral("Standard/mode")).toInt(),
             int(VxLumetraPlus::ModeLumetra));
}

VISTREL_TEST_MAIN(TestRefusedRestore)
#include "tst_refusedrestore.moc"
