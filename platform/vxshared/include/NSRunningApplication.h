#pragma once

#include "VxSharedExport.h"

#include <QMetaType>
#include <QString>
#include <QUrl>

/**
 * A running application as the operating system describes it: what the platform
 * notifications hand out when the front application changes.
 */
class VXSHARED_EXPORT NSRunningApplication
{
public:
    NSRunningApplication(const QString &bundleIdentifier, const QString &localizedName, const QUrl &bundleUrl);

    QString bundleIdentifier() const { return m_bundleIdentifier; }
    QString localizedName() const { return m_localizedName; }
    QUrl bundleURL() const { return m_bundleUrl; }

private:
    QString m_bundleIdentifier;
    QString m_localizedName;
    QUrl m_bundleUrl;
};

Q_DECLARE_METATYPE(NSRunningApplication *)
