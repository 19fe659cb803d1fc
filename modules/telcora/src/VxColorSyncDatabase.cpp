/*
 * Keeps a local SQLite file of device-to-profile mappings, fills it for one monitor model at a
 * time from a packaged database, and answers parameterised queries on it. Set-up has to come
 * first: it creates or replaces the file and its tables, after which a migration copies rows in
 * and the lookups read them. Set-up, migrations and lookups each hold a Session on one shared
 * named connection, and set-up leaves a verdict in the Usability state that makes the other two
 * give up early. Packaged data is reached through a temporary copy attached under a second schema
 * name.
 */
#include "VxColorSyncDatabase.h"

#include "VxIccFolder.h"

#include <XS.h>

#include <QDateTime>
#include <QDir>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>

namespace {

// The SQL in buildTables() and runMigrationSteps() spells this alias out as "tempDb.", so both
// have to change together.
const QString attachedAlias = QStringLiteral("tempDb");
// The primary key lets INSERT OR REPLACE keep one row per model. The column names and types must
// agree with the list at the end of matchesPackagedSchema(), or the next set-up would move the
// file aside as foreign.
const QString VersionsTableSql =
    QStringLiteral("CREATE TABLE IF NOT EXISTS main.versions (model TEXT PRIMARY KEY, version TEXT NOT NULL)");

// setupDatabase() compares the returned problem with this text to tell a missing package from a
// real failure, so buildTables() must return it unchanged.
const QString NoPackagedCopy = QStringLiteral("the packaged database cannot be copied out");

QString errorText(const QSqlQuery &query)
{
    return query.lastError().text();
}

// The packaged file lives in the resources, which SQLite cannot open: a native copy that the
// owner may write (a copied resource keeps mode 0444) stands in while it is attached.
std::unique_ptr<QTemporaryFile> nativeCopyOf(const QString &packagedPath)
{
    const QByteArray bytes = XS::loadData(packagedPath);
    if (bytes.isEmpty())
        return {};
    auto copy = std::make_unique<QTemporaryFile>();
    if (!copy->open() || copy->write(bytes) != bytes.size())
        return {};
    // Closing flushes the buffered bytes before SQLite opens the file by name. The QTemporaryFile
    // object deletes the file when destroyed, so the caller must keep the pointer until the copy
    // is detached.
    copy->close();
    copy->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return copy;
}

// An empty file has nothing to lose: no wait for the disk, as a saved file would (SQLite syncs
// the file itself with its first commit).
bool createEmptyFile(const QString &path)
{
    // NewOnly makes open() fail if the file already exists, so a database that appeared after the
    // caller's check is not truncated.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

} // namespace

// The local file the last set-up found unusable (empty: none), and the one that was said of:
// once said, every lookup of that file answers "unavailable" without another word until a
// set-up succeeds.
struct Usability
{
    QString unusablePath;
    QString reportedPath;
    // The verdict holds for one path: if the ICC folder moves, the stored path no longer matches
    // and lookups are tried again.
    bool isUnusable() const { return !unusablePath.isEmpty() && unusablePath == VxColorSyncDatabase::localFilePath(); }
};

Usability &usability()
{
    static Usability state;
    return state;
}

// Opens the shared connection for one operation and closes it afterwards, unless it was open
// already: then it belongs to the operation that opened it.
class VxColorSyncDatabase::Session
{
public:
    Session()
        : m_db(VxColorSyncDatabase::connection())
    {
        // An enclosing operation has it open; m_openedHere stays false, so this session's end does
        // not close the connection under that operation.
        if (m_db.isOpen())
            return;
        const QString path = VxColorSyncDatabase::localFilePath();
        // A new database name takes effect only at the next open(), so it is brought up to date
        // here, while the connection is closed.
        if (m_db.databaseName() != path)
            m_db.setDatabaseName(path);
        if (!m_db.open()) {
            qWarning().noquote() << "[VxAppleColorSync] fail to open database: " + m_db.lastError().text();
            return;
        }
        m_openedHere = true;
    }
    ~Session()
    {
        // This also holds after rebuild() has closed and reopened the connection within the
        // session: whatever is open now is closed.
        if (m_openedHere)
            m_db.close();
    }
    // A copy would carry m_openedHere along and close the connection while the other session still
    // uses it.
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    bool isOpen() const { return m_db.isOpen(); }
    QSqlDatabase &db() { return m_db; }

private:
    QSqlDatabase m_db;
    bool m_openedHere = false;
};

QString VxColorSyncDatabase::connectionName()
{
    return QStringLiteral("AppleColorSync");
}

QString VxColorSyncDatabase::localFilePath()
{
    return VxIccFolder::rootPath() + QStringLiteral("/appleColorSync.db");
}

QSqlDatabase VxColorSyncDatabase::connection()
{
    // Adding a name twice would replace the existing connection, hence the check. Passing false
    // stops Qt from opening it here; otherwise Session would find it open, take it for someone
    // else's and leave it open.
    if (QSqlDatabase::contains(connectionName()))
        return QSqlDatabase::database(connectionName(), false);
    return QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
}

bool VxColorSyncDatabase::isDatabase(QSqlDatabase &db)
{
    // SQLite opens a file without reading its content, so a successful open() proves little.
    // Reading sqlite_master forces it to parse the header; an empty file passes as a new database.
    QSqlQuery query(db);
    return query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
}

void VxColorSyncDatabase::moveAsideBrokenFile(const QString &path, const char *reason)
{
    const QString aside = path + QStringLiteral(".broken-")
                          + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    // Renaming keeps the old data for inspection; deleting is the fallback, so that the path
    // becomes free either way. If both fail, the result is only logged and the caller carries on.
    const bool moved = QFile::rename(path, aside) || QFile::remove(path);
    qWarning().noquote() << "[VxAppleColorSync]" << reason << aside << "result:" << XS::formatBool(moved);
}

void VxColorSyncDatabase::setupDatabase(const QString &packagedPath)
{
    const QString path = localFilePath();
    // Each set-up judges the file anew. reportedPath is kept, so a repeated failure on the same
    // path stays silent.
    usability().unusablePath.clear();
    if (!QFileInfo::exists(path)) {
        // Quietly: a folder that cannot be made is said below, with what it costs.
        const bool made = QDir().mkpath(QFileInfo(path).absolutePath()) && createEmptyFile(path);
        qInfo().noquote() << "[VxAppleColorSync] make empty database:" << path << "result:" << XS::formatBool(made);
        if (!made) {
            reportUnusable(QStringLiteral("the file cannot be created"));
            return;
        }
    }
    Session session;
    if (!session.isOpen()) {
        reportUnusable(session.db().lastError().text());
        return;
    }
    // A problem alone does not condemn the file; the three tables decide. With no packaged copy,
    // tables from an earlier start remain usable, while on a first start nothing has been created
    // and the problem becomes the reported reason.
    const QString problem = buildTables(session.db(), packagedPath);
    // Whatever went wrong on the way, the lookups need these tables.
    const bool usable = !columnsOf(session.db(), QStringLiteral("main"), QStringLiteral("device")).isEmpty()
                        && !columnsOf(session.db(), QStringLiteral("main"), QStringLiteral("icc_mapping")).isEmpty()
                        && !columnsOf(session.db(), QStringLiteral("main"), QStringLiteral("versions")).isEmpty();
    if (!usable) {
        reportUnusable(problem.isEmpty() ? QStringLiteral("its tables could not be made") : problem);
        return;
    }
    // Without a packaged copy the tables stay as an earlier start left them, as they always did.
    if (!problem.isEmpty() && problem != NoPackagedCopy)
        qWarning().noquote() << "[VxAppleColorSync] setting up the profile database:" << problem;
    // After a success, a later failure on the same path is news again and gets its own warning.
    usability().reportedPath.clear();
}

void VxColorSyncDatabase::reportUnusable(const QString &reason)
{
    const QString path = localFilePath();
    // The mark is set before the check for an earlier report, because set-up cleared it: a second
    // failure must block lookups even though it logs nothing.
    usability().unusablePath = path;
    if (usability().reportedPath == path)
        return;
    usability().reportedPath = path;
    qWarning().noquote() << "[VxAppleColorSync] the profile database" << path
                         << "cannot be written (is the disk full or the folder read-only?):" << reason
                         << "- device-matched colour sync is unavailable until it can";
}

QString VxColorSyncDatabase::buildTables(QSqlDatabase &db, const QString &packagedPath)
{
    const auto packaged = nativeCopyOf(packagedPath);
    // The local file is checked before the packaged copy is, so a damaged file is replaced even
    // when there is no package to read.
    if (!isDatabase(db) && !rebuild(db, "local database is damaged, moved aside:"))
        return db.lastError().text();
    if (!packaged)
        return NoPackagedCopy;
    if (!attachPackaged(db, packaged->fileName()))
        return db.lastError().text();

    QList<QPair<QString, QString>> tables;
    {
        // The inner block destroys this query before the detach below: SQLite refuses to detach a
        // database that a statement is still reading.
        QSqlQuery meta(db);
        if (!meta.exec(QStringLiteral("SELECT name, sql FROM tempDb.sqlite_master WHERE type = 'table'"))) {
            const QString error = QStringLiteral("fail to meta info: ") + errorText(meta);
            detachPackaged(db);
            return error;
        }
        while (meta.next())
            tables.append({meta.value(0).toString(), meta.value(1).toString()});
    }
    // "IF NOT EXISTS" keeps a table of another shape, which no migration or lookup could use
    // again: such a file is as damaged as one that is no database at all.
    if (!matchesPackagedSchema(db, tables)) {
        // The rebuild closes the connection and with it any attachment, so the package is attached
        // afresh afterwards. The table list was read into memory and need not be read again.
        detachPackaged(db);
        if (!rebuild(db, "local database has other tables than the package's, moved aside:")
            || !attachPackaged(db, packaged->fileName()))
            return db.lastError().text();
    }
    // One transaction for every table: each statement on its own would be a commit of its own,
    // and each commit waits for the disk, on the GUI thread, at a first start.
    QString problem;
    // If no transaction can be begun, the tables are still tried, each statement then committing
    // by itself.
    const bool inTransaction = db.transaction();
    if (!inTransaction)
        problem = QStringLiteral("fail to begin creating the tables: ") + db.lastError().text();
    // createEmptyTables() runs in either case; the condition only decides whether its message is
    // kept, so the earliest problem wins.
    if (const QString failed = createEmptyTables(db, tables); problem.isEmpty())
        problem = failed;
    // The commit is made even when a statement failed, which keeps the tables that could be
    // created. A failed commit is rolled back so the connection does not stay inside a
    // transaction.
    if (inTransaction && !db.commit()) {
        if (problem.isEmpty())
            problem = QStringLiteral("fail to commit the tables: ") + db.lastError().text();
        db.rollback();
    }
    detachPackaged(db);
    return problem;
}

QString VxColorSyncDatabase::createEmptyTables(QSqlDatabase &db, const QList<QPair<QString, QString>> &tables)
{
    // A full disk fails every statement alike: the first failure tells it.
    QString problem;
    for (const auto &[name, sql] : tables) {
        QString statement = sql;
        // sqlite_master stores the statement with a normalised "CREATE TABLE" start and no schema
        // name. "CREATE TABLE device (...)" becomes "CREATE TABLE IF NOT EXISTS device (...)", and
        // the unqualified name is created in main, not in the attached package.
        statement.replace(QStringLiteral("CREATE TABLE"), QStringLiteral("CREATE TABLE IF NOT EXISTS"));
        QSqlQuery create(db);
        if (!create.exec(statement) && problem.isEmpty())
            problem = QStringLiteral("failed to create empty table %1: %2").arg(name, errorText(create));
    }
    QSqlQuery versions(db);
    if (!versions.exec(VersionsTableSql) && problem.isEmpty())
        problem = QStringLiteral("failed to create versions table: ") + errorText(versions);
    return problem;
}

bool VxColorSyncDatabase::rebuild(QSqlDatabase &db, const char *reason)
{
    const QString path = localFilePath();
    // The connection must be closed before the file is moved, or SQLite would go on using the
    // moved file. The new file starts without version rows, so databaseVersion() returns null for
    // each model until it is migrated again.
    db.close();
    moveAsideBrokenFile(path, reason);
    XS::saveData(path, {});
    if (!db.open()) {
        qWarning().noquote() << "[VxAppleColorSync] fail to open database: " + db.lastError().text();
        return false;
    }
    return true;
}

QStringList VxColorSyncDatabase::columnsOf(QSqlDatabase &db, const QString &schema, const QString &table)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?, ?) ORDER BY cid"));
    query.addBindValue(table);
    query.addBindValue(schema);
    QStringList columns;
    if (!query.exec()) {
        qWarning().noquote() << "[VxAppleColorSync] fail to read the columns of" << table << errorText(query);
        return columns;
    }
    // The type is upper-cased so that "text" and "TEXT" compare equal. Constraints such as NOT
    // NULL or a primary key are not part of the comparison.
    while (query.next())
        columns.append(query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString().toUpper());
    return columns;
}

