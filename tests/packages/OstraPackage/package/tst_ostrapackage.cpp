// The Ostra package as the host sees it: plug-in entry, package object, monitor model,
// QML module and resources, and a second package with the same class names beside it.

#include <MonitorInfo.h>
#include <SimulatedMonitor.h>
#include <VxModelModuleInterface.h>
#include <VxMonitorModel.h>
#include <VxPackagesInterface.h>
#include <VxDataCollection.h>
#include <VxUtils.h>
#include <VxVCPNode.h>
#include <XDispatch.h>
#include <XEnvironment.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPluginLoader>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include <PackageLibrary.h>
#include <PackageTestSupport.h>

using namespace PackageTestSupport;

namespace {

const QString ostraName = QStringLiteral("OstraPackage");
// The order counts: modelsAndWidgets compares the whole list with what the package reports, so a
// new model has to go in at the same place here. Each name also adds two schema rows to
// resourcesResolveOnLoad.
const QStringList ostraModels = {"OS-Generic", "OS24F1", "OS27Q1", "OS27U2", "OS32U1", "OS34W1", "OS40W2"};

} // namespace

// Qt Test runs the slots in the order they are declared, and they share one loaded library. The
// resource rows come before any slot asks for the package object, the next two slots destroy and
// remake that object, and the later ones use a fresh one to build monitor models on simulated
// monitors. Moving a slot that calls package() ahead of the resource rows would weaken what those
// rows show.
class TestOstraPackage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void resourcesResolveOnLoad_data();
    void resourcesResolveOnLoad();
    void instanceIsKeptUntilDestroyed();
    void concurrentFirstCallsShareOneObject();
    void interfaceAndMetadata();
    void modelsAndWidgets();
    void monitorModelStartUp_data();
    void monitorModelStartUp();
    void vcpDelaysAndColourModes_data();
    void vcpDelaysAndColourModes();
    void qmlModuleRegistration();
    void moduleTypesAreInternal_data();
    void moduleTypesAreInternal();
    void displayModulesInTheirPlaces();
    void otherModulesStillFindTheirStaticPlugins();
    void packageStrings_data();
    void packageStrings();
    void sameClassNamesInTwoPackages_data();
    void sameClassNamesInTwoPackages();
    void usageEventsNameTheOwningPackage();

private:
    // Asks the library anew each time rather than keeping a pointer, because two of the tests
    // delete the object it hands out.
    QObject *package();

    // Members are destroyed in reverse order, so this directory outlives m_library.
    QTemporaryDir m_settings;
    // The build passes the path as a string-literal macro, which QStringLiteral needs;
    // interfaceAndMetadata opens the same file through a QPluginLoader of its own.
    PackageLibrary m_library{QStringLiteral(OSTRA_PLUGIN)};
};

void TestOstraPackage::initTestCase()
{
    // Comes before the load, because the library's static initialisers already run inside it.
    isolateSettings(m_settings);
    // Loading alone must register everything; nothing is called yet.
    QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
}

