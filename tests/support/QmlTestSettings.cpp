/*
 * Writes stored settings through a default-constructed QSettings and host settings through
 * XEnvironment overrides, two separate stores that reset() has to empty together.
 */
#include "QmlTestSettings.h"

#include <XEnvironment.h>

#include <QSettings>

void QmlTestSettings::setValue(const QString &key, const QVariant &value)
{
    QSettings().setValue(key, value);
}

void QmlTestSettings::setEnv(const QString &key, const QVariant &value)
{
    XEnvironment::setOverride(key, value);
}

void QmlTestSettings::reset()
{
    QSettings().clear();
    XEnvironment::clearOverrides();
}

#include "moc_QmlTestSettings.cpp"
