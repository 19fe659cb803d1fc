/*
 * Checks VxColorSyncDatabase by bringing a local database in a temporary ICC folder up to a
 * packaged version and reading it back. Two packages serve as sources, one at version 1.26 and one
 * at 1.27. The migrate() helper runs setup and then migration, while mapping() and column() read
 * the outcome through the class's own query functions. Damage is made by hand with separate
 * connections, overwritten files or a file size limit, and an expected warning is announced to Qt
 * Test before the call that logs it. A test that opens the shared connection has to close it
 * again, because cleanup() fails otherwise.
 */
#include <OstraModels.h>
#include <VxColorSyncDatabase.h>
#include <VxPlatform.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QDir>
#include <QRegularExpression>
#include "TestProgram.h"
#include <QTest>

#include <memory>
#include <optional>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString Packaged = QStringLiteral(":/OstraPackage/telcora/db/appleColorSync.db");
const QString PackagedVersion = QStringLiteral(":/OstraPackage/telcora/db/appleColorSync.version");
const QString Upgrade = QStringLiteral(":/TelcoraUpgrade/telcora/db/appleColorSync.db");
const QString UpgradeVersion = QStringLiteral(":/TelcoraUpgrade/telcora/db/appleColorSync.version");

using Status = VxColorSyncDatabase::Status;

// Goes through queryRows() of the class under test and keeps the first column of the rows. The
// status is dropped, so a test that must tell a failed query from an empty result calls
// queryRows() or queryValue() itself.
QStringList column(const QString &sql, const QVariantList &bindings = {})
{
    const auto rows = VxColorSyncDatabase::queryRows(sql, bindings, "test query:");
    QStringList values;
    for (const QVariantList &row : rows.rows)
        values.append(row.value(0).toString());
    return values;
}

// An empty string is the sign for "no row" here, which is why tests check a missing mapping with
// isEmpty(). A row with an empty icc_profile would look the same.
QString mapping(const QString &model, const QString &device)
{
    return VxColorSyncDatabase::queryValue(
               QStringLiteral("SELECT icc_profile FROM icc_mapping WHERE model = ? AND device_id = ?"), {model, device},
               "test query:")
        .value.toString();
}

// Brings the local database of this test's ICC folder to the packaged version for `model`.
void migrate(const QString &packaged, const QString &versionFile, const QString &model)
{
    // Setup comes first, since the migration writes into tables that the local file must already
    // have. The result of migrateDatabase() is dropped; tests judge by the versions and rows they
    // read afterwards.
    VxColorSyncDatabase::setupDatabase(packaged);
    VxColorSyncDatabase::migrateDatabase(packaged, model, VxColorSyncDatabase::parseVersion(versionFile));
}