// Each path has a row of its own, so a missing one is named in the result and the rest are still
// checked. QFile::exists applies no file selectors, which is why the +osx and +dark variants are
// spelled out in full.
void TestOstraPackage::resourcesResolveOnLoad_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("module qmldir") << ":/OstraPackage/qml/OstraPackage/qmldir";
    for (const char *folder : {"Helpers", "Popups", "Widgets", "Widgets/+osx", "Settings/Advanced"})
        QTest::addRow("%s qmldir", folder) << QStringLiteral(":/OstraPackage/qml/OstraPackage/%1/qmldir").arg(folder);
    QTest::newRow("HDR widget") << ":/OstraPackage/qml/OstraPackage/Widgets/VxHDRWidget.qml";
    QTest::newRow("package strings") << ":/OstraPackage/qml/OstraPackage/Helpers/PackageStrings.qml";
    QTest::newRow("walkthrough") << ":/OstraPackage/qml/OstraPackage/Helpers/Walkthrough.qml";
    for (const QString &model : ostraModels) {
        QTest::addRow("%s schema", qPrintable(model)) << QStringLiteral(":/schema/model/%1.xml").arg(model);
        QTest::addRow("%s extended schema", qPrintable(model)) << QStringLiteral(":/schema/model/%1_ext.xml").arg(model);
    }
    QTest::newRow("delay table") << ":/schema/Ostra_vcpDelay.xml";
    QTest::newRow("profile") << ":/iccProfiles/OS27Q1/sRGB Profile.icc";
    QTest::newRow("animation") << ":/lottieAnimation/intro_ostra01_focus_ok.json";
    QTest::newRow("translation") << ":/OstraPackage/translations/OstraPackage_zh_TW.qm";
    QTest::newRow("image") << ":/OstraPackage/images/packages/btn_hdr.svg";
    QTest::newRow("dark image") << ":/OstraPackage/images/packages/+dark/btn_hdr.svg";
    for (const char *series : {"Ostra", "Fenwel", "Zimba", "Tarvo"})
        QTest::addRow("%s default shortcuts", series)
            << QStringLiteral(":/OstraPackage/schema/%1DefaultShortcuts.xml").arg(QLatin1String(series));
}

// No slot has asked for the package object by now, so a path that is found was registered by
// loading the library alone.
void TestOstraPackage::resourcesResolveOnLoad()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), qPrintable(path));
}

QObject *TestOstraPackage::package()
{
    return m_library.instance();
}

void TestOstraPackage::instanceIsKeptUntilDestroyed()
{
    // The QPointer turns null when the object dies, whereas a plain pointer would go on holding
    // the old address.
    QPointer<QObject> first = package();
    QVERIFY(first);
    QCOMPARE(package(), first.data());

    // The test destroys an object that the library handed out, so the library must notice this and
    // make another at the next call instead of returning the dead one.
    delete first.data();
    QVERIFY(first.isNull());
    // The new address is not compared with the old one: the allocator may give out the same memory
    // again, so equal addresses would prove nothing.
    QObject *second = package();
    QVERIFY(second);
    QCOMPARE(package(), second);
}

// Each round removes the package object, releases eight threads at the same moment and collects
// what each was given. Exactly one distinct, non-null pointer may come back.
void TestOstraPackage::concurrentFirstCallsShareOneObject()
{
    // The host may ask from several threads before any package object exists. A lost race shows
    // only now and then, so every round starts without an object and lets all threads ask at once.
    constexpr int threadCount = 8;
    constexpr int rounds = 50;
    QVERIFY(package());
    for (int round = 0; round < rounds; ++round) {
        // From the second round on, package() makes an object only for it to be deleted here,
        // since the round before deleted its own. Either way the threads start with none.
        delete package();
        // A starting gate: it begins at 8, each thread takes one off and then spins until it reads
        // 0. No thread asks before the last one has started, and spinning lets them go closer
        // together than a blocking wait would.
        std::atomic<int> notReady{threadCount};
        // Value-initialised, so every entry starts as nullptr. Each thread writes only its own
        // entry, and the entries are read after the joins, so no lock is needed.
        std::array<QObject *, threadCount> answers{};
        std::vector<std::thread> threads;
        for (int i = 0; i < threadCount; ++i) {
            // The index is captured by value because the loop goes on changing it while the
            // threads run; the rest outlives the threads and is captured by reference.
            threads.emplace_back([&, i] {
                notReady.fetch_sub(1);
                while (notReady.load() > 0) {
                }
                answers[i] = m_library.instance();
            });
        }
        for (std::thread &thread : threads)
            thread.join();

        // The set folds equal answers together: eight times the same pointer gives size 1, while a
        // lost race gives 2 or more. It also makes sure that each object is deleted just once
        // below.
        const QSet<QObject *> distinct(answers.cbegin(), answers.cend());
        // Later tests get a package object made on this thread.
        for (QObject *object : distinct)
            delete object;
        // The checks come after the deletion because a failing QVERIFY2 returns at once and would
        // leave the objects behind. From here on the pointers are only compared, not followed.
        QVERIFY2(!distinct.contains(nullptr), qPrintable(QStringLiteral("round %1").arg(round)));
        QVERIFY2(distinct.size() == 1,
                 qPrintable(QStringLiteral("round %1: %2 package objects").arg(round).arg(distinct.size())));
    }
}

