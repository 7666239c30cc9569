// The points of the progress chart: days, or weeks once the shown dates span more than
// 60 days, and the first day of each period.
#include "history/progress_points.h"

#include <gtest/gtest.h>

namespace falblok {

// For failure messages.
void PrintTo(const DayFigures& d, std::ostream* out)
{
    *out << d.day.toString(Qt::ISODate).toStdString() << ": " << d.games << " games, drop " << d.meanDropSpeed
         << "/" << d.bestDropSpeed << ", send " << d.meanSendSpeed << "/" << d.bestSendSpeed;
}

namespace {

// A day whose games played a minute each.
DayFigures Day(QDate day, int games, double meanDrop, double bestDrop, double meanSend, double bestSend)
{
    return {day, games, meanDrop, bestDrop, meanSend, bestSend, games * int64_t{60000}};
}

TEST(progressPoints, theShownSpanDecidesBetweenDaysAndWeeks)
{
    struct Case {
        QDate first;
        QDate last;
        ProgressBucket bucket;
    };
    const Case cases[] = {
        {QDate(2026, 3, 1), QDate(2026, 3, 1), ProgressBucket::Days},
        {QDate(2026, 3, 1), QDate(2026, 3, 30), ProgressBucket::Days},
        {QDate(2026, 3, 1), QDate(2026, 4, 30), ProgressBucket::Days},  // 60 days apart
        {QDate(2026, 3, 1), QDate(2026, 5, 1), ProgressBucket::Weeks},  // 61 days apart
        {QDate(2025, 12, 1), QDate(2026, 11, 30), ProgressBucket::Weeks},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgressPointsOf({}, c.first, c.last).bucket, c.bucket) << c.first.daysTo(c.last) << " days apart";
}

TEST(progressPoints, byDaysEveryShownDayWithGamesIsAPointOfItsOwn)
{
    const std::vector<DayFigures> days = {
        Day(QDate(2026, 2, 28), 3, 41, 50, 6, 8),  // before the dates shown
        Day(QDate(2026, 3, 2), 4, 40, 52.5, 6, 9),
        Day(QDate(2026, 3, 3), 0, 0, 0, 0, 0),
        Day(QDate(2026, 3, 4), 1, 35, 35, 4.5, 4.5),
        Day(QDate(2026, 3, 30), 2, 45, 47, 7, 7.5),
        Day(QDate(2026, 3, 31), 1, 44, 44, 7, 7),  // after them
    };
    const ProgressPoints plotted = ProgressPointsOf(days, QDate(2026, 3, 1), QDate(2026, 3, 30));
    EXPECT_EQ(plotted.bucket, ProgressBucket::Days);
    EXPECT_EQ(plotted.points, (std::vector<DayFigures>{days[1], days[3], days[4]}));
}

TEST(progressPoints, byWeeksEachIsoWeekIsOnePointOnItsMonday)
{
    // 2026's ISO week 1 runs from Monday 29 December 2025 to Sunday 4 January 2026.
    const std::vector<DayFigures> days = {
        Day(QDate(2025, 12, 28), 2, 30, 33, 5, 6),  // a Sunday: the week of 22 December
        Day(QDate(2025, 12, 29), 1, 10, 50, 2, 3),
        Day(QDate(2025, 12, 31), 3, 30, 40, 6, 9),
        Day(QDate(2026, 1, 1), 0, 0, 0, 0, 0),
        {QDate(2026, 1, 2), 2, 0, 0, 0, 0, 0},  // games without a playing time: no speeds
        {QDate(2026, 1, 4), 4, 20, 45, 1, 8, 12 * 60000},  // four games of 12 minutes in all
        Day(QDate(2026, 1, 5), 5, 41, 44, 7, 7.5),  // a Monday starts the next week
    };
    const ProgressPoints plotted = ProgressPointsOf(days, QDate(2025, 6, 1), QDate(2026, 1, 5));
    EXPECT_EQ(plotted.bucket, ProgressBucket::Weeks);
    // Week 1: means weighted by 1, 3 and 12 minutes of play (figures chosen to stay exact
    // in binary); bests the highest of any of its days.
    const std::vector<DayFigures> weeks = {
        Day(QDate(2025, 12, 22), 2, 30, 33, 5, 6),
        {QDate(2025, 12, 29), 8, (10 + 3 * 30 + 12 * 20) / 16.0, 50, (2 + 3 * 6 + 12 * 1) / 16.0, 9, 16 * 60000},
        Day(QDate(2026, 1, 5), 5, 41, 44, 7, 7.5),
    };
    EXPECT_EQ(plotted.points, weeks);
}

TEST(progressPeriod, startsTodayAnd29DaysBackOrTheDayAfterTodayAYearAgo)
{
    struct Case {
        ProgressPeriod period;
        QDate today;
        QDate start;
    };
    const Case cases[] = {
        {ProgressPeriod::Last30Days, QDate(2026, 3, 1), QDate(2026, 1, 31)},
        {ProgressPeriod::Last30Days, QDate(2026, 1, 10), QDate(2025, 12, 12)},
        {ProgressPeriod::LastYear, QDate(2026, 3, 1), QDate(2025, 3, 2)},
        {ProgressPeriod::LastYear, QDate(2024, 2, 29), QDate(2023, 3, 1)},
        {ProgressPeriod::LastYear, QDate(2025, 2, 28), QDate(2024, 2, 29)},
        {ProgressPeriod::Everything, QDate(2026, 3, 1), QDate()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PeriodStart(c.period, c.today), c.start) << c.today.toString(Qt::ISODate).toStdString();

    // Thirty days are plotted by days, a year by weeks.
    for (const QDate today : {QDate(2026, 3, 1), QDate(2024, 12, 31)}) {
        EXPECT_EQ(ProgressPointsOf({}, PeriodStart(ProgressPeriod::Last30Days, today), today).bucket,
                  ProgressBucket::Days);
        EXPECT_EQ(ProgressPointsOf({}, PeriodStart(ProgressPeriod::LastYear, today), today).bucket,
                  ProgressBucket::Weeks);
    }
}

}  // namespace
}  // namespace falblok
