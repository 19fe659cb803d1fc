#pragma once

#include "WrenExport.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

/**
 * Turns a local date and time of day into the instant a schedule means by it, with one rule for
 * the whole process (schedules, sun times, retries "tomorrow at ..."):
 * - a time that the clock skips (a daylight-saving gap) moves forward to the first valid instant
 *   after the gap: 02:30 on a night that jumps from 02:00 to 03:00 becomes 03:00;
 * - a time that the clock shows twice (the repeated hour) means its first occurrence.
 *
 * Qt alone gives an invalid date-time for a time in a gap and leaves the repeated hour to the C
 * library, which is why no schedule builds a QDateTime from a date and a time by itself.
 */
class WREN_EXPORT XWallTime
{
public:
    /** The instant of `time` on `date` in local time; invalid only for an invalid date or time. */
    static QDateTime localDateTime(const QDate &date, const QTime &time);

private:
    /** The local time's offset from UTC, in seconds, at the instant `utcMs`. */
    static int localOffsetAt(qint64 utcMs);
    /** The first instant in (`fromMs`, `toMs`] whose offset is `offset`; the clock changes in between. */
    static qint64 firstInstantWithOffset(qint64 fromMs, qint64 toMs, int offset);
};
