#include "VxIccFolder.h"

#include <VxPlatform.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString VxIccFolder::customFolderName()
{
    return QStringLiteral("User Upload");
}

QString VxIccFolder::safeFolderName(const QString &modelName)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9 ._+-]"));
    QString name = modelName;
    name.replace(unsafe, QStringLiteral("_"));
    name = name.trimmed();
    // A name made only of dots would climb out of the folder.
    if (name.isEmpty() || name.count(QLatin1Char('.')) == name.size())
        return QStringLiteral("_");
    return name;
}

QString VxIccFolder::rootPath()
{
    return QDir::cleanPath(VxPlatform::instance()->iccFolderUrl().toLocalFile());
}

QString VxIccFolder::identifierOf(const QString &localPath)
{
    const QString root = rootPath();
    const QString path = QDir::cleanPath(localPath);
    if (localPath.isEmpty() || !path.startsWith(root + QLatin1Char('/')))
        return {};
    return path.mid(root.size() + 1);
}

QString VxIccFolder::resolveInside(const QString &identifier, const QString &folder, bool directOnly)
{
    if (identifier.isEmpty() || QDir::isAbsolutePath(identifier) || identifier.contains(QLatin1Char('\\'))
        || identifier.contains(QChar(0)))
        return {};
    const QString clean = QDir::cleanPath(identifier);
    const QString prefix = folder + QLatin1Char('/');
    if (!clean.startsWith(prefix) || clean.size() == prefix.size())
        return {};
    const QString rest = clean.mid(prefix.size());
    if (rest.startsWith(QLatin1String("../")) || rest == QLatin1String("..")
        || (directOnly && rest.contains(QLatin1Char('/'))))
        return {};
    if (!reallyLiesInside(clean, folder, directOnly))
        return {};
    return clean;
}

bool VxIccFolder::reallyLiesInside(const QString &identifier, const QString &folder, bool directOnly)
{
    const QFileInfo file(rootPath() + QLatin1Char('/') + identifier);
    // Nothing there yet: no link to follow, and nothing for the platform to install either.
    if (!file.exists() && !file.isSymLink())
        return true;
    // A link (or a linked folder on the way) may lead anywhere: what counts is where the file
    // really is. A dangling link resolves to nothing and is refused.
    const QString real = file.canonicalFilePath();
    const QString realRoot = QFileInfo(rootPath()).canonicalFilePath();
    if (real.isEmpty() || realRoot.isEmpty())
        return false;
    const QString realFolder = realRoot + QLatin1Char('/') + folder + QLatin1Char('/');
    if (!real.startsWith(realFolder))
        return false;
    return !directOnly || !real.mid(realFolder.size()).contains(QLatin1Char('/'));
}
