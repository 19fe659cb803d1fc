#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class QPluginLoader;
class VxPackagesInterface;

/**
 * The package plug-ins of a folder, loaded the way the host loads them: every file whose
 * metadata names the package interface. Loading one registers its resources and QML module.
 * Plug-ins stay loaded until the process ends (their types and resources must outlive every
 * engine of the test).
 */
class QmlTestPackages : public QObject
{
    Q_OBJECT

public:
    explicit QmlTestPackages(QObject *parent = nullptr);
    ~QmlTestPackages() override;

    /** Loads every package plug-in of `folder` (an absolute path); returns how many loaded. */
    int loadFrom(const QString &folder);

    /** Names of the loaded packages, in loading order ("OstraPackage"). */
    QStringList names() const;
    /** The package called `name`; null when none was loaded. */
    VxPackagesInterface *package(const QString &name) const;

    /** "qrc:/<Package>/qml": the import path of a package's QML module. */
    static QString importPath(const QString &packageName);
    /** "qrc:/<Package>/qml/<Package>/<relativePath>". */
    static QUrl fileUrl(const QString &packageName, const QString &relativePath);
    /** Every QML file of the package's module folder, sub-folders included, sorted. */
    static QList<QUrl> qmlFiles(const QString &packageName);

private:
    struct Loaded
    {
        QString name;
        QPluginLoader *loader = nullptr;
        VxPackagesInterface *interface = nullptr;
    };
    QList<Loaded> m_packages;
};
