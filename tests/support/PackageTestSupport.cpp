/*
 * Builds the pieces a package test needs, from isolated settings to QML objects. For models,
 * simulatedMonitor() makes the monitor and buildModel() passes its description to a package and
 * runs the start-up. For QML, prepareEngine() must have set the import paths before
 * createPackageStrings() or createWalkthrough() compose a source text and hand it to
 * createFromQml(); packageString() does that whole sequence on an engine of its own.
 */
#include "PackageTestSupport.h"

#include "MarkingTranslator.h"

#include <MonitorInfo.h>
#include <SimulatedMonitor.h>
#include <VxModelModuleInterface.h>
#include <VxMonitorModel.h>
#include <VxPackagesInterface.h>
#include <VxUtils.h>
#include <XDispatch.h>

#include <QCoreApplication>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace PackageTestSupport {

void isolateSettings(const QTemporaryDir &folder)
{
    QStandardPaths::setTestModeEnabled(true);
    // Settings opened without a format now use INI files, the format whose user path the next line
    // redirects. QSettings objects that already exist keep their old location, so this has to run
    // first.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}

Monitor simulatedMonitor(const QString &model, const QString &serial)
{
    Monitor monitor{std::make_shared<SimulatedMonitor>(), QSharedPointer<MonitorInfo>::create()};
    monitor.simulator->seedForModel(model);
    monitor.info->modelName = model;
    monitor.info->serialNumber = serial;
    // The description shares the simulator, so registers a test changes later are the ones the
    // model talks to.
    monitor.info->transport = monitor.simulator;
    return monitor;
}

VxMonitorModel *buildModel(VxPackagesInterface *package, const Monitor &monitor, bool autoSync)
{
    // The switch is process-wide and is needed only while the constructor runs. Afterwards it is
    // set to true, not to the value it had before.
    VxMonitorModel::setAutoSyncEnabled(autoSync);
    VxMonitorModel *model = package->modelConstructor()(nullptr, monitor.info);
    VxMonitorModel::setAutoSyncEnabled(true);
    if (!model)
        return nullptr;
    // The model's queue goes first because its tasks hand results over to the GUI queue, which is
    // run dry next.
    model->dispatch()->sync();
    XDispatch::main()->sync();
    return model;
}

const QMetaObject *declaredMetaObject(const QObject *object, const char *name)
{
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfProperty(name);
    // A property whose type has no meta-object, such as int, also gives null, just like a missing
    // property.
    return index < 0 ? nullptr : meta->property(index).metaType().metaObject();
}

QStringList modulesOfAnotherPackage(const VxMonitorModel *model, const QString &packageName)
{
    QStringList strangers;
    for (const VxModelModuleInterface *module : model->modules()) {
        const QString owner = VxUtils::packageName(module);
        if (owner != packageName)
            strangers.append(QString::fromLatin1(module->metaObject()->className()) + QLatin1Char('@') + owner);
    }
    return strangers;
}

QPluginLoader *pluginLoader(const QString &fileName, QObject *parent)
{
    return new QPluginLoader(QStringLiteral(VISTREL_PLUGIN_DIR "/") + fileName, parent);
}

VxPackagesInterface *findPackage(const QList<QPluginLoader *> &loaders, const QString &name)
{
    for (QPluginLoader *loader : loaders) {
        // instance() loads the plug-in on demand. One that fails to load gives null, which the
        // cast passes on, so it is skipped; loaders after the match are not touched.
        auto *interface = qobject_cast<VxPackagesInterface *>(loader->instance());
        if (interface && interface->name() == name)
            return interface;
    }
    return nullptr;
}

QList<QJsonObject> staticPluginMetaData(const QString &className)
{
    QList<QJsonObject> found;
    for (const QStaticPlugin &plugin : QPluginLoader::staticPlugins()) {
        // Reading the metadata does not create the plug-in's object.
        const QJsonObject metaData = plugin.metaData();
        if (metaData.value("className").toString() == className)
            found.append(metaData);
    }
    return found;
}

void prepareEngine(QQmlEngine &engine, const QString &packageName)
{
    engine.addImportPath(QStringLiteral(VISTREL_QML_IMPORT_DIR));
    engine.addImportPath(QStringLiteral("qrc:/%1/qml").arg(packageName));
}

QObject *createFromQml(QQmlEngine &engine, const QString &packageName, const QByteArray &qml, QString *errors)
{
    QQmlComponent component(&engine);
    // The URL only gives the text a place, and no such file has to exist. For a package "Demo" it
    // is qrc:/Demo/qml/test.qml, so relative names resolve in that package's qml folder.
    component.setData(qml, QUrl(QStringLiteral("qrc:/%1/qml/test.qml").arg(packageName)));
    QObject *object = component.create();
    *errors = component.errorString();
    return object;
}

QObject *createPackageStrings(QQmlEngine &engine, const QString &packageName, const QByteArray &call, QString *errors)
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The call is pasted in as source: title() becomes "property string answer: String(title())".
    // String() lets a number or undefined arrive as text too.
    const QByteArray qml = "import QtQuick\nimport Vistrel\nimport Vistrel.Tools\nimport " + packageName.toUtf8()
                           + "\nPackageStrings { property string answer: String(" + call + ") }\n";
    // The bindings are evaluated during creation, so the translator has to be installed by now. It
    // is a local object and is removed again before it goes out of scope.
    QObject *strings = createFromQml(engine, packageName, qml, errors);
    QCoreApplication::removeTranslator(&translator);
    return strings;
}

std::optional<QString> packageString(const QString &packageName, const QByteArray &call, QString *errors)
{
    QQmlEngine engine;
    prepareEngine(engine, packageName);
    // Declared after the engine, so it is deleted before the engine it belongs to.
    const QScopedPointer<QObject> strings(createPackageStrings(engine, packageName, call, errors));
    if (!strings)
        return std::nullopt;
    return strings->property("answer").toString();
}

QObject *createWalkthrough(QQmlEngine &engine, const QString &packageName, const QByteArray &members, QString *errors)
{
    const QByteArray qml = "import QtQuick\nimport Vistrel\nimport Vistrel.Controls\nimport " + packageName.toUtf8()
                           + "\nWalkthrough { " + members + " }\n";
    return createFromQml(engine, packageName, qml, errors);
}

QList<QPair<QString, QString>> shippedLanguages()
{
    return {{"cs", "cs_CZ"}, {"de", "de_DE"}, {"en", "en_US"}, {"es", "es_ES"}, {"fr", "fr_FR"}, {"hr", "hr_HR"},
            {"hu", "hu_HU"}, {"it", "it_IT"}, {"ja", "ja_JP"}, {"ko", "ko_KR"}, {"nl", "nl_NL"}, {"pl", "pl_PL"},
            {"pt", "pt_BR"}, {"ro", "ro_RO"}, {"ru", "ru_RU"}, {"sv", "sv_SE"}, {"zh", "zh_CN"}, {"zh_TW", "zh_TW"}};
}

} // namespace PackageTestSupport
