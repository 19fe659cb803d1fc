#pragma once

#include <QDateTime>

/**
 * One point of the circadian schedule: from `time` on, the low-blue-light level is `level`
 * (0 off to 5 strongest) until the next point.
 */
struct WeatherLowBlueLight
{
    QDateTime time;
    int level = 0;

    friend bool operator==(const WeatherLowBlueLight &a, const WeatherLowBlueLight &b)
    {
        return a.time == b.time && a.level == b.level;
    }
};
