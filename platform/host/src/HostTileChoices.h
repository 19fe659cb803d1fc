#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

/**
 * Which tiles the window shows for each package: the package's widgets minus those it hides
 * by default, until the user shows or hides a tile; from then on the user's choice, kept in the
 * host's settings file under "tiles/<package>/hidden".
 *
 * Widgets are named by their file's base name ("VxDirectSearchWidget"), as packages name the
 * widgets they hide by default; a package may also give the file name or the whole URL.
 */
class HostTileChoices
{
public:
    /** Choices kept in the INI file `settingsFile`; an empty path keeps them for this run only. */
    explicit HostTileChoices(const QString &settingsFile);

    /** The widget name of a tile's URL: ".../VxDirectSearchWidget.qml" gives "VxDirectSearchWidget". */
    static QString widgetName(const QUrl &widget);
    /** Whether `entry` of a package's hidden list names `widget` (by name, file name or URL). */
    static bool entryNames(const QString &entry, const QUrl &widget);
    /** Whether `widget` is in the package's own list of widgets hidden by default. */
    static bool hiddenByDefault(const QStringList &defaultHidden, const QUrl &widget);

    /** Whether the tile `widget` of `package` is hidden now: the user's choice, else the package's default. */
    bool isHidden(const QString &package, const QStringList &defaultHidden, const QUrl &widget) const;
    /**
     * The user shows (`hidden` false) or hides the tile `widget` of `package` out of `widgets`
     * (the package's widgets). Kept in the settings at once; true when the choice changed.
     */
    bool setHidden(const QString &package, const QStringList &defaultHidden, const QList<QUrl> &widgets,
                   const QUrl &widget, bool hidden);

private:
    /** The user's hidden tiles of `package` by name; nothing when the user never chose. */
    const QStringList *storedChoice(const QString &package) const;
    static QString settingsKey(const QString &package);

    const QString m_settingsFile;
    mutable QHash<QString, QStringList> m_choices; // by package, once read or chosen
    mutable QHash<QString, bool> m_read;           // by package: the settings were looked at
};
