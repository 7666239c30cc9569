#include "ui/progress_chart.h"

#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/widget_helpers.h"

namespace falblok {

namespace {

// The four lines: what each is called, how it is drawn and which figure it plots.
struct Line {
    const char* name;
    Qt::GlobalColor colour;
    Qt::PenStyle style;
    double DayFigures::*figure;
};
const Line Lines[] = {
    {"фигур, среднее", Qt::red, Qt::SolidLine, &DayFigures::meanDropSpeed},
    {"фигур, лучшее", Qt::red, Qt::DashLine, &DayFigures::bestDropSpeed},
    {"влив, среднее", Qt::green, Qt::SolidLine, &DayFigures::meanSendSpeed},
    {"влив, лучшее", Qt::green, Qt::DashLine, &DayFigures::bestSendSpeed},
};

// The speed axis of a chart without games.
constexpr double EmptySpeedTop = 10;
// Room above the highest point, as a part of it.
constexpr double SpeedHeadroom = 0.1;
// The date axis has a day of room on each side of the dates shown, or a day for every
// this many days they span, so that the points on their edges show whole.
constexpr qint64 SpanPerMarginDay = 60;
// A longer span shows months on the date axis instead of days.
constexpr int LongestSpanWithDayLabels = 366;
constexpr qint64 MsPerDay = 24 * 60 * 60 * 1000;

// A day's point and the date axis's ticks sit at noon. The ticks lie whole days apart, so
// a change to or from summer time moves one by an hour, which keeps it on its day.
const QTime PlottedTime(12, 0);

qreal PlotX(QDate day)
{
    return static_cast<qreal>(QDateTime(day, PlottedTime).toMSecsSinceEpoch());
}

// Into how many equal intervals of whole days the date axis splits `days` from its first
// tick to its last: one a day for a short span, else 4 to 8, about six when it can;
// 0 when no such count divides it.
int TickIntervals(int days)
{
    constexpr int MostIntervals = 8;
    if (days <= MostIntervals)
        return days;
    for (const int intervals : {6, 5, 7, 8, 4})
        if (days % intervals == 0)
            return intervals;
    return 0;
}

QString TitleOf(const ProgressPoints& plotted)
{
    if (plotted.points.empty())
        return QStringLiteral("Нет игр за этот период");
    return plotted.bucket == ProgressBucket::Weeks ? QStringLiteral("Прогресс по неделям")
                                                   : QStringLiteral("Прогресс по дням");
}

}  // namespace

ProgressChart::ProgressChart(QWidget* parent)
    : QWidget(parent),
      period_(new QComboBox(this)),
      view_(new QChartView(this)),
      dates_(new QDateTimeAxis),
      speeds_(new QValueAxis)
{
    period_->setObjectName(QStringLiteral("HistoryPeriod"));
    period_->addItem(QStringLiteral("30 дней"), static_cast<int>(ProgressPeriod::Last30Days));
    period_->addItem(QStringLiteral("Год"), static_cast<int>(ProgressPeriod::LastYear));
    period_->addItem(QStringLiteral("Всё"), static_cast<int>(ProgressPeriod::Everything));
    // The period the user chooses ends today.
    connect(period_, &QComboBox::currentIndexChanged, this,
            [this] { emit PeriodChanged(PeriodStart(QDate::currentDate())); });

    QChart* chart = view_->chart();
    // The chart fills its view, which leaves the legend room for its four names.
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // Each legend entry drawn as its line, so the dashed bests differ from the means.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart->addAxis(dates_, Qt::AlignBottom);
    speeds_->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(speeds_, Qt::AlignLeft);
    for (size_t i = 0; i < lines_.size(); ++i) {
        auto* series = new QLineSeries;
        series->setName(QString::fromUtf8(Lines[i].name));
        series->setPen(QPen(QColor(Lines[i].colour), 2, Lines[i].style));
        // A day alone is a point with no line to it: the marker shows it.
        series->setPointsVisible(true);
        chart->addSeries(series);
        series->attachAxis(dates_);
        series->attachAxis(speeds_);
        lines_[i] = series;
    }
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setToolTip(QStringLiteral("Среднее: фигуры и влитые ряды за день (неделю), делённые на минуты игры.\n"
                                     "Лучшее: лучшая скорость среди игр не короче минуты.\n"
                                     "Игры без времени игры в скоростях не учитываются."));

    auto* choice = new QHBoxLayout;
    choice->addWidget(Caption(QStringLiteral("Период:"), this));
    choice->addWidget(period_);
    choice->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(choice);
    layout->addWidget(view_, 1);
    ShowDays({}, QDate::currentDate());
}

ProgressPeriod ProgressChart::Period() const
{
    return static_cast<ProgressPeriod>(period_->currentData().toInt());
}

QDate ProgressChart::PeriodStart(QDate today) const
{
    return falblok::PeriodStart(Period(), today);
}

void ProgressChart::ShowDays(const std::vector<DayFigures>& days, QDate today)
{
    // Everything spans the days with games; while there are none, the last 30 days.
    QDate first = PeriodStart(today);
    QDate last = today;
    if (Period() == ProgressPeriod::Everything) {
        first = days.empty() ? falblok::PeriodStart(ProgressPeriod::Last30Days, today) : days.front().day;
        last = days.empty() ? today : days.back().day;
    }
    const ProgressPoints plotted = ProgressPointsOf(days, first, last);
    Plot(plotted.points);
    // A week's point is on its Monday, which may come before the period.
    if (!plotted.points.empty())
        first = std::min(first, plotted.points.front().day);
    FitDateAxis(first, last);
    view_->chart()->setTitle(TitleOf(plotted));
}

void ProgressChart::Plot(const std::vector<DayFigures>& points)
{
    double top = 0;
    for (size_t i = 0; i < lines_.size(); ++i) {
        QList<QPointF> line;
        for (const DayFigures& point : points) {
            const double speed = point.*Lines[i].figure;
            line.append({PlotX(point.day), speed});
            top = std::max(top, speed);
        }
        lines_[i]->replace(line);
    }
    speeds_->setRange(0, top > 0 ? top * (1 + SpeedHeadroom) : EmptySpeedTop);
    speeds_->applyNiceNumbers();
}

void ProgressChart::FitDateAxis(QDate first, QDate last)
{
    const qint64 margin = std::max<qint64>(1, first.daysTo(last) / SpanPerMarginDay);
    first = first.addDays(-margin);
    last = last.addDays(margin);
    int intervals = 0;
    while ((intervals = TickIntervals(static_cast<int>(first.daysTo(last)))) == 0)
        first = first.addDays(-1);
    const qint64 days = first.daysTo(last);
    const QDateTime start(first, PlottedTime);
    dates_->setRange(start, start.addMSecs(days * MsPerDay));
    dates_->setTickCount(intervals + 1);
    dates_->setFormat(days > LongestSpanWithDayLabels ? QStringLiteral("MM.yyyy") : QStringLiteral("dd.MM"));
}

}  // namespace falblok
