// The Fenwel package as the host sees it: plug-in entry, package object, monitor model, QML
// module and resources, and the Ostra package loaded beside it in the same process.

#include <MonitorInfo.h>
#include <SimulatedMonitor.h>
#include <VxModelModuleInterface.h>
#include <VxMonitorModel.h>
#include <VxPackagesInterface.h>
#include <VxUtils.h>

#include <QFile>
#include <QFileSelector>
#include <QJsonArray>
#include <QPluginLoader>
#include <QPointer>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <PackageLibrary.h>
#include <PackageTestSupport.h>

using namespace PackageTestSupport;

namespace {

// Order matters here: onlyServedModelsHaveSchemas compares this list element by element with what
// monitors() returns. The resource rows and the database check also derive their expected models
// from it, so a new model added here needs its schemas, profiles and database rows too.
const QStringList fenwelModels = {"FW27U3", "FW32U6", "FW40W4"};
// Joined to a file name and compared as text with QUrl::toString(), so the three slashes count:
// QUrl keeps an empty authority, and "qrc:/..." would not compare equal.
const QString fenwelRoot = QStringLiteral("qrc:///FenwelPackage/qml/FenwelPackage/Widgets/");

const QString fenwelName = QStringLiteral("FenwelPackage");

} // namespace

// Runs the checks against one loaded plug-in library. Qt Test calls initTestCase first and then
// the slots in the order they are declared, running each one once per row of its _data slot where
// there is one. Apart from the library being loaded, a test must not rely on an earlier one,
// because single tests can be selected on the command line. The package object is shared between
// tests and is replaced partway through, when instanceIsKeptUntilDestroyed deletes it.
class TestFenwelPackage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void resourcesResolveOnLoad_data();
    void resourcesResolveOnLoad();
    void onlyServedModelsHaveSchemas();
    void profileDatabaseNamesShippedProfiles();
    void translationsRecordTheirLanguage_data();
    void translationsRecordTheirLanguage();
    void instanceIsKeptUntilDestroyed();
    void interfaceAndMetadata();
    void modelsWidgetsAndPalette();
    void modulesAndTheirDependencies();
    void startUp_data();
    void startUp();
    void vcpDelays();
    void moduleTypesAreInternal_data();
    void moduleTypesAreInternal();
    void staticQmlPlugin();
    void volumeWidgetFollowsTheMacSelector();
    void packageStrings_data();
    void packageStrings();
    void walkthroughPage();
    void besideOstra_data();
    void besideOstra();

private:
    // Asks the library each time instead of caching the pointer, since a cached one would dangle
    // after instanceIsKeptUntilDestroyed has deleted the object.
    QObject *package();
    // The cast yields null when there is no package object or when it does not implement the
    // interface.
    VxPackagesInterface *fenwel() { return qobject_cast<VxPackagesInterface *>(package()); }

    QTemporaryDir m_settings;
    // FENWEL_PLUGIN has to be a string literal defined by the build, because QStringLiteral
    // accepts nothing else. Constructing the member does not call load(); initTestCase does that,
    // so it can report a failure.
    PackageLibrary m_library{QStringLiteral(FENWEL_PLUGIN)};
};

void TestFenwelPackage::initTestCase()
{
    // Comes before the load, so that code which runs while the library is being loaded already
    // finds the settings prepared.
    isolateSettings(m_settings);
    // Loading alone must register everything; nothing is called yet.
    QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
}

QObject *TestFenwelPackage::package()
{
    return m_library.instance();
}

