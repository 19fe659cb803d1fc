// The four package plug-ins as the host sees them, all loaded in one process: plug-in entry,
// package object, monitor model, QML module and resources. Every check runs for each package
// (a "package" column); what differs between them lives in PackageFacts or in a small table.
// A second package compiled with the Ostra package's class names shows that packages stay apart.

#include "PackageFacts.h"

#include <MonitorInfo.h>
#include <SimulatedMonitor.h>
#include <VxDataCollection.h>
#include <VxModelModuleInterface.h>
#include <VxMonitorModel.h>
#include <VxPackagesInterface.h>
#include <VxUtils.h>
#include <VxVCPNode.h>
#include <XClock.h>
#include <XDispatch.h>
#include <XEnvironment.h>

#include <QDir>
#include <QFile>
#include <QFileSelector>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QScopedPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include "TestProgram.h"
#include <QtTest>

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include <PackageLibrary.h>
#include <PackageTestSupport.h>

using namespace PackageTestSupport;

namespace {

// One row per package, named after its series.
void addPackageRows()
{
    // The column must be called "package", because the tests read it with QFETCH under that name.
    // The rows carry the full package name and are labelled by the series, so a row labelled
    // "Ostra" holds "OstraPackage".
    QTest::addColumn<QString>("package");
    for (const PackageFacts &facts : allPackageFacts())
        QTest::newRow(qPrintable(facts.series)) << facts.name;
}

// Keeps the order of the URLs, so a comparison of the result checks the order of the widgets as
// well as their names.
QStringList widgetUrls(const QList<QUrl> &urls)
{
    QStringList texts;
    for (const QUrl &url : urls)
        texts.append(url.toString());
    return texts;
}

// Reads the class name from the meta-object of the real object, not from the interface type, so
// the result shows which class the package created. The order of modules() is kept and is part of
// what the callers compare.
QStringList moduleClasses(const VxMonitorModel *model)
{
    QStringList classes;
    for (const VxModelModuleInterface *module : model->modules())
        classes.append(QString::fromLatin1(module->metaObject()->className()));
    return classes;
}

// The panel size an extended schema states, in millimetres; -1 for a missing entry.
QSizeF schemaPanelSize(const QString &model)
{
    // A schema that cannot be opened gives a default QSizeF, which is -1 by -1, the same value as
    // a schema without panel entries. Callers therefore need one check for both cases.
    QFile file(QStringLiteral(":/schema/model/%1_ext.xml").arg(model));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSizeF size(-1, -1);
    QXmlStreamReader xml(&file);
    // readNextStartElement() also returns false at an end element, so on its own it would stop
    // after the first closed child. The atEnd() part carries the loop on to the end of the
    // document, and atEnd() is true after a parse error too, so broken XML ends the loop.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        // The loop also stops at end elements, which have no attributes to read, so they are
        // skipped here together with entries of other categories.
        if (!xml.isStartElement() || xml.attributes().value("Category") != QLatin1String("PanelSize"))
            continue;
        // Width and Height are separate entries, so each one fills its half of the size. Text that
        // is not a number gives 0, which differs from the -1 of an entry that is not there.
        const double value = xml.attributes().value("Value").toDouble();
        if (xml.attributes().value("Type") == QLatin1String("Width"))
            size.setWidth(value);
        else if (xml.attributes().value("Type") == QLatin1String("Height"))
            size.setHeight(value);
    }
    return size;
}

} // namespace

// Runs the checks on the package libraries from outside, through the plug-in entry, the
// meta-object system and QML. The libraries are loaded once in initTestCase() and stay in
// m_libraries for the whole run, so the tests share the package objects, the registered resources
// and the QML types. Qt Test calls the private slots in the order of their declaration and fills a
// test's rows from the slot of the same name with "_data". The resource tests come first, before a
// test has asked a library for its object.
class TestPackagePlugins : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    // Resources and translations, registered by loading alone.
    void resourcesResolveOnLoad_data();
    void resourcesResolveOnLoad();
    void resourcesLeftOut_data();
    void resourcesLeftOut();
    void onlyServedModelsHaveSchemas_data();
    void onlyServedModelsHaveSchemas();
    void translationsRecordTheirLanguage_data();
    void translationsRecordTheirLanguage();
    void englishTexts_data();
    void englishTexts();
    void animationsAreLottieDocuments_data();
    void animationsAreLottieDocuments();
    void profileDatabaseNamesShippedProfiles_data();
    void profileDatabaseNamesShippedProfiles();
    void ludraModelsCarryTheirPanelSize();

    // The plug-in entry and the package object.
    void instanceIsKeptUntilDestroyed_data();
    void instanceIsKeptUntilDestroyed();
    void concurrentFirstCallsShareOneObject_data();
    void concurrentFirstCallsShareOneObject();
    void interfaceAndMetadata_data();
    void interfaceAndMetadata();
    void modelsWidgetsAndPalette_data();
    void modelsWidgetsAndPalette();

    // The monitor model a package builds.
    void modulesInTheirOrder_data();
    void modulesInTheirOrder();
    void absentModulesReadUndefined_data();
    void absentModulesReadUndefined();
    void startUp_data();
    void startUp();
    void vcpDelays_data();
    void vcpDelays();
    void idleModelPrintsNothing_data();
    void idleModelPrintsNothing();
    void ePaperSharesCodingsCode_data();
    void ePaperSharesCodingsCode();

    // The package's QML module.
    void moduleTypesAreInternal_data();
    void moduleTypesAreInternal();
    void moduleEnumerationsReadFromQml_data();
    void moduleEnumerationsReadFromQml();
    void schedulesAreCreatedByQmlTheirListIsNot();
    void staticQmlPlugin_data();
    void staticQmlPlugin();
    void otherModulesStillFindTheirStaticPlugins();
    void volumeWidgetFollowsTheMacSelector_data();
    void volumeWidgetFollowsTheMacSelector();
    void packageStrings_data();
    void packageStrings();
    void walkthroughPages_data();
    void walkthroughPages();

    // Packages side by side.
    void eachPackageNamesItsOwnModules_data();
    void eachPackageNamesItsOwnModules();
    void sameClassNamesInTwoPackages_data();
    void sameClassNamesInTwoPackages();
    void usageEventsNameTheOwningPackage();

private:
    // The name is the full package name, such as "LudraPackage", not the series.
    PackageLibrary &library(const QString &name);
    VxPackagesInterface *package(const QString &name);
    // The plug-in that reuses the Ostra package's class names. It stays out of m_libraries and
    // allPackageFacts(), so the checks that run per package do not cover it.
    VxPackagesInterface *twin();

    // Declared first and so destroyed last: the folder is removed from disk after the library
    // objects are gone.
    QTemporaryDir m_settings;
    // Filled once in initTestCase(). The unique_ptr keeps a library object at one address, so a
    // reference from library() stays valid until the test object is destroyed.
    std::map<QString, std::unique_ptr<PackageLibrary>> m_libraries;
    // Constructing the loader does not load the plug-in; the first call of twin() does that. The
    // twin is thus absent from the process until one of the side-by-side tests needs it.
    QPluginLoader m_twinLoader{QStringLiteral(TWIN_PLUGIN)};
};

void TestPackagePlugins::initTestCase()
{
    // Comes before the first library is loaded, so code that a library runs while loading already
    // finds the isolated settings.
    isolateSettings(m_settings);
    // Loading alone must register everything; nothing is called yet.
    for (const PackageFacts &facts : allPackageFacts()) {
        // The file name is built from the package name: "FenwelPackage" gives
        // "FenwelPackage_Qml.so" in the plug-in folder that the build passes in as PLUGIN_DIR.
        auto library = std::make_unique<PackageLibrary>(QStringLiteral(PLUGIN_DIR "/%1_Qml.so").arg(facts.name));
        // A library that does not load ends the run here. Qt Test skips the test functions when
        // initTestCase() fails, so library() is not asked for an entry that was not stored.
        QVERIFY2(library->load(), qPrintable(library->errorString()));
        m_libraries.emplace(facts.name, std::move(library));
    }
}

PackageLibrary &TestPackagePlugins::library(const QString &name)
{
    // at() throws for a name that was not loaded, instead of adding an empty entry as operator[]
    // would. The names come from the package facts or from literals in the tests, so a misspelt
    // one shows at once.
    return *m_libraries.at(name);
}

