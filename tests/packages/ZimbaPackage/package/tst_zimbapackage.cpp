// The Zimba package as the host sees it: package object, monitor model, QML module and
// resources, loaded together with the Ostra and Fenwel packages.

#include <MonitorInfo.h>
#include <SimulatedMonitor.h>
#include <VxModelModuleInterface.h>
#include <VxMonitorModel.h>
#include <VxPackagesInterface.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPluginLoader>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <PackageTestSupport.h>

using namespace PackageTestSupport;

namespace {

// Probes a plug-in package from the outside: through its interface object, the Qt resource system,
// the meta-objects of a built monitor model, and small QML snippets. initTestCase isolates the
// settings and loads three plug-ins once; later tests reach their package objects through
// package(), which searches the loaders kept in m_loaders. Tests that need a monitor model or a
// QML engine build their own and drop it at the end. Having several packages in one process lets
// the last test catch a model that picks up another package's modules.
const QString zimbaName = QStringLiteral("ZimbaPackage");

// The order counts: packageOperations compares this list with monitors() element by element. Each
// name also yields two schema rows in resourcesResolveOnLoad_data.
const QStringList zimbaModels = {"ZB24F1", "ZB27Q2", "ZB27U3", "ZB32U5"};

} // namespace

// Qt Test runs the private slots in the order they are declared, after initTestCase. A slot ending
// in _data is not a test itself: it fills the table for the slot it is named after, which then
// runs once per row.
class TestZimbaPackage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void resourcesResolveOnLoad_data();
    void resourcesResolveOnLoad();
    void packageOperations();
    void modulesInTheirOrder();
    void moduleTypesAreInternal_data();
    void moduleTypesAreInternal();
    void schedulesAreCreatedByQmlTheirListIsNot();
    void packageStrings_data();
    void packageStrings();
    void walkthroughPage();
    void eachPackageNamesItsOwnModules_data();
    void eachPackageNamesItsOwnModules();

private:
    VxPackagesInterface *package(const QString &name) const;

    // A member rather than a local of initTestCase, because QTemporaryDir removes its folder when
    // destroyed and the settings must last for the whole run.
    QTemporaryDir m_settings;
    // Holds loaders whose load() succeeded, in load order. The list does not delete them.
    QList<QPluginLoader *> m_loaders;
};

void TestZimbaPackage::initTestCase()
{
    // Must come before the plug-ins load, so that code they run on loading already meets the
    // isolated settings.
    isolateSettings(m_settings);
    for (const char *file : {"ZimbaPackage_Qml.so", "OstraPackage_Qml.so", "FenwelPackage_Qml.so"}) {
        QPluginLoader *loader = pluginLoader(QLatin1String(file), this);
        // A failure here leaves initTestCase at once, and Qt Test then skips the remaining tests
        // instead of letting them run with a package absent.
        QVERIFY2(loader->load(), qPrintable(loader->errorString()));
        m_loaders.append(loader);
    }
}

VxPackagesInterface *TestZimbaPackage::package(const QString &name) const
{
    return findPackage(m_loaders, name);
}

void TestZimbaPackage::resourcesResolveOnLoad_data()
{
    QTest::addColumn<QString>("path");
    const QString module = QStringLiteral(":/ZimbaPackage/qml/ZimbaPackage/");
    QTest::newRow("module qmldir") << module + "qmldir";
    // The "+osx" folder is a variant for Qt's file selectors. Its path is spelled out here, so it
    // is checked on whatever platform the test runs.
    for (const char *folder : {"Helpers", "Popups", "Widgets", "Widgets/+osx", "Settings/Advanced"})
        QTest::addRow("%s qmldir", folder) << module + QLatin1String(folder) + "/qmldir";
    QTest::newRow("package strings") << module + "Helpers/PackageStrings.qml";
    QTest::newRow("walkthrough") << module + "Helpers/Walkthrough.qml";
    QTest::newRow("shared widget") << module + "Widgets/VxHDRWidget.qml";
    for (const QString &model : zimbaModels) {
        // For ZB24F1 this gives ":/schema/model/ZB24F1.xml", and the next row
        // ":/schema/model/ZB24F1_ext.xml". These paths lie outside the package's own
        // ":/ZimbaPackage" prefix.
        QTest::addRow("%s schema", qPrintable(model)) << QStringLiteral(":/schema/model/%1.xml").arg(model);
        QTest::addRow("%s extended schema", qPrintable(model)) << QStringLiteral(":/schema/model/%1_ext.xml").arg(model);
    }
    QTest::newRow("delay table") << ":/schema/Zimba_vcpDelay.xml";
    QTest::newRow("resolutions") << ":/ZimbaPackage/schema/Resolutions.xml";
    QTest::newRow("Zimba default shortcuts") << ":/ZimbaPackage/schema/ZimbaDefaultShortcuts.xml";
    QTest::newRow("English") << ":/ZimbaPackage/translations/ZimbaPackage_en.qm";
    QTest::newRow("image") << ":/ZimbaPackage/images/packages/btn_hdr.svg";
    QTest::newRow("assistant applications") << ":/ZimbaPackage/defaultApps.json";
    QTest::newRow("assistant browser pages") << ":/ZimbaPackage/defaultBrowserPage.json";
}

