/*
 * Creates links and text files, reads files back and applies dialog name filters for tests. Text
 * goes both ways as Latin-1, one byte for each character, so bytes survive a round trip. Missing
 * parent folders are made before writing.
 */
#include "QmlTestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <qpa/qplatformdialoghelper.h>

bool QmlTestFiles::createSymlink(const QUrl &target, const QUrl &link) const
{
    if (!target.isLocalFile() || !link.isLocalFile())
        return false;
    QDir().mkpath(QFileInfo(link.toLocalFile()).absolutePath());
    // A link an earlier run left in the folder is made again.
    if (QFileInfo(link.toLocalFile()).isSymLink())
        QFile::remove(link.toLocalFile());
    // QFile::link() does not overwrite, so an ordinary file already at that path stays and the
    // result is false.
    return QFile::link(target.toLocalFile(), link.toLocalFile());
}

bool QmlTestFiles::writeTextFile(const QUrl &url, const QString &text) const
{
    if (!url.isLocalFile())
        return false;
    QDir().mkpath(QFileInfo(url.toLocalFile()).absolutePath());
    QFile file(url.toLocalFile());
    // The byte count can be compared with text.size() because Latin-1 writes one byte per QString
    // unit.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toLatin1()) == text.size();
}

QString QmlTestFiles::readFileLatin1(const QUrl &url) const
{
    QFile file(url.toLocalFile());
    return url.isLocalFile() && file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

QStringList QmlTestFiles::shownByNameFilters(const QStringList &nameFilters, const QStringList &fileNames) const
{
    QStringList patterns;
    // The list is reduced to bare patterns: "Text files (*.txt *.md)" adds "*.txt" and "*.md".
    for (const QString &filter : nameFilters)
        patterns += QPlatformFileDialogHelper::cleanFilterList(filter);
    QStringList shown;
    for (const QString &name : fileNames) {
        // File dialogs match without regard to case.
        if (QDir::match(patterns, name))
            shown.append(name);
    }
    return shown;
}

#include "moc_QmlTestFiles.cpp"
