#include "HostSettingDefaults.h"

#include <XEnvironment.h>

#include <QString>

void HostSettingDefaults::apply()
{
    // The simulated device has every feature: each switch is on unless the host settings file
    // or --env turns it off, so the window shows each feature working.
    for (const char *feature : {"using.resolution", "using.dpi-scaling", "using.hi-dpi", "using.hdr", "using.shortcuts",
                                "using.application-mode", "using.scenario-assistant"})
        XEnvironment::setDefault(QLatin1String(feature), true);
    // Direct Search opens each engine's public page unless the settings name another address.
    const struct
    {
        const char *key;
        const char *address;
    } searchEngines[] = {
        {"google.url", "https://www.google.com/search"}, {"chatgpt.url", "https://chatgpt.com/"},
        {"bing.url", "https://www.bing.com/search"},     {"baidu.url", "https://www.baidu.com/s"},
        {"youtube.url", "https://www.youtube.com/results"},
    };
    for (const auto &engine : searchEngines)
        XEnvironment::setDefault(QLatin1String(engine.key), QString::fromLatin1(engine.address));
}

QLocale HostSettingDefaults::formattingLocale(const QString &language, const QLocale &system)
{
    const QLocale locale = language.isEmpty() ? system : QLocale(language);
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}