void TestZimbaPackage::resourcesResolveOnLoad()
{
    QFETCH(QString, path);
    // A ":/" path is looked up among the resources registered in this process, so a hit shows that
    // loading the plug-ins registered it. The content is not read.
    QVERIFY2(QFile::exists(path), qPrintable(path));
}

void TestZimbaPackage::packageOperations()
{
    VxPackagesInterface *zimba = package(QStringLiteral("ZimbaPackage"));
    QVERIFY(zimba);
    QCOMPARE(zimba->monitors(), zimbaModels);
    QCOMPARE(zimba->themePaletteIndex(), 5);
    QVERIFY(zimba->defaultHiddenWidgets().isEmpty());
    const QList<QUrl> widgets = zimba->widgets();
    // The count and both ends are pinned, so adding or removing a widget means changing this
    // number too.
    QCOMPARE(widgets.size(), 19);
    QCOMPARE(widgets.first(), QUrl("qrc:///ZimbaPackage/qml/ZimbaPackage/Widgets/VxScenarioWidget.qml"));
    QCOMPARE(widgets.last().fileName(), QStringLiteral("VxDirectSearchWidget.qml"));
    // Having no tile does not mean having no module: modulesInTheirOrder still expects VxAutoPivot
    // and VxResolution in the model.
    for (const char *unlisted : {"VxAutoPivotWidget.qml", "VxResolutionShortcutWidget.qml"}) {
        for (const QUrl &url : widgets)
            QVERIFY2(url.fileName() != QLatin1String(unlisted), unlisted);
    }

    // The animation is a Lottie document, and no other series' schema answers to a Zimba name.
    QFile animation(QStringLiteral(":/lottieAnimation/intro_Zimba01_pomodoro_v2_ok.json"));
    QVERIFY(animation.open(QIODevice::ReadOnly));
    // Text that is not valid JSON gives an empty object, and a missing "fr" (the frame rate) reads
    // as 0, so the next check fails in both cases.
    const QJsonObject lottie = QJsonDocument::fromJson(animation.readAll()).object();
    QVERIFY(lottie.contains("layers") && lottie.value("fr").toDouble() > 0);
    QVERIFY(!package(QStringLiteral("FenwelPackage"))->monitors().contains(zimbaModels.first()));
}

void TestZimbaPackage::modulesInTheirOrder()
{
    const Monitor monitor = simulatedMonitor(QStringLiteral("ZB27Q2"), QStringLiteral("ORDER"));
    // The scoped pointer matters because a failing QVERIFY or QCOMPARE returns from the function;
    // the model is deleted even then.
    QScopedPointer<VxMonitorModel> model(buildModel(package(QStringLiteral("ZimbaPackage")), monitor));
    QCOMPARE(model->metaObject()->className(), "ZimbaMonitorModel");
    QVERIFY(model->colorMode());
    QStringList order;
    for (const VxModelModuleInterface *module : model->modules())
        order.append(QString::fromLatin1(module->metaObject()->className()));
    // The whole sequence is compared, and it is not alphabetical: VxLumetraPlus precedes
    // VxBrightness, and VxShortcuts closes the list. A new module has to be entered at its exact
    // place.
    QCOMPARE(order, (QStringList{"VxAiContrast", "VxApplicationMode", "VxAutoPivot", "VxLumetraPlus", "VxBrightness",
                                 "VxColorWeakness", "VxDirectSearch", "VxDpiScaling", "VxHidpi", "VxInputSource",
                                 "VxLowBlueLight", "VxPartition", "VxPomodoroTimer", "VxResolution", "VxScenario",
                                 "VxVolume", "VxShortcuts"}));
    // An unknown property gives an invalid QVariant, which converts to a null pointer, so this
    // catches a missing property as well as an empty one.
    for (const char *present : {"aiContrast", "autoPivot", "pomodoroTimer", "scenario"})
        QVERIFY2(model->property(present).value<QObject *>(), present);
    // One code with a delay and one without: a single blanket answer for every code cannot pass
    // both lines.
    QCOMPARE(model->vcpDelay(0xCA), 600);
    QCOMPARE(model->vcpDelay(0xA5), 0);
}

