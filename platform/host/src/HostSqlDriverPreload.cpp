#include "HostSqlDriverPreload.h"

#include <QSqlDatabase>
#include <QString>

HostSqlDriverPreload::HostSqlDriverPreload()
    : m_worker(&HostSqlDriverPreload::loadDriver)
{
}

HostSqlDriverPreload::~HostSqlDriverPreload()
{
    m_worker.join();
}

void HostSqlDriverPreload::loadDriver()
{
    // Adding a connection makes the driver; removing it leaves the plug-in loaded.
    const QString connection = QStringLiteral("vistrel-host-driver-preload");
    {
        const QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    }
    QSqlDatabase::removeDatabase(connection);
}
