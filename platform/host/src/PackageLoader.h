#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QPluginLoader;
class VxPackagesInterface;

/** One package plug-in the host has loaded. */
struct LoadedPackage
{
    QString name;              ///< the package's name ("OstraPackage")
    QString filePath;          ///< the plug-in file
    QString className;         ///< the plug-in class in the file's metadata; one file per class loads
    QObject *object = nullptr; ///< the package object (owned by its plug-in)
    VxPackagesInterface *interface = nullptr;
};

/**
 * Finds the package plug-ins in a folder and loads those that implement the package
 * interface. Other files, and a second file of a package already loaded, are skipped with
 * a warning.
 */
class PackageLoader : public QObject
{
    Q_OBJECT

public:
    explicit PackageLoader(QObject *parent = nullptr);
    ~PackageLoader() override;

    /**
     * Loads the package plug-ins in `dir` (absolute path): every one, or with `wanted` only the
     * packages named there. A package is known by its plug-in class before it loads, and bears
     * that class's name. Files loaded by an earlier call are passed over; returns how many loaded.
     */
    int loadFrom(const QString &dir, const QStringList &wanted = {});

    const QList<LoadedPackage> &packages() const { return m_packages; }
    /** The loaded package called `name`; null when none is. */
    const LoadedPackage *package(const QString &name) const;

private:
    bool load(const QString &filePath, const QStringList &wanted);
    bool isLoaded(const QString &filePath) const;
    const LoadedPackage *packageOfClass(const QString &className) const;

    QList<LoadedPackage> m_packages;
    QList<QPluginLoader *> m_loaders;
};
