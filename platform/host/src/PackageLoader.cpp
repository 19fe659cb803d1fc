/*
 * Goes through the libraries in a folder, judges each by its plug-in metadata and loads those that
 * pass. loadFrom() filters the files and hands them to load(), which adds a record to m_packages
 * only once the plug-in's object exists and has the interface. The lookups and the duplicate
 * checks read that same list, so several calls can fill it one after the other.
 */
#include "PackageLoader.h"

#include <VxPackagesInterface.h>

#include <QDir>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QtDebug>

PackageLoader::PackageLoader(QObject *parent)
    : QObject(parent)
{
}

PackageLoader::~PackageLoader() = default; // plug-ins stay loaded until the process ends

int PackageLoader::loadFrom(const QString &dir, const QStringList &wanted)
{
    const QDir folder(dir);
    if (!folder.exists()) {
        qWarning() << "[PackageLoader] no plug-in folder" << dir;
        return 0;
    }
    int loaded = 0;
    // Name order makes the choice between two copies of a package repeatable: the later one by
    // name is turned down in load() once the earlier one has loaded.
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString path = folder.absoluteFilePath(file);
        // isLoaded() is asked before load(), so a repeated pass over the folder does not warn
        // about its own earlier files as second copies.
        if (QLibrary::isLibrary(path) && !isLoaded(path) && load(path, wanted))
            ++loaded;
    }
    return loaded;
}

// The result points into m_packages and holds only until a later loadFrom() appends a package.
const LoadedPackage *PackageLoader::package(const QString &name) const
{
    for (const LoadedPackage &package : m_packages) {
        if (package.name == name)
            return &package;
    }
    return nullptr;
}

const LoadedPackage *PackageLoader::packageOfClass(const QString &className) const
{
    for (const LoadedPackage &package : m_packages) {
        if (package.className == className)
            return &package;
    }
    return nullptr;
}

bool PackageLoader::isLoaded(const QString &filePath) const
{
    for (const LoadedPackage &package : m_packages) {
        if (package.filePath == filePath)
            return true;
    }
    return false;
}

bool PackageLoader::load(const QString &filePath, const QStringList &wanted)
{
    // The metadata is read from the file without loading it: a second copy of a package must
    // never load, since its QML module and resources would clash with the first copy's.
    auto *loader = new QPluginLoader(filePath, this);
    const QJsonObject metaData = loader->metaData();
    const QString className = metaData.value("className").toString();
    // Passed over quietly: a later pass for every package still names a file that is no package.
    if (!wanted.isEmpty() && !wanted.contains(className)) {
        delete loader;
        return false;
    }
    const QString iid = metaData.value("IID").toString();
    if (iid != QLatin1String(VxPackagesInterface_iid)) {
        qWarning() << "[PackageLoader] skipping" << filePath << "- not a package plug-in (interface" << iid << ")";
        delete loader;
        return false;
    }
    if (const LoadedPackage *loaded = packageOfClass(className)) {
        qWarning() << "[PackageLoader] skipping" << filePath << "- a second copy of" << className
                   << "(already loaded from" << loaded->filePath << ")";
        delete loader;
        return false;
    }
    // instance() loads the library and gives null when that fails. The cast of null is null too,
    // so the one check below covers both a failed load and an object without the interface.
    QObject *object = loader->instance();
    auto *interface = qobject_cast<VxPackagesInterface *>(object);
    if (!interface) {
        qWarning() << "[PackageLoader] cannot load" << filePath << ":" << loader->errorString();
        delete loader;
        return false;
    }
    m_loaders.append(loader);
    m_packages.append({interface->name(), filePath, className, object, interface});
    qInfo() << "[PackageLoader] loaded" << interface->name() << "from" << filePath;
    return true;
}

#include "moc_PackageLoader.cpp"