VxPackagesInterface *TestPackagePlugins::package(const QString &name)
{
    // Gives null when the library has no object or when the object does not declare the interface.
    // The object belongs to the library, so callers must not delete it through this pointer.
    return qobject_cast<VxPackagesInterface *>(library(name).instance());
}

VxPackagesInterface *TestPackagePlugins::twin()
{
    // Null when the twin plug-in could not be loaded or does not implement the interface. The
    // callers check for that and print the loader's error text.
    return qobject_cast<VxPackagesInterface *>(m_twinLoader.instance());
}

void TestPackagePlugins::resourcesResolveOnLoad_data()
{
    QTest::addColumn<QString>("path");
    for (const PackageFacts &facts : allPackageFacts()) {
        // The series goes into the label because the packages ship files of the same kind; without
        // it the "walkthrough" rows of the packages could not be told apart in the output.
        const auto add = [&](const QString &what, const QString &path) {
            QTest::addRow("%s %s", qPrintable(facts.series), qPrintable(what)) << path;
        };
        add(QStringLiteral("module qmldir"), facts.qmlFolder() + QStringLiteral("qmldir"));
        // These folders have their own qmldir file. For Ostra, "Widgets/+osx" leads to
        // ":/OstraPackage/qml/OstraPackage/Widgets/+osx/qmldir", the folder from which a file
        // selector takes its variants.
        for (const char *folder : {"Helpers", "Popups", "Widgets", "Widgets/+osx", "Settings/Advanced"})
            add(QStringLiteral("%1 qmldir").arg(QLatin1String(folder)),
                facts.qmlFolder() + QLatin1String(folder) + "/qmldir");
        add(QStringLiteral("package strings"), facts.qmlFolder() + QStringLiteral("Helpers/PackageStrings.qml"));
        add(QStringLiteral("walkthrough"), facts.qmlFolder() + QStringLiteral("Helpers/Walkthrough.qml"));
        for (const QString &model : facts.models) {
            // Schemas lie in one resource folder shared by the packages, not under the package's
            // own name. A model has two of them, for example ":/schema/model/OS27Q1.xml" and
            // ":/schema/model/OS27Q1_ext.xml".
            add(model + QStringLiteral(" schema"), QStringLiteral(":/schema/model/%1.xml").arg(model));
            add(model + QStringLiteral(" extended schema"), QStringLiteral(":/schema/model/%1_ext.xml").arg(model));
        }
        // This path uses the series, not the package name: ":/schema/Ostra_vcpDelay.xml".
        add(QStringLiteral("delay table"), QStringLiteral(":/schema/%1_vcpDelay.xml").arg(facts.series));
        for (const QString &path : facts.resources)
            add(path, path);
        for (const QString &path : facts.animations)
            add(path, path);
    }
}

void TestPackagePlugins::resourcesResolveOnLoad()
{
    QFETCH(QString, path);
    // The path starts with ":/", so this looks in the resources that the loaded libraries
    // registered with Qt, not on disk. No package object is needed for it.
    QVERIFY2(QFile::exists(path), qPrintable(path));
}

void TestPackagePlugins::resourcesLeftOut_data()
{
    QTest::addColumn<QString>("path");
    // The series has no shortcuts module, so it ships no default-shortcut tables.
    QTest::newRow("Ludra default shortcuts") << ":/LudraPackage/schema/LudraDefaultShortcuts.xml";
}

void TestPackagePlugins::resourcesLeftOut()
{
    QFETCH(QString, path);
    QVERIFY2(!QFile::exists(path), qPrintable(path));
}

void TestPackagePlugins::onlyServedModelsHaveSchemas_data()
{
    addPackageRows();
}

void TestPackagePlugins::onlyServedModelsHaveSchemas()
{
    QFETCH(QString, package);
    const PackageFacts &facts = packageFacts(package);
    // The explicit "this->" is needed because QFETCH has just declared a local variable called
    // package, which hides the method of the same name. The same holds in the other tests that
    // fetch this column.
    const QStringList served = this->package(package)->monitors();
    // Compares the order too. The loop below then relies on this list, so a wrong list is reported
    // here and not as a stray schema.
    QCOMPARE(served, facts.models);
    const QDir schemas(QStringLiteral(":/schema/model"));
    // The loaded packages merge their schemas into this one folder. Filtering by the model prefix
    // leaves the files of this package; without it, the schemas of the other packages would be
    // reported as not served.
    for (const QString &file : schemas.entryList({facts.modelPrefix + QStringLiteral("*.xml")})) {
        // Takes off ".xml" and then, where present, "_ext", both four characters long.
        // "OS27Q1_ext.xml" becomes "OS27Q1_ext" and then "OS27Q1", so a plain and an extended
        // schema lead to the same model name.
        QString model = file.chopped(4);
        if (model.endsWith(QLatin1String("_ext")))
            model.chop(4);
        QVERIFY2(served.contains(model), qPrintable(file));
    }
}

void TestPackagePlugins::translationsRecordTheirLanguage_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("language");
    // The language common to the packages is the fallback, and a record in otherRecordedLanguages
    // replaces it for its code. A package that differs in one translation needs one entry there
    // and no table of its own.
    for (const PackageFacts &facts : allPackageFacts()) {
        for (const auto &[code, language] : shippedLanguages())
            QTest::addRow("%s %s", qPrintable(facts.series), qPrintable(code))
                << facts.name << code << facts.otherRecordedLanguages.value(code, language);
    }
}

void TestPackagePlugins::translationsRecordTheirLanguage()
{
    QFETCH(QString, package);
    QFETCH(QString, code);
    QFETCH(QString, language);
    QTranslator translator;
    // The package name appears in the folder and in the file name, as in
    // ":/OstraPackage/translations/OstraPackage_en.qm".
    QVERIFY(translator.load(QStringLiteral(":/%1/translations/%1_%2.qm").arg(package, code)));
    // language() returns what is stored inside the .qm file and does not derive it from the file
    // name, so a file shipped under the wrong code is noticed.
    QCOMPARE(translator.language(), language);
}

void TestPackagePlugins::englishTexts_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    // The context is the name under which the text was extracted, here that of the QML file or the
    // class. The same source text under another context would be a different entry.
    QTest::newRow("Fenwel colour temperature")
        << "FenwelPackage" << QByteArray("PackageStrings") << QByteArray("Reddish");
    QTest::newRow("Fenwel device profile")
        << "FenwelPackage" << QByteArray("VxAppleColorSync") << QByteArray("Auto (%1)");
    QTest::newRow("Ludra Tandri mode") << "LudraPackage" << QByteArray("PackageStrings") << QByteArray("B+W");
    QTest::newRow("Ludra walkthrough") << "LudraPackage" << QByteArray("Walkthrough") << QByteArray("Print Assist");
}

// The English translation holds the texts as they stand.
void TestPackagePlugins::englishTexts()
{
    QFETCH(QString, package);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/%1/translations/%1_en.qm").arg(package)));
    // A QTranslator returns an empty string for a text it does not hold; the fall-back to the
    // source text happens in tr(), not here. Equal texts therefore prove that the entry is in the
    // file.
    QCOMPARE(translator.translate(context.constData(), source.constData()), QString::fromUtf8(source));
}

void TestPackagePlugins::animationsAreLottieDocuments_data()
{
    QTest::addColumn<QString>("path");
    // A package whose facts list no animations adds no rows. The label uses the bare file name,
    // which is enough to find the document.
    for (const PackageFacts &facts : allPackageFacts()) {
        for (const QString &path : facts.animations)
            QTest::addRow("%s %s", qPrintable(facts.series), qPrintable(QFileInfo(path).fileName())) << path;
    }
}

