#include "VxAiContrast.h"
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
#include "VxTandri.h"
#include "VxTolvane.h"
#include "VxTolvaneKeySetting.h"
#include "VxVolume.h"

#include "SmartKvmTestModules.h"

#include <ModuleTestFixture.h>
#include <SimulatedMonitor.h>
#include <VxKvm.h>
#include <VxMonitorModel.h>
#include <VxUtils.h>

#include "TestProgram.h"
#include <QTest>

#include <functional>
#include <type_traits>

VX_REGISTER_PACKAGE(OstraPackage)

/**
 * A module that restores a stored value at start, on a monitor that answers nothing on that
 * value's code: how the user asks for another value, and where the control reads it.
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
    std::function<void(SimulatedMonitor *)> prepare = {};
};
Q_DECLARE_METATYPE(RefusedRestore)

/** A value restored at start becomes the module's only once the monitor took it, in every module. */
class TestRefusedRestore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { VxKvm::instance()->reset(); } // the smart-KVM service is the process's
    void refusedRestoreIsNeverShown_data();
    void refusedRestoreIsNeverShown();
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
    scenario.prepare = [](SimulatedMonitor *monitor) { monitor->addScenarioRegister(); };
    QTest::newRow("scenario") << scenario;
    QTest::newRow("Tandri") << restoreOf<VxTandri>("VXTANDRI", {{"state", true}}, 0xF4, "state", asks("state", true));
    RefusedRestore pip = restoreOf<VxPipPbp>("VXPIPALL", {{"state", true}, {"mode", int(VxPipPbp::PIP)}}, 0x7D, "state",
                                             asks("state", true));
    pip.addModules = [](ModuleTestFixture &fixture) {
        fixture.addModule<VxInputSource>();
        fixture.addModule([](VxMonitorModel *model) {
            return new VxPipPbp(model, static_cast<VxInputSource *>(model->module(QStringLiteral("VxInputSource"))));
        });
    };
    QTest::newRow("picture in picture") << pip;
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
}

void TestRefusedRestore::refusedRestoreIsNeverShown()
{
    QFETCH(RefusedRestore, restore);
    ModuleTestFixture fixture;
    fixture.setMonitor(restore.model, QStringLiteral("RST0001"));
    if (restore.prepare)
        restore.prepare(fixture.simulator());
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
    // The monitor answers nothing on the code: neither the restore nor any read reaches it.
    fixture.simulator()->setFailing(restore.code, true);

    fixture.settle();

    QVERIFY2(fixture.simulator()->writeCount(restore.code) > 0, "the stored value was not written back");
    QCOMPARE(shown->property(restore.property), unread);
    // The user's request is refused too: the control returns to the module's value, not the stored one.
    restore.request(shown);
    fixture.settle();
    QCOMPARE(shown->property(restore.property), unread);
    // Nothing of the user's earlier choice is lost.
    for (auto it = restore.stored.cbegin(); it != restore.stored.cend(); ++it)
        QCOMPARE(fixture.storedModuleSetting(restore.moduleClass, it.key()), it.value());
}

VISTREL_TEST_MAIN(TestRefusedRestore)
#include "tst_refusedrestore.moc"
