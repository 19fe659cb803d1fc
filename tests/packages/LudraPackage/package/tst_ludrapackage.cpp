// The Ludra package as the host sees it: package object, monitor model, QML module and
// resources, and the other three packages loaded beside it in the same process.

#include <MonitorInfo.h>
#include <SimulatedMonitor.h>
#include <VxModelModuleInterface.h>
#include <VxMonitorModel.h>
#include <VxPackagesInterface.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJSEngine>
#include <QPluginLoader>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <PackageTestSupport.h>

using namespace PackageTestSupport;

namespace {

// Package name handed to the QML helpers as the module to prepare, import and build strings from.
const QString ludraName = QStringLiteral("LudraPackage");

// Expected result of monitors(), compared element by element, so the order counts as well as the
// content. The same list drives the schema rows and the panel-size test: a model added here also
// needs a plain schema, an extended schema and a panel size from the known set.
const QStringList ludraModels = {"LD25F1", "LD25F2", "LD25Q1", "LD25Q2", "LD27Q1", "LD27Q2", "LD27Q3",
                                 "LD27U1", "LD27U2", "LD27U3", "LD27P1", "LD31U1", "LD31U2", "LD31U3",
                                 "LD31P1", "LD32U1", "LD32U2", "LD32P1", "LD32U4", "LD32U5", "LD32P2",
                                 "LD32P3", "LD34W1", "LD34W2", "LD34W3", "LD34W4", "LD34C1"};
// Subset of ludraModels for which the resource test expects a key table, for example
// :/tolvaneKeys/LD27U3_tvk.xml.
const QStringList controllerModels = {"LD27U3", "LD31P1", "LD32P2", "LD34C1"};
// Folder prefix of the URLs that widgets() returns. It is the URL form of the resource folder
// which resourcesResolveOnLoad addresses with a ":/" path.
const QString ludraRoot = QStringLiteral("qrc:///LudraPackage/qml/LudraPackage/Widgets/");

// The panel size an extended schema states, in millimetres; -1 for a missing entry.
QSizeF schemaPanelSize(const QString &model)
{
    QFile file(QStringLiteral(":/schema/model/%1_ext.xml").arg(model));
    // A default QSizeF is -1 by -1, so a schema that cannot be opened gives the same result as one
    // without panel entries.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSizeF size(-1, -1);
    QXmlStreamReader xml(&file);
    // readNextStartElement() returns false at each closing tag, not just at the end of the
    // document. The atEnd() test keeps the scan going past those, so elements at any depth are
    // visited. A parse error also makes atEnd() true and ends the loop.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        // After a closing tag the reader is not on a start element, so it is skipped before its
        // attributes are looked at.
        if (!xml.isStartElement() || xml.attributes().value("Category") != QLatin1String("PanelSize"))
            continue;
        // Width and height come from separate elements of the same category, so size is filled
        // over two passes of the loop. If one is missing, its side stays at -1, as in (596.74,
        // -1).
        const double value = xml.attributes().value("Value").toDouble();
        if (xml.attributes().value("Type") == QLatin1String("Width"))
            size.setWidth(value);
        else if (xml.attributes().value("Type") == QLatin1String("Height"))
            size.setHeight(value);
    }
    return size;
}

} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase() first and each _data()
// slot supplying the rows of the slot it is named after. The plug-ins loaded at the start stay in
// m_loaders for the whole run; the tests that need a model build their own from a simulated
// monitor, so they do not depend on each other's models.
class TestLudraPackage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void resourcesResolveOnLoad_data();
    void resourcesResolveOnLoad();
    void packageOperations();
    void servedModelsCarryTheirPanelSize();
    void animationsAreLottieDocuments();
    void translationsRecordTheirLanguage_data();
    void translationsRecordTheirLanguage();
    void interfaceAndMetadata();
    void staticQmlPlugin();
    void modulesInTheirOrder();
    void absentModulesReadUndefined();
    void startUp_data();
    void startUp();
    void vcpDelays();
    void moduleTypesAreInternal_data();
    void moduleTypesAreInternal();
    void packageStrings_data();
    void packageStrings();
    void walkthroughPages();
    void eachPackageNamesItsOwnModules_data();
    void eachPackageNamesItsOwnModules();