void TestOstraPackage::interfaceAndMetadata()
{
    QObject *object = package();
    // qt_metacast answers an interface id with the address of the interface part, and the class
    // name with the object itself. The interface is a base beside QObject and has its own address,
    // so equal pointers would mean that the cast did not adjust to it.
    void *interfacePart = object->qt_metacast(VxPackagesInterface_iid);
    QVERIFY(interfacePart);
    QVERIFY(interfacePart != static_cast<void *>(object));
    QCOMPARE(object->qt_metacast("OstraPackage"), static_cast<void *>(object));
    QVERIFY(qobject_cast<VxPackagesInterface *>(object));

    // A loader reads the metadata embedded in the plug-in file, so this part does not depend on
    // the package object.
    QPluginLoader loader(QStringLiteral(OSTRA_PLUGIN));
    QCOMPARE(loader.metaData().value("IID").toString(), QStringLiteral(VxPackagesInterface_iid));
    QCOMPARE(loader.metaData().value("className").toString(), QStringLiteral("OstraPackage"));
}

void TestOstraPackage::modelsAndWidgets()
{
    auto *ostra = qobject_cast<VxPackagesInterface *>(package());
    QCOMPARE(ostra->name(), QStringLiteral("OstraPackage"));
    QCOMPARE(ostra->monitors(), ostraModels);
    QCOMPARE(ostra->themePaletteIndex(), 4);
    QVERIFY(ostra->defaultHiddenWidgets().isEmpty());

    const QList<QUrl> widgets = ostra->widgets();
    // Count and positions are fixed as well as names, so adding, removing or moving a widget in
    // the package means changing these lines too.
    QCOMPARE(widgets.size(), 20);
    QCOMPARE(widgets.first(), QUrl("qrc:///OstraPackage/qml/OstraPackage/Widgets/VxVolumeWidget.qml"));
    QCOMPARE(widgets.at(12).fileName(), QStringLiteral("VxHDRWidget.qml"));
    QCOMPARE(widgets.last().fileName(), QStringLiteral("VxDirectSearchWidget.qml"));
    // A second call must give the same list, which would fail if the list grew with every call.
    QCOMPARE(ostra->widgets(), widgets);
    // The four widgets other series list are not among them.
    for (const char *other : {"VxTandriWidget.qml", "VxPivotWidget.qml", "VxResolutionShortcutWidget.qml",
                              "VxSmartKvmBasicWidget.qml"}) {
        for (const QUrl &url : widgets)
            QVERIFY2(url.fileName() != QLatin1String(other), other);
    }
}

void TestOstraPackage::monitorModelStartUp_data()
{
    QTest::addColumn<bool>("autoSync");
    QTest::addColumn<bool>("expectBusReads");
    QTest::newRow("auto-sync on") << true << true;
    QTest::newRow("auto-sync off") << false << false;
}