void TestPackagePlugins::animationsAreLottieDocuments()
{
    QFETCH(QString, path);
    QFile animation(path);
    QVERIFY(animation.open(QIODevice::ReadOnly));
    QJsonParseError error;
    // After a parse error the document is null and its object empty, so the checks below would
    // fail with little to go on. The error code is compared first and names the real cause.
    const QJsonObject lottie = QJsonDocument::fromJson(animation.readAll(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // In a Lottie document "fr" is the frame rate, and "ip" and "op" are the first and last frame.
    // An absent key reads as 0, so a JSON file without these keys fails: 0 is not greater than 0.
    QVERIFY(lottie.value("fr").toDouble() > 0);
    QVERIFY(lottie.value("op").toDouble() > lottie.value("ip").toDouble());
    QVERIFY(!lottie.value("layers").toArray().isEmpty());
}

void TestPackagePlugins::profileDatabaseNamesShippedProfiles_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QByteArray>("version");
    QTest::newRow("Fenwel") << "FenwelPackage" << QByteArray("1.26");
}

void TestPackagePlugins::profileDatabaseNamesShippedProfiles()
{
    QFETCH(QString, package);
    QFETCH(QByteArray, version);
    const PackageFacts &facts = packageFacts(package);
    QFile versionFile(QStringLiteral(":/%1/telcora/db/appleColorSync.version").arg(package));
    QVERIFY(versionFile.open(QIODevice::ReadOnly));
    // trimmed() lets the version file end with a line break without affecting the comparison.
    QCOMPARE(versionFile.readAll().trimmed(), version);

    // SQLite reads only a local, writable copy.
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("appleColorSync.db"));
    QVERIFY(QFile::copy(QStringLiteral(":/%1/telcora/db/appleColorSync.db").arg(package), copy));
    // Resources are read-only and QFile::copy() takes the permissions over to the copy, so write
    // access has to be given back explicitly.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QSet<QString> modelsWithRows;
    {
        // The connection has its own name, so it does not become the application's default
        // connection. The enclosing block matters: db and query must be destroyed before
        // removeDatabase() is called below, because Qt warns about a connection that is still in
        // use and invalidates the queries on it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), package);
        db.setDatabaseName(copy);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // The prefix limits the rows to models of this package. A prefix of "FW" would give LIKE
        // 'FW%', which matches FW40W4 and FW27U3 alike.
        QVERIFY(query.exec(QStringLiteral("SELECT model, icc_profile FROM icc_mapping WHERE model LIKE '%1%'")
                               .arg(facts.modelPrefix)));
        while (query.next()) {
            const QString model = query.value(0).toString();
            // A row names a model and a file, and the profile must lie in the folder of that
            // model. The same file name under another model does not count.
            const QString file =
                QStringLiteral(":/iccProfiles/%1/AppleColorSync/%2").arg(model, query.value(1).toString());
            QVERIFY2(QFile::exists(file), qPrintable(file));
            modelsWithRows.insert(model);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(package);
    // The sets must be equal, which checks both directions: a served model without a row fails,
    // and so does a row for a model with the prefix that the package does not serve. Several rows
    // for one model count once.
    QCOMPARE(modelsWithRows, QSet<QString>(facts.models.cbegin(), facts.models.cend()));
}

void TestPackagePlugins::ludraModelsCarryTheirPanelSize()
{
    // QSizeF compares its numbers with a tolerance, so sizes parsed from text match these literals
    // in indexOf(). The -1 by -1 size of an unreadable schema or one without entries is not in the
    // list and gives index -1.
    const QList<QSizeF> panels = {{552.96, 311.04}, {596.74, 335.66}, {697.31, 392.23},
                                  {698.11, 398.69}, {708.48, 398.52}, {799.8, 334.8}};
    QSet<int> used;
    for (const QString &model : packageFacts(QStringLiteral("LudraPackage")).models) {
        const int index = panels.indexOf(schemaPanelSize(model));
        QVERIFY2(index >= 0, qPrintable(model));
        used.insert(index);
    }
    // The loop shows that no model has a size outside the list; this shows that no size in the
    // list is left without a model. Models may share a size, so the set of used positions is
    // counted and not the models.
    QCOMPARE(used.size(), panels.size());
}

void TestPackagePlugins::instanceIsKeptUntilDestroyed_data()
{
    addPackageRows();
}

void TestPackagePlugins::instanceIsKeptUntilDestroyed()
{
    QFETCH(QString, package);
    PackageLibrary &plugin = library(package);
    // A QPointer becomes null when its object is deleted, which is how the test sees the deletion
    // below.
    QPointer<QObject> first = plugin.instance();
    QVERIFY(first);
    QCOMPARE(plugin.instance(), first.data());

    // Deletes the object behind the library's back. The plug-in entry has to notice this and build
    // a new object on the next call; returning the old pointer would hand out freed memory. The
    // second object is not compared with the first address, since the allocator may use that
    // address again.
    delete first.data();
    QVERIFY(first.isNull());
    QObject *second = plugin.instance();
    QVERIFY(second);
    QCOMPARE(plugin.instance(), second);
}

void TestPackagePlugins::concurrentFirstCallsShareOneObject_data()
{
    addPackageRows();
}

void TestPackagePlugins::concurrentFirstCallsShareOneObject()
{
    // The host may ask from several threads before any package object exists. A lost race shows
    // only now and then, so every round starts without an object and lets all threads ask at once.
    QFETCH(QString, package);
    PackageLibrary &plugin = library(package);
    constexpr int threadCount = 8;
    constexpr int rounds = 50;
    QVERIFY(plugin.instance());
    for (int round = 0; round < rounds; ++round) {
        // instance() creates an object if there is none, so this line works in the first round and
        // after a round that has deleted its objects. Afterwards no package object exists, and the
        // threads below make the first call again.
        delete plugin.instance();
        // A starting gate: each thread counts down once and then spins until the counter is 0.
        // With 8 threads the last one to arrive takes it from 1 to 0 and releases the others, so
        // the calls fall close together. Without it, the first thread could be done before the
        // last one starts.
        std::atomic<int> notReady{threadCount};
        std::array<QObject *, threadCount> answers{};
        std::vector<std::thread> threads;
        for (int i = 0; i < threadCount; ++i) {
            // The index is captured by value because the loop goes on changing i while the thread
            // runs. The other variables are captured by reference and outlive the threads, which
            // are joined within the same round.
            threads.emplace_back([&, i] {
                notReady.fetch_sub(1);
                while (notReady.load() > 0) {}
                // A thread writes to its own slot, so the array needs no lock, and the joins below
                // make the answers visible to this thread.
                answers[i] = plugin.instance();
            });
        }
        for (std::thread &thread : threads)
            thread.join();

        // Equal pointers fall together in the set: eight answers with the same object give size 1,
        // and a lost race gives 2 or more. The set also keeps the deletion below from freeing one
        // object twice.
        const QSet<QObject *> distinct(answers.cbegin(), answers.cend());
        // Later tests get a package object made on this thread.
        for (QObject *object : distinct)
            delete object;
        // The checks come after the deletion because a failing QVERIFY2 returns at once and would
        // leave behind objects made on the worker threads. From here on the pointers in the set
        // are used as values and are not followed.
        QVERIFY2(!distinct.contains(nullptr), qPrintable(QStringLiteral("round %1").arg(round)));
        QVERIFY2(distinct.size() == 1,
                 qPrintable(QStringLiteral("round %1: %2 package objects").arg(round).arg(distinct.size())));
    }
}

void TestPackagePlugins::interfaceAndMetadata_data()
{
    addPackageRows();
}

void TestPackagePlugins::interfaceAndMetadata()
{
    QFETCH(QString, package);
    QObject *object = library(package).instance();
    // Asking by the interface identifier gives the address of the interface part inside the
    // object. QObject comes first among the bases, so the interface part has another address, and
    // a result equal to the object itself would point to a wrong cast.
    void *interfacePart = object->qt_metacast(VxPackagesInterface_iid);
    QVERIFY(interfacePart);
    QVERIFY(interfacePart != static_cast<void *>(object));
    // Asked by its own class name, the object answers with its own address, in contrast to the
    // interface part above. This also ties the class name to the package name.
    QCOMPARE(object->qt_metacast(qPrintable(package)), static_cast<void *>(object));
    QVERIFY(qobject_cast<VxPackagesInterface *>(object));

    // The metadata can be read without creating the package object, so a host can tell from it
    // whether the file is one of its plug-ins. This loader is used for nothing else.
    QPluginLoader loader(QStringLiteral(PLUGIN_DIR "/%1_Qml.so").arg(package));
    QCOMPARE(loader.metaData().value("IID").toString(), QStringLiteral(VxPackagesInterface_iid));
    QCOMPARE(loader.metaData().value("className").toString(), package);
}

void TestPackagePlugins::modelsWidgetsAndPalette_data()
{
    addPackageRows();
}

void TestPackagePlugins::modelsWidgetsAndPalette()
{
    QFETCH(QString, package);
    const PackageFacts &facts = packageFacts(package);
    VxPackagesInterface *interface = this->package(package);
    QCOMPARE(interface->name(), package);
    QCOMPARE(interface->monitors(), facts.models);
    QCOMPARE(interface->themePaletteIndex(), facts.themePaletteIndex);
    QCOMPARE(interface->defaultHiddenWidgets(), facts.hiddenWidgets);

    const QList<QUrl> widgets = interface->widgets();
    QStringList expected;
    for (const QString &file : facts.widgets)
        expected.append(QStringLiteral("qrc:///%1/qml/%1/Widgets/%2").arg(package, file));
    QCOMPARE(widgetUrls(widgets), expected);
    // Asks a second time to make sure that the list does not grow or change from call to call.
    QCOMPARE(interface->widgets(), widgets);
}

void TestPackagePlugins::modulesInTheirOrder_data()
{
    addPackageRows();
}

void TestPackagePlugins::modulesInTheirOrder()
{
    QFETCH(QString, package);
    const PackageFacts &facts = packageFacts(package);
    const Monitor monitor = simulatedMonitor(facts.startUpModel, QStringLiteral("ORDER"));
    // The model is declared after the monitor and is therefore destroyed before it, so the monitor
    // is still there while the model shuts down. The last argument switches auto-sync off; the
    // order of the modules does not depend on a sync.
    QScopedPointer<VxMonitorModel> model(buildModel(this->package(package), monitor, false));
    QCOMPARE(QString::fromLatin1(model->metaObject()->className()), facts.monitorModelClass());

    // The base drives the modules in their creation order, which is the package's table.
    QCOMPARE(moduleClasses(model.data()), facts.modules);
    // Two rules hold for a module: the model is its QObject parent and so deletes it, and a
    // property named after the class returns this very object. "VxPipPbp" must be reachable as
    // "pipPbp".
    for (VxModelModuleInterface *module : model->modules()) {
        QCOMPARE(module->parent(), model.data());
        const QString property = modulePropertyName(QString::fromLatin1(module->metaObject()->className()));
        QVERIFY2(model->property(qPrintable(property)).value<QObject *>() == module, qPrintable(property));
    }
}

void TestPackagePlugins::absentModulesReadUndefined_data()
{
    addPackageRows();
}

void TestPackagePlugins::absentModulesReadUndefined()
{
    QFETCH(QString, package);
    const PackageFacts &facts = packageFacts(package);
    const Monitor monitor = simulatedMonitor(facts.models.first(), QStringLiteral("ABSENT"));
    QScopedPointer<VxMonitorModel> model(buildModel(this->package(package), monitor, false));
    QJSEngine engine;
    engine.globalObject().setProperty(QStringLiteral("model"), engine.newQObject(model.data()));
    // An object without a parent that is handed to a JavaScript engine may be deleted by its
    // garbage collector. The model belongs to the scoped pointer above, so the engine is told to
    // leave it alone; otherwise it could be deleted twice.
    QJSEngine::setObjectOwnership(model.data(), QJSEngine::CppOwnership);
    // The modules other packages build, and the one kind of smart KVM a package does not build.
    QStringList absent = modulePropertiesOfOtherPackages(package);
    for (const QString &smartKvm : {QStringLiteral("smartKvm"), QStringLiteral("smartKvmBasic")}) {
        // Turns the property name back into the class name to look it up: "smartKvm" becomes
        // "VxSmartKvm". The second condition avoids a double entry when the name already came from
        // the other packages' list.
        if (!facts.modules.contains(QStringLiteral("Vx") + smartKvm.at(0).toUpper() + smartKvm.mid(1))
            && !absent.contains(smartKvm))
            absent.append(smartKvm);
    }
    for (const QString &property : absent) {
        // The property must not be declared at all. A declared property holding a null object
        // would read as null in QML, and the strict comparison below tells null from undefined.
        QCOMPARE(model->metaObject()->indexOfProperty(qPrintable(property)), -1);
        QVERIFY2(engine.evaluate(QStringLiteral("model.%1 === undefined").arg(property)).toBool(),
                 qPrintable(property));
    }
}

void TestPackagePlugins::startUp_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<bool>("autoSync");
    for (const PackageFacts &facts : allPackageFacts()) {
        QTest::addRow("%s, auto-sync on", qPrintable(facts.series)) << facts.name << true;
        QTest::addRow("%s, auto-sync off", qPrintable(facts.series)) << facts.name << false;
    }
}

void TestPackagePlugins::startUp()
{
    QFETCH(QString, package);
    QFETCH(bool, autoSync);
    const PackageFacts &facts = packageFacts(package);
    // The flag becomes part of the text, "STARTUP-1" or "STARTUP-0", so the two rows of a package
    // do not share the same one.
    const Monitor monitor = simulatedMonitor(facts.startUpModel, QStringLiteral("STARTUP-%1").arg(autoSync));
    QScopedPointer<VxMonitorModel> model(buildModel(this->package(package), monitor, autoSync));

    QCOMPARE(QString::fromLatin1(model->metaObject()->className()), facts.monitorModelClass());
    QCOMPARE(model->modelName(), facts.startUpModel);
    QVERIFY(!model->isFirstTimeConnected());
    QVERIFY(model->property("brightness").value<QObject *>());
    // The partition module has an object of its own under "view". Both are checked for null in one
    // condition, in this order, so the second is not read from a null module.
    QObject *partition = model->property("partition").value<QObject *>();
    QVERIFY(partition && partition->property("view").value<QObject *>());
    // The extended schema is read either way: the inputs it lists reach the input-source module.
    const QStringList inputs =
        model->property("inputSource").value<QObject *>()->property("inputSourceList").toStringList();
    QVERIFY(!inputs.isEmpty());
    // The record may leave the input empty, and then it is enough that the list has entries.
    if (!facts.startUpInput.isEmpty())
        QVERIFY2(inputs.contains(facts.startUpInput), qPrintable(inputs.join(' ')));
    // Without auto-sync the bus stays quiet; with it the brightness is read.
    if (!autoSync)
        QCOMPARE(monitor.simulator->readCount(), 0);
    // One line covers both rows, because the comparison is between two booleans: without auto-sync
    // there must be no read of 0x10, and with it at least one. The exact number of reads is left
    // open.
    QCOMPARE(monitor.simulator->readCount(0x10) > 0, autoSync);
    // The colour mode object exists once a sync has taken place, so before that colorMode() is
    // null. Code that uses it has to allow for this.
    QCOMPARE(model->colorMode() != nullptr, autoSync);
}

void TestPackagePlugins::idleModelPrintsNothing_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("model");
    for (const PackageFacts &facts : allPackageFacts()) {
        for (const QString &model : facts.models)
            QTest::newRow(qPrintable(model)) << facts.name << model;
    }
}