// Lists one resource path per row, so a missing file is reported by its own name and does not hide
// the others.
void TestFenwelPackage::resourcesResolveOnLoad_data()
{
    QTest::addColumn<QString>("path");
    // QFile takes the ":/" form of a resource path; the "qrc:" form used elsewhere in these tests
    // belongs to QUrl.
    const QString module = QStringLiteral(":/FenwelPackage/qml/FenwelPackage/");
    QTest::newRow("module qmldir") << module + "qmldir";
    for (const char *folder : {"Helpers", "Popups", "Widgets", "Widgets/+osx", "Settings/Advanced", "Settings/ControlSetting"})
        QTest::addRow("%s qmldir", folder) << module + QLatin1String(folder) + "/qmldir";
    QTest::newRow("package strings") << module + "Helpers/PackageStrings.qml";
    QTest::newRow("walkthrough") << module + "Helpers/Walkthrough.qml";
    QTest::newRow("shared widget") << module + "Widgets/VxHDRWidget.qml";
    QTest::newRow("shared macOS widget") << module + "Widgets/+osx/VxVolumeWidget.qml";
    QTest::newRow("shared popup") << module + "Popups/VxPopupTelcoraHint.qml";
    QTest::newRow("shared section") << module + "Settings/Advanced/SectionAppMode.qml";
    // Each model adds eight rows: two schemas, its own profile, four common profiles and one
    // device profile. For FW27U3 the first is ":/schema/model/FW27U3.xml" and the last
    // ":/iccProfiles/FW27U3/AppleColorSync/General.icc".
    for (const QString &model : fenwelModels) {
        QTest::addRow("%s schema", qPrintable(model)) << QStringLiteral(":/schema/model/%1.xml").arg(model);
        QTest::addRow("%s extended schema", qPrintable(model)) << QStringLiteral(":/schema/model/%1_ext.xml").arg(model);
        QTest::addRow("%s own profile", qPrintable(model)) << QStringLiteral(":/iccProfiles/%1/%1.icm").arg(model);
        for (const char *profile : {"DCI(P3) RGB.icc", "Display P3.icc", "ITU-RBT709ReferenceDisplay.icc", "sRGB Profile.icc"})
            QTest::addRow("%s %s", qPrintable(model), profile)
                << QStringLiteral(":/iccProfiles/%1/%2").arg(model, QLatin1String(profile));
        QTest::addRow("%s device profile", qPrintable(model))
            << QStringLiteral(":/iccProfiles/%1/AppleColorSync/General.icc").arg(model);
    }
    QTest::newRow("delay table") << ":/schema/Fenwel_vcpDelay.xml";
    QTest::newRow("resolutions") << ":/FenwelPackage/schema/Resolutions.xml";
    // The shortcut tables of all four series are expected under this package's own prefix, not
    // just the Fenwel one.
    for (const char *series : {"Ostra", "Fenwel", "Zimba", "Tarvo"})
        QTest::addRow("%s default shortcuts", series)
            << QStringLiteral(":/FenwelPackage/schema/%1DefaultShortcuts.xml").arg(QLatin1String(series));
    QTest::newRow("profile database") << ":/FenwelPackage/telcora/db/appleColorSync.db";
    QTest::newRow("database version") << ":/FenwelPackage/telcora/db/appleColorSync.version";
    // The walkthrough page names this same file as its animation, so renaming it means changing
    // walkthroughPage as well.
    QTest::newRow("animation") << ":/lottieAnimation/intro_ostra02_idevice_ok.json";
    QTest::newRow("image") << ":/FenwelPackage/images/packages/btn_hdr.svg";
    QTest::newRow("dark image") << ":/FenwelPackage/images/packages/+dark/btn_hdr.svg";
}

// In the declared order this runs straight after the load, before any test has asked for the
// package object. A pass therefore shows that loading the library is enough to register its
// resources.
void TestFenwelPackage::resourcesResolveOnLoad()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), qPrintable(path));
}

