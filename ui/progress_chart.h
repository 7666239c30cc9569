#pragma once

#include <QChartView>
#include <QComboBox>
#include <QDate>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>
#include <array>
#include <vector>

#include "history/progress_points.h"

namespace falblok {

// The progress chart of the history tab: the mean and the best drop speed ("фигур", red)
// and send speed ("влив", green) of each day with games, or of each week over a long
// period, under the choice of the period. It shows the days it is given; the window reads
// them from the history.
class ProgressChart final : public QWidget {
    Q_OBJECT

public:
    explicit ProgressChart(QWidget* parent = nullptr);

    // The first day of the chosen period when it ends `today`; null for everything.
    [[nodiscard]] QDate PeriodStart(QDate today) const;
    // Plots the history's days of the chosen period (oldest first) over the dates of that
    // period ending `today`; for everything, over the days with games.
    void ShowDays(const std::vector<DayFigures>& days, QDate today);

signals:
    // The user chose another period, which starts at `from` (null for everything).
    void PeriodChanged(QDate from);

private:
    [[nodiscard]] ProgressPeriod Period() const;
    // Puts the points on the four lines and fits the speed axis to them.
    void Plot(const std::vector<DayFigures>& points);
    // Spans the date axis over the days from `first` to `last`, with room on each side.
    void FitDateAxis(QDate first, QDate last);

    QComboBox* period_;
    QChartView* view_;
    QDateTimeAxis* dates_;
    QValueAxis* speeds_;
    std::array<QLineSeries*, 4> lines_;
};

}  // namespace falblok