namespace {

// Held outside the test because a Qt message handler is a plain function pointer and cannot
// capture local state. The lines stay there from one row to the next, so the test clears them
// before it records.
QStringList idleLines;

// Ignores the message type: a debug line counts as much as a warning.
void recordIdleLine(QtMsgType, const QMessageLogContext &, const QString &message)
{
    idleLines.append(message);
}

} // namespace

// Every module of every model syncs every few seconds: once started, a monitor nobody touches
// logs nothing, round after round (QT_LOGGING_RULES shows the rounds when asked).
void TestPackagePlugins::idleModelPrintsNothing()
{
    QFETCH(QString, package);
    QFETCH(QString, model);
    // The clock and its scope are declared before the monitor and the model, so the fake time is
    // in place while the model is built and stays there until the model has been destroyed.
    FakeClock clock;
    const FakeClock::Scope clockScope(clock);
    const Monitor monitor = simulatedMonitor(model, QStringLiteral("IDLE-1"));
    QScopedPointer<VxMonitorModel> built(buildModel(this->package(package), monitor));
    // A round moves the fake clock by the model's own sync interval and then calls sync() on the
    // model's dispatch and on the main one, in that order. No real time has to pass, so ten rounds
    // take no longer than their work.
    const auto runRounds = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            clock.advance(built->syncInterval());
            built->dispatch()->sync();
            XDispatch::main()->sync();
        }
    };
    runRounds(2); // the start-up's first-connection reports and first readings
    // Removes what an earlier row may have left in the shared list. The warm-up rounds ran with
    // the normal handler, so their messages are not in it.
    idleLines.clear();
    const int readsBefore = monitor.simulator->readCount();
    const QtMessageHandler previous = qInstallMessageHandler(recordIdleLine);
    runRounds(10);
    // The previous handler is put back before the checks, since a failing check leaves the
    // function and the recorder would then stay installed for the rest of the run.
    qInstallMessageHandler(previous);
    QVERIFY2(idleLines.isEmpty(), qPrintable(idleLines.join(QLatin1Char('\n'))));
    // Guards against a silent pass: a model that had stopped syncing would also log nothing. The
    // count must have grown during the ten recorded rounds.
    QVERIFY2(monitor.simulator->readCount() > readsBefore, "the rounds read nothing: nothing was tried");
}

