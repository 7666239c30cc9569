/*
 * Turns the history's day figures into the progress chart's points: PeriodStart gives a period's
 * first day, and ProgressPointsOf keeps the days within a range, passing each through or folding
 * them into week points dated on their Monday.
 */
#include "history/progress_points.h"

#include <algorithm>

namespace falblok {

QDate PeriodStart(ProgressPeriod period, QDate today)
{
    switch (period) {
    case ProgressPeriod::Last30Days:
        // Going back 29 days keeps today in the count, so the period spans 30 days.
        return today.addDays(-29);
    case ProgressPeriod::LastYear:
        return today.addYears(-1).addDays(1);
    case ProgressPeriod::Everything:
        break;
    }
    return {};
}

namespace {

QDate MondayOf(QDate day)
{
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Sunday moves back six days and a
    // Monday stays put.
    return day.addDays(1 - day.dayOfWeek());
}

double WeightedMean(double mean, int64_t weight, double addedMean, int64_t addedWeight)
{
    // A side whose weight is 0 adds nothing to the sum.
    return (mean * static_cast<double>(weight) + addedMean * static_cast<double>(addedWeight))
        / static_cast<double>(weight + addedWeight);
}

// Adds a day's games to the week's point: the means weighted by playing time.
void AddToWeek(DayFigures& week, const DayFigures& day)
{
    week.meanDropSpeed = WeightedMean(week.meanDropSpeed, week.timedMs, day.meanDropSpeed, day.timedMs);
    week.meanSendSpeed = WeightedMean(week.meanSendSpeed, week.timedMs, day.meanSendSpeed, day.timedMs);
    week.bestDropSpeed = std::max(week.bestDropSpeed, day.bestDropSpeed);
    week.bestSendSpeed = std::max(week.bestSendSpeed, day.bestSendSpeed);
    week.games += day.games;
    week.timedMs += day.timedMs;
}

}  // namespace

ProgressPoints ProgressPointsOf(const std::vector<DayFigures>& days, QDate first, QDate last)
{
    ProgressPoints plotted;
    // For example, a first and last day 61 days apart give weeks, while 60 apart give days.
    plotted.bucket = first.daysTo(last) > LongestSpanByDays ? ProgressBucket::Weeks : ProgressBucket::Days;
    for (const DayFigures& day : days) {
        if (day.games <= 0 || day.timedMs <= 0 || day.day < first || day.day > last)
            continue;  // a day without a game with a playing time has no speeds
        if (plotted.bucket == ProgressBucket::Days) {
            plotted.points.push_back(day);
            continue;
        }
        const QDate monday = MondayOf(day.day);
        // Only the last point is compared, so the days of one week must arrive together, as
        // oldest-first input gives.
        if (plotted.points.empty() || plotted.points.back().day != monday)
            plotted.points.push_back({.day = monday});
        AddToWeek(plotted.points.back(), day);
    }
    return plotted;
}

}  // namespace falblok