void TestFenwelPackage::onlyServedModelsHaveSchemas()
{
    // The comparison below covers content and order, so rearranging the package's models fails
    // here too.
    const QStringList served = fenwel()->monitors();
    QCOMPARE(served, fenwelModels);
    QDir schemas(QStringLiteral(":/schema/model"));
    // This looks in one direction only: no FW schema may exist for a model that is not served.
    // That every served model has its schemas is checked by resourcesResolveOnLoad. The filter is
    // needed because the folder's path carries no package name.
    for (const QString &file : schemas.entryList({QStringLiteral("FW*.xml")})) {
        // Four characters go for ".xml" and, where present, four more for "_ext": "FW27U3_ext.xml"
        // becomes "FW27U3_ext" and then "FW27U3", so both schemas of a model lead to the same
        // name.
        QString model = file.chopped(4);
        if (model.endsWith(QLatin1String("_ext")))
            model.chop(4);
        QVERIFY2(served.contains(model), qPrintable(file));
    }
    QFile version(QStringLiteral(":/FenwelPackage/telcora/db/appleColorSync.version"));
    QVERIFY(version.open(QIODevice::ReadOnly));
    // Trimming lets the file end in a newline. A database shipped with another version number
    // needs this value changed with it.
    QCOMPARE(version.readAll().trimmed(), QByteArray("1.26"));
}

void TestFenwelPackage::profileDatabaseNamesShippedProfiles()
{
    // SQLite reads only a local, writable copy.
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("appleColorSync.db"));
    QVERIFY(QFile::copy(QStringLiteral(":/FenwelPackage/telcora/db/appleColorSync.db"), copy));
    // Qt's resource files are read-only and QFile::copy carries the permissions over, so the copy
    // has to be made writable explicitly.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    // Declared outside the inner block because it is compared after the connection is gone.
    QSet<QString> modelsWithRows;
    {
        // The connection has its own name and so leaves Qt's default connection alone. The block
        // around it ends the life of both the database handle and the query before removeDatabase
        // is called; Qt warns that a connection is still in use if either is left.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fenwel"));
        db.setDatabaseName(copy);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT model, icc_profile FROM icc_mapping WHERE model LIKE 'FW%'")));
        while (query.next()) {
            const QString model = query.value(0).toString();
            // A row holding FW27U3 and General.icc gives
            // ":/iccProfiles/FW27U3/AppleColorSync/General.icc". Passing both values to one arg()
            // call replaces them in a single pass, so a percent sign in a file name cannot be
            // taken for a placeholder.
            const QString file = QStringLiteral(":/iccProfiles/%1/AppleColorSync/%2").arg(model, query.value(1).toString());
            QVERIFY2(QFile::exists(file), qPrintable(file));
            modelsWithRows.insert(model);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fenwel"));
    // As sets, the two sides ignore how many rows a model has and in which order they come. Each
    // served model needs at least one row, and no other FW model may have any.
    QCOMPARE(modelsWithRows, QSet<QString>(fenwelModels.cbegin(), fenwelModels.cend()));
}

void TestFenwelPackage::translationsRecordTheirLanguage_data()
{
    // The shared helper must supply the columns "code" and "language", which the test fetches by
    // name.
    addTranslationLanguageRows();
}

void TestFenwelPackage::translationsRecordTheirLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/FenwelPackage/translations/FenwelPackage_%1.qm").arg(code)));
    // language() returns what is recorded inside the .qm file, not something worked out from its
    // file name, so a file built without a target language fails here.
    QCOMPARE(translator.language(), language);
    if (code == QLatin1String("en")) {
        // The translation equals its source text, yet the check still tells a hit from a miss:
        // QTranslator returns an empty string for an entry it does not have.
        QCOMPARE(translator.translate("PackageStrings", "Reddish"), QStringLiteral("Reddish"));
        QVERIFY(!translator.translate("VxAppleColorSync", "Auto (%1)").isEmpty());
    }
}

void TestFenwelPackage::instanceIsKeptUntilDestroyed()
{
    // QPointer becomes null when its object is deleted, which lets the test confirm the deletion
    // without touching freed memory.
    QPointer<QObject> first = package();
    QVERIFY(first);
    QCOMPARE(package(), first.data());

    // Deletes the plug-in's root object while the library stays loaded. The next request must
    // build a new object and then keep returning it. The old and new addresses are not compared,
    // as the allocator may hand out the same one again.
    delete first.data();
    QVERIFY(first.isNull());
    QObject *second = package();
    QVERIFY(second);
    QCOMPARE(package(), second);
}

