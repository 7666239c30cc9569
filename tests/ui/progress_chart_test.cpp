// The progress chart of the history tab: its four lines and its axes for the days it is
// given, with or without games, and the period it asks for when the user chooses one.
#include "ui/progress_chart.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace falblok {
namespace {

// Indices of the period box's items, in their order; Days30 is the one selected at start.
enum PeriodItem { Days30, Year, Everything };

class progressChart : public ::testing::Test {
protected:
    // The chart of the first QChartView child; the period box is found by its object name.
    [[nodiscard]] QChart* Chart() const { return chart.findChild<QChartView*>()->chart(); }
    [[nodiscard]] QComboBox* Period() const { return chart.findChild<QComboBox*>(QStringLiteral("HistoryPeriod")); }
    [[nodiscard]] QDateTimeAxis* Dates() const
    {
        // value(0) yields null when the chart has no horizontal axis, and qobject_cast yields null
        // when the first one is not a date axis.
        return qobject_cast<QDateTimeAxis*>(Chart()->axes(Qt::Horizontal).value(0));
    }
    [[nodiscard]] QValueAxis* Speeds() const { return qobject_cast<QValueAxis*>(Chart()->axes(Qt::Vertical).value(0)); }
    // Finds a series by its legend name and returns nullptr when none has it, which the callers
    // assert against.
    [[nodiscard]] QLineSeries* Line(const QString& name) const
    {
        for (QAbstractSeries* series : Chart()->series())
            if (series->name() == name)
                return qobject_cast<QLineSeries*>(series);
        return nullptr;
    }

    ProgressChart chart;
};

// The day a point or an end of the date axis lies on.
QDate DayAt(qreal x)
{
    // Point x values are milliseconds since the epoch, and the date is taken in local time.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(x)).date();
}

TEST_F(progressChart, plotsEachDaysMeanAndBestSpeedsOnFourLines)
{
    const std::vector<DayFigures> days = {
        {QDate(2026, 3, 2), 2, 30, 40, 4, 6, 2 * 60000},
        {QDate(2026, 3, 10), 1, 35, 35, 5, 5, 1 * 60000},
        {QDate(2026, 3, 15), 7, 42, 55.5, 6.5, 9, 7 * 60000},
    };
    chart.ShowDays(days, QDate(2026, 3, 15));

    EXPECT_EQ(Chart()->title(), "Прогресс по дням");
    ASSERT_EQ(Chart()->series().size(), 4);
    // Each legend name is paired with the DayFigures field its points must equal, day by day.
    const std::pair<QString, double DayFigures::*> lines[] = {
        {"фигур, среднее", &DayFigures::meanDropSpeed},
        {"фигур, лучшее", &DayFigures::bestDropSpeed},
        {"влив, среднее", &DayFigures::meanSendSpeed},
        {"влив, лучшее", &DayFigures::bestSendSpeed},
    };
    for (const auto& [name, figure] : lines) {
        const QLineSeries* line = Line(name);
        ASSERT_NE(line, nullptr) << name.toStdString();
        // Points are drawn as markers as well as joined by the line.
        EXPECT_TRUE(line->pointsVisible());
        ASSERT_EQ(line->count(), 3) << name.toStdString();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(DayAt(line->at(i).x()), days[i].day) << name.toStdString() << " " << i;
            EXPECT_EQ(line->at(i).y(), days[i].*figure) << name.toStdString() << " " << i;
        }
    }
    // The axes hold every point, with room on either side and above the best.
    EXPECT_LT(Dates()->min().date(), days.front().day);
    EXPECT_GT(Dates()->max().date(), days.back().day);
    EXPECT_EQ(Speeds()->min(), 0);
    EXPECT_GT(Speeds()->max(), 55.5);
}