void TestZimbaPackage::moduleTypesAreInternal_data()
{
    QTest::addColumn<QByteArray>("type");
    // Covers the 17 modules of modulesInTheirOrder and six further types that are not in that
    // list, such as VxWeather and VxTimePeriod.
    for (const char *type : {"VxApplicationMode", "VxLumetraPlus", "VxBrightness", "VxColorWeakness", "VxDirectSearch",
                             "VxDpiScaling", "VxHidpi", "VxInputSource", "VxLowBlueLight", "VxPartition", "VxResolution",
                             "VxScenario", "VxVolume", "VxShortcuts", "VxSoftwareDimming", "VxWeather",
                             "VxFrequencyGainHash", "VxPartitionView", "VxAiContrast", "VxPomodoroTimer", "VxDurationHash", "VxAutoPivot",
                             "VxTimePeriod"})
        QTest::newRow(type) << QByteArray(type);
}

void TestZimbaPackage::moduleTypesAreInternal()
{
    QFETCH(QByteArray, type);
    // Declared before the created object, so the object is destroyed first and the engine after
    // it.
    QQmlEngine engine;
    prepareEngine(engine, zimbaName);
    QString errors;
    QScopedPointer<QObject> created(
        createFromQml(engine, zimbaName, "import ZimbaPackage\n" + type + " {}\n", &errors));
    QVERIFY(!created);
    // A null object alone would also result from a misspelt type or a failed import. The message
    // shows that the type is known to QML but refuses creation.
    QVERIFY2(errors.contains("Internal class"), qPrintable(errors));
}

void TestZimbaPackage::schedulesAreCreatedByQmlTheirListIsNot()
{
    QQmlEngine engine;
    prepareEngine(engine, zimbaName);
    QString errors;
    QScopedPointer<QObject> schedule(
        createFromQml(engine, zimbaName, "import ZimbaPackage\nVxScenarioSchedule {}\n", &errors));
    QVERIFY2(schedule, qPrintable(errors));
    QCOMPARE(schedule->property("scenario").toInt(), 1);
    // QML cannot create a VxTimePeriod (see moduleTypesAreInternal), so a schedule has to arrive
    // with one.
    QVERIFY(schedule->property("timePeriod").value<QObject *>());

    QScopedPointer<QObject> list(
        createFromQml(engine, zimbaName, "import ZimbaPackage\nVxScenarioScheduleList {}\n", &errors));
    QVERIFY(!list);
    QVERIFY2(errors.contains("Internal class"), qPrintable(errors));
}

void TestZimbaPackage::packageStrings_data()
{
    // A JavaScript expression, not always a single call: the fall-through rows compare the
    // package's answer with OsdTranslator's and expect the text "true", so they do not depend on
    // the host's wording.
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QString>("expected");
    // "~" marks a text that went through the package's translation.
    QTest::newRow("6500 K") << QByteArray("colorTemperature(VxVCPNode.ColorTemperature_6500)") << "~Normal";
    QTest::newRow("no DCI entry") << QByteArray("colorTemperature(VxVCPNode.ColorTemperature_DCI) === OsdTranslator.colorTemperature(VxVCPNode.ColorTemperature_DCI)") << "true";
    QTest::newRow("gamma 2.2 is level 3") << QByteArray("gamma(VxVCPNode.Gamma_22)") << "3";
    QTest::newRow("gamma 2.6 is level 5") << QByteArray("gamma(VxVCPNode.Gamma_26)") << "5";
    QTest::newRow("dialogue") << QByteArray("audioMode('Dialogue')") << "~Dialog/Vocal";
    QTest::newRow("studio") << QByteArray("audioMode('Studio')") << "~Studio Monitor";
    QTest::newRow("cinema falls through") << QByteArray("audioMode('Cinema') === OsdTranslator.audioMode('Cinema')") << "true";
    QTest::newRow("DisplayPort") << QByteArray("inputSource('DisplayPort')") << "~DP";
    QTest::newRow("HDMI falls through") << QByteArray("inputSource('HDMI1') === OsdTranslator.inputSource('HDMI1')") << "true";
}