void TestFenwelPackage::interfaceAndMetadata()
{
    QObject *object = package();
    // Asking by interface identifier must return the interface part of the object. That is a
    // separate base at another address than the QObject, so equal pointers would mean the cast was
    // not adjusted. Asking by class name returns the object itself.
    void *interfacePart = object->qt_metacast(VxPackagesInterface_iid);
    QVERIFY(interfacePart);
    QVERIFY(interfacePart != static_cast<void *>(object));
    QCOMPARE(object->qt_metacast("FenwelPackage"), static_cast<void *>(object));

    // Reads the metadata embedded in the file; this loader never creates an instance. A host can
    // read the same two values before it decides to load the plug-in.
    QPluginLoader loader(QStringLiteral(FENWEL_PLUGIN));
    QCOMPARE(loader.metaData().value("IID").toString(), QStringLiteral(VxPackagesInterface_iid));
    QCOMPARE(loader.metaData().value("className").toString(), QStringLiteral("FenwelPackage"));
}

void TestFenwelPackage::modelsWidgetsAndPalette()
{
    VxPackagesInterface *package = fenwel();
    QCOMPARE(package->name(), QStringLiteral("FenwelPackage"));
    QCOMPARE(package->themePaletteIndex(), 6);
    // This widget is also in the list below: hidden by default does not mean left out of
    // widgets().
    QCOMPARE(package->defaultHiddenWidgets(), QStringList{"VxDirectSearchWidget"});

    // The twenty files are in the order the package must return them, since the lists are compared
    // element by element.
    const QStringList expected = {
        "VxVolumeWidget.qml",      "VxBrightnessWidget.qml",  "VxBuiltInBrightnessWidget.qml",
        "VxResolutionWidget.qml",  "VxDpiScalingWidget.qml",  "VxTandriWidget.qml",
        "VxTelcoraWidget.qml",     "VxLowBlueLightWidget.qml", "VxAutoPivotWidget.qml",
        "VxPivotWidget.qml",       "VxPartitionWidget.qml",   "VxShortcutsWidget.qml",
        "VxHDRWidget.qml",         "VxPIPPBPWidget.qml",      "VxHiDPIWidget.qml",
        "VxSmartKvmBasicWidget.qml", "VxInputSourceWidget.qml", "VxDirectSearchWidget.qml",
        "VxResolutionShortcutWidget.qml", "VxTolvaneWidget.qml"};
    const QList<QUrl> widgets = package->widgets();
    QStringList urls;
    for (const QUrl &url : widgets)
        urls.append(url.toString());
    QStringList expectedUrls;
    for (const QString &file : expected)
        expectedUrls.append(fenwelRoot + file);
    QCOMPARE(urls, expectedUrls);
    // A second call must return an equal list, so widgets() may not add to its result from one
    // call to the next.
    QCOMPARE(package->widgets(), widgets);
    for (const char *unlisted : {"VxTandriPlusWidget.qml", "VxSmartKvmWidget.qml", "VxFocusSyncWidget.qml"})
        QVERIFY2(!urls.contains(fenwelRoot + QLatin1String(unlisted)), unlisted);
}

