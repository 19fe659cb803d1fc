// The SQLite driver loads on a worker while the host's window loads, and stays loaded.

#include "HostSqlDriverPreload.h"

#include <QFile>
#include <QSqlDatabase>
#include "TestProgram.h"
#include <QtTest>

class TestHostSqlDriverPreload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void driverStaysLoadedWithoutAConnection();
};

namespace {

bool driverMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libqsqlite");
}

} // namespace

void TestHostSqlDriverPreload::driverStaysLoadedWithoutAConnection()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        QSKIP("no SQLite driver here");
    QVERIFY(!driverMapped()); // nothing in this program has loaded it yet
    {
        const HostSqlDriverPreload preload;
    }
    QVERIFY(driverMapped());
    QVERIFY(QSqlDatabase::connectionNames().isEmpty()); // the connection it made is gone

    // A database opened afterwards works as before.
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("after"));
    database.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(database.open());
    database.close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("after"));
}

VISTREL_TEST_GUILESS_MAIN(TestHostSqlDriverPreload)
#include "tst_hostsqldriverpreload.moc"
