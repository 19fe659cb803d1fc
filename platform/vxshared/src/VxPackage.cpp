/*
 * Keeps a process-wide list of live packages and finds them by class name. A VxPackage enters the
 * list when constructed and leaves it when destroyed, under one mutex, and byName() searches it.
 * The class name also forms the resource path from which widgetUrls() builds its QML URLs.
 */
#include "VxPackage.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QtDebug>

namespace {

struct PackageList
{
    QMutex mutex;
    QList<QPointer<VxPackage>> packages;
};

// Never destroyed: Qt deletes plug-in instances while the process exits, after function-local
// statics of this library may already be gone.
PackageList &packageList()
{
    static PackageList *list = new PackageList;
    return *list;
}

} // namespace

VxPackagesInterface::~VxPackagesInterface() = default;

VxPackage::VxPackage(QObject *parent)
    : QObject(parent)
{
    PackageList &list = packageList();
    QMutexLocker lock(&list.mutex);
    list.packages.append(QPointer<VxPackage>(this));
}

VxPackage::~VxPackage()
{
    PackageList &list = packageList();
    QMutexLocker lock(&list.mutex);
    // QPointer is cleared in ~QObject, which runs after this destructor, so the entry still
    // compares equal to this here.
    list.packages.removeIf([this](const QPointer<VxPackage> &p) { return p.isNull() || p.data() == this; });
}

QString VxPackage::name() const
{
    return QString::fromLatin1(metaObject()->className());
}

QString VxPackage::qmlBasePath() const
{
    const QString n = name();
    return n + QStringLiteral("/qml/") + n;
}

QList<QUrl> VxPackage::widgetUrls(const QStringList &files) const
{
    const QString base = qmlBasePath();
    if (!QFileInfo(QStringLiteral(":/") + base).isDir()) {
        qWarning() << "[VxPackage]" << name() << "has no QML module folder" << base << "- no widgets";
        return {};
    }
    const QString folder = QStringLiteral("qrc:///") + base + QStringLiteral("/Widgets/");
    QList<QUrl> urls;
    urls.reserve(files.size());
    for (const QString &file : files)
        urls.append(QUrl(folder + file, QUrl::TolerantMode));
    return urls;
}

VxPackage *VxPackage::byName(const QString &name)
{
    PackageList &list = packageList();
    QMutexLocker lock(&list.mutex);
    for (const QPointer<VxPackage> &p : std::as_const(list.packages)) {
        if (p && p->name() == name)
            return p.data();
    }
    return nullptr;
}

#include "moc_VxPackage.cpp"