// Builds a model with auto-sync on or off and counts the simulated monitor's reads. The model's
// objects have to exist in both cases; reads and a current colour mode are expected only with
// auto-sync on.
void TestOstraPackage::monitorModelStartUp()
{
    QFETCH(bool, autoSync);
    QFETCH(bool, expectBusReads);
    auto *ostra = qobject_cast<VxPackagesInterface *>(package());
    // A bool given to arg() becomes 1 or 0, so the rows use STARTUP-1 and STARTUP-0 and do not
    // share a string.
    const Monitor monitor = simulatedMonitor("OS27Q1", QStringLiteral("STARTUP-%1").arg(autoSync));

    // The switch is static and so outlives this test; it is set back right after the construction,
    // before any check can return early. The "off" row expects no reads although the switch is on
    // again by the time of the syncs, so the model has to go by its value during construction.
    VxMonitorModel::setAutoSyncEnabled(autoSync);
    QScopedPointer<VxMonitorModel> model(ostra->modelConstructor()(nullptr, monitor.info));
    VxMonitorModel::setAutoSyncEnabled(true);
    QVERIFY(model);
    // The model's own queue is drained before the main one, so that whatever its work posts to the
    // main queue has run before the checks.
    model->dispatch()->sync();
    XDispatch::main()->sync();

    QCOMPARE(model->metaObject()->className(), "OstraMonitorModel");
    QCOMPARE(model->modelName(), QStringLiteral("OS27Q1"));
    QVERIFY(!model->isFirstTimeConnected());
    QObject *brightness = model->property("brightness").value<QObject *>();
    QVERIFY(brightness);
    QObject *partition = model->property("partition").value<QObject *>();
    QVERIFY(partition && partition->property("view").value<QObject *>());
    if (!expectBusReads)
        QCOMPARE(monitor.simulator->readCount(), 0);
    // With auto-sync on, code 0x10 must have been read at least once. With it off the comparison
    // is false == false, and the check above has already required that no code at all was read.
    QCOMPARE(monitor.simulator->readCount(0x10) > 0, expectBusReads);
    QCOMPARE(model->colorMode() != nullptr, expectBusReads);
}

// A delay of 0 means that neither the series nor the model has an entry for that code: OS27Q1 adds
// only 0x94, OS40W2 only 0x86, and OS24F1 nothing.
void TestOstraPackage::vcpDelaysAndColourModes_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("delay94");
    QTest::addColumn<int>("delay86");
    QTest::addColumn<bool>("hasCoding");
    QTest::newRow("OS27Q1: its own 0x94, Coding") << "OS27Q1" << 150 << 0 << true;
    QTest::newRow("OS40W2: its own 0x86") << "OS40W2" << 0 << 3000 << false;
    QTest::newRow("OS24F1: series only") << "OS24F1" << 0 << 0 << false;
}

void TestOstraPackage::vcpDelaysAndColourModes()
{
    QFETCH(QString, model);
    QFETCH(int, delay94);
    QFETCH(int, delay86);
    QFETCH(bool, hasCoding);
    auto *ostra = qobject_cast<VxPackagesInterface *>(package());
    const Monitor monitor = simulatedMonitor(model, QStringLiteral("DELAYS"));
    // What is checked below does not need values from the monitor, so the model is built without
    // auto-sync, and the static switch is set back at once for the later tests.
    VxMonitorModel::setAutoSyncEnabled(false);
    QScopedPointer<VxMonitorModel> monitorModel(ostra->modelConstructor()(nullptr, monitor.info));
    VxMonitorModel::setAutoSyncEnabled(true);

    // The series' entries hold for every model; a model adds its own.
    QCOMPARE(monitorModel->vcpDelay(0xDC), 500);
    QCOMPARE(monitorModel->vcpDelay(0x08), 5000);
    QCOMPARE(monitorModel->vcpDelay(0xCA), 600);
    QCOMPARE(monitorModel->vcpDelay(0x94), delay94);
    QCOMPARE(monitorModel->vcpDelay(0x86), delay86);

    // ePaper shares Coding's code where the schema has both.
    VxVCPNode *ePaper = monitorModel->getColorModeByName(QStringLiteral("ePaper"));
    QVERIFY(ePaper);
    // A mode the model lacks comes back as null, so this compares presence with the row's flag.
    QCOMPARE(monitorModel->getColorModeByName(QStringLiteral("Coding")) != nullptr, hasCoding);
    // For OS27Q1, which has Coding, ePaper must be code 0x27 with sub-code 0x04; for OS24F1 and
    // OS40W2 it must be 0x1F with 0x00.
    QCOMPARE(ePaper->code(), hasCoding ? 0x27 : 0x1F);
    QCOMPARE(ePaper->subCode(), hasCoding ? 0x04 : 0x00);
}

