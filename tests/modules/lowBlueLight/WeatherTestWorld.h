#pragma once

#include <XClock.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>
#include <vector>

class VxWeather;

/**
 * The world of a schedule test without a monitor: settings and standard paths in a temporary
 * folder, a fake clock in force from `start`, and the schedules the test makes. The checks of a
 * schedule wait on its own queue, so settle() drains every queue (XDispatch::syncAll()).
 */
class WeatherTestWorld
{
public:
    static QDateTime defaultStart() { return QDateTime(QDate(2026, 1, 5), QTime(9, 0)); }

    explicit WeatherTestWorld(const QDateTime &start = defaultStart());
    ~WeatherTestWorld();

    FakeClock &clock() { return m_clock; }
    QDate today() const { return m_clock.currentDateTime().date(); }

    /** An application-wide setting as an earlier run left it. */
    void storeSetting(const QString &key, const QVariant &value);
    QVariant setting(const QString &key) const;
    /** The circadian switch, mode and manual times an earlier run stored. */
    void storeCircadian(bool on, int mode, const QTime &rise = QTime(6, 0), const QTime &set = QTime(18, 0));

    /** A new schedule object (owned by the world), built from the stored settings. */
    VxWeather *addWeather();
    /** Destroys every schedule object now. */
    void removeWeathers();

    /** Runs every queue dry, the schedules' and the GUI's among them, hand-overs included. */
    void settle();
    /** Moves the clock to `when` (never back), then settles. */
    void advanceTo(const QDateTime &when);
    /** Moves the clock on by `ms`, then settles. */
    void advance(qint64 ms);

private:
    QTemporaryDir m_folder;
    FakeClock m_clock;
    FakeClock::Scope m_scope;
    std::vector<std::unique_ptr<VxWeather>> m_weathers;
};
