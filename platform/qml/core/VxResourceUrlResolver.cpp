/*
 * Works in two steps: packageOf finds which package an object's QML belongs to, and resolve uses
 * that name to turn a neutral qrc URL into the package's own path. Both lean on the path layout,
 * where the package is the first folder. Existence is checked through the ":/" file form, while
 * results go out in the "qrc:" form.
 */
#include "VxResourceUrlResolver.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>

namespace {
// Package-neutral roots and the folder each maps to inside a package.
struct PackageRoot
{
    const char *prefix;
    const char *packageFolder;
};
const PackageRoot packageRoots[] = {
    {"/images/packages/", "/images/packages/"},
    {"/audios/packages/", "/audios/packages/"},
};

bool isSafePackageName(const QString &name)
{
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_]+$"));
    return safe.match(name).hasMatch();
}

// A relative file path that stays inside its folder once cleaned.
bool isContainedRelativePath(const QString &relative)
{
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')))
        return false;
    // Cleaning first exposes hidden climbs: "a/../../b" becomes "../b" and is refused, while
    // "a/../b" becomes "b" and passes.
    const QString cleaned = QDir::cleanPath(relative);
    return cleaned != QLatin1String("..") && !cleaned.startsWith(QLatin1String("../"));
}

// The visual parent comes first because an item's QObject parent may differ from the item it is
// shown in; without one, the QObject parent is used.
QObject *parentOf(const QObject *object)
{
    if (auto item = qobject_cast<const QQuickItem *>(object); item && item->parentItem())
        return item->parentItem();
    return object->parent();
}
} // namespace

QString VxResourceUrlResolver::packageFromDocumentUrl(const QUrl &documentUrl)
{
    if (documentUrl.scheme() != QLatin1String("qrc"))
        return {};
    const QStringList parts = documentUrl.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // "/Foo/qml/Main.qml" splits into three parts and yields "Foo"; "/Foo/Main.qml" has only two
    // and yields nothing.
    if (parts.size() < 3 || parts.at(1) != QLatin1String("qml") || !isSafePackageName(parts.at(0)))
        return {};
    return parts.at(0);
}

QString VxResourceUrlResolver::packageOf(const QObject *object)
{
    for (const QObject *current = object; current; current = parentOf(current)) {
        // Outer contexts are tried before moving to the parent, so the nearest package document
        // wins.
        for (QQmlContext *context = qmlContext(current); context; context = context->parentContext()) {
            const QString package = packageFromDocumentUrl(context->baseUrl());
            if (!package.isEmpty())
                return package;
        }
    }
    return {};
}

QString VxResourceUrlResolver::resourcePath(const QUrl &url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return url.path();
    return {};
}

QUrl VxResourceUrlResolver::qrcUrl(const QString &resourcePath)
{
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    url.setPath(resourcePath);
    return url;
}

QString VxResourceUrlResolver::withDarkTwin(const QString &folder, const QString &relativeFile, bool dark)
{
    if (dark) {
        // `folder` must end in a slash, as the pieces are simply joined: "/Foo/images/packages/"
        // and "a.png" give "/Foo/images/packages/+dark/a.png".
        const QString twin = folder + QLatin1String("+dark/") + relativeFile;
        if (QFileInfo::exists(QLatin1Char(':') + twin))
            return twin;
    }
    return folder + relativeFile;
}

QUrl VxResourceUrlResolver::resolve(const QUrl &url, const QString &packageName, bool dark)
{
    const QString path = resourcePath(url);
    if (path.isEmpty())
        return url; // file:, http: ... are not ours to map

    for (const PackageRoot &root : packageRoots) {
        const QString prefix = QLatin1String(root.prefix);
        if (!path.startsWith(prefix))
            continue;
        const QString relative = path.mid(prefix.size());
        if (!isContainedRelativePath(relative)) {
            qWarning() << "[VxResourceUrlResolver] refusing unsafe resource path" << url;
            return url;
        }
        // An empty name fails this test too, which covers objects for which packageOf found no
        // package.
        if (!isSafePackageName(packageName)) {
            qWarning() << "[VxResourceUrlResolver] no calling package for" << url;
            return url;
        }
        const QString folder = QLatin1Char('/') + packageName + QLatin1String(root.packageFolder);
        const QString resolved = withDarkTwin(folder, QDir::cleanPath(relative), dark);
        // Only warns: the mapped URL is still returned, so the loader reports the failure under
        // the package's path.
        if (!QFileInfo::exists(QLatin1Char(':') + resolved))
            qWarning() << "[VxResourceUrlResolver] package" << packageName << "has no resource" << relative;
        return qrcUrl(resolved);
    }

    // Host and shared roots keep their path; only a dark twin may replace the file.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // The split is at the last slash, so the twin's folder sits right beside the file. Under
    // package roots it sits at the root instead, above any subfolders.
    return qrcUrl(withDarkTwin(path.left(slash + 1), path.mid(slash + 1), dark));
}