// Checks both halves of the registration: the types are known to QML but cannot be created there,
// and the module's plug-in is listed among the static ones.
void TestOstraPackage::qmlModuleRegistration()
{
    QQmlEngine engine;
    prepareEngine(engine, ostraName);
    QString errors;
    QScopedPointer<QObject> created(
        createFromQml(engine, ostraName, "import OstraPackage\nVxBrightness {}\n", &errors));
    QVERIFY(!created);
    // An unknown type would fail to be created as well; only the message shows that the type is
    // registered and refused on purpose.
    QVERIFY2(errors.contains("Internal class"), qPrintable(errors));

    // The engine finds the module's plug-in without another file: it is a static plug-in.
    bool found = false;
    // Static plug-ins of a library loaded at run time join this list when it is loaded, so the
    // entry is there although the test program does not link it.
    for (const QStaticPlugin &plugin : QPluginLoader::staticPlugins()) {
        const QJsonObject metaData = plugin.metaData();
        if (metaData.value("className").toString() == QLatin1String("OstraPackagePlugin")) {
            found = true;
            // The engine takes a static plug-in for a module by its "uri" list.
            const QString iid = metaData.value("IID").toString();
            QVERIFY2(iid == QLatin1String(QQmlExtensionInterface_iid)
                         || iid == QLatin1String(QQmlEngineExtensionInterface_iid),
                     qPrintable(iid));
            QCOMPARE(metaData.value("uri").toArray(), QJsonArray{QStringLiteral("OstraPackage")});
        }
    }
    // Without this the test would pass when no entry matches, as the checks in the loop would not
    // run.
    QVERIFY(found);
}

void TestOstraPackage::displayModulesInTheirPlaces()
{
    auto *ostra = qobject_cast<VxPackagesInterface *>(package());
    const Monitor monitor = simulatedMonitor(QStringLiteral("OS27Q1"), QStringLiteral("DISPLAY"));
    VxMonitorModel::setAutoSyncEnabled(false);
    QScopedPointer<VxMonitorModel> monitorModel(ostra->modelConstructor()(nullptr, monitor.info));
    VxMonitorModel::setAutoSyncEnabled(true);

    // Class names in the order in which the model lists its modules, so the checks below compare
    // positions in that list.
    QStringList order;
    for (const VxModelModuleInterface *module : monitorModel->modules())
        order.append(QString::fromLatin1(module->metaObject()->className()));
    // Scaling and HiDPI come between direct search and Telcora, resolution after low blue light.
    const auto before = [&](const char *a, const char *b) {
        // Fails when either name is missing: an absent first name gives -1 and is refused by the
        // first test, and an absent second gives -1, which no valid position is below (3 < -1 is
        // false).
        return order.indexOf(QLatin1String(a)) >= 0 && order.indexOf(QLatin1String(a)) < order.indexOf(QLatin1String(b));
    };
    QVERIFY2(before("VxDirectSearch", "VxDpiScaling"), qPrintable(order.join(' ')));
    QVERIFY2(before("VxDpiScaling", "VxHidpi"), qPrintable(order.join(' ')));
    QVERIFY2(before("VxHidpi", "VxTelcora"), qPrintable(order.join(' ')));
    QVERIFY2(before("VxLowBlueLight", "VxResolution"), qPrintable(order.join(' ')));
    QVERIFY2(before("VxResolution", "VxVolume"), qPrintable(order.join(' ')));
    // Smart KVM takes the modules it works with, so it comes after them.
    QVERIFY2(before("VxPipPbp", "VxSmartKvm"), qPrintable(order.join(' ')));
    QVERIFY2(before("VxResolution", "VxSmartKvm"), qPrintable(order.join(' ')));
    QVERIFY2(before("VxSmartKvm", "VxVolume"), qPrintable(order.join(' ')));
    QVERIFY(monitorModel->property("smartKvm").value<QObject *>());
    for (const char *property : {"resolution", "dpiScaling", "hidpi"})
        QVERIFY2(monitorModel->property(property).value<QObject *>(), property);

    // The same modules must be closed to creation from QML, including VxSmartKvmBasic, which the
    // order checks above do not cover.
    QQmlEngine engine;
    prepareEngine(engine, ostraName);
    for (const QByteArray type : {QByteArray("VxResolution"), QByteArray("VxDpiScaling"), QByteArray("VxHidpi"),
                                  QByteArray("VxSmartKvm"), QByteArray("VxSmartKvmBasic")}) {
        QString errors;
        QScopedPointer<QObject> created(
            createFromQml(engine, ostraName, "import OstraPackage\n" + type + " {}\n", &errors));
        QVERIFY(!created);
        QVERIFY2(errors.contains("Internal class"), qPrintable(errors));
    }
}

