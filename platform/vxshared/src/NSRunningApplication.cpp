/*
 * Fills a plain record of an application from three values, kept as given.
 */
#include "NSRunningApplication.h"

NSRunningApplication::NSRunningApplication(const QString &bundleIdentifier, const QString &localizedName,
                                           const QUrl &bundleUrl)
    : m_bundleIdentifier(bundleIdentifier)
    , m_localizedName(localizedName)
    , m_bundleUrl(bundleUrl)
{
}
