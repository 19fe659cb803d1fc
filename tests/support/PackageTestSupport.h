#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class MonitorInfo;
class QObject;
class QPluginLoader;
class QQmlEngine;
class QTemporaryDir;
class SimulatedMonitor;
class VxMonitorModel;
class VxPackagesInterface;
struct QMetaObject;

/// What the package tests share: simulated monitors, models built the way the host builds them,
/// package plug-ins loaded from the build, and QML created inside a package's module.
namespace PackageTestSupport {

/// A simulated monitor and the description the host hands to a package for it.
struct Monitor
{
    std::shared_ptr<SimulatedMonitor> simulator;
    QSharedPointer<MonitorInfo> info;
};

/// Keeps the test's settings and standard paths inside `folder`, away from the user's.
void isolateSettings(const QTemporaryDir &folder);

/// A simulated monitor seeded as `model` answers, with the given serial number.
Monitor simulatedMonitor(const QString &model, const QString &serial);

/// A model built through `package` with auto-sync as given, its start-up finished; null when the package
/// built none. The caller owns it.
VxMonitorModel *buildModel(VxPackagesInterface *package, const Monitor &monitor, bool autoSync = true);

/// The meta-object that the type of `object`'s property `name` names, as QML sees it; null without the property.
const QMetaObject *declaredMetaObject(const QObject *object, const char *name);

/// The modules of `model` that name another package than `packageName` as theirs, each as
/// "class@package"; empty when every module knows the package it was loaded with.
QStringList modulesOfAnotherPackage(const VxMonitorModel *model, const QString &packageName);

/// A loader for the package plug-in `fileName` in the build's plug-in folder, owned by `parent`.
QPluginLoader *pluginLoader(const QString &fileName, QObject *parent);

/// The package among those `loaders` load that calls itself `name`; null if none does.
VxPackagesInterface *findPackage(const QList<QPluginLoader *> &loaders, const QString &name);

/// The metadata of every static plug-in whose class is `className`; empty when none is linked in.
QList<QJsonObject> staticPluginMetaData(const QString &className);

/// Lets `engine` import the host's QML modules and those in `packageName`'s resources.
void prepareEngine(QQmlEngine &engine, const QString &packageName);

/// The object `qml` creates as a file of `packageName`'s resources; null on failure, with the
/// reasons in `errors`. The caller owns it.
QObject *createFromQml(QQmlEngine &engine, const QString &packageName, const QByteArray &qml, QString *errors);

/// The package's PackageStrings with a property `answer` holding String(`call`), created while
/// a MarkingTranslator marks the package's own texts with "~".
QObject *createPackageStrings(QQmlEngine &engine, const QString &packageName, const QByteArray &call, QString *errors);

/// What the package's PackageStrings answer to `call`, its own texts marked with "~"; none if the
/// call does not compile, with the reasons in `errors`.
std::optional<QString> packageString(const QString &packageName, const QByteArray &call, QString *errors);

/// The package's Walkthrough with the QML `members` added to it.
QObject *createWalkthrough(QQmlEngine &engine, const QString &packageName, const QByteArray &members, QString *errors);

/// Every language a package ships: the code its translation file is named with and the language
/// the translation records ("pt", "pt_BR").
QList<QPair<QString, QString>> shippedLanguages();

} // namespace PackageTestSupport
