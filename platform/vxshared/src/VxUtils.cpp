/*
 * Finds which package an object belongs to from the loaded file its class lives in, and adds small
 * helpers for mime data and file permissions. registerPackage() stores a name under the load
 * address of a file; packageName() maps an object's metaobject to such an address and looks the
 * name up. A package therefore has to register before its objects are asked for their name.
 */
#include "VxUtils.h"

#include "VxMonitorModel.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QMimeData>
#include <QMutex>
#include <QMutexLocker>

#include <dlfcn.h>

namespace {

struct Registry
{
    // Guards nameByFileBase; hold it for every read and write of the map.
    QMutex mutex;
    QHash<const void *, QString> nameByFileBase; // load address of the file -> package name
};

Registry &registry()
{
    // Built on the first call, so registering works even while other static objects are still
    // being set up.
    static Registry r;
    return r;
}

const void *fileBaseOf(const void *address)
{
    Dl_info info{};
    if (!address || dladdr(address, &info) == 0)
        return nullptr;
    return info.dli_fbase;
}

QString registeredNameOf(const void *address)
{
    const void *base = fileBaseOf(address);
    if (!base)
        return {};
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    return r.nameByFileBase.value(base);
}

} // namespace

bool VxUtils::registerPackage(const QString &name, const void *addressInside)
{
    const void *base = fileBaseOf(addressInside);
    // An empty name is refused because lookups return an empty string for "not registered".
    if (!base || name.isEmpty()) {
        qWarning() << "[VxUtils] cannot register package" << name << ": the address lies in no loaded file";
        return false;
    }
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    const QString earlier = r.nameByFileBase.value(base);
    if (!earlier.isEmpty() && earlier != name)
        qWarning() << "[VxUtils] one file registers two packages," << earlier << "and" << name << "; it is" << name << "now";
    r.nameByFileBase.insert(base, name);
    return true;
}

QString VxUtils::packageName(const QObject *object)
{
    if (!object) {
        qWarning() << "[VxUtils] packageName of a null object";
        return {};
    }
    // metaObject() is virtual, so this is the file of the most derived class, not of a base class.
    const QString own = registeredNameOf(object->metaObject());
    if (!own.isEmpty())
        return own;
    // Platform classes (or unregistered files): the package of the owning monitor model.
    for (const QObject *o = object; o; o = o->parent()) {
        if (const auto *model = qobject_cast<const VxMonitorModel *>(o)) {
            const QString name = registeredNameOf(model->metaObject());
            if (!name.isEmpty())
                return name;
        }
    }
    qWarning() << "[VxUtils] no package is known for" << object->metaObject()->className();
    return {};
}

// The caller owns the copy. A null source gives an empty object, not null.
QMimeData *VxUtils::copyMimeData(const QMimeData *source)
{
    auto *copy = new QMimeData;
    if (!source)
        return copy;
    const QStringList formats = source->formats();
    for (const QString &format : formats)
        copy->setData(format, source->data(format));
    return copy;
}

bool VxUtils::isMimeDataEqual(const QMimeData *a, const QMimeData *b)
{
    // Two nulls are equal; a null and an empty object are not.
    if (!a || !b)
        return a == b;
    // Sorted so that the order in which formats are listed does not count.
    QStringList fa = a->formats();
    QStringList fb = b->formats();
    fa.sort();
    fb.sort();
    if (fa != fb)
        return false;
    for (const QString &format : std::as_const(fa)) {
        if (a->data(format) != b->data(format))
            return false;
    }
    return true;
}

bool VxUtils::extendWritePermission(const QString &path)
{
    QFile file(path);
    if (!file.exists()) {
        qWarning() << "[VxUtils] extendWritePermission: no such file" << path;
        return false;
    }
    // Adds to the present permissions, so those of group and others stay as they are.
    return file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
}
