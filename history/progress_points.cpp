#include "history/progress_points.h"

#include <algorithm>

namespace falblok {

QDate PeriodStart(ProgressPeriod period, QDate today)
{
    switch (period) {
    case ProgressPeriod::Last30Days:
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
    return day.addDays(1 - day.dayOfWeek());
}

double WeightedMean(double mean, int games, double addedMean, int addedGames)
{
    return (mean * games + addedMean * addedGames) / (games + addedGames);
}

// Adds a day's games to the week's point.
void AddToWeek(DayFigures& week, const DayFigures& day)
{
    week.meanDropSpeed = WeightedMean(week.meanDropSpeed, week.games, day.meanDropSpeed, day.games);
    week.meanSendSpeed = WeightedMean(week.meanSendSpeed, week.games, day.meanSendSpeed, day.games);
    week.bestDropSpeed = std::max(week.bestDropSpeed, day.bestDropSpeed);
    week.bestSendSpeed = std::max(week.bestSendSpeed, day.bestSendSpeed);
    week.games += day.games;
}

}  // namespace

ProgressPoints ProgressPointsOf(const std::vector<DayFigures>& days, QDate first, QDate last)
{
    ProgressPoints plotted;
    plotted.bucket = first.daysTo(last) > LongestSpanByDays ? ProgressBucket::Weeks : ProgressBucket::Days;
    for (const DayFigures& day : days) {
        if (day.games <= 0 || day.day < first || day.day > last)
            continue;
        if (plotted.bucket == ProgressBucket::Days) {
            plotted.points.push_back(day);
            continue;
        }
        const QDate monday = MondayOf(day.day);
        if (plotted.points.empty() || plotted.points.back().day != monday)
            plotted.points.push_back({.day = monday});
        AddToWeek(plotted.points.back(), day);
    }
    return plotted;
}

}  // namespace falblok