void TestFenwelPackage::modulesAndTheirDependencies()
{
    const Monitor monitor = simulatedMonitor(QStringLiteral("FW27U3"), QStringLiteral("MODULES"));
    // The scoped pointer owns the model. It is declared after the monitor and so is destroyed
    // before it, an order to keep in every test that builds a model.
    QScopedPointer<VxMonitorModel> model(buildModel(fenwel(), monitor, false));
    QCOMPARE(model->metaObject()->className(), "FenwelMonitorModel");

    const QStringList built = {"applicationMode", "autoPivot", "brightness", "directSearch", "dpiScaling", "tandri",
                               "hidpi", "tolvane", "telcora", "inputSource", "kvmSwitch", "lowBlueLight",
                               "partition", "pipPbp", "smartKvmBasic", "resolution", "volume", "shortcuts"};
    // A property that does not exist and one that holds null both convert to a null pointer, so
    // either fails the check.
    for (const QString &name : built)
        QVERIFY2(model->property(qPrintable(name)).value<QObject *>(), qPrintable(name));
    // This package builds the basic smart KVM only.
    QCOMPARE(model->metaObject()->indexOfProperty("smartKvm"), -1);

    // The base drives the modules in their creation order, which is the table's.
    QStringList order;
    // The class name comes from the meta-object, so it is that of the concrete module although the
    // list holds interface pointers.
    for (const VxModelModuleInterface *module : model->modules())
        order.append(QString::fromLatin1(module->metaObject()->className()));
    QCOMPARE(order, (QStringList{"VxApplicationMode", "VxAutoPivot", "VxBrightness", "VxDirectSearch",
                                 "VxDpiScaling", "VxTandri", "VxHidpi", "VxTolvane", "VxTelcora", "VxInputSource",
                                 "VxKvmSwitch", "VxLowBlueLight", "VxPartition", "VxPipPbp", "VxSmartKvmBasic",
                                 "VxResolution", "VxVolume", "VxShortcuts"}));
    // Having the model as parent means the modules are deleted along with it.
    for (const VxModelModuleInterface *module : model->modules())
        QCOMPARE(module->parent(), model.data());
}

void TestFenwelPackage::startUp_data()
{
    QTest::addColumn<bool>("autoSync");
    QTest::newRow("auto-sync on") << true;
    QTest::newRow("auto-sync off") << false;
}

void TestFenwelPackage::startUp()
{
    QFETCH(bool, autoSync);
    // The bool is formatted as a number, giving "STARTUP-1" and "STARTUP-0", so the two rows do
    // not share an identifier.
    const Monitor monitor = simulatedMonitor(QStringLiteral("FW32U6"), QStringLiteral("STARTUP-%1").arg(autoSync));
    QScopedPointer<VxMonitorModel> model(buildModel(fenwel(), monitor, autoSync));

    QVERIFY(!model->isFirstTimeConnected());
    // The extended schema is read either way: the inputs it lists reach the input-source module.
    QObject *inputSource = model->property("inputSource").value<QObject *>();
    QVERIFY(!inputSource->property("inputSourceList").toStringList().isEmpty());
    // With auto-sync off, building the model must not read from the monitor at all. With it on,
    // only the fact of reading is required, not a number of reads.
    if (autoSync)
        QVERIFY(monitor.simulator->readCount() > 0);
    else
        QCOMPARE(monitor.simulator->readCount(), 0);
    // The colour mode object exists exactly when auto-sync is on, so code that uses it has to
    // allow for null.
    QCOMPARE(model->colorMode() != nullptr, autoSync);
}

void TestFenwelPackage::vcpDelays()
{
    const Monitor monitor = simulatedMonitor(QStringLiteral("FW40W4"), QStringLiteral("DELAYS"));
    QScopedPointer<VxMonitorModel> model(buildModel(fenwel(), monitor, false));
    QCOMPARE(model->vcpDelay(0xDC), 500);
    QCOMPARE(model->vcpDelay(0x08), 5000);
    QCOMPARE(model->vcpDelay(0xA5), 300);
    QCOMPARE(model->vcpDelay(0xCA), 600);
    // A code may have no delay; the zero also shows that the values above are set per code and are
    // not one common default.
    QCOMPARE(model->vcpDelay(0x94), 0);
}

void TestFenwelPackage::moduleTypesAreInternal_data()
{
    QTest::addColumn<QByteArray>("type");
    // Some of these are not among the modules the model builds, such as VxSmartKvm; their type
    // names must still be known to QML.
    for (const char *type : {"VxApplicationMode", "VxBrightness", "VxSoftwareDimming", "VxDirectSearch", "VxDpiScaling",
                             "VxHidpi", "VxTelcora", "VxAppleColorSync", "VxInputSource", "VxKvmSwitch",
                             "VxLowBlueLight", "VxWeather", "VxPartition", "VxPartitionView", "VxResolution",
                             "VxVolume", "VxFrequencyGainHash", "VxShortcuts", "VxAutoPivot", "VxTandri",
                             "VxTolvane", "VxTolvaneKeySetting", "VxPipPbp", "VxSmartKvmBasic", "VxSmartKvm"})
        QTest::newRow(type) << QByteArray(type);
}

