#include "VxIccFolder.h"

#include <VxPlatform.h>

#include <QDir>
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
    return clean;
}