private:
    // Looks the package up by name among the loaded plug-ins, so it is of use only after
    // initTestCase() has filled m_loaders.
    VxPackagesInterface *package(const QString &name) const;
    VxPackagesInterface *ludra() const { return package(QStringLiteral("LudraPackage")); }

    // Lives as long as the test object, because the settings of the run are kept in it.
    // QTemporaryDir removes the folder when it is destroyed.
    QTemporaryDir m_settings;
    // One loader for each of the four packages, in load order.
    QList<QPluginLoader *> m_loaders;
};

void TestLudraPackage::initTestCase()
{
    // Comes before the first plug-in is loaded, so that package code which runs on loading already
    // finds the isolated settings.
    isolateSettings(m_settings);
    // The three neighbours are loaded as well, not only Ludra, so the later tests run with the
    // four packages side by side and eachPackageNamesItsOwnModules can find each owner.
    for (const char *file : {"LudraPackage_Qml.so", "OstraPackage_Qml.so", "FenwelPackage_Qml.so", "ZimbaPackage_Qml.so"}) {
        QPluginLoader *loader = pluginLoader(QLatin1String(file), this);
        // A failure here makes Qt Test skip the test functions, so they may rely on the plug-ins
        // being loaded. The loader's error string tells which library or symbol was at fault.
        QVERIFY2(loader->load(), qPrintable(loader->errorString()));
        m_loaders.append(loader);
    }
}

VxPackagesInterface *TestLudraPackage::package(const QString &name) const
{
    return findPackage(m_loaders, name);
}

void TestLudraPackage::resourcesResolveOnLoad_data()
{
    QTest::addColumn<QString>("path");
    const QString module = QStringLiteral(":/LudraPackage/qml/LudraPackage/");
    QTest::newRow("module qmldir") << module + "qmldir";
    // A qmldir is expected in each folder, including the +osx selector folder; the folder name
    // becomes part of the row name, as in "Widgets/+osx qmldir".
    for (const char *folder : {"Helpers", "Popups", "Widgets", "Widgets/+osx", "Settings/Advanced", "Settings/ControlSetting"})
        QTest::addRow("%s qmldir", folder) << module + QLatin1String(folder) + "/qmldir";
    QTest::newRow("package strings") << module + "Helpers/PackageStrings.qml";
    QTest::newRow("walkthrough") << module + "Helpers/Walkthrough.qml";
    // This file and the next one have to be in the resources although widgets() does not return
    // them; packageOperations() checks the list without them.
    QTest::newRow("unlisted pivot widget") << module + "Widgets/VxPivotWidget.qml";
    QTest::newRow("unlisted resolution widget") << module + "Widgets/VxResolutionWidget.qml";
    QTest::newRow("Tandri Plus widget") << module + "Widgets/VxTandriPlusWidget.qml";
    QTest::newRow("shared macOS widget") << module + "Widgets/+osx/VxVolumeWidget.qml";
    QTest::newRow("shared popup") << module + "Popups/VxPopupTelcoraHint.qml";
    QTest::newRow("shared section") << module + "Settings/Advanced/SectionAppMode.qml";
    // Two rows per model, so 27 models give 54 rows. LD27U3, for instance, needs both LD27U3.xml
    // and LD27U3_ext.xml.
    for (const QString &model : ludraModels) {
        QTest::addRow("%s schema", qPrintable(model)) << QStringLiteral(":/schema/model/%1.xml").arg(model);
        QTest::addRow("%s extended schema", qPrintable(model)) << QStringLiteral(":/schema/model/%1_ext.xml").arg(model);
    }
    // Three sample models with three profiles each, which makes nine rows. The model name is both
    // the folder and the name of its own profile: LD27U3 leads to :/iccProfiles/LD27U3/LD27U3.icm.
    for (const char *model : {"LD25F1", "LD27U3", "LD32P3"}) {
        for (const QString &profile : {QStringLiteral("%1.icm").arg(QLatin1String(model)), QStringLiteral("Display P3.icc"),
                                       QStringLiteral("sRGB Profile.icc")})
            QTest::addRow("%s %s", model, qPrintable(profile))
                << QStringLiteral(":/iccProfiles/%1/%2").arg(QLatin1String(model), profile);
    }
    QTest::newRow("device-matched profile") << ":/iccProfiles/LD27U3/AppleColorSync/General.icc";
    for (const QString &model : controllerModels)
        QTest::addRow("%s key table", qPrintable(model)) << QStringLiteral(":/tolvaneKeys/%1_tvk.xml").arg(model);
    QTest::newRow("delay table") << ":/schema/Ludra_vcpDelay.xml";
    QTest::newRow("resolutions") << ":/LudraPackage/schema/Resolutions.xml";
    QTest::newRow("profile database") << ":/LudraPackage/telcora/db/appleColorSync.db";
    QTest::newRow("database version") << ":/LudraPackage/telcora/db/appleColorSync.version";
    QTest::newRow("print-assist animation") << ":/lottieAnimation/intro_ludra01_pa_v2_ok.json";
    QTest::newRow("device animation") << ":/lottieAnimation/intro_ostra02_idevice_ok.json";
    QTest::newRow("painter vertex shader") << ":/NanoShape/NanoShader.vert.qsb";
    QTest::newRow("painter fragment shader") << ":/NanoShape/NanoShader.frag.qsb";
    QTest::newRow("image") << ":/LudraPackage/images/packages/btn_pbp_a.svg";
}

