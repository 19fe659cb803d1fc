/*
 * Finds package plug-ins in a folder and keeps the name, loader and interface of each one
 * accepted. Candidates are narrowed step by step, by file name, then metadata, then the loaded
 * instance. Look-ups search the kept list, while the static helpers build their paths from the
 * package name alone.
 */
#include "QmlTestPackages.h"

#include <VxPackagesInterface.h>

#include <QDir>
#include <QDirIterator>
#include <QLibrary>
#include <QPluginLoader>
#include <QtDebug>

#include <algorithm>

QmlTestPackages::QmlTestPackages(QObject *parent)
    : QObject(parent)
{
}

QmlTestPackages::~QmlTestPackages() = default;

int QmlTestPackages::loadFrom(const QString &folder)
{
    const QDir dir(folder);
    int loaded = 0;
    for (const QString &file : dir.entryList(QDir::Files, QDir::Name)) {
        const QString path = dir.absoluteFilePath(file);
        if (!QLibrary::isLibrary(path))
            continue;
        auto *loader = new QPluginLoader(path, this);
        // Metadata can be read without loading the library, so a plug-in for another interface is
        // dropped before its code runs.
        if (loader->metaData().value(QStringLiteral("IID")).toString() != QLatin1String(VxPackagesInterface_iid)) {
            delete loader;
            continue;
        }
        auto *interface = qobject_cast<VxPackagesInterface *>(loader->instance());
        if (!interface) {
            qWarning() << "[QmlTestPackages] cannot load" << path << ":" << loader->errorString();
            delete loader;
            continue;
        }
        // The name is known only from the instance, so duplicates show up after loading. Such a
        // loader stays as a child of this object but is not counted.
        if (package(interface->name()))
            continue; // the same package twice (a copy of the file): the first one serves
        m_packages.append({interface->name(), loader, interface});
        ++loaded;
    }
    return loaded;
}

QStringList QmlTestPackages::names() const
{
    QStringList list;
    for (const Loaded &loaded : m_packages)
        list.append(loaded.name);
    return list;
}

VxPackagesInterface *QmlTestPackages::package(const QString &name) const
{
    for (const Loaded &loaded : m_packages) {
        if (loaded.name == name)
            return loaded.interface;
    }
    return nullptr;
}

QString QmlTestPackages::importPath(const QString &packageName)
{
    return QStringLiteral("qrc:/%1/qml").arg(packageName);
}

QUrl QmlTestPackages::fileUrl(const QString &packageName, const QString &relativePath)
{
    // OstraPackage and Page.qml give qrc:/OstraPackage/qml/OstraPackage/Page.qml. Both arguments
    // are filled in one pass, so a %1 inside the relative path stays as it is.
    return QUrl(QStringLiteral("qrc:/%1/qml/%1/%2").arg(packageName, relativePath));
}

QList<QUrl> QmlTestPackages::qmlFiles(const QString &packageName)
{
    const QString root = QStringLiteral(":/%1/qml/%1/").arg(packageName);
    QStringList paths;
    QDirIterator files(root, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        paths.append(files.next());
    // The directory iterator promises no order; sorting keeps the list the same from run to run.
    std::sort(paths.begin(), paths.end());
    QList<QUrl> urls;
    // The paths start with ":/", so putting "qrc" in front makes a "qrc:/" URL.
    for (const QString &path : std::as_const(paths))
        urls.append(QUrl(QStringLiteral("qrc") + path));
    return urls;
}

#include "moc_QmlTestPackages.cpp"