void TestFenwelPackage::moduleTypesAreInternal()
{
    QFETCH(QByteArray, type);
    QQmlEngine engine;
    prepareEngine(engine, fenwelName);
    QString errors;
    // For VxVolume the source reads "import FenwelPackage" followed by "VxVolume {}".
    QScopedPointer<QObject> created(
        createFromQml(engine, fenwelName, "import FenwelPackage\n" + type + " {}\n", &errors));
    QVERIFY(!created);
    // The message matters as much as the failure: a missing module or a mistyped name would also
    // leave the object null, but with another error.
    QVERIFY2(errors.contains("Internal class"), qPrintable(errors));

    // Naming the type, for example as a property type, compiles.
    const QByteArray named = "import QtQml\nimport FenwelPackage\nQtObject { property " + type + " module: null }\n";
    QScopedPointer<QObject> holder(createFromQml(engine, fenwelName, named, &errors));
    QVERIFY2(holder, qPrintable(errors));
}

void TestFenwelPackage::staticQmlPlugin()
{
    const QList<QJsonObject> plugins = staticPluginMetaData(QStringLiteral("FenwelPackagePlugin"));
    // Without this check an empty list would skip the loop and let the test pass.
    QVERIFY(!plugins.isEmpty());
    for (const QJsonObject &metaData : plugins)
        QCOMPARE(metaData.value("uri").toArray(), QJsonArray{QStringLiteral("FenwelPackage")});
}

void TestFenwelPackage::volumeWidgetFollowsTheMacSelector()
{
    const QUrl plain(QStringLiteral("qrc:/FenwelPackage/qml/FenwelPackage/Widgets/VxVolumeWidget.qml"));
    QFileSelector selector;
    // The selector is added by hand so that the macOS variant is chosen on whichever platform the
    // test runs.
    selector.setExtraSelectors({QStringLiteral("osx")});
    QCOMPARE(selector.select(plain),
             QUrl(QStringLiteral("qrc:/FenwelPackage/qml/FenwelPackage/Widgets/+osx/VxVolumeWidget.qml")));
    // A file without a variant stays itself.
    const QUrl helper(QStringLiteral("qrc:/FenwelPackage/qml/FenwelPackage/Helpers/Walkthrough.qml"));
    QCOMPARE(selector.select(helper), helper);
}