void TestPackagePlugins::vcpDelays_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("delay");
    // The label is made from the model and the code in hexadecimal with two digits, such as
    // "OS27Q1 0x08", so it reads like the entries in this table.
    const auto add = [](const char *package, const char *model, int code, int delay) {
        QTest::addRow("%s 0x%02X", model, code)
            << QString::fromLatin1(package) << QString::fromLatin1(model) << code << delay;
    };
    // The series' entries hold for every model; a model adds its own.
    for (const char *model : {"OS27Q1", "OS40W2", "OS24F1"}) {
        add("OstraPackage", model, 0xDC, 500);
        add("OstraPackage", model, 0x08, 5000);
        add("OstraPackage", model, 0xCA, 600);
    }
    // These codes depend on the model: 0x94 has 150 for OS27Q1 and 0 for the other two, and 0x86
    // has 3000 for OS40W2 alone. The rows with 0 matter as much as the others, since they show
    // that one model's entry does not leak into another.
    add("OstraPackage", "OS27Q1", 0x94, 150);
    add("OstraPackage", "OS27Q1", 0x86, 0);
    add("OstraPackage", "OS40W2", 0x94, 0);
    add("OstraPackage", "OS40W2", 0x86, 3000);
    add("OstraPackage", "OS24F1", 0x94, 0);
    add("OstraPackage", "OS24F1", 0x86, 0);
    add("FenwelPackage", "FW40W4", 0xDC, 500);
    add("FenwelPackage", "FW40W4", 0x08, 5000);
    add("FenwelPackage", "FW40W4", 0xA5, 300);
    add("FenwelPackage", "FW40W4", 0xCA, 600);
    add("FenwelPackage", "FW40W4", 0x94, 0);
    add("LudraPackage", "LD34W1", 0xDC, 500);
    add("LudraPackage", "LD34W1", 0x08, 5000);
    add("LudraPackage", "LD34W1", 0xCA, 600);
    add("LudraPackage", "LD34W1", 0xA5, 0); // unlike Fenwel's, the table has no entry for 0xA5
    add("ZimbaPackage", "ZB27Q2", 0xCA, 600);
    add("ZimbaPackage", "ZB27Q2", 0xA5, 0);
}

void TestPackagePlugins::vcpDelays()
{
    QFETCH(QString, package);
    QFETCH(QString, model);
    QFETCH(int, code);
    QFETCH(int, delay);
    const Monitor monitor = simulatedMonitor(model, QStringLiteral("DELAYS"));
    // Auto-sync is off, so the delays must already be known once the model is built, without a
    // first reading from the monitor.
    QScopedPointer<VxMonitorModel> monitorModel(buildModel(this->package(package), monitor, false));
    // The table holds the code as an int so that it can be written and printed easily; the values
    // fit into the one byte that vcpDelay() takes.
    QCOMPARE(monitorModel->vcpDelay(quint8(code)), delay);
}

void TestPackagePlugins::ePaperSharesCodingsCode_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("hasCoding");
    QTest::newRow("OS27Q1: with Coding") << "OS27Q1" << true;
    QTest::newRow("OS40W2: without") << "OS40W2" << false;
    QTest::newRow("OS24F1: without") << "OS24F1" << false;
}

// ePaper shares Coding's code where the schema has both.
void TestPackagePlugins::ePaperSharesCodingsCode()
{
    QFETCH(QString, model);
    QFETCH(bool, hasCoding);
    const Monitor monitor = simulatedMonitor(model, QStringLiteral("EPAPER"));
    QScopedPointer<VxMonitorModel> monitorModel(buildModel(package(QStringLiteral("OstraPackage")), monitor, false));
    VxVCPNode *ePaper = monitorModel->getColorModeByName(QStringLiteral("ePaper"));
    QVERIFY(ePaper);
    // Checks the assumption of the row against the model itself before the codes are compared. A
    // schema that gains or loses Coding is then reported as such, not as a wrong ePaper code.
    QCOMPARE(monitorModel->getColorModeByName(QStringLiteral("Coding")) != nullptr, hasCoding);
    // With Coding in the schema, ePaper has code 0x27 and sub-code 0x04; without it, code 0x1F and
    // sub-code 0x00. Code and sub-code change together, so both are compared.
    QCOMPARE(ePaper->code(), hasCoding ? 0x27 : 0x1F);
    QCOMPARE(ePaper->subCode(), hasCoding ? 0x04 : 0x00);
}

void TestPackagePlugins::moduleTypesAreInternal_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QByteArray>("type");
    for (const PackageFacts &facts : allPackageFacts()) {
        for (const QString &type : facts.internalTypes)
            QTest::addRow("%s %s", qPrintable(facts.series), qPrintable(type)) << facts.name << type.toLatin1();
    }
}

void TestPackagePlugins::moduleTypesAreInternal()
{
    QFETCH(QString, package);
    QFETCH(QByteArray, type);
    const QByteArray import = "import " + package.toLatin1() + "\n";
    QQmlEngine engine;
    prepareEngine(engine, package);
    QString errors;
    QScopedPointer<QObject> created(createFromQml(engine, package, import + type + " {}\n", &errors));
    // A null result alone would also come from a failed import or a misspelt type. The error text
    // shows that the type was found and that its creation was refused. The search is
    // case-sensitive.
    QVERIFY(!created);
    QVERIFY2(errors.contains("Internal class"), qPrintable(errors));

    // Naming the type, for example as a property type, compiles.
    const QByteArray named = "import QtQml\n" + import + "QtObject { property " + type + " module: null }\n";
    QScopedPointer<QObject> holder(createFromQml(engine, package, named, &errors));
    QVERIFY2(holder, qPrintable(errors));
}

void TestPackagePlugins::moduleEnumerationsReadFromQml_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("enumerator");
    QTest::addColumn<int>("value");
    // One table for all packages, with the numbers QML must see. A package gets the rows of the
    // types it lists as internal, so a type used by several packages is tested in each of them.
    const QList<std::tuple<QByteArray, QByteArray, int>> enumerators = {
        {"VxLumetraPlus", "ModeLumetra", 2},
        {"VxLumetraPlus", "NameDastrel", 2},
        {"VxColorWeakness", "GreenFilter", 4},
        {"VxPartitionView", "PartitionTypeCustom_1", 11},
        {"VxPartitionView", "SnapshotTypeActive", 3}};
    for (const PackageFacts &facts : allPackageFacts()) {
        for (const auto &[type, enumerator, value] : enumerators) {
            if (facts.internalTypes.contains(QString::fromLatin1(type)))
                QTest::addRow("%s %s.%s", qPrintable(facts.series), type.constData(), enumerator.constData())
                    << facts.name << type << enumerator << value;
        }
    }
}

void TestPackagePlugins::moduleEnumerationsReadFromQml()
{
    QFETCH(QString, package);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, enumerator);
    QFETCH(int, value);
    QQmlEngine engine;
    prepareEngine(engine, package);
    QString errors;
    // The enumerator is read through the type name, without an object, as in
    // "VxLumetraPlus.ModeLumetra". That works for types that QML may not create.
    const QByteArray qml = "import QtQuick\nimport " + package.toLatin1() + "\nQtObject { property int answer: " + type
                           + "." + enumerator + " }\n";
    QScopedPointer<QObject> reader(createFromQml(engine, package, qml, &errors));
    QVERIFY2(reader, qPrintable(errors));
    // An int property that gets no value stays at 0. The expected values in the table are all
    // different from 0, so an enumerator that QML could not resolve cannot pass by accident.
    QCOMPARE(reader->property("answer").toInt(), value);
}