void TestLudraPackage::resourcesResolveOnLoad()
{
    QFETCH(QString, path);
    // Only existence is checked, and no package object is requested first: loading the library
    // must be enough to register its resources.
    QVERIFY2(QFile::exists(path), qPrintable(path));
}

void TestLudraPackage::packageOperations()
{
    VxPackagesInterface *package = ludra();
    // Stops the test before the pointer is used; the calls below would otherwise go through a null
    // package.
    QVERIFY(package);
    QCOMPARE(package->monitors(), ludraModels);
    QCOMPARE(package->themePaletteIndex(), 2);
    QVERIFY(package->defaultHiddenWidgets().isEmpty());

    // The order is part of the expectation, since the URL lists are compared element by element. A
    // new widget has to be entered at the position where the package returns it.
    const QStringList expected = {
        "VxVolumeWidget.qml",     "VxBrightnessWidget.qml",   "VxBuiltInBrightnessWidget.qml",
        "VxTandriWidget.qml",     "VxTandriPlusWidget.qml",   "VxTelcoraWidget.qml",
        "VxPartitionWidget.qml",  "VxAutoPivotWidget.qml",    "VxHiDPIWidget.qml",
        "VxPrintAssistWidget.qml", "VxPIPPBPWidget.qml",      "VxInputSourceWidget.qml",
        "VxDirectSearchWidget.qml", "VxResolutionShortcutWidget.qml", "VxTolvaneWidget.qml"};
    QStringList urls;
    for (const QUrl &url : package->widgets())
        urls.append(url.toString());
    QStringList expectedUrls;
    for (const QString &file : expected)
        expectedUrls.append(ludraRoot + file);
    QCOMPARE(urls, expectedUrls);

    // The package lists its own models, never those of the other series that share the root.
    for (const QString &other : {QStringLiteral("FW27U3"), QStringLiteral("ZB27Q2"), QStringLiteral("OS27Q1")})
        QVERIFY2(!package->monitors().contains(other), qPrintable(other));
    // No default-shortcut tables: the series has no shortcuts module.
    QVERIFY(!QFile::exists(QStringLiteral(":/LudraPackage/schema/LudraDefaultShortcuts.xml")));
}

void TestLudraPackage::servedModelsCarryTheirPanelSize()
{
    // Width and height in millimetres of the panels in the series. The list has to be exact in
    // both directions: a model with another size fails, and so does a size that no model uses.
    const QList<QSizeF> panels = {{552.96, 311.04}, {596.74, 335.66}, {697.31, 392.23},
                                  {698.11, 398.69}, {708.48, 398.52}, {799.8, 334.8}};
    QSet<int> used;
    for (const QString &model : ludraModels) {
        const QSizeF size = schemaPanelSize(model);
        // QSizeF compares with a tolerance, so the values parsed from text need not match bit for
        // bit. A schema that lacks one side keeps -1 there and matches no entry.
        const int index = panels.indexOf(size);
        QVERIFY2(index >= 0, qPrintable(model));
        used.insert(index);
    }
    // The set holds each index once however many models share a panel, so its size equals the
    // list's only when each of the six sizes was found.
    QCOMPARE(used.size(), panels.size());
}

