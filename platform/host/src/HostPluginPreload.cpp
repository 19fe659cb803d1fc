#include "HostPluginPreload.h"

#include <QImageReader>
#include <QSqlDatabase>
#include <QString>

HostPluginPreload::HostPluginPreload()
    : m_worker([] {
        loadSqlDriver();
        loadImageFormats();
    })
{
}

HostPluginPreload::~HostPluginPreload()
{
    m_worker.join();
}

void HostPluginPreload::loadSqlDriver()
{
    // Adding a connection makes the driver; removing it leaves the plug-in loaded.
    const QString connection = QStringLiteral("vistrel-host-driver-preload");
    {
        const QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    }
    QSqlDatabase::removeDatabase(connection);
}

void HostPluginPreload::loadImageFormats()
{
    // Asks every image-format plug-in what it reads, which loads each one.
    QImageReader::supportedImageFormats();
}