bool VxColorSyncDatabase::matchesPackagedSchema(QSqlDatabase &db, const QList<QPair<QString, QString>> &tables)
{
    // A table the local file lacks is created below; one it has must have the same columns.
    const auto matches = [&db](const QString &table, const QStringList &expected) {
        const QStringList local = columnsOf(db, QStringLiteral("main"), table);
        // Order counts too: "id INTEGER, name TEXT" differs from "name TEXT, id INTEGER". An empty
        // list means the table is missing, which is acceptable here.
        return local.isEmpty() || local == expected;
    };
    for (const auto &table : tables) {
        if (!matches(table.first, columnsOf(db, attachedAlias, table.first)))
            return false;
    }
    // The versions table is checked against a fixed list because its definition is
    // VersionsTableSql, not the package. Other local tables that the package lacks are ignored.
    return matches(QStringLiteral("versions"), {QStringLiteral("model TEXT"), QStringLiteral("version TEXT")});
}

QVersionNumber VxColorSyncDatabase::databaseVersion(const QString &model)
{
    // The null failure text keeps a failed statement quiet; the caller just gets a null version.
    const Lookup found = queryValue(QStringLiteral("SELECT version FROM versions WHERE model = ?"), {model}, nullptr);
    return found.status == Status::Row ? QVersionNumber::fromString(found.value.toString()) : QVersionNumber();
}