TEST_F(progressChart, theDateAxisSpansThePeriodWithOrWithoutGames)
{
    const QDate today(2026, 3, 15);
    const std::vector<DayFigures> spreadDays = {
        {QDate(2025, 1, 8), 1, 30, 30, 4, 4, 1 * 60000},
        {QDate(2025, 6, 11), 2, 36, 38, 5, 6, 2 * 60000},
        {QDate(2026, 3, 15), 3, 40, 44, 6, 7, 3 * 60000},
    };
    struct Case {
        PeriodItem period;
        std::vector<DayFigures> days;
        QString title;
        std::vector<QDate> pointDates;
        // The axis holds the days from `from` to today, with a little room on each side.
        QDate from;
    };
    // Without games every period still gets an axis: 30 days reach back to 2026-02-14, a year to
    // 2025-03-16, and Everything falls back to the 30 days. Long spans are plotted by week on
    // Mondays, e.g. 2025-01-08 on 2025-01-06. A single day of games stays daily.
    const Case cases[] = {
        {Days30, {}, "Нет игр за этот период", {}, QDate(2026, 2, 14)},
        {Year, {}, "Нет игр за этот период", {}, QDate(2025, 3, 16)},
        {Everything, {}, "Нет игр за этот период", {}, QDate(2026, 2, 14)},
        // The year begins on a Sunday, whose week is plotted on the Monday before.
        {Year, {{QDate(2025, 3, 16), 1, 30, 30, 4, 4, 1 * 60000}, spreadDays[2]}, "Прогресс по неделям",
         {QDate(2025, 3, 10), QDate(2026, 3, 9)}, QDate(2025, 3, 10)},
        // Everything: from the first week with games.
        {Everything, spreadDays, "Прогресс по неделям", {QDate(2025, 1, 6), QDate(2025, 6, 9), QDate(2026, 3, 9)},
         QDate(2025, 1, 6)},
        {Everything, {spreadDays[2]}, "Прогресс по дням", {today}, today},
    };
    for (const Case& c : cases) {
        // The period is set before ShowDays, so each case plots with its own period.
        Period()->setCurrentIndex(c.period);
        chart.ShowDays(c.days, today);
        const std::string name = c.title.toStdString() + " from " + c.from.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(Chart()->title(), c.title) << name;
        for (QAbstractSeries* series : Chart()->series()) {
            const auto* line = qobject_cast<QLineSeries*>(series);
            ASSERT_EQ(line->count(), static_cast<int>(c.pointDates.size())) << name;
            for (size_t i = 0; i < c.pointDates.size(); ++i)
                EXPECT_EQ(DayAt(line->at(static_cast<int>(i)).x()), c.pointDates[i]) << name;
        }
        // Room allowed on each side, e.g. 7 + 29/30 = 7 days for the 30-day period and 7 + 364/30
        // = 19 days for the year from 2025-03-16.
        const qint64 room = 7 + c.from.daysTo(today) / 30;
        EXPECT_LT(Dates()->min().date(), c.from) << name;
        EXPECT_GE(Dates()->min().date(), c.from.addDays(-room)) << name;
        EXPECT_GT(Dates()->max().date(), today) << name;
        EXPECT_LE(Dates()->max().date(), today.addDays(room)) << name;
        // With no games the speed axis still runs up to 10.
        if (c.days.empty()) {
            EXPECT_EQ(Speeds()->max(), 10) << name;
        }
    }
}

TEST_F(progressChart, choosingAPeriodAsksForTheDaysFromItsFirstDay)
{
    EXPECT_EQ(Period()->currentText(), "30 дней");
    QSignalSpy changes(&chart, &ProgressChart::PeriodChanged);
    // Starting from Days30, the order Everything, Year, Days30 changes the index each time, so
    // each step emits PeriodChanged once. takeFirst empties the spy for the next step.
    const struct {
        PeriodItem item;
        ProgressPeriod period;
    } choices[] = {{Everything, ProgressPeriod::Everything},
                   {Year, ProgressPeriod::LastYear},
                   {Days30, ProgressPeriod::Last30Days}};
    for (const auto& choice : choices) {
        Period()->setCurrentIndex(choice.item);
        const QDate today = QDate::currentDate();
        ASSERT_EQ(changes.count(), 1);
        // The signal's date and the chart's own PeriodStart must both match the free PeriodStart
        // for the same day.
        EXPECT_EQ(changes.takeFirst().at(0).toDate(), PeriodStart(choice.period, today));
        EXPECT_EQ(chart.PeriodStart(today), PeriodStart(choice.period, today));
    }
}

}  // namespace
}  // namespace falblok
