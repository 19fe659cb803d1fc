#include "HostPluginPreload.h"

#include <QImageReader>
#include <QLibrary>
#include <QSqlDatabase>
#include <QString>

HostPluginPreload::HostPluginPreload()
    : m_worker([] {
        loadQuickControlsLibraries(); // first: the loader thread asks for them soonest
        loadSqlDriver();
        loadImageFormats();
    })
{
}

HostPluginPreload::~HostPluginPreload()
{
    m_worker.join();
}

void HostPluginPreload::loadQuickControlsLibraries()
{
    // The libraries themselves, not their QML plug-ins: loading a library registers its QML
    // types, which any thread may do, while each plug-in is left to the QML engine, which sets
    // up what a plug-in does besides. A library that is not there is left to the engine too.
    for (const char *name : {"Qt6QuickTemplates2", "Qt6QuickControls2Impl", "Qt6QuickLayouts", "Qt6QuickControls2"}) {
        QLibrary library(QString::fromLatin1(name), QT_VERSION_MAJOR);
        library.load(); // kept loaded when `library` goes
    }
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