void TestOstraPackage::moduleTypesAreInternal_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("enumerator"); // one of its enumerations, as QML reads it
    QTest::addColumn<int>("value");
    // None of the expected values is 0, the default of the int property they are read into, so an
    // enumerator that does not resolve cannot pass by chance.
    QTest::newRow("Lumetra Plus mode") << QByteArray("VxLumetraPlus") << QByteArray("ModeLumetra") << 2;
    QTest::newRow("Lumetra Plus name") << QByteArray("VxLumetraPlus") << QByteArray("NameDastrel") << 2;
    QTest::newRow("colour weakness") << QByteArray("VxColorWeakness") << QByteArray("GreenFilter") << 4;
    QTest::newRow("partition layout") << QByteArray("VxPartitionView") << QByteArray("PartitionTypeCustom_1") << 11;
    QTest::newRow("partition icon") << QByteArray("VxPartitionView") << QByteArray("SnapshotTypeActive") << 3;
}

// A type that QML may not create must still lend its enumerations to QML, so each row tries both.
void TestOstraPackage::moduleTypesAreInternal()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, enumerator);
    QFETCH(int, value);
    QQmlEngine engine;
    prepareEngine(engine, ostraName);
    QString errors;
    QScopedPointer<QObject> created(
        createFromQml(engine, ostraName, "import OstraPackage\n" + type + " {}\n", &errors));
    QVERIFY(!created);
    QVERIFY2(errors.contains("Internal class"), qPrintable(errors));

    // For the first row this makes "property int answer: VxLumetraPlus.ModeLumetra", which needs
    // the type's name but no object of it.
    const QByteArray qml = "import QtQuick\nimport OstraPackage\nQtObject { property int answer: " + type + "."
                           + enumerator + " }\n";
    QScopedPointer<QObject> reader(createFromQml(engine, ostraName, qml, &errors));
    QVERIFY2(reader, qPrintable(errors));
    QCOMPARE(reader->property("answer").toInt(), value);
}

void TestOstraPackage::otherModulesStillFindTheirStaticPlugins()
{
    // A module whose plug-in is not a file makes the engine look through every static QML
    // plug-in; one without a "uri" list stops that look-up for every module.
    QTemporaryDir imports;
    QDir(imports.path()).mkpath(QStringLiteral("Probe"));
    QFile qmldir(imports.filePath(QStringLiteral("Probe/qmldir")));
    QVERIFY(qmldir.open(QIODevice::WriteOnly));
    // The qmldir names a plug-in for which no file is written, which forces the look-up through
    // the static plug-ins.
    qmldir.write("module Probe\nplugin probeplugin\n");
    // Closing writes the buffered text to disk before the engine reads the file.
    qmldir.close();

    QQmlEngine engine;
    engine.addImportPath(imports.path());
    QString errors;
    QScopedPointer<QObject> created(
        createFromQml(engine, ostraName, "import QtQml\nimport Probe\nQtObject {}\n", &errors));
    QVERIFY(!created);
    // The import has to fail, but for the right reason: the look-up went through the static
    // plug-ins and did not find probeplugin. An error that names OstraPackagePlugin would mean it
    // had stumbled over this package's entry.
    QVERIFY2(errors.contains(QStringLiteral("plugin \"probeplugin\" not found")), qPrintable(errors));
    QVERIFY2(!errors.contains(QStringLiteral("OstraPackagePlugin")), qPrintable(errors));
}