void TestPackagePlugins::schedulesAreCreatedByQmlTheirListIsNot()
{
    const QString zimba = QStringLiteral("ZimbaPackage");
    QQmlEngine engine;
    prepareEngine(engine, zimba);
    QString errors;
    QScopedPointer<QObject> schedule(
        createFromQml(engine, zimba, "import ZimbaPackage\nVxScenarioSchedule {}\n", &errors));
    QVERIFY2(schedule, qPrintable(errors));
    // A schedule created from QML without further settings starts with scenario 1 and already has
    // its time period object, so QML can bind to the period's properties straight away.
    QCOMPARE(schedule->property("scenario").toInt(), 1);
    QVERIFY(schedule->property("timePeriod").value<QObject *>());

    QScopedPointer<QObject> list(
        createFromQml(engine, zimba, "import ZimbaPackage\nVxScenarioScheduleList {}\n", &errors));
    // Unlike a single schedule, the list must come from C++. Its message is written with a small
    // "i", so it does not match the text used for the module types.
    QVERIFY(!list);
    QVERIFY2(errors.contains("internal class"), qPrintable(errors));
}

void TestPackagePlugins::staticQmlPlugin_data()
{
    addPackageRows();
}

// The engine finds the module's plug-in without another file: it is a static plug-in, which the
// engine takes for a module by its "uri" list.
void TestPackagePlugins::staticQmlPlugin()
{
    QFETCH(QString, package);
    // The plug-in class is named after the package, "OstraPackagePlugin" for Ostra. The check for
    // an empty list is needed because the loop below would otherwise pass without testing
    // anything.
    const QList<QJsonObject> plugins = staticPluginMetaData(package + QStringLiteral("Plugin"));
    QVERIFY(!plugins.isEmpty());
    for (const QJsonObject &metaData : plugins) {
        // Qt has two interfaces for QML plug-ins, and the engine takes either, so both identifiers
        // are accepted.
        const QString iid = metaData.value("IID").toString();
        QVERIFY2(iid == QLatin1String(QQmlExtensionInterface_iid)
                     || iid == QLatin1String(QQmlEngineExtensionInterface_iid),
                 qPrintable(iid));
        // The list must hold this package's module name and nothing else. With a second name in
        // it, the plug-in would also be taken for that other module.
        QCOMPARE(metaData.value("uri").toArray(), QJsonArray{package});
    }
}

void TestPackagePlugins::otherModulesStillFindTheirStaticPlugins()
{
    // A module whose plug-in is not a file makes the engine look through every static QML
    // plug-in; one without a "uri" list stops that look-up for every module.
    QTemporaryDir imports;
    QDir(imports.path()).mkpath(QStringLiteral("Probe"));
    QFile qmldir(imports.filePath(QStringLiteral("Probe/qmldir")));
    QVERIFY(qmldir.open(QIODevice::WriteOnly));
    // Describes a module that requires a plug-in for which there is no file and no static plug-in.
    // The engine therefore has to go through the whole list of static plug-ins before it gives up.
    qmldir.write("module Probe\nplugin probeplugin\n");
    // Closing writes the buffered text to disk, so that the engine finds the complete file when it
    // resolves the import.
    qmldir.close();

    QQmlEngine engine;
    engine.addImportPath(imports.path());
    QString errors;
    QScopedPointer<QObject> created(
        createFromQml(engine, QStringLiteral("OstraPackage"), "import QtQml\nimport Probe\nQtObject {}\n", &errors));
    // The import is meant to fail. What counts is the reason: the normal "not found" for
    // probeplugin shows that the look-up went to its end, and the loop below checks that no
    // package's plug-in is named in the errors.
    QVERIFY(!created);
    QVERIFY2(errors.contains(QStringLiteral("plugin \"probeplugin\" not found")), qPrintable(errors));
    for (const PackageFacts &facts : allPackageFacts())
        QVERIFY2(!errors.contains(facts.name + QStringLiteral("Plugin")), qPrintable(errors));
}

void TestPackagePlugins::volumeWidgetFollowsTheMacSelector_data()
{
    QTest::addColumn<QString>("package");
    QTest::newRow("Fenwel") << "FenwelPackage";
    QTest::newRow("Ludra") << "LudraPackage";
}

void TestPackagePlugins::volumeWidgetFollowsTheMacSelector()
{
    QFETCH(QString, package);
    const QString folder = QStringLiteral("qrc:/%1/qml/%1/").arg(package);
    QFileSelector selector;
    // Sets the "osx" selector by hand, so the Mac variant is chosen on whatever platform the test
    // runs. The selector stands for the folder "+osx" beside the file:
    // "Widgets/VxVolumeWidget.qml" becomes "Widgets/+osx/VxVolumeWidget.qml".
    selector.setExtraSelectors({QStringLiteral("osx")});
    QCOMPARE(selector.select(QUrl(folder + QStringLiteral("Widgets/VxVolumeWidget.qml"))),
             QUrl(folder + QStringLiteral("Widgets/+osx/VxVolumeWidget.qml")));
    // A file without a variant stays itself.
    const QUrl helper(folder + QStringLiteral("Helpers/Walkthrough.qml"));
    QCOMPARE(selector.select(helper), helper);
}

