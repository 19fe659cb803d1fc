/*
 * Opens a plug-in as a plain library and calls its exported entry function directly.
 */
#include "PackageLibrary.h"

PackageLibrary::PackageLibrary(const QString &fileName)
    : m_library(fileName)
{
}

bool PackageLibrary::load()
{
    return m_library.load();
}

QString PackageLibrary::errorString() const
{
    return m_library.errorString();
}

QObject *PackageLibrary::instance()
{
    // A failed lookup leaves null, so the next call tries again.
    if (!m_instance)
        m_instance = reinterpret_cast<InstanceFunction>(m_library.resolve("qt_plugin_instance"));
    return m_instance ? m_instance() : nullptr;
}