// Two rows pin texts that the package words itself. The other two compare with OsdTranslator
// inside QML, so they show that the value is passed through without fixing its wording here.
void TestOstraPackage::packageStrings_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QString>("expected");
    QTest::newRow("P3 gamut") << QByteArray("gamut(VxVCPNode.Gamut_DCIP3)") << "P3";
    QTest::newRow("other gamut") << QByteArray("gamut(VxVCPNode.Gamut_sRGB) === OsdTranslator.gamut(VxVCPNode.Gamut_sRGB) ? 'same' : 'differs'") << "same";
    QTest::newRow("Thunderbolt 3") << QByteArray("inputSource('Thunderbolt3')") << "Thunderbolt";
    QTest::newRow("other input") << QByteArray("inputSource('HDMI1') === OsdTranslator.inputSource('HDMI1') ? 'same' : 'differs'") << "same";
}

void TestOstraPackage::packageStrings()
{
    QFETCH(QByteArray, call);
    QFETCH(QString, expected);
    QQmlEngine engine;
    prepareEngine(engine, ostraName);
    QString errors;
    // The call is pasted after "strings.", which binds only to its first function. The second row
    // thus reads strings.gamut(...) === OsdTranslator.gamut(...) ? 'same' : 'differs'.
    const QByteArray qml = "import QtQuick\nimport Vistrel\nimport Vistrel.Tools\nimport OstraPackage\n"
                           "Item { property PackageStrings strings: PackageStrings {}\n"
                           "       property string answer: strings." + call + " }\n";
    QScopedPointer<QObject> item(createFromQml(engine, ostraName, qml, &errors));
    QVERIFY2(item, qPrintable(errors));
    QCOMPARE(item->property("answer").toString(), expected);
}

void TestOstraPackage::sameClassNamesInTwoPackages_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::newRow("brightness") << QByteArray("brightness");
    QTest::newRow("Lumetra Plus") << QByteArray("lumetraPlus");
    QTest::newRow("colour weakness") << QByteArray("colorWeakness");
}

// Loads a second package beside Ostra and builds a model from each. The modules must have equal
// class names but separate meta-objects, and each must be traced back to its own package.
void TestOstraPackage::sameClassNamesInTwoPackages()
{
    QFETCH(QByteArray, property);
    // Destroying a QPluginLoader does not unload its library, so the twin stays loaded after this
    // test and the next one can load it again.
    QPluginLoader twinLoader(QStringLiteral(TWIN_PLUGIN));
    auto *twin = qobject_cast<VxPackagesInterface *>(twinLoader.instance());
    QVERIFY2(twin, qPrintable(twinLoader.errorString()));
    auto *ostra = qobject_cast<VxPackagesInterface *>(package());

    const Monitor ostraMonitor = simulatedMonitor("OS24F1", "TWIN-A");
    const Monitor twinMonitor = simulatedMonitor("OS24F1", "TWIN-B");
    // Both monitors are simulated as OS24F1; the name is changed before the twin's model
    // constructor is given the info.
    twinMonitor.info->modelName = QStringLiteral("TW-Generic");
    QScopedPointer<VxMonitorModel> ostraModel(ostra->modelConstructor()(nullptr, ostraMonitor.info));
    QScopedPointer<VxMonitorModel> twinModel(twin->modelConstructor()(nullptr, twinMonitor.info));
    ostraModel->dispatch()->sync();
    twinModel->dispatch()->sync();
    XDispatch::main()->sync();

    QObject *ostraModule = ostraModel->property(property.constData()).value<QObject *>();
    QObject *twinModule = twinModel->property(property.constData()).value<QObject *>();
    QVERIFY(ostraModule && twinModule);
    // QCOMPARE compares C strings by content, so this holds for two separate copies of the name,
    // while the next line compares addresses.
    QCOMPARE(ostraModule->metaObject()->className(), twinModule->metaObject()->className());
    QVERIFY(ostraModule->metaObject() != twinModule->metaObject());
    // QML resolves a module property through the meta-type its package declared; with shared
    // symbols both packages' meta-types would name the first loaded package's class.
    QCOMPARE(declaredMetaObject(ostraModel.data(), property.constData()), ostraModule->metaObject());
    QCOMPARE(declaredMetaObject(twinModel.data(), property.constData()), twinModule->metaObject());
    QCOMPARE(VxUtils::packageName(ostraModule), QStringLiteral("OstraPackage"));
    QCOMPARE(VxUtils::packageName(twinModule), QStringLiteral("TwinPackage"));
}

