#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

/**
 * One change of a zone's clock: at the instant `atUtc` its offset from UTC goes from `before` to
 * `after` seconds. Readings are local dates and times kept in a QDateTime of UTC spec, so that a
 * reading the clock skips can be written down at all.
 */
struct ClockChange
{
    QDateTime atUtc;
    int before = 0;
    int after = 0;

    bool isValid() const { return atUtc.isValid(); }
    /** The clock jumps forward: readings are skipped. Otherwise an interval of readings repeats. */
    bool isGap() const { return after > before; }
    int lengthSecs() const { return qAbs(after - before); }
    /** The first reading the clock skips (a gap) or shows twice (a repeat). */
    QDateTime firstReading() const { return atUtc.addSecs(isGap() ? before : after); }
    /** The local date of firstReading(). */
    QDate day() const { return firstReading().date(); }
    /**
     * The instant a schedule means by `reading`, by the project's rule, worked out from this
     * change alone: a skipped reading is the first instant after the gap, a repeated reading
     * its first occurrence; any other reading is Qt's local date-time.
     */
    QDateTime instantOf(const QDateTime &reading) const;
};
Q_DECLARE_METATYPE(ClockChange)

/**
 * The time zones every schedule is tested in, and their days: a day whose clock skips readings
 * (gap), a day that repeats readings (repeat) and an ordinary day. Zones that keep one offset
 * have the ordinary day alone.
 */
class TimeZoneTable
{
public:
    /** UTC, Europe/Berlin, America/Havana, America/Santiago, Australia/Lord_Howe, Asia/Kathmandu, Pacific/Kiritimati. */
    static QList<QByteArray> zones();
    /** The first gap and the first repeat of `zone` in `year` (invalid where it has none). */
    static ClockChange firstChange(const QByteArray &zone, int year, bool gap);
    /** The ordinary day of every zone: a Wednesday without a clock change anywhere. */
    static QDate ordinaryDay() { return QDate(2025, 6, 18); }

    /**
     * Adds the columns "zone" (QByteArray) and "change" (ClockChange; invalid for the ordinary
     * day) and one row "<zone> <kind>" per zone and day of 2025. With `variants`, a column
     * "variant" (QString) too, and one row "<zone> <kind> <variant>" per variant.
     */
    static void addRows(const QStringList &variants = {});
};

/** Puts the process into a time zone (the TZ variable) for its lifetime, then restores it. */
class TimeZoneScope
{
public:
    explicit TimeZoneScope(const QByteArray &zone);
    ~TimeZoneScope();
    TimeZoneScope(const TimeZoneScope &) = delete;
    TimeZoneScope &operator=(const TimeZoneScope &) = delete;

private:
    static void apply(const QByteArray *zone);

    const bool m_hadZone = qEnvironmentVariableIsSet("TZ");
    const QByteArray m_previousZone = qgetenv("TZ");
};
