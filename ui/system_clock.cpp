/*
 * Reads the current local and universal time from Qt and converts it into the two forms the clock
 * port returns.
 */
#include "ui/system_clock.h"

#include <QDateTime>

#include "engine/time_units.h"

namespace falblok {

double SystemClock::NowDays() const
{
    static const QDate epoch(1899, 12, 30);
    const QDateTime now = QDateTime::currentDateTime();
    // Whole days since the epoch give the integer part. The milliseconds since local midnight,
    // divided by MillisecondsPerDay, give the fraction.
    return static_cast<double>(epoch.daysTo(now.date())) + now.time().msecsSinceStartOfDay() / static_cast<double>(MillisecondsPerDay);
}

uint32_t SystemClock::UtcMillisecondsSinceMidnight() const
{
    return static_cast<uint32_t>(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay());
}

}  // namespace falblok