// Both packages compile the application colour mode module: each copy's usage events name the
// package it was loaded with.
void TestOstraPackage::usageEventsNameTheOwningPackage()
{
    // Set before the models are built, so that it already holds while they set up their modules.
    XEnvironment::setOverride(QStringLiteral("using.application-mode"), true);
    QPluginLoader twinLoader(QStringLiteral(TWIN_PLUGIN));
    auto *twin = qobject_cast<VxPackagesInterface *>(twinLoader.instance());
    QVERIFY2(twin, qPrintable(twinLoader.errorString()));
    auto *ostra = qobject_cast<VxPackagesInterface *>(package());
    const Monitor ostraMonitor = simulatedMonitor("OS24F1", "EVENTS-A");
    const Monitor twinMonitor = simulatedMonitor("OS24F1", "EVENTS-B");
    twinMonitor.info->modelName = QStringLiteral("TW-Generic");
    QScopedPointer<VxMonitorModel> ostraModel(ostra->modelConstructor()(nullptr, ostraMonitor.info));
    QScopedPointer<VxMonitorModel> twinModel(twin->modelConstructor()(nullptr, twinMonitor.info));
    ostraModel->dispatch()->sync();
    twinModel->dispatch()->sync();
    XDispatch::main()->sync();
    // Events recorded while the models started up are dropped, which leaves those of the two
    // property changes below.
    VxDataCollection::clearRecordedEvents();

    QObject *ostraMode = ostraModel->property("applicationMode").value<QObject *>();
    QObject *twinMode = twinModel->property("applicationMode").value<QObject *>();
    QVERIFY(ostraMode && twinMode);
    QVERIFY(ostraMode->metaObject() != twinMode->metaObject());
    // setProperty returns true only for a declared property that could be written, so a missing
    // "state" fails here rather than later as a missing event.
    QVERIFY(ostraMode->setProperty("state", true));
    QVERIFY(twinMode->setProperty("state", true));

    QStringList packages;
    // Events of other actions are passed over. The expected list follows the order of the changes
    // above, Ostra first and then the twin.
    for (const VxUsageEvent &event : VxDataCollection::recordedEvents()) {
        if (event.action == VxDataCollection::ACT_APPLICATION_MODE)
            packages.append(event.moduleName + QLatin1Char('@') + event.packageName);
    }
    // Comes before the comparison because a failing QCOMPARE returns at once and would leave the
    // override set.
    XEnvironment::clearOverrides();
    QCOMPARE(packages, (QStringList{QStringLiteral("VxApplicationMode@OstraPackage"),
                                    QStringLiteral("VxApplicationMode@TwinPackage")}));
}

QTEST_MAIN(TestOstraPackage)
#include "tst_ostrapackage.moc"
