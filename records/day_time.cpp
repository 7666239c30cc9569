/*
 * Splits a count of days since 1899-12-30 into a date and a time of day, rounding to the
 * millisecond first.
 */
#include "records/day_time.h"

#include <cmath>

#include "engine/time_units.h"

namespace falblok {

DayAndTime DayAndTimeOfDays(double days)
{
    const auto milliseconds = std::llround(days * MillisecondsPerDay);
    // The day number rounds down, also before 1899-12-30.
    const qint64 dayNumber = (milliseconds - (milliseconds < 0 ? MillisecondsPerDay - 1 : 0)) / MillisecondsPerDay;
    // For example, -0.25 days is day -1, which is 1899-12-29, at 18:00.
    return {QDate(1899, 12, 30).addDays(dayNumber),
            QTime::fromMSecsSinceStartOfDay(static_cast<int>(milliseconds - dayNumber * MillisecondsPerDay))};
}

}  // namespace falblok
