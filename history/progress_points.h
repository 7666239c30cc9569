#pragma once

#include <QDate>
#include <vector>

#include "history/day_figures.h"

namespace falblok {

// The periods the progress chart offers, each ending today.
enum class ProgressPeriod { Last30Days, LastYear, Everything };

// The first day of `period` when it ends `today`: today and the 29 days before it, or the
// day after the same date a year ago; null for everything.
[[nodiscard]] QDate PeriodStart(ProgressPeriod period, QDate today);

// A period whose first and last day lie further apart than this is plotted by weeks.
inline constexpr int LongestSpanByDays = 60;

enum class ProgressBucket { Days, Weeks };

// What the progress chart plots: one point per day with games, or per ISO week with
// games. A week's point is dated on its Monday; its means are its days' means weighted
// by their games, its bests the best of its days.
struct ProgressPoints {
    ProgressBucket bucket = ProgressBucket::Days;
    std::vector<DayFigures> points;
};

// The points of the days from `first` to `last` among `days` (oldest first, as the
// history gives them), for a chart that shows those dates.
[[nodiscard]] ProgressPoints ProgressPointsOf(const std::vector<DayFigures>& days, QDate first, QDate last);

}  // namespace falblok
