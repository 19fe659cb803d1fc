#pragma once

#include "QmlTestFacet.h"

#include <QUrl>

/**
 * `fixture.files`: files in the test's temporary folders, such as the ICC profiles a user adds
 * or links that lead out of a folder. Every URL is a local file URL.
 */
class QmlTestFiles : public QmlTestFacet
{
    Q_OBJECT

public:
    using QmlTestFacet::QmlTestFacet;

    /** Makes `link` a symbolic link to `target`, replacing an older link; false when that fails. */
    Q_INVOKABLE bool createSymlink(const QUrl &target, const QUrl &link) const;
    /** Writes `text` into the file `url`, replacing it; false when that fails. */
    Q_INVOKABLE bool writeTextFile(const QUrl &url, const QString &text) const;
    /** The bytes of the file `url` as Latin-1 text; empty when it cannot be read. */
    Q_INVOKABLE QString readFileLatin1(const QUrl &url) const;
    /**
     * Those of `fileNames` a file dialog with `nameFilters` ("Text files (*.txt *.md)") lists,
     * each filter read as Qt's dialogs read it.
     */
    Q_INVOKABLE QStringList shownByNameFilters(const QStringList &nameFilters, const QStringList &fileNames) const;
};