void TestLudraPackage::animationsAreLottieDocuments()
{
    QFile animation(QStringLiteral(":/lottieAnimation/intro_ludra01_pa_v2_ok.json"));
    QVERIFY(animation.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonObject lottie = QJsonDocument::fromJson(animation.readAll(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // A missing key reads as 0 and fails this check. The keys are those of the Lottie format: fr
    // is the frame rate, ip and op are the first and last frame, so the next line demands a
    // positive duration.
    QVERIFY(lottie.value("fr").toDouble() > 0);
    QVERIFY(lottie.value("op").toDouble() > lottie.value("ip").toDouble());
    QVERIFY(!lottie.value("layers").toArray().isEmpty());
}

void TestLudraPackage::translationsRecordTheirLanguage_data()
{
    addTranslationLanguageRows();
}

void TestLudraPackage::translationsRecordTheirLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/LudraPackage/translations/LudraPackage_%1.qm").arg(code)));
    // The language is read from the compiled file itself, so a file stored under the wrong code is
    // noticed even though it loads.
    QCOMPARE(translator.language(), language);
    if (code == QLatin1String("en")) {
        // QTranslator::translate() returns an empty string for an unknown entry and does not fall
        // back to the source text as tr() does. Getting "B+W" back therefore shows that the entry
        // exists under this context.
        QCOMPARE(translator.translate("PackageStrings", "B+W"), QStringLiteral("B+W"));
        QCOMPARE(translator.translate("Walkthrough", "Print Assist"), QStringLiteral("Print Assist"));
    }
}

void TestLudraPackage::interfaceAndMetadata()
{
    QPluginLoader loader(QStringLiteral(PLUGIN_DIR "/LudraPackage_Qml.so"));
    // Metadata is read without creating the plug-in object; instance() further down does that.
    QCOMPARE(loader.metaData().value("IID").toString(), QStringLiteral(VxPackagesInterface_iid));
    QCOMPARE(loader.metaData().value("className").toString(), QStringLiteral("LudraPackage"));
    QObject *object = loader.instance();
    // qobject_cast to an interface works through this lookup by identifier. It returns null unless
    // the class declares the interface to the meta-object system, even if it inherits from it in
    // C++.
    QVERIFY(object->qt_metacast(VxPackagesInterface_iid));
    QCOMPARE(object->qt_metacast("LudraPackage"), static_cast<void *>(object));
}

void TestLudraPackage::staticQmlPlugin()
{
    const QList<QJsonObject> plugins = staticPluginMetaData(QStringLiteral("LudraPackagePlugin"));
    // Without this check an empty list would pass, as the loop below would have nothing to
    // compare.
    QVERIFY(!plugins.isEmpty());
    for (const QJsonObject &metaData : plugins)
        QCOMPARE(metaData.value("uri").toArray(), QJsonArray{QStringLiteral("LudraPackage")});
}

void TestLudraPackage::modulesInTheirOrder()
{
    const Monitor monitor = simulatedMonitor(QStringLiteral("LD27U3"), QStringLiteral("ORDER"));
    // Built without auto-sync, as the set of modules does not depend on values read from the
    // monitor. The scoped pointer deletes the model, and the modules go with it as its children.
    QScopedPointer<VxMonitorModel> model(buildModel(ludra(), monitor, false));
    QCOMPARE(model->metaObject()->className(), "LudraMonitorModel");
    QStringList order;
    for (const VxModelModuleInterface *module : model->modules()) {
        order.append(QString::fromLatin1(module->metaObject()->className()));
        QCOMPARE(module->parent(), model.data());
    }
    // The sequence is not alphabetical, Tolvane before Telcora for example, so a new module must
    // be entered where the model really puts it.
    QCOMPARE(order, (QStringList{"VxApplicationMode", "VxAutoPivot", "VxBrightness", "VxDirectSearch", "VxTandri",
                                 "VxHidpi", "VxTolvane", "VxTelcora", "VxInputSource", "VxPartition", "VxPipPbp",
                                 "VxPrintAssist", "VxVolume"}));
    // Each of the thirteen modules must also be reachable as a property under its own name. A
    // missing property or a null pointer gives a null QObject and fails with the property name as
    // message.
    for (const char *present : {"applicationMode", "autoPivot", "brightness", "directSearch", "tandri", "hidpi",
                                "tolvane", "telcora", "inputSource", "partition", "pipPbp", "printAssist", "volume"})
        QVERIFY2(model->property(present).value<QObject *>(), present);
    // The picture-in-picture module works with this model's input-source module.
    QCOMPARE(model->property("pipPbp").value<QObject *>()->parent(), model.data());
}

void TestLudraPackage::absentModulesReadUndefined()
{
    const Monitor monitor = simulatedMonitor(QStringLiteral("LD25F1"), QStringLiteral("ABSENT"));
    QScopedPointer<VxMonitorModel> model(buildModel(ludra(), monitor, false));
    QJSEngine engine;
    engine.globalObject().setProperty(QStringLiteral("model"), engine.newQObject(model.data()));
    // The scoped pointer owns the model. Without this call the engine could take an unparented
    // object as its own and delete it a second time.
    QJSEngine::setObjectOwnership(model.data(), QJSEngine::CppOwnership);
    // These names must not exist as properties at all. A property that exists but holds null would
    // read as null in script, and the strict comparison with undefined would be false.
    for (const char *absent : {"resolution", "lowBlueLight", "dpiScaling", "shortcuts", "kvmSwitch", "smartKvm",
                               "smartKvmBasic"}) {
        QCOMPARE(model->metaObject()->indexOfProperty(absent), -1);
        QVERIFY2(engine.evaluate(QStringLiteral("model.%1 === undefined").arg(QLatin1String(absent))).toBool(), absent);
    }
}

void TestLudraPackage::startUp_data()
{
    QTest::addColumn<bool>("autoSync");
    QTest::newRow("auto-sync on") << true;
    QTest::newRow("auto-sync off") << false;
}

void TestLudraPackage::startUp()
{
    QFETCH(bool, autoSync);
    // The second argument differs per row, STARTUP-1 with auto-sync and STARTUP-0 without, so the
    // two rows do not use the same identifier.
    const Monitor monitor = simulatedMonitor(QStringLiteral("LD32P2"), QStringLiteral("STARTUP-%1").arg(autoSync));
    QScopedPointer<VxMonitorModel> model(buildModel(ludra(), monitor, autoSync));
    QVERIFY(!model->isFirstTimeConnected());
    // The extended schema is read either way: the inputs it lists reach the input-source module.
    QObject *inputSource = model->property("inputSource").value<QObject *>();
    QVERIFY(inputSource->property("inputSourceList").toStringList().contains(QStringLiteral("Thunderbolt3")));
    // With auto-sync the start-up has to read from the simulated monitor; without it not a single
    // read is allowed.
    if (autoSync)
        QVERIFY(monitor.simulator->readCount() > 0);
    else
        QCOMPARE(monitor.simulator->readCount(), 0);
    // Covers both rows in one line: the colour mode object must exist with auto-sync and must be
    // null without it.
    QCOMPARE(model->colorMode() != nullptr, autoSync);
}

void TestLudraPackage::vcpDelays()
{
    const Monitor monitor = simulatedMonitor(QStringLiteral("LD34W1"), QStringLiteral("DELAYS"));
    QScopedPointer<VxMonitorModel> model(buildModel(ludra(), monitor, false));
    // Each code has its own delay in the table, and a code without an entry gives 0, as the last
    // check shows. No auto-sync is needed for the delays to be available.
    QCOMPARE(model->vcpDelay(0xDC), 500);
    QCOMPARE(model->vcpDelay(0x08), 5000);
    QCOMPARE(model->vcpDelay(0xCA), 600);
    // Unlike Fenwel's, the table has no entry for 0xA5.
    QCOMPARE(model->vcpDelay(0xA5), 0);
}

void TestLudraPackage::moduleTypesAreInternal_data()
{
    QTest::addColumn<QByteArray>("type");
    for (const char *type : {"VxApplicationMode", "VxAutoPivot", "VxBrightness", "VxDirectSearch", "VxTandri", "VxHidpi",
                             "VxTolvane", "VxTelcora", "VxInputSource", "VxPartition", "VxPipPbp", "VxVolume",
                             "VxResolution", "VxAppleColorSync", "VxSoftwareDimming", "VxFrequencyGainHash",
                             "VxPartitionView", "VxTolvaneKeySetting", "VxPrintAssist", "VxPrintAssistView"})
        QTest::newRow(type) << QByteArray(type);
}

void TestLudraPackage::moduleTypesAreInternal()
{
    QFETCH(QByteArray, type);
    QQmlEngine engine;
    prepareEngine(engine, ludraName);
    QString errors;
    // Creation must fail for the right reason. A type that was never registered would fail too,
    // but with a different message, so the error text is checked next.
    QScopedPointer<QObject> created(
        createFromQml(engine, ludraName, "import LudraPackage\n" + type + " {}\n", &errors));
    QVERIFY(!created);
    QVERIFY2(errors.contains("Internal class"), qPrintable(errors));

    // Naming the type, for example as a property type, compiles.
    const QByteArray named = "import QtQml\nimport LudraPackage\nQtObject { property " + type + " module: null }\n";
    QScopedPointer<QObject> holder(createFromQml(engine, ludraName, named, &errors));
    QVERIFY2(holder, qPrintable(errors));
}

void TestLudraPackage::packageStrings_data()
{
    // Each row holds a script expression and the text it must give. Where the answer should equal
    // that of OsdTranslator, the row compares the two calls in script and expects "true", so no
    // translated wording is repeated here.
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QString>("expected");
    // "~" marks a text that went through the package's translation.
    QTest::newRow("B+W level 1") << QByteArray("tandriMode('B+W Level 1')") << "~B+W";
    QTest::newRow("HDR10") << QByteArray("tandriMode('HDR-HDR10')") << "~HDR";
    QTest::newRow("other Tandri mode is a colour mode") << QByteArray("tandriMode('Game') === OsdTranslator.colorMode('Game')") << "true";
    QTest::newRow("None in any category") << QByteArray("tolvaneOption('KvmSwitch', 'None')") << "~None";
    QTest::newRow("KVM option is an input") << QByteArray("tolvaneOption('KvmSwitch', 'HDMI1') === OsdTranslator.inputSource('HDMI1')") << "true";
    QTest::newRow("input option") << QByteArray("tolvaneOption('Input', 'USB-C') === OsdTranslator.inputSource('USB-C')") << "true";
    QTest::newRow("colour mode option") << QByteArray("tolvaneOption('ColorMode', 'sRGB') === OsdTranslator.colorMode('sRGB')") << "true";
    // The option is passed on to the package's own tandriMode(), which shortens "B+W Level 1" to
    // "B+W"; the base translator is not asked.
    QTest::newRow("Tandri option through the override") << QByteArray("tolvaneOption('Tandri', 'B+W Level 1')") << "~B+W";
    QTest::newRow("Mute On") << QByteArray("tolvaneOption('Mute', 'On')") << "~On";
    QTest::newRow("main menu other is Off") << QByteArray("tolvaneOption('MainMenu', 'Maybe')") << "~Off";
    // No "~" in the expected text: an application name is handed back untranslated.
    QTest::newRow("Application as is") << QByteArray("tolvaneOption('Application', 'Editor')") << "Editor";
    QTest::newRow("audio mode falls through") << QByteArray("tolvaneOption('AudioMode', 'Music') === OsdTranslator.tolvaneOption('AudioMode', 'Music')") << "true";
    QTest::newRow("marker falls through") << QByteArray("tolvaneOption('Marker', 'Square_1_1') === OsdTranslator.tolvaneOption('Marker', 'Square_1_1')") << "true";
    QTest::newRow("base colour temperature") << QByteArray("colorTemperature(VxVCPNode.ColorTemperature_6500) === OsdTranslator.colorTemperature(VxVCPNode.ColorTemperature_6500)") << "true";
    QTest::newRow("base audio mode") << QByteArray("audioMode('Dialogue') === OsdTranslator.audioMode('Dialogue')") << "true";
}

void TestLudraPackage::packageStrings()
{
    QFETCH(QByteArray, call);
    QFETCH(QString, expected);
    QString errors;
    const std::optional<QString> answer = packageString(ludraName, call, &errors);
    // Must precede the dereference below, because an expression that fails leaves the optional
    // empty and its reason in errors.
    QVERIFY2(answer, qPrintable(errors));
    QCOMPARE(*answer, expected);
}

void TestLudraPackage::walkthroughPages()
{
    QQmlEngine engine;
    prepareEngine(engine, ludraName);
    QString errors;
    // Extra QML members for the walkthrough object. The enum comparisons are made in QML, where
    // the enum names can be used, and C++ reads only the resulting booleans.
    const QByteArray members = "property var first: pages[0]; property var second: pages[1]\n"
                               "  property int count: pages.length\n"
                               "  property bool firstIsPrintAssist: first.moduleId === VxWalkthroughBase.PrintAssist\n"
                               "  property bool tipIsPrintAssist: first.tryItToolTip === VxTooltipManager.TryitPrintAssist\n"
                               "  property bool secondIsIDevice: second.moduleId === VxWalkthroughBase.IDeviceColor";
    QScopedPointer<QObject> walkthrough(createWalkthrough(engine, ludraName, members, &errors));
    QVERIFY2(walkthrough, qPrintable(errors));
    // The members above index pages[0] and pages[1], so exactly two pages are expected and a third
    // would need members of its own.
    QCOMPARE(walkthrough->property("count").toInt(), 2);
    QVERIFY(walkthrough->property("firstIsPrintAssist").toBool());
    QVERIFY(walkthrough->property("tipIsPrintAssist").toBool());
    QVERIFY(walkthrough->property("secondIsIDevice").toBool());
    const QVariantMap first = walkthrough->property("first").toMap();
    const QVariantMap second = walkthrough->property("second").toMap();
    QCOMPARE(first.value("packageName").toString(), QStringLiteral("LudraPackage"));
    QCOMPARE(first.value("title").toString(), QStringLiteral("Print Assist"));
    // The file name must be one that widgets() offers; packageOperations() has it in its list.
    QCOMPARE(first.value("tryIt").toString(), QStringLiteral("VxPrintAssistWidget.qml"));
    QVERIFY(first.value("animationSource").toString().endsWith(QLatin1String("intro_ludra01_pa_v2_ok.json")));
    QCOMPARE(second.value("packageName").toString(), QStringLiteral("LudraPackage"));
    QCOMPARE(second.value("tryIt").toString(), QString());
    // The page has no tooltip to try, which is expressed as -1. A missing key would read as 0 and
    // fail here.
    QCOMPARE(second.value("tryItToolTip").toInt(), -1);
    QVERIFY(second.value("animationSource").toString().endsWith(QLatin1String("intro_ostra02_idevice_ok.json")));
    QVERIFY(first.value("os").toList().isEmpty() && second.value("excludeModels").toList().isEmpty());
}

void TestLudraPackage::eachPackageNamesItsOwnModules_data()
{
    QTest::addColumn<QString>("packageName");
    QTest::addColumn<QString>("model");
    // One model per package, each from the series that the package itself serves.
    QTest::newRow("Ostra") << "OstraPackage" << "OS27Q1";
    QTest::newRow("Fenwel") << "FenwelPackage" << "FW27U3";
    QTest::newRow("Zimba") << "ZimbaPackage" << "ZB27Q2";
    QTest::newRow("Ludra") << "LudraPackage" << "LD27U3";
}

void TestLudraPackage::eachPackageNamesItsOwnModules()
{
    QFETCH(QString, packageName);
    QFETCH(QString, model);
    VxPackagesInterface *owner = package(packageName);
    QVERIFY(owner);
    const Monitor monitor = simulatedMonitor(model, QStringLiteral("OWN-") + packageName);
    // Uses the default of buildModel's last argument. The colour mode object is expected next,
    // which startUp() finds for Ludra only when auto-sync is on.
    QScopedPointer<VxMonitorModel> monitorModel(buildModel(owner, monitor));
    QVERIFY(monitorModel->colorMode());
    // Guards the check that follows: a model without modules would also report no foreign ones.
    QVERIFY(!monitorModel->modules().isEmpty());
    QCOMPARE(modulesOfAnotherPackage(monitorModel.data(), packageName), QStringList());
    QObject *brightness = monitorModel->property("brightness").value<QObject *>();
    // Compares the type declared for the property with the type of the object it holds.
    // Meta-objects are compared by address, so a class of the same name from another package would
    // not pass.
    QCOMPARE(declaredMetaObject(monitorModel.data(), "brightness"), brightness->metaObject());
}

// The test class is defined in this source file, so its generated meta-object code has to be
// included after it, or the program would not link.
QTEST_MAIN(TestLudraPackage)
#include "tst_ludrapackage.moc"
