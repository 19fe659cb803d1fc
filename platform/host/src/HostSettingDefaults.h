#pragma once

#include <QLocale>

class QString;

/**
 * The host settings' values when neither the host settings file nor --env names them: every
 * feature switch of the simulated device on, and each Direct Search engine's public search page;
 * and the locale that formats dates, times and day names.
 */
class HostSettingDefaults
{
public:
    /** Makes them the defaults of XEnvironment. */
    static void apply();
    /**
     * The locale that formats for the interface language `language` (--locale; empty for the
     * system's, `system`). The C locale, which a system without LANG has, formats as English,
     * the language the interface then shows, instead of naming the days by digits.
     */
    static QLocale formattingLocale(const QString &language, const QLocale &system = QLocale::system());
};
