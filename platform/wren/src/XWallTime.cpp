#include "XWallTime.h"

#include <algorithm>

namespace {

constexpr qint64 SecondMs = 1000;
constexpr qint64 DayMs = 24 * 60 * 60 * SecondMs;

} // namespace

QDateTime XWallTime::localDateTime(const QDate &date, const QTime &time)
{
    if (!date.isValid() || !time.isValid())
        return {};
    // The wall reading taken as if it were UTC; the instant lies one local offset away from it.
    const qint64 readingMs = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    // Clocks change at most once within a day either side, so these are the offsets around it.
    const int offsetBefore = localOffsetAt(readingMs - DayMs);
    const int offsetAfter = localOffsetAt(readingMs + DayMs);
    // The larger offset gives the earlier instant: in a repeated hour that is the first occurrence.
    for (const int offset : {std::max(offsetBefore, offsetAfter), std::min(offsetBefore, offsetAfter)}) {
        const qint64 candidateMs = readingMs - offset * SecondMs;
        if (localOffsetAt(candidateMs) == offset)
            return QDateTime::fromMSecsSinceEpoch(candidateMs, Qt::LocalTime);
    }
    if (offsetAfter <= offsetBefore) {
        // No reading fits although the clock did not jump forward: the zone data is odd. Take the
        // instant of the offset in force before, which is valid whatever it shows.
        return QDateTime::fromMSecsSinceEpoch(readingMs - offsetBefore * SecondMs, Qt::LocalTime);
    }
    // The clock skips this reading: the gap ends where the later offset comes into force.
    const qint64 gapEndMs =
        firstInstantWithOffset(readingMs - offsetAfter * SecondMs, readingMs - offsetBefore * SecondMs, offsetAfter);
    return QDateTime::fromMSecsSinceEpoch(gapEndMs, Qt::LocalTime);
}

int XWallTime::localOffsetAt(qint64 utcMs)
{
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime).offsetFromUtc();
}

qint64 XWallTime::firstInstantWithOffset(qint64 fromMs, qint64 toMs, int offset)
{
    if (localOffsetAt(toMs) != offset)
        return toMs;
    // Invariant: `toMs` has the offset, `fromMs` has not.
    while (toMs - fromMs > 1) {
        const qint64 middleMs = fromMs + (toMs - fromMs) / 2;
        if (localOffsetAt(middleMs) == offset)
            toMs = middleMs;
        else
            fromMs = middleMs;
    }
    return toMs;
}