// Each call is a QML expression and its result is compared as text. Where the package hands over
// to OsdTranslator, the row compares both results inside QML and expects "true", so the host's own
// wording is not fixed here.
void TestFenwelPackage::packageStrings_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QString>("expected");
    // "~" marks a text that went through the package's translation.
    QTest::newRow("6500 K") << QByteArray("colorTemperature(VxVCPNode.ColorTemperature_6500)") << "~Normal";
    QTest::newRow("9300 K") << QByteArray("colorTemperature(VxVCPNode.ColorTemperature_9300)") << "~Bluish";
    QTest::newRow("5000 K") << QByteArray("colorTemperature(VxVCPNode.ColorTemperature_5000)") << "~Reddish";
    QTest::newRow("DCI") << QByteArray("colorTemperature(VxVCPNode.ColorTemperature_DCI)") << "~DCI";
    // No "~" here: numeric gamma values are shown as they are and do not go through translation.
    QTest::newRow("gamma 2.6 untranslated") << QByteArray("gamma(VxVCPNode.Gamma_26)") << "2.6";
    QTest::newRow("gamma 1.8 untranslated") << QByteArray("gamma(VxVCPNode.Gamma_18)") << "1.8";
    QTest::newRow("other gamma falls through") << QByteArray("gamma(77) === OsdTranslator.gamma(77)") << "true";
    QTest::newRow("dialogue is voice") << QByteArray("audioMode('Dialogue')") << "~Voice";
    QTest::newRow("user audio is custom") << QByteArray("audioMode('User')") << "~Custom";
    QTest::newRow("standard audio falls through") << QByteArray("audioMode('Standard') === OsdTranslator.audioMode('Standard')") << "true";
    QTest::newRow("marker 2.35:1") << QByteArray("markerMode('Cinema_235_1')") << "~Cinema(2.35:1)";
    // An unknown name comes back unchanged and untranslated, not as an empty string.
    QTest::newRow("unknown marker as is") << QByteArray("markerMode('Diagonal')") << "Diagonal";
    QTest::newRow("zoom top left") << QByteArray("zoomMode('TopLeft')") << "~Top Left";
    QTest::newRow("unknown zoom as is") << QByteArray("zoomMode('Middle')") << "Middle";
    // None has to be recognised before the category is looked at. Otherwise ColorMode would pass
    // it to OsdTranslator, and Application, in the next row, would return it untranslated.
    QTest::newRow("None in any category") << QByteArray("tolvaneOption('ColorMode', 'None')") << "~None";
    QTest::newRow("None for Application") << QByteArray("tolvaneOption('Application', 'None')") << "~None";
    QTest::newRow("Mute On") << QByteArray("tolvaneOption('Mute', 'On')") << "~On";
    QTest::newRow("Mute Off") << QByteArray("tolvaneOption('Mute', 'Off')") << "~Off";
    // For the main menu an unrecognised value gives Off, unlike the marker and zoom names above,
    // which are returned as they are.
    QTest::newRow("Main menu other is Off") << QByteArray("tolvaneOption('MainMenu', 'Maybe')") << "~Off";
    QTest::newRow("Application as is") << QByteArray("tolvaneOption('Application', 'Application')") << "Application";
    QTest::newRow("audio mode option") << QByteArray("tolvaneOption('AudioMode', 'Music')") << "~Music";
    QTest::newRow("marker option") << QByteArray("tolvaneOption('Marker', 'Square_1_1')") << "~Square(1:1)";
    QTest::newRow("zoom option") << QByteArray("tolvaneOption('AreaZoom', 'Center')") << "~Center";
    QTest::newRow("colour mode option") << QByteArray("tolvaneOption('ColorMode', 'sRGB') === OsdTranslator.colorMode('sRGB')") << "true";
    QTest::newRow("input option") << QByteArray("tolvaneOption('Input', 'HDMI1') === OsdTranslator.inputSource('HDMI1')") << "true";
    QTest::newRow("Tandri option") << QByteArray("tolvaneOption('Tandri', 'Game') === tandriMode('Game')") << "true";
    QTest::newRow("KVM falls through") << QByteArray("tolvaneOption('KvmSwitch', 'TypeC') === OsdTranslator.tolvaneOption('KvmSwitch', 'TypeC')") << "true";
}

void TestFenwelPackage::packageStrings()
{
    QFETCH(QByteArray, call);
    QFETCH(QString, expected);
    QString errors;
    const std::optional<QString> answer = packageString(fenwelName, call, &errors);
    // Must come before the value is read, since dereferencing an empty optional is undefined.
    QVERIFY2(answer, qPrintable(errors));
    QCOMPARE(*answer, expected);
}