QVersionNumber VxColorSyncDatabase::parseVersion(const QString &path)
{
    // fromString() takes the leading numeric segments, so "1.4.2-beta" gives 1.4.2, and text
    // without any, including an empty load, gives a null version.
    return QVersionNumber::fromString(QString::fromUtf8(XS::loadData(path)).trimmed());
}

bool VxColorSyncDatabase::attachPackaged(QSqlDatabase &db, const QString &nativePath)
{
    if (!db.isOpen()) {
        qWarning() << "[VxAppleColorSync] database must be open before attachment";
        return false;
    }
    QSqlQuery attach(db);
    attach.prepare(QStringLiteral("ATTACH DATABASE ? AS ?"));
    attach.addBindValue(nativePath);
    attach.addBindValue(attachedAlias);
    if (!attach.exec()) {
        qWarning().noquote() << "[VxAppleColorSync] fail to attach databases" << errorText(attach);
        return false;
    }
    return true;
}

bool VxColorSyncDatabase::detachPackaged(QSqlDatabase &db)
{
    if (!db.isOpen()) {
        qWarning() << "[VxAppleColorSync] database must be open before detachment";
        return false;
    }
    QSqlQuery detach(db);
    detach.prepare(QStringLiteral("DETACH DATABASE ?"));
    detach.addBindValue(attachedAlias);
    if (!detach.exec()) {
        qWarning().noquote() << "[VxAppleColorSync] fail to detach databases" << errorText(detach);
        return false;
    }
    return true;
}