// Files can grow no more while it lives, as on a full disk: writes fail (EFBIG) instead of the
// process being stopped.
class FullDisk
{
public:
    FullDisk()
    {
        // The signal is ignored before the limit is set. In the other order a write between the
        // two calls could raise SIGXFSZ, whose default action ends the process.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Starting from the old values keeps the hard limit. An unprivileged process cannot raise
        // a lowered hard limit again, so the destructor could not restore it.
        rlimit full = m_old;
        // With zero bytes allowed an empty file can still be created, but its first byte is
        // refused. The limit holds for the whole process, not for the database alone.
        full.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk()
    {
        // Undone in reverse order: the limit is lifted while the signal is still ignored, so no
        // write meets the limit with the old handler in place.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // A copy would restore the limits when it dies, ending the full disk while the original still
    // lives.
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

// Qt Test runs init() and cleanup() around each test and each data row, so a test starts with an
// empty ICC folder and no rows from the one before.
class TestColorSyncDatabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The new folder is created before the assignment deletes the previous one, so the two
        // cannot share a path and the old database goes away with its folder.
        m_folder = std::make_unique<QTemporaryDir>();
        VxPlatform::instance()->reset();
        VxPlatform::instance()->setIccFolder(m_folder->path());
    }
    // Passing false fetches the connection without opening it; the default would open it and spoil
    // the check. For a name not registered yet Qt gives an invalid database, which counts as
    // closed.
    void cleanup() { QVERIFY(!QSqlDatabase::database(VxColorSyncDatabase::connectionName(), false).isOpen()); }

    // Reads the packaged file with plain SQL, without the class under test, to pin down the facts
    // about its rows that the other tests build on.
    void packagedDatabaseNamesOnlyShippedFiles()
    {
        QFile version(PackagedVersion);
        QVERIFY(version.open(QIODevice::ReadOnly));
        // Compared byte for byte, newline included. That parseVersion() copes with the newline is
        // shown in firstRunCreatesTablesAndMigratesOneModel().
        QCOMPARE(version.readAll(), QByteArray("1.26\n"));

        // The packaged file as a plain local copy, opened through its own connection.
        QTemporaryDir folder;
        // SQLite opens files through the operating system and cannot reach a path inside the Qt
        // resources, hence the copy.
        const QString copy = folder.filePath("packaged.db");
        QVERIFY(QFile::copy(Packaged, copy));
        // A file copied out of the resources is read-only; the owner gets write permission so that
        // the connection can open it for reading and writing.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        {
            // The block makes db and query go out of scope before removeDatabase(), which warns
            // that the connection is still in use if a copy of it is alive.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "packaged");
            db.setDatabaseName(copy);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec("SELECT DISTINCT category FROM device ORDER BY category"));
            QList<int> categories;
            while (query.next())
                categories.append(query.value(0).toInt());
            QCOMPARE(categories, (QList<int>{0, 1, 2, 99}));
            QVERIFY(query.exec("SELECT count(*) FROM device WHERE category = 99 AND id = 'Unknown'"));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toInt(), 1);
            // The inner query keeps the names held by more than one id, the outer one counts those
            // names. Two ids with one name add 1, so a name alone does not identify a device.
            QVERIFY(query.exec("SELECT count(*) FROM (SELECT name FROM device GROUP BY name HAVING count(*) > 1)"));
            QVERIFY(query.next());
            QVERIFY2(query.value(0).toInt() > 0, "ids share a name");
            QVERIFY(query.exec("SELECT count(*) FROM icc_mapping WHERE model = ''"));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toInt(), 1);
            // In SQLite a comparison yields 0 or 1, so the sum counts a model's 'Unknown' rows. A
            // model with twenty rows and one 'Unknown' sums to 1 and drops out; a sum of 0 means
            // there is no general profile.
            QVERIFY(query.exec("SELECT model FROM icc_mapping WHERE model <> '' GROUP BY model "
                               "HAVING sum(device_id = 'Unknown') = 0"));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("OS34W1"));
            // No second model may lack the general row.
            QVERIFY(!query.next());
            // The database is shared by every package with Telcora: the rows of this package's
            // models name files this package ships.
            QVERIFY(query.exec("SELECT model, icc_profile FROM icc_mapping WHERE model <> ''"));
            int rows = 0;
            while (query.next()) {
                // Rows of models from other packages are passed over and do not count towards the
                // total below.
                if (!OstraModels::identifiers().contains(query.value(0).toString()))
                    continue;
                // The column holds a path relative to the model's device folder: OS27Q1 with
                // General.icc becomes :/iccProfiles/OS27Q1/AppleColorSync/General.icc.
                const QString file =
                    ":/iccProfiles/" + query.value(0).toString() + "/AppleColorSync/" + query.value(1).toString();
                QVERIFY2(QFile::exists(file), qPrintable(file));
                ++rows;
            }
            // Without a lower bound the loop would also pass if it had skipped the whole table.
            QVERIFY(rows > 100);
            // The query must fail: the package carries no versions table. The versions per model
            // are kept in the local database.
            QVERIFY(!query.exec("SELECT * FROM versions"));
            db.close();
        }
        QSqlDatabase::removeDatabase("packaged");
    }

    void firstRunCreatesTablesAndMigratesOneModel()
    {
        QCOMPARE(VxColorSyncDatabase::parseVersion(PackagedVersion), QVersionNumber(1, 26));
        // Asked before there is a local file; the answer is a null version, without a warning
        // being expected.
        QVERIFY(VxColorSyncDatabase::databaseVersion(QStringLiteral("OS27Q1")).isNull());
        migrate(Packaged, PackagedVersion, QStringLiteral("OS27Q1"));

        QVERIFY(QFile::exists(VxColorSyncDatabase::localFilePath()));
        QCOMPARE(VxColorSyncDatabase::databaseVersion(QStringLiteral("OS27Q1")), QVersionNumber(1, 26));
        // Versions are kept per model, so migrating OS27Q1 says nothing about OS24F1.
        QVERIFY(VxColorSyncDatabase::databaseVersion(QStringLiteral("OS24F1")).isNull());
        QCOMPARE(column(QStringLiteral("SELECT DISTINCT model FROM icc_mapping")), QStringList{"OS27Q1"});
        QCOMPARE(mapping("OS27Q1", "Unknown"), QStringLiteral("General.icc"));
    }

    void secondRunKeepsRowsAndAddsOnlyItsModel()
    {
        migrate(Packaged, PackagedVersion, QStringLiteral("OS27Q1"));
        // The three columns are joined into one string because column() returns a single one; a
        // row reads like "OS27Q1UnknownGeneral.icc".
        const QStringList before = column(QStringLiteral("SELECT model || device_id || icc_profile FROM icc_mapping"));
        // Setup without a migration, so a changed row could come from nowhere but the setup
        // itself.
        VxColorSyncDatabase::setupDatabase(Packaged);
        QCOMPARE(column(QStringLiteral("SELECT model || device_id || icc_profile FROM icc_mapping")), before);

        migrate(Packaged, PackagedVersion, QStringLiteral("OS34W1"));
        QCOMPARE(column(QStringLiteral("SELECT DISTINCT model FROM icc_mapping ORDER BY model")),
                 (QStringList{"OS27Q1", "OS34W1"}));
        QVERIFY2(mapping("OS34W1", "Unknown").isEmpty(), "this model has no general row");
    }

    void upgradeReplacesTheModelsRowsOnly()
    {
        // Two models start at 1.26 and one of them is upgraded, so the other shows whether the
        // replacement stays within its model.
        migrate(Packaged, PackagedVersion, QStringLiteral("OS27Q1"));
        migrate(Packaged, PackagedVersion, QStringLiteral("OS24F1"));
        const QString os24Before = mapping("OS24F1", "Unknown");

        migrate(Upgrade, UpgradeVersion, QStringLiteral("OS27Q1"));

        QCOMPARE(VxColorSyncDatabase::databaseVersion(QStringLiteral("OS27Q1")), QVersionNumber(1, 27));
        QCOMPARE(VxColorSyncDatabase::databaseVersion(QStringLiteral("OS24F1")), QVersionNumber(1, 26));
        // In 1.26 this device maps to Liquid Retina.icc. Overwriting rows alone would leave it
        // behind; the model's old rows have to be deleted too.
        QVERIFY2(mapping("OS27Q1", "A2696").isEmpty(), "a row the package dropped disappears");
        QCOMPARE(mapping("OS27Q1", "A2588"), QStringLiteral("Liquid Retina XDR.icc"));
        // The opposite case: a mapping that 1.26 does not have for this model and 1.27 adds.
        QCOMPARE(mapping("OS27Q1", "A2837"), QStringLiteral("Liquid Retina XDR.icc"));
        QCOMPARE(mapping("OS24F1", "Unknown"), os24Before);
        // The device table has no model column in these lookups; in 1.26 the same id is named
        // "iPad Air (5th generation)", so the upgrade also refreshes names.
        QCOMPARE(column(QStringLiteral("SELECT name FROM device WHERE id = ?"), {"A2588"}),
                 QStringList{"iPad Air (5th generation, M1)"});
        QCOMPARE(column(QStringLiteral("SELECT id FROM device WHERE id = ?"), {"Mac15,12"}), QStringList{"Mac15,12"});
    }

    void migrationFailingHalfwayChangesNothing()
    {
        migrate(Packaged, PackagedVersion, QStringLiteral("OS27Q1"));
        // A versions table that cannot take the row makes the last step fail.
        {
            // The shared connection is opened by hand and closed again, so that the migration
            // finds it closed as it would in normal use.
            QSqlDatabase db = QSqlDatabase::database(VxColorSyncDatabase::connectionName(), false);
            QVERIFY(db.open());
            QSqlQuery(db).exec(QStringLiteral("DROP TABLE versions"));
            // The CHECK refuses a version such as 1.27 while the column names stay as expected.
            // The failure therefore comes from writing the row, after the mappings and devices
            // have been handled.
            QSqlQuery(db).exec(QStringLiteral("CREATE TABLE versions (model TEXT PRIMARY KEY, version TEXT NOT NULL, "
                                              "CHECK (version = 'never'))"));
            db.close();
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("fail to update version, model: OS27Q1"));
        // Called without setupDatabase(), which would otherwise get to look at the altered table
        // first.
        QVERIFY(!VxColorSyncDatabase::migrateDatabase(Upgrade, QStringLiteral("OS27Q1"), QVersionNumber(1, 27)));

        // These are the 1.26 values: the dropped row is back, the added one is absent and the
        // device has its old name. The steps that had succeeded were undone with the failed one.
        QCOMPARE(mapping("OS27Q1", "A2696"), QStringLiteral("Liquid Retina.icc"));
        QVERIFY(mapping("OS27Q1", "A2837").isEmpty());
        QCOMPARE(column(QStringLiteral("SELECT name FROM device WHERE id = ?"), {"A2588"}),
                 QStringList{"iPad Air (5th generation)"});
    }

    void corruptLocalFileIsMovedAsideAndRebuilt()
    {
        QFile file(VxColorSyncDatabase::localFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The bytes lack the header that SQLite expects at the start of a file, so it is refused
        // as not being a database.
        file.write(QByteArray(4096, 'x'));
        file.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("local database is damaged, moved aside"));
        migrate(Packaged, PackagedVersion, QStringLiteral("OS27Q1"));

        QCOMPARE(VxColorSyncDatabase::databaseVersion(QStringLiteral("OS27Q1")), QVersionNumber(1, 26));
        // Exactly one file moved aside shows that the damaged file was kept, and that migrate()
        // did not move the rebuilt one as well.
        const QStringList aside = QDir(m_folder->path()).entryList({"appleColorSync.db.broken-*"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
    }

    // These are valid SQLite files with a table of the right name but other columns. SQLite opens
    // them without complaint, so the columns themselves have to be examined.
    void foreignTablesAreMovedAsideAndRebuilt_data()
    {
        QTest::addColumn<QString>("table");

        // The category column is missing, which lookups by category need.
        QTest::newRow("an older device table") << "CREATE TABLE device (id TEXT PRIMARY KEY, name TEXT)";
        QTest::newRow("a mapping of other columns")
            << "CREATE TABLE icc_mapping (model TEXT, device TEXT, file TEXT, PRIMARY KEY (model, device))";
        QTest::newRow("a versions table of another shape")
            << "CREATE TABLE versions (name TEXT PRIMARY KEY, version TEXT)";
    }
    void foreignTablesAreMovedAsideAndRebuilt()
    {
        QFETCH(QString, table);
        {
            // A connection of its own writes the table, which leaves the class's shared connection
            // untouched until setup runs.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign");
            db.setDatabaseName(VxColorSyncDatabase::localFilePath());
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(table));
            db.close();
        }
        QSqlDatabase::removeDatabase("foreign");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("other tables than the package's, moved aside"));

        migrate(Packaged, PackagedVersion, QStringLiteral("OS27Q1"));

        QCOMPARE(VxColorSyncDatabase::databaseVersion(QStringLiteral("OS27Q1")), QVersionNumber(1, 26));
        QCOMPARE(mapping("OS27Q1", "Unknown"), QStringLiteral("General.icc"));
        QCOMPARE(QDir(m_folder->path()).entryList({"appleColorSync.db.broken-*"}, QDir::Files).size(), 1);

        // The rebuilt file is in order: the next start keeps it and its rows.
        QTest::failOnWarning(QRegularExpression("moved aside"));
        // Setup alone plays the next start. A second warning would fail the test, and the count of
        // moved files has to stay at one.
        VxColorSyncDatabase::setupDatabase(Packaged);
        QCOMPARE(VxColorSyncDatabase::databaseVersion(QStringLiteral("OS27Q1")), QVersionNumber(1, 26));
        QCOMPARE(QDir(m_folder->path()).entryList({"appleColorSync.db.broken-*"}, QDir::Files).size(), 1);
    }

    void twoPackagesShareTheConnection()
    {
        // A second package ships its own copy; each migrates its own model through the one connection.
        migrate(Packaged, PackagedVersion, QStringLiteral("OS27Q1"));
        // The newer package migrates a different model, so rows and versions of 1.26 and 1.27 end
        // up side by side in one local file.
        migrate(Upgrade, UpgradeVersion, QStringLiteral("OS24F1"));
        QVERIFY(QSqlDatabase::contains(VxColorSyncDatabase::connectionName()));
        QCOMPARE(VxColorSyncDatabase::databaseVersion(QStringLiteral("OS27Q1")), QVersionNumber(1, 26));
        QCOMPARE(VxColorSyncDatabase::databaseVersion(QStringLiteral("OS24F1")), QVersionNumber(1, 27));

        // One package's lookup inside another's open session leaves that session open.
        QSqlDatabase db = QSqlDatabase::database(VxColorSyncDatabase::connectionName(), false);
        // The session is opened here, so the lookup inside mapping() finds it open and must not
        // close what it did not open itself.
        QVERIFY(db.open());
        QCOMPARE(mapping("OS24F1", "Unknown"), QStringLiteral("Super Retina XDR.icc"));
        QVERIFY(db.isOpen());
        // Closed by hand, as cleanup() expects.
        db.close();
    }

    // A local file that cannot be written is said once; the lookups a monitor makes then answer
    // "unavailable" quietly, and a later start where the disk has room again works.
    void unwritableDatabaseIsSaidOnce_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("folder cannot be made") << false;
        QTest::newRow("disk full") << true;
    }
    void unwritableDatabaseIsSaidOnce()
    {
        QFETCH(bool, fullDisk);
        // Remembered because the ICC folder may be pointed elsewhere below, and the last stage
        // returns to this one.
        const QString usableFolder = m_folder->path();
        if (!fullDisk) {
            // A file where the ICC folder's parent belongs: no folder can be made there, not even by root.
            QFile blocker(m_folder->filePath(QStringLiteral("blocker")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            VxPlatform::instance()->setIccFolder(blocker.fileName() + QStringLiteral("/icc"));
        }
        // An ignored message is used up by one match and fails the test if it never comes.
        // Together with failOnWarning() for the rest, this demands the warning exactly once.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("profile database .* cannot be written")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        {
            // The optional lets one data row have the limit and the other not. Leaving the block
            // lifts it before the last stage.
            std::optional<FullDisk> full;
            if (fullDisk)
                full.emplace();
            // As two monitors of the model start: each sets up, migrates and looks up.
            for (int monitor = 0; monitor < 2; ++monitor) {
                migrate(Packaged, PackagedVersion, QStringLiteral("OS27Q1"));
                QCOMPARE(VxColorSyncDatabase::databaseVersion(QStringLiteral("OS27Q1")), QVersionNumber());
                for (int lookup = 0; lookup < 6; ++lookup)
                    QCOMPARE(mapping(QStringLiteral("OS27Q1"), QStringLiteral("Unknown")), QString());
                // The status tells a database that cannot be used from one without a matching row,
                // which would be NoRow.
                QCOMPARE(VxColorSyncDatabase::queryRows(QStringLiteral("SELECT id FROM device WHERE category = ?"), {1},
                                                        "test query:")
                             .status,
                         Status::Unavailable);
            }
        }
        VxPlatform::instance()->setIccFolder(usableFolder);
        // The earlier failure must not be remembered, and since failOnWarning() still applies, the
        // recovery has to be quiet.
        migrate(Packaged, PackagedVersion, QStringLiteral("OS27Q1"));
        QCOMPARE(mapping(QStringLiteral("OS27Q1"), QStringLiteral("Unknown")), QStringLiteral("General.icc"));
    }

    void hostileValuesAreBoundNotRun()
    {
        migrate(Packaged, PackagedVersion, QStringLiteral("OS27Q1"));
        // Pasted into the SQL text, this would close the quote and add a condition that is true
        // for each row. Bound as a value it is just a model name that matches nothing.
        const QString hostile = QStringLiteral("x' OR '1'='1");
        QCOMPARE(VxColorSyncDatabase::queryValue(
                     QStringLiteral("SELECT icc_profile FROM icc_mapping WHERE model = ? AND device_id = ?"),
                     {hostile, hostile}, "test query:")
                     .status,
                 Status::NoRow);
        VxColorSyncDatabase::migrateDatabase(Packaged, QStringLiteral("'); DROP TABLE device; --"),
                                             QVersionNumber(1, 26));
        // Had the model name been run as SQL, the device table would be gone and this list empty.
        QVERIFY(!column(QStringLiteral("SELECT id FROM device")).isEmpty());
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

VISTREL_TEST_GUILESS_MAIN(TestColorSyncDatabase)
#include "tst_database.moc"
