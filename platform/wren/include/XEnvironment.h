#pragma once

#include "WrenExport.h"

#include <QString>
#include <QVariant>

/**
 * The host's settings as seen by packages: service endpoints and keys ("openweather.api")
 * and feature switches of the device ("using.hdr", "using.shortcuts").
 *
 * Values come from the host settings file (INI). The host's command line and tests lay
 * overrides on top. Values may be secrets: this class never logs a value, only keys.
 * Thread-safe.
 */
class WREN_EXPORT XEnvironment
{
public:
    /**
     * The host setting `key`: an override, else the file's value, else the host's default
     * (setDefault), else `defaultValue`.
     */
    static QVariant var(const QString &key, const QVariant &defaultValue = QVariant());
    /** The feature switch `key` ("true"/"1"/"yes"/"on" switch it on); false when unknown. */
    static bool varDeviceChoice(const QString &key);

    /** Reads host settings from `path` from now on; an empty path restores the default file. */
    static void setSettingsFile(const QString &path);
    /** The settings file in use: by default `<AppConfigLocation>/vistrel-host.ini`. */
    static QString settingsFile();
    /**
     * Makes `key` answer `value` while neither an override nor the file sets it: the host's
     * own defaults (vistrel-host switches the device's features on).
     */
    static void setDefault(const QString &key, const QVariant &value);
    static void clearDefaults();
    /** Makes `key` answer `value` whatever the file says (host command line, tests). */
    static void setOverride(const QString &key, const QVariant &value);
    static void clearOverrides();

private:
    XEnvironment() = delete;
};
