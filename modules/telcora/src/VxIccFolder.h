#pragma once

#include <QString>
#include <QUrl>

/**
 * The user's ICC folder and the profile identifiers inside it. An identifier is a path
 * relative to that folder with forward slashes ("<model>/sRGB Profile.icc",
 * "User Upload/mine.icc", "<model>/AppleColorSync/<file>"). Identifiers come from URLs the
 * user picked, from stored settings and from the profile database, so every one is checked
 * to stay inside the folder it belongs to before anything installs or records it.
 */
class VxIccFolder
{
public:
    /** The folder, below the ICC folder, that receives profiles the user adds. */
    static QString customFolderName();

    /** `modelName` reduced to characters that are safe as one path segment; "_" when nothing is left. */
    static QString safeFolderName(const QString &modelName);

    /** The user's ICC folder as a local path without a trailing slash. */
    static QString rootPath();

    /**
     * The identifier of `localPath` (a file inside the ICC folder), or an empty string when the
     * path does not lie inside the ICC folder after resolving "." and "..".
     */
    static QString identifierOf(const QString &localPath);

    /**
     * The clean form of `identifier` when it names a file directly inside `folder` or below it
     * (`folder` relative to the ICC folder, no trailing slash); an empty string otherwise.
     * `directOnly` refuses sub-folders (a database row names one file of its folder). A file
     * that exists must also really lie there once links are resolved: a link in the folder that
     * leads elsewhere is refused.
     */
    static QString resolveInside(const QString &identifier, const QString &folder, bool directOnly = false);

private:
    /** Whether the file `identifier` names, when it exists, still lies in `folder` with links resolved. */
    static bool reallyLiesInside(const QString &identifier, const QString &folder, bool directOnly);
};
