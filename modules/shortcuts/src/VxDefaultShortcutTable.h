#pragma once

#include <VxShortcutAction.h>

#include <QByteArray>
#include <QHash>
#include <QString>

struct QMetaObject;

/**
 * The default key combinations a monitor series ships for its actions, read from the package's
 * table ":/<package>/schema/<series>DefaultShortcuts.xml", the series being the one the monitor
 * model class declares (see seriesOf()).
 *
 * Each table is read once per package and kept for the package's life, whether or not it could
 * be read, so a missing table costs one warning and no further file access. Every thread may ask.
 */
class VxDefaultShortcutTable
{
public:
    /** Combination texts ("Cmd+Shift+1") by action. */
    using Table = QHash<VxShortcutAction::ActionName, QString>;

    /**
     * The entries of a table document that give an action a default: each `Entry` element's
     * `MacKeys` text under the action its `Name` is the key of; a later entry for the same action
     * replaces an earlier one. Entries need not be closed (the shipped tables never close them)
     * and may follow each other without text between them; closed and empty-element entries
     * read the same. An entry with an empty `MacKeys` is no default; one whose `Name` is no
     * action is skipped with a warning naming `source`. Reading ends at the first XML error,
     * keeping what came before.
     */
    static Table parse(const QByteArray &xml, const QString &source);

    /**
     * The default combination text of `name` in the table at `path`; "" when the table gives
     * none, or when it is missing or unreadable (one warning per path).
     */
    static QString lookup(const QString &path, VxShortcutAction::ActionName name);

    /** The whole table at `path`, read on first use as lookup() reads it. */
    static Table table(const QString &path);

    /** The class information under which a monitor model class names its series. */
    static constexpr const char *SeriesClassInfo = "VxSeries";
    /**
     * The series a monitor model class declares with `Q_CLASSINFO("VxSeries", "Ostra")`;
     * "" for a class that declares none (its table is then missing, with one warning).
     */
    static QString seriesOf(const QMetaObject *modelClass);
    /** The resource path of a series' table in a package. */
    static QString pathFor(const QString &packageName, const QString &series);

private:
    /** Reads the table file; empty with a warning when it is missing or unreadable. */
    static Table readFile(const QString &path);
};