bool VxColorSyncDatabase::migrateDatabase(const QString &packagedPath, const QString &model,
                                          const QVersionNumber &version)
{
    if (usability().isUnusable())
        return false;
    // Declared before the session so that it is destroyed after it: the connection is closed
    // before the temporary file is deleted.
    const auto packaged = nativeCopyOf(packagedPath);
    Session session;
    if (!session.isOpen() || !packaged)
        return false;
    QSqlDatabase &db = session.db();
    if (!attachPackaged(db, packaged->fileName()))
        return false;
    bool committed = false;
    if (!db.transaction()) {
        qWarning().noquote() << "[VxAppleColorSync] fail to begin migration:" << db.lastError().text();
    } else if (runMigrationSteps(db, model, version)) {
        committed = db.commit();
        if (!committed)
            qWarning().noquote() << "[VxAppleColorSync] fail to commit migration:" << db.lastError().text();
    }
    // This covers a failed step as well as a failed commit. The transaction must end before the
    // detach, because its reads keep the packaged database locked.
    if (!committed && db.isOpen())
        db.rollback();
    detachPackaged(db);
    return committed;
}

bool VxColorSyncDatabase::runMigrationSteps(QSqlDatabase &db, const QString &model, const QVersionNumber &version)
{
    // Device rows carry no model, so the whole table is merged: a row with the same unique key is
    // overwritten, and devices the package does not list stay.
    QSqlQuery devices(db);
    if (!devices.exec(QStringLiteral("INSERT OR REPLACE INTO main.device (id, category, name) "
                                     "SELECT id, category, name FROM tempDb.device"))) {
        qWarning().noquote() << "[VxAppleColorSync] fail to update table 'device'" << errorText(devices);
        return false;
    }
    qInfo() << "[VxAppleColorSync] update table 'device'";

    // Clearing first removes mappings the new package has dropped: with 5 old rows and 3 packaged
    // ones, the model ends with 3. Rows of other models are not touched.
    QSqlQuery clear(db);
    clear.prepare(QStringLiteral("DELETE FROM main.icc_mapping WHERE model = ?"));
    clear.addBindValue(model);
    if (!clear.exec()) {
        qWarning().noquote() << "[VxAppleColorSync] fail to clear previous data in table 'icc_mapping' of" << model
                             << errorText(clear);
        return false;
    }
    qInfo().noquote() << "[VxAppleColorSync] clear previous data in table 'icc_mapping' of" << model;

    QSqlQuery mapping(db);
    mapping.prepare(QStringLiteral("INSERT INTO main.icc_mapping (model, device_id, icc_profile) "
                                   "SELECT model, device_id, icc_profile FROM tempDb.icc_mapping WHERE model = ?"));
    mapping.addBindValue(model);
    if (!mapping.exec()) {
        qWarning().noquote() << "[VxAppleColorSync] fail to update table 'icc_mapping', model:" << model
                             << errorText(mapping);
        return false;
    }

    // The version is written in the same transaction as the rows, so a rollback also takes it back
    // and the recorded version cannot run ahead of the data.
    QSqlQuery record(db);
    record.prepare(QStringLiteral("INSERT OR REPLACE INTO main.versions (model, version) VALUES (:model, :version)"));
    record.bindValue(QStringLiteral(":model"), model);
    record.bindValue(QStringLiteral(":version"), version.toString());
    if (!record.exec()) {
        qWarning().noquote() << "[VxAppleColorSync] fail to update version, model:" << model << errorText(record);
        return false;
    }
    qInfo().noquote() << "[VxAppleColorSync] table 'icc_mapping' updated, model:" << model
                      << ", version:" << version.toString();
    return true;
}