void TestPackagePlugins::packageStrings_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QString>("expected");
    // "~" marks a text that went through the package's translation.
    const auto add = [](const char *package, const char *what, const char *call, const char *expected) {
        QTest::addRow("%s: %s", package, what) << QStringLiteral("%1Package").arg(QLatin1String(package))
                                               << QByteArray(call) << QString::fromUtf8(expected);
    };
    add("Ostra", "P3 gamut", "gamut(VxVCPNode.Gamut_DCIP3)", "~P3");
    add("Ostra", "other gamut", "gamut(VxVCPNode.Gamut_sRGB) === OsdTranslator.gamut(VxVCPNode.Gamut_sRGB)", "true");
    add("Ostra", "Thunderbolt 3", "inputSource('Thunderbolt3')", "~Thunderbolt");
    add("Ostra", "other input", "inputSource('HDMI1') === OsdTranslator.inputSource('HDMI1')", "true");

    add("Fenwel", "6500 K", "colorTemperature(VxVCPNode.ColorTemperature_6500)", "~Normal");
    add("Fenwel", "9300 K", "colorTemperature(VxVCPNode.ColorTemperature_9300)", "~Bluish");
    add("Fenwel", "5000 K", "colorTemperature(VxVCPNode.ColorTemperature_5000)", "~Reddish");
    add("Fenwel", "DCI", "colorTemperature(VxVCPNode.ColorTemperature_DCI)", "~DCI");
    // Without the "~" the text must come back as it stands. Numbers such as gamma values are not
    // sent through the translation.
    add("Fenwel", "gamma 2.6 untranslated", "gamma(VxVCPNode.Gamma_26)", "2.6");
    add("Fenwel", "gamma 1.8 untranslated", "gamma(VxVCPNode.Gamma_18)", "1.8");
    add("Fenwel", "other gamma falls through", "gamma(77) === OsdTranslator.gamma(77)", "true");
    add("Fenwel", "dialogue is voice", "audioMode('Dialogue')", "~Voice");
    add("Fenwel", "user audio is custom", "audioMode('User')", "~Custom");
    add("Fenwel", "standard audio falls through", "audioMode('Standard') === OsdTranslator.audioMode('Standard')",
        "true");
    add("Fenwel", "marker 2.35:1", "markerMode('Cinema_235_1')", "~Cinema(2.35:1)");
    add("Fenwel", "unknown marker as is", "markerMode('Diagonal')", "Diagonal");
    add("Fenwel", "zoom top left", "zoomMode('TopLeft')", "~Top Left");
    add("Fenwel", "unknown zoom as is", "zoomMode('Middle')", "Middle");
    // The next two rows show that 'None' is handled before the category is looked at: it is
    // translated even for Application, whose other values are returned unchanged.
    add("Fenwel", "None in any category", "tolvaneOption('ColorMode', 'None')", "~None");
    add("Fenwel", "None for Application", "tolvaneOption('Application', 'None')", "~None");
    add("Fenwel", "Mute On", "tolvaneOption('Mute', 'On')", "~On");
    add("Fenwel", "Mute Off", "tolvaneOption('Mute', 'Off')", "~Off");
    // In this category anything that is not recognised counts as off, so an unknown value does not
    // show up as raw text in the interface.
    add("Fenwel", "main menu other is Off", "tolvaneOption('MainMenu', 'Maybe')", "~Off");
    add("Fenwel", "Application as is", "tolvaneOption('Application', 'Application')", "Application");
    add("Fenwel", "audio mode option", "tolvaneOption('AudioMode', 'Music')", "~Music");
    add("Fenwel", "marker option", "tolvaneOption('Marker', 'Square_1_1')", "~Square(1:1)");
    add("Fenwel", "zoom option", "tolvaneOption('AreaZoom', 'Center')", "~Center");
    add("Fenwel", "colour mode option", "tolvaneOption('ColorMode', 'sRGB') === OsdTranslator.colorMode('sRGB')",
        "true");
    add("Fenwel", "input option", "tolvaneOption('Input', 'HDMI1') === OsdTranslator.inputSource('HDMI1')", "true");
    // Compares with the package's own tandriMode(), not with OsdTranslator, because the option has
    // to pass through the package's function for that category.
    add("Fenwel", "Tandri option", "tolvaneOption('Tandri', 'Game') === tandriMode('Game')", "true");
    add("Fenwel", "KVM falls through",
        "tolvaneOption('KvmSwitch', 'TypeC') === OsdTranslator.tolvaneOption('KvmSwitch', 'TypeC')", "true");

    add("Ludra", "B+W level 1", "tandriMode('B+W Level 1')", "~B+W");
    add("Ludra", "HDR10", "tandriMode('HDR-HDR10')", "~HDR");
    add("Ludra", "other Tandri mode is a colour mode", "tandriMode('Game') === OsdTranslator.colorMode('Game')",
        "true");
    add("Ludra", "None in any category", "tolvaneOption('KvmSwitch', 'None')", "~None");
    // Here Ludra differs from Fenwel: its KVM options are shown as input names, while Fenwel
    // leaves the category to the shared translator.
    add("Ludra", "KVM option is an input", "tolvaneOption('KvmSwitch', 'HDMI1') === OsdTranslator.inputSource('HDMI1')",
        "true");
    add("Ludra", "input option", "tolvaneOption('Input', 'USB-C') === OsdTranslator.inputSource('USB-C')", "true");
    add("Ludra", "colour mode option", "tolvaneOption('ColorMode', 'sRGB') === OsdTranslator.colorMode('sRGB')",
        "true");
    // The option reaches the package's own tandriMode(), so "B+W Level 1" loses its level here as
    // well as in the direct call above.
    add("Ludra", "Tandri option through the override", "tolvaneOption('Tandri', 'B+W Level 1')", "~B+W");
    add("Ludra", "Mute On", "tolvaneOption('Mute', 'On')", "~On");
    add("Ludra", "main menu other is Off", "tolvaneOption('MainMenu', 'Maybe')", "~Off");
    add("Ludra", "Application as is", "tolvaneOption('Application', 'Editor')", "Editor");
    add("Ludra", "audio mode falls through",
        "tolvaneOption('AudioMode', 'Music') === OsdTranslator.tolvaneOption('AudioMode', 'Music')", "true");
    add("Ludra", "marker falls through",
        "tolvaneOption('Marker', 'Square_1_1') === OsdTranslator.tolvaneOption('Marker', 'Square_1_1')", "true");
    add("Ludra", "base colour temperature",
        "colorTemperature(VxVCPNode.ColorTemperature_6500) === "
        "OsdTranslator.colorTemperature(VxVCPNode.ColorTemperature_6500)",
        "true");
    add("Ludra", "base audio mode", "audioMode('Dialogue') === OsdTranslator.audioMode('Dialogue')", "true");

    add("Zimba", "6500 K", "colorTemperature(VxVCPNode.ColorTemperature_6500)", "~Normal");
    add("Zimba", "no DCI entry",
        "colorTemperature(VxVCPNode.ColorTemperature_DCI) === "
        "OsdTranslator.colorTemperature(VxVCPNode.ColorTemperature_DCI)",
        "true");
    // Zimba shows gamma as a level and not as a number: 2.2 is "3" and 2.6 is "5", whereas Fenwel
    // shows 2.6 as "2.6". The levels are not translated either.
    add("Zimba", "gamma 2.2 is level 3", "gamma(VxVCPNode.Gamma_22)", "3");
    add("Zimba", "gamma 2.6 is level 5", "gamma(VxVCPNode.Gamma_26)", "5");
    add("Zimba", "dialogue", "audioMode('Dialogue')", "~Dialog/Vocal");
    add("Zimba", "studio", "audioMode('Studio')", "~Studio Monitor");
    add("Zimba", "cinema falls through", "audioMode('Cinema') === OsdTranslator.audioMode('Cinema')", "true");
    add("Zimba", "DisplayPort", "inputSource('DisplayPort')", "~DP");
    add("Zimba", "HDMI falls through", "inputSource('HDMI1') === OsdTranslator.inputSource('HDMI1')", "true");
}

void TestPackagePlugins::packageStrings()
{
    QFETCH(QString, package);
    QFETCH(QByteArray, call);
    QFETCH(QString, expected);
    QString errors;
    // An empty optional means that the call could not be evaluated, which is different from an
    // empty answer. The errors are printed in that case, and the answer is read after this check.
    const std::optional<QString> answer = packageString(package, call, &errors);
    QVERIFY2(answer, qPrintable(errors));
    QCOMPARE(*answer, expected);
}

void TestPackagePlugins::walkthroughPages_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QByteArray>("moduleIds"); // QML list of the pages' module ids
    QTest::addColumn<QByteArray>("toolTips");  // QML list of their try-it tool tips
    QTest::addColumn<QStringList>("pages");    // "package|title|try it|animation|os|excluded models"
    // A record keeps its separators when a field is empty: no try-it target and no limits on
    // system or model give "OstraPackage|Match iDevice Color||intro_ostra02_idevice_ok.json||".
    // Module ids and tool tips are passed as QML source, because their enumerators are resolved in
    // QML.
    QTest::newRow("Ostra")
        << "OstraPackage" << QByteArray("[VxWalkthroughBase.IDeviceColor, VxWalkthroughBase.FocusSync]")
        << QByteArray("[-1, VxTooltipManager.TryitFocusSync]")
        << QStringList{"OstraPackage|Match iDevice Color||intro_ostra02_idevice_ok.json||",
                       "OstraPackage|Sync with Focus Mode|VxFocusSyncWidget.qml|intro_ostra01_focus_ok.json|osx|"};
    QTest::newRow("Fenwel") << "FenwelPackage" << QByteArray("[VxWalkthroughBase.IDeviceColor]") << QByteArray("[-1]")
                            << QStringList{"FenwelPackage|Match iDevice Color||intro_ostra02_idevice_ok.json||"};
    QTest::newRow("Ludra") << "LudraPackage"
                           << QByteArray("[VxWalkthroughBase.PrintAssist, VxWalkthroughBase.IDeviceColor]")
                           << QByteArray("[VxTooltipManager.TryitPrintAssist, -1]")
                           << QStringList{
                                  "LudraPackage|Print Assist|VxPrintAssistWidget.qml|intro_ludra01_pa_v2_ok.json||",
                                  "LudraPackage|Match iDevice Color||intro_ostra02_idevice_ok.json||"};
    QTest::newRow("Zimba") << "ZimbaPackage" << QByteArray("[VxWalkthroughBase.PomodoroTimer]")
                           << QByteArray("[VxTooltipManager.TryitPomodoroTimer]")
                           << QStringList{"ZimbaPackage|Pomodoro Timer Boosts Your Efficiency|mainWindow|"
                                          "intro_Zimba01_pomodoro_v2_ok.json||"};
}

