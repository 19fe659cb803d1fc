#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVersionNumber>

class QSqlDatabase;

/**
 * The device-matched profile database: a local SQLite file in the user's ICC folder with the
 * tables "device" (id, category, name), "icc_mapping" (model, device_id, icc_profile) and
 * "versions" (model, version), filled per monitor model from the database a package ships.
 *
 * Every package in the process uses the one connection named connectionName(). Each package
 * migrates the rows of its own models; no one removes the connection, and an operation closes
 * it only when it opened it itself. All calls belong to the thread that owns the stores (GUI).
 * The local file is user-writable, so every value reaches SQL as a bound parameter.
 */
class VxColorSyncDatabase
{
public:
    /** How a lookup ended. */
    enum class Status {
        Row,         ///< the statement found a row; `value` holds it
        NoRow,       ///< the statement ran and found nothing
        Failed,      ///< the statement failed (logged)
        Unavailable, ///< the database could not be opened (logged)
    };

    /** One lookup's outcome. */
    struct Lookup
    {
        Status status = Status::Unavailable;
        QVariant value;
    };

    /** A list query's outcome: the rows, each a list of column values. */
    struct Rows
    {
        Status status = Status::Unavailable;
        QList<QVariantList> rows;
    };

    /** The name of the process-wide connection. */
    static QString connectionName();
    /** The local database file: "appleColorSync.db" in the user's ICC folder. */
    static QString localFilePath();

    /**
     * Makes sure the local file exists and holds the packaged tables' structure and the versions
     * table. A local file that is no database, or whose tables have other columns than the
     * package's (an older or foreign version), is moved aside (with a warning) and rebuilt.
     * A file that cannot be made or written (a full disk, a read-only folder) is reported with
     * one warning; until a later set-up succeeds, every lookup answers Unavailable and no
     * migration runs, without another word.
     */
    static void setupDatabase(const QString &packagedPath);
    /** The packaged version last copied for `model`; null when none was (or on failure). */
    static QVersionNumber databaseVersion(const QString &model);
    /** The version text of the file at `path`; null when unreadable. */
    static QVersionNumber parseVersion(const QString &path);
    /**
     * Replaces the rows of `model` with those of the packaged database and records `version`,
     * in one transaction: on any failure nothing changes and the next start tries again.
     * Returns whether it committed.
     */
    static bool migrateDatabase(const QString &packagedPath, const QString &model, const QVersionNumber &version);

    /** Runs one statement with `bindings` and returns its first column of its first row. */
    static Lookup queryValue(const QString &sql, const QVariantList &bindings, const char *failure);
    /** Runs one statement with `bindings` and returns all rows. */
    static Rows queryRows(const QString &sql, const QVariantList &bindings, const char *failure);

private:
    class Session;
    static QSqlDatabase connection();
    static bool isDatabase(QSqlDatabase &db);
    static void moveAsideBrokenFile(const QString &path, const char *reason);
    /** Moves the local file aside and opens an empty one in its place; false when it cannot be opened. */
    static bool rebuild(QSqlDatabase &db, const char *reason);
    /** "name TYPE" of every column of `table` in the attached `schema`, in order; empty when it has no such table. */
    static QStringList columnsOf(QSqlDatabase &db, const QString &schema, const QString &table);
    /** Whether every table the local file shares with the package (and its versions table) has their columns. */
    static bool matchesPackagedSchema(QSqlDatabase &db, const QList<QPair<QString, QString>> &tables);
    /**
     * Creates the packaged `tables` (name, CREATE statement) and the versions table where missing;
     * the first failure, or empty.
     */
    static QString createEmptyTables(QSqlDatabase &db, const QList<QPair<QString, QString>> &tables);
    /** Brings the open local file to the packaged structure; what went wrong, or empty. */
    static QString buildTables(QSqlDatabase &db, const QString &packagedPath);
    /** Marks the local file unusable and says so, once for its path. */
    static void reportUnusable(const QString &reason);
    static bool attachPackaged(QSqlDatabase &db, const QString &nativePath);
    static bool detachPackaged(QSqlDatabase &db);
    static bool runMigrationSteps(QSqlDatabase &db, const QString &model, const QVersionNumber &version);
};
