// What the first monitor's start needs of Qt loads on a worker while the host's window loads,
// and stays loaded.

#include "HostPluginPreload.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSqlDatabase>
#include "TestProgram.h"
#include <QtTest>

#include <algorithm>

class TestHostPluginPreload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pluginsStayLoadedWithoutAConnection();
};

namespace {

// Whether a plug-in of `folder` named `library` is installed, found without loading it.
bool installed(const QString &folder, const QString &library)
{
    const QStringList paths = QCoreApplication::libraryPaths();
    return std::any_of(paths.cbegin(), paths.cend(), [&](const QString &path) {
        return QFile::exists(path + QLatin1Char('/') + folder + QLatin1Char('/') + library);
    });
}

bool mapped(const QByteArray &library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

} // namespace

void TestHostPluginPreload::pluginsStayLoadedWithoutAConnection()
{
    if (!installed(QStringLiteral("sqldrivers"), QStringLiteral("libqsqlite.so"))
        || !installed(QStringLiteral("imageformats"), QStringLiteral("libqsvg.so")))
        QSKIP("no SQLite driver or SVG image plug-in here");
    QVERIFY(!mapped("libqsqlite"));
    QVERIFY(!mapped("libqsvg"));
    {
        const HostPluginPreload preload;
    }
    QVERIFY(mapped("libqsqlite"));
    QVERIFY(mapped("libqsvg"));
    QVERIFY(QSqlDatabase::connectionNames().isEmpty()); // the connection it made is gone

    // What this thread opens afterwards works as before.
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("after"));
    database.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(database.open());
    database.close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("after"));
    QByteArray svg("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect width='4' height='4'/></svg>");
    QBuffer buffer(&svg);
    QImageReader reader(&buffer, "svg");
    QCOMPARE(reader.read().size(), QSize(4, 4));
}

VISTREL_TEST_GUILESS_MAIN(TestHostPluginPreload)
#include "tst_hostpluginpreload.moc"