void TestZimbaPackage::packageStrings()
{
    QFETCH(QByteArray, call);
    QFETCH(QString, expected);
    QString errors;
    const std::optional<QString> answer = packageString(zimbaName, call, &errors);
    // Tests whether there is an answer at all, which must precede the dereference below; an empty
    // string would still count as an answer.
    QVERIFY2(answer, qPrintable(errors));
    QCOMPARE(*answer, expected);
}

void TestZimbaPackage::walkthroughPage()
{
    QQmlEngine engine;
    prepareEngine(engine, zimbaName);
    QString errors;
    // The enum comparisons are made in QML, where the names are in scope. Unless there is exactly
    // one page, record is null, reading its members throws, and both bool properties keep their
    // default of false, which fails the checks below.
    const QByteArray members = "property var record: pages.length === 1 ? pages[0] : null\n"
                               "  property bool isTimer: record.moduleId === VxWalkthroughBase.PomodoroTimer\n"
                               "  property bool tipIsTimer: record.tryItToolTip === VxTooltipManager.TryitPomodoroTimer";
    QScopedPointer<QObject> walkthrough(createWalkthrough(engine, zimbaName, members, &errors));
    QVERIFY2(walkthrough, qPrintable(errors));
    const QVariantMap record = walkthrough->property("record").toMap();
    QVERIFY(walkthrough->property("isTimer").toBool());
    QVERIFY(walkthrough->property("tipIsTimer").toBool());
    QCOMPARE(record.value("packageName").toString(), QStringLiteral("ZimbaPackage"));
    QCOMPARE(record.value("tryIt").toString(), QStringLiteral("mainWindow"));
    // Only the ending is compared, leaving the URL's scheme and folder open. It is the same file
    // name that packageOperations opens and parses.
    QVERIFY(record.value("animationSource").toString().endsWith(QLatin1String("intro_Zimba01_pomodoro_v2_ok.json")));
}

void TestZimbaPackage::eachPackageNamesItsOwnModules_data()
{
    QTest::addColumn<QString>("packageName");
    QTest::addColumn<QString>("model");
    QTest::newRow("Ostra") << "OstraPackage" << "OS27Q1";
    QTest::newRow("Fenwel") << "FenwelPackage" << "FW27U3";
    QTest::newRow("Zimba") << "ZimbaPackage" << "ZB27Q2";
}

void TestZimbaPackage::eachPackageNamesItsOwnModules()
{
    QFETCH(QString, packageName);
    QFETCH(QString, model);
    VxPackagesInterface *owner = package(packageName);
    QVERIFY(owner);
    const Monitor monitor = simulatedMonitor(model, QStringLiteral("OWN-") + packageName);
    QScopedPointer<VxMonitorModel> monitorModel(buildModel(owner, monitor));
    // Without this check a model with no modules would pass the next comparison, since it has no
    // foreign ones to list.
    QVERIFY(!monitorModel->modules().isEmpty());
    QCOMPARE(modulesOfAnotherPackage(monitorModel.data(), packageName), QStringList());
    QObject *brightness = monitorModel->property("brightness").value<QObject *>();
    // Compares meta-object addresses, not class names, so a class of the same name from another
    // package would not match.
    QCOMPARE(declaredMetaObject(monitorModel.data(), "brightness"), brightness->metaObject());
}

// Supplies main() with the application object that the QML engines need, then runs the slots.
QTEST_MAIN(TestZimbaPackage)
#include "tst_zimbapackage.moc"