void TestFenwelPackage::walkthroughPage()
{
    QQmlEngine engine;
    prepareEngine(engine, fenwelName);
    QString errors;
    // These members are added to the page list in QML. If there is not exactly one page, record is
    // null, reading its moduleId throws, and isIDevice keeps its default of false, so the test
    // fails. Comparing the enum in QML also spares the C++ side from knowing its value.
    const QByteArray members = "property var record: pages.length === 1 ? pages[0] : null\n"
                               "  property bool isIDevice: record.moduleId === VxWalkthroughBase.IDeviceColor";
    QScopedPointer<QObject> walkthrough(createWalkthrough(engine, fenwelName, members, &errors));
    QVERIFY2(walkthrough, qPrintable(errors));
    const QVariantMap record = walkthrough->property("record").toMap();
    QVERIFY(walkthrough->property("isIDevice").toBool());
    QCOMPARE(record.value("packageName").toString(), QStringLiteral("FenwelPackage"));
    QCOMPARE(record.value("title").toString(), QStringLiteral("Match iDevice Color"));
    QVERIFY(record.value("animationSource").toString().endsWith(QLatin1String("intro_ostra02_idevice_ok.json")));
    // A key that is absent converts to an empty list as well, so this and the next check accept a
    // record that leaves them out.
    QVERIFY(record.value("os").toList().isEmpty());
    QVERIFY(record.value("excludeModels").toList().isEmpty());
    QCOMPARE(record.value("tryIt").toString(), QString());
    // An absent key would convert to 0, so the record has to set -1 itself.
    QCOMPARE(record.value("tryItToolTip").toInt(), -1);
}

// These are properties that both packages' models offer under the same name, which makes their
// module classes directly comparable.
void TestFenwelPackage::besideOstra_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::newRow("brightness") << QByteArray("brightness");
    QTest::newRow("volume") << QByteArray("volume");
    QTest::newRow("input source") << QByteArray("inputSource");
    QTest::newRow("partition") << QByteArray("partition");
}

// Both packages contain classes with identical names. The test builds a model from each in one
// process and checks that neither picks up the other's types.
void TestFenwelPackage::besideOstra()
{
    QFETCH(QByteArray, property);
    // Destroying a QPluginLoader does not unload its library, so Ostra stays in the process from
    // the first row onwards.
    QPluginLoader ostraLoader(QStringLiteral(OSTRA_PLUGIN));
    auto *ostra = qobject_cast<VxPackagesInterface *>(ostraLoader.instance());
    QVERIFY2(ostra, qPrintable(ostraLoader.errorString()));

    const Monitor ostraMonitor = simulatedMonitor(QStringLiteral("OS27Q1"), QStringLiteral("BESIDE-A"));
    const Monitor fenwelMonitor = simulatedMonitor(QStringLiteral("FW27U3"), QStringLiteral("BESIDE-B"));
    QScopedPointer<VxMonitorModel> ostraModel(buildModel(ostra, ostraMonitor));
    QScopedPointer<VxMonitorModel> fenwelModel(buildModel(fenwel(), fenwelMonitor));
    // As startUp shows, a colour mode object appears only with auto-sync on, so both models have
    // gone through the full start-up here.
    QVERIFY(ostraModel->colorMode());
    QVERIFY(fenwelModel->colorMode());

    QObject *ostraModule = ostraModel->property(property.constData()).value<QObject *>();
    QObject *fenwelModule = fenwelModel->property(property.constData()).value<QObject *>();
    QVERIFY(ostraModule && fenwelModule);
    // Equal names but different meta-objects: each package carries its own copy of the class, so a
    // class name alone does not identify a module's type.
    QCOMPARE(ostraModule->metaObject()->className(), fenwelModule->metaObject()->className());
    QVERIFY(ostraModule->metaObject() != fenwelModule->metaObject());
    // The type declared for the property must be the class of the module it holds, from the same
    // package. If it resolved to the other package's class of that name, the meta-objects would
    // differ.
    QCOMPARE(declaredMetaObject(ostraModel.data(), property.constData()), ostraModule->metaObject());
    QCOMPARE(declaredMetaObject(fenwelModel.data(), property.constData()), fenwelModule->metaObject());
    QCOMPARE(VxUtils::packageName(ostraModule), QStringLiteral("OstraPackage"));
    QCOMPARE(VxUtils::packageName(fenwelModule), QStringLiteral("FenwelPackage"));
}

// Generates main() with the application object the tests need. The .moc include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestFenwelPackage)
#include "tst_fenwelpackage.moc"