void TestPackagePlugins::walkthroughPages()
{
    QFETCH(QString, package);
    QFETCH(QByteArray, moduleIds);
    QFETCH(QByteArray, toolTips);
    QFETCH(QStringList, pages);
    QQmlEngine engine;
    prepareEngine(engine, package);
    QString errors;
    // QML members that are put into the walkthrough object and boil the pages down to values C++
    // can compare. The animation is cut to its file name. The ids and tool tips go through
    // JSON.stringify, because === on two arrays compares their identity and would be false even
    // for equal contents.
    const QByteArray members =
        "property var records: pages.map(p => [p.packageName, p.title, p.tryIt,\n"
        "      String(p.animationSource).split('/').pop(), p.os.join(','), p.excludeModels.join(',')].join('|'))\n"
        "  property bool idsMatch: JSON.stringify(pages.map(p => p.moduleId)) === JSON.stringify("
        + moduleIds
        + ")\n"
          "  property bool tipsMatch: JSON.stringify(pages.map(p => p.tryItToolTip)) === JSON.stringify("
        + toolTips + ")";
    QScopedPointer<QObject> walkthrough(createWalkthrough(engine, package, members, &errors));
    QVERIFY2(walkthrough, qPrintable(errors));
    // The list is compared as a whole, so an additional page, a page left out or a different order
    // fails as well.
    QCOMPARE(walkthrough->property("records").toStringList(), pages);
    QVERIFY(walkthrough->property("idsMatch").toBool());
    QVERIFY(walkthrough->property("tipsMatch").toBool());
}

void TestPackagePlugins::eachPackageNamesItsOwnModules_data()
{
    addPackageRows();
}

void TestPackagePlugins::eachPackageNamesItsOwnModules()
{
    QFETCH(QString, package);
    const Monitor monitor = simulatedMonitor(packageFacts(package).startUpModel, QStringLiteral("OWN-") + package);
    QScopedPointer<VxMonitorModel> model(buildModel(this->package(package), monitor));
    QVERIFY(model->colorMode());
    // An empty module list would make the next check pass without testing anything.
    QVERIFY(!model->modules().isEmpty());
    QCOMPARE(modulesOfAnotherPackage(model.data(), package), QStringList());
    QObject *brightness = model->property("brightness").value<QObject *>();
    // The class declared for the property and the class of the object behind it must share one
    // meta-object, not merely the same name. The address of the meta-object tells the packages'
    // copies apart.
    QCOMPARE(declaredMetaObject(model.data(), "brightness"), brightness->metaObject());
}

void TestPackagePlugins::sameClassNamesInTwoPackages_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("otherModel");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<bool>("otherHasColourModes"); // the twin's model has no schema of its own
    // Fenwel is a regular package with modules of the same names. The twin is the stricter case,
    // since it is built with the Ostra package's class names.
    for (const char *property : {"brightness", "volume", "inputSource", "partition"})
        QTest::addRow("Fenwel %s", property) << "FenwelPackage"
                                             << "FW27U3" << QByteArray(property) << true;
    for (const char *property : {"brightness", "lumetraPlus", "colorWeakness"})
        QTest::addRow("twin %s", property) << "TwinPackage"
                                           << "TW-Generic" << QByteArray(property) << false;
}

// The Ostra package and another one that compiles the same module class: each keeps its own.
void TestPackagePlugins::sameClassNamesInTwoPackages()
{
    QFETCH(QString, other);
    QFETCH(QString, otherModel);
    QFETCH(QByteArray, property);
    QFETCH(bool, otherHasColourModes);
    // The twin is not among the loaded libraries, so asking package() for it would throw. The
    // other names go the usual way.
    VxPackagesInterface *otherPackage = other == QLatin1String("TwinPackage") ? twin() : package(other);
    QVERIFY2(otherPackage, qPrintable(m_twinLoader.errorString()));

    const Monitor ostraMonitor = simulatedMonitor(QStringLiteral("OS27Q1"), QStringLiteral("BESIDE-A"));
    // The twin serves a model of its own name on an Ostra monitor.
    const Monitor otherMonitor = simulatedMonitor(
        other == QLatin1String("TwinPackage") ? QStringLiteral("OS24F1") : otherModel, QStringLiteral("BESIDE-B"));
    // The name has to be changed before buildModel() is called, as the model is built from this
    // information. For the twin it turns an OS24F1 monitor into "TW-Generic"; for Fenwel it sets
    // the name the monitor already has.
    otherMonitor.info->modelName = otherModel;
    QScopedPointer<VxMonitorModel> ostraModel(buildModel(package(QStringLiteral("OstraPackage")), ostraMonitor));
    QScopedPointer<VxMonitorModel> otherModelObject(buildModel(otherPackage, otherMonitor));
    QVERIFY(ostraModel->colorMode());
    // Both models are built in the same way, yet the twin's has no colour modes because no schema
    // exists for its model name. Its modules must be there all the same.
    QCOMPARE(otherModelObject->colorMode() != nullptr, otherHasColourModes);

    QObject *ostraModule = ostraModel->property(property.constData()).value<QObject *>();
    QObject *otherModule = otherModelObject->property(property.constData()).value<QObject *>();
    QVERIFY(ostraModule && otherModule);
    // The names must be equal as text while the meta-objects must be different. The first check
    // makes sure that the test really compares two classes of the same name, without which the
    // second would prove little.
    QCOMPARE(ostraModule->metaObject()->className(), otherModule->metaObject()->className());
    QVERIFY(ostraModule->metaObject() != otherModule->metaObject());
    // QML resolves a module property through the meta-type its package declared; with shared
    // symbols both packages' meta-types would name the first loaded package's class.
    QCOMPARE(declaredMetaObject(ostraModel.data(), property.constData()), ostraModule->metaObject());
    QCOMPARE(declaredMetaObject(otherModelObject.data(), property.constData()), otherModule->metaObject());
    // The package is found from the object alone. Since both modules have the same class name, the
    // answer cannot come from that name.
    QCOMPARE(VxUtils::packageName(ostraModule), QStringLiteral("OstraPackage"));
    QCOMPARE(VxUtils::packageName(otherModule), other);
}

// Both packages compile the application colour mode module: each copy's usage events name the
// package it was loaded with.
void TestPackagePlugins::usageEventsNameTheOwningPackage()
{
    // Set before the models are built, so that both see the value from their start. It applies to
    // the whole process and is therefore cleared again further down.
    XEnvironment::setOverride(QStringLiteral("using.application-mode"), true);
    VxPackagesInterface *twinPackage = twin();
    QVERIFY2(twinPackage, qPrintable(m_twinLoader.errorString()));
    const Monitor ostraMonitor = simulatedMonitor("OS24F1", "EVENTS-A");
    const Monitor twinMonitor = simulatedMonitor("OS24F1", "EVENTS-B");
    twinMonitor.info->modelName = QStringLiteral("TW-Generic");
    QScopedPointer<VxMonitorModel> ostraModel(buildModel(package(QStringLiteral("OstraPackage")), ostraMonitor));
    QScopedPointer<VxMonitorModel> twinModel(buildModel(twinPackage, twinMonitor));
    // Comes after both models have been built, so events from their start-up do not end up in the
    // list that is checked.
    VxDataCollection::clearRecordedEvents();

    QObject *ostraMode = ostraModel->property("applicationMode").value<QObject *>();
    QObject *twinMode = twinModel->property("applicationMode").value<QObject *>();
    QVERIFY(ostraMode && twinMode);
    QVERIFY(ostraMode->metaObject() != twinMode->metaObject());
    // setProperty() returns true when the class declares the property and accepts the value, so a
    // renamed property fails here and not later as an absent event. Ostra is switched first and
    // the twin second, which sets the order expected at the end.
    QVERIFY(ostraMode->setProperty("state", true));
    QVERIFY(twinMode->setProperty("state", true));

    QStringList packages;
    for (const VxUsageEvent &event : VxDataCollection::recordedEvents()) {
        // Other actions may be recorded as well and are passed over. An entry joins module and
        // package, as in "VxApplicationMode@TwinPackage", so one comparison covers both.
        if (event.action == VxDataCollection::ACT_APPLICATION_MODE)
            packages.append(event.moduleName + QLatin1Char('@') + event.packageName);
    }
    // Cleared before the comparison, because a failing QCOMPARE returns at once and would leave
    // the override in force for whatever runs next.
    XEnvironment::clearOverrides();
    QCOMPARE(packages, (QStringList{QStringLiteral("VxApplicationMode@OstraPackage"),
                                    QStringLiteral("VxApplicationMode@TwinPackage")}));
}

// The moc file is included below because the Q_OBJECT class is declared in a source file and not
// in a header; without it the class would have no meta-object to link against.
VISTREL_TEST_MAIN(TestPackagePlugins)
#include "tst_packageplugins.moc"
