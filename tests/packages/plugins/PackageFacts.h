#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

/// What one package ships and builds, as its tests expect it: one record per package, so that
/// every check runs over all four packages and only what differs is spelt out per package.
struct PackageFacts
{
    QString name;        ///< "OstraPackage"
    QString series;      ///< "Ostra": the delay table, the monitor model's class
    QString modelPrefix; ///< the first letters of every model the package serves
    QStringList models;  ///< the models it serves, in its order
    int themePaletteIndex = 0;
    QStringList hiddenWidgets;                      ///< widgets hidden until the user adds them
    QStringList widgets;                            ///< widget files, in the order the host shows them
    QStringList modules;                            ///< module classes in creation order
    QStringList internalTypes;                      ///< module types QML may name but not create
    QStringList resources;                          ///< resources beyond those every package ships
    QStringList animations;                         ///< walkthrough animations (Lottie documents)
    QHash<QString, QString> otherRecordedLanguages; ///< code -> language where the translation differs from the others
    QString startUpModel;                           ///< a served model whose extended schema lists `startUpInput`
    QString startUpInput;

    /// The monitor model's class name: "OstraMonitorModel".
    QString monitorModelClass() const { return series + QStringLiteral("MonitorModel"); }
    /// The QML module's resource folder: ":/OstraPackage/qml/OstraPackage/".
    QString qmlFolder() const;
};

/// The four packages, in the order the host lists them.
const QList<PackageFacts> &allPackageFacts();
/// The facts of the package called `name`; an empty record for an unknown name.
const PackageFacts &packageFacts(const QString &name);
/// The model property under which a module class is reachable: "VxPipPbp" is "pipPbp".
QString modulePropertyName(const QString &moduleClass);
/// The module properties of every package but `name`'s own: the properties its model must lack.
QStringList modulePropertiesOfOtherPackages(const QString &name);
