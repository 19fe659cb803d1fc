/*
 * Gives schedule tests their own settings and standard paths, a fake clock and VxWeather objects
 * it owns. Settings go through a default QSettings, so the constructor redirects it before a test
 * stores anything, and values must be stored before addWeather() for the new object to be built
 * from them. Moving the clock settles the queues afterwards.
 */
#include "WeatherTestWorld.h"

#include <TestIsolation.h>
#include <VxWeather.h>
#include <XDispatch.h>

#include <QSettings>

WeatherTestWorld::WeatherTestWorld(const QDateTime &start)
    : m_clock(start)
    , m_scope(m_clock)
{
    TestIsolation::pointSettingsAt(m_folder.path(), QStringLiteral("weathertests"));
    TestIsolation::pointStandardPathsAt(m_folder.path());
}

WeatherTestWorld::~WeatherTestWorld()
{
    // Schedules go first, while clock and folder still exist; the settings are cleared once no
    // schedule is left to use them.
    removeWeathers();
    QSettings().clear();
}

void WeatherTestWorld::storeSetting(const QString &key, const QVariant &value)
{
    QSettings().setValue(key, value);
}

QVariant WeatherTestWorld::setting(const QString &key) const
{
    return QSettings().value(key);
}

void WeatherTestWorld::storeCircadian(bool on, int mode, const QTime &rise, const QTime &set)
{
    storeSetting(QStringLiteral("weather/circadianState"), on);
    storeSetting(QStringLiteral("weather/circadianMode"), mode);
    storeSetting(QStringLiteral("weather/manualSunrise"), QDateTime(today(), rise));
    storeSetting(QStringLiteral("weather/manualSunset"), QDateTime(today(), set));
}

VxWeather *WeatherTestWorld::addWeather()
{
    m_weathers.push_back(std::make_unique<VxWeather>());
    return m_weathers.back().get();
}

void WeatherTestWorld::removeWeathers()
{
    m_weathers.clear();
}

void WeatherTestWorld::settle()
{
    // A check that falls due while another runs goes on in a later round.
    XDispatch::syncAll();
}

void WeatherTestWorld::advanceTo(const QDateTime &when)
{
    m_clock.advanceTo(when);
    settle();
}

void WeatherTestWorld::advance(qint64 ms)
{
    m_clock.advance(ms);
    settle();
}
