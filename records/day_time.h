#pragma once

#include <QDate>
#include <QTime>

namespace falblok {

// A local date-time counted in days since 1899-12-30, the fraction being the time of
// day, as its calendar date and its time of day to the millisecond.
struct DayAndTime {
    QDate date;
    QTime time;
};

[[nodiscard]] DayAndTime DayAndTimeOfDays(double days);

}  // namespace falblok