VxColorSyncDatabase::Lookup VxColorSyncDatabase::queryValue(const QString &sql, const QVariantList &bindings,
                                                            const char *failure)
{
    // All rows are fetched even though one is used, so a statement that may match many should
    // limit itself. Status::Row guarantees that first() has a row to return.
    const Rows found = queryRows(sql, bindings, failure);
    if (found.status != Status::Row)
        return {found.status, {}};
    return {Status::Row, found.rows.first().value(0)};
}

VxColorSyncDatabase::Rows VxColorSyncDatabase::queryRows(const QString &sql, const QVariantList &bindings,
                                                         const char *failure)
{
    // Said once when it was found: every lookup would fail alike.
    if (usability().isUnusable())
        return {Status::Unavailable, {}};
    Session session;
    if (!session.isOpen())
        return {Status::Unavailable, {}};
    // Declared after the session, so the query is destroyed before the connection closes.
    QSqlQuery query(session.db());
    if (!query.prepare(sql)) {
        if (failure)
            qWarning().noquote() << failure << errorText(query);
        return {Status::Failed, {}};
    }
    // Values are bound by position, so their order must follow the placeholders in the statement.
    for (const QVariant &value : bindings)
        query.addBindValue(value);
    if (!query.exec()) {
        if (failure)
            qWarning().noquote() << failure << errorText(query);
        return {Status::Failed, {}};
    }
    Rows result{Status::NoRow, {}};
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < columns; ++i)
            row.append(query.value(i));
        // Values are copied out here because neither the query nor, in most cases, the open
        // connection outlives this call.
        result.rows.append(row);
    }
    if (!result.rows.isEmpty())
        result.status = Status::Row;
    return result;
}
