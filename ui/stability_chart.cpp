/*
 * Shows two line series on a chart view, adding one point per AddPoint call with x equal to the
 * point's index in its series. AddPoint and ClearSeries reach a series through Series, which
 * returns drop_ for DropSpeedSeries and send_ for any other number. Both end with FitAxes, so the
 * axes are recomputed after every change.
 */
#include "ui/stability_chart.h"

#include <QChart>
#include <QValueAxis>
#include <algorithm>

namespace falblok {

StabilityChart::StabilityChart(QWidget* parent) : QChartView(parent), drop_(new QLineSeries), send_(new QLineSeries)
{
    setObjectName(QStringLiteral("Chart1"));
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("и это ваша стабильность?.."));
    drop_->setName(QStringLiteral("фигур"));
    drop_->setColor(Qt::red);
    send_->setName(QStringLiteral("влив"));
    send_->setColor(Qt::green);
    chart->addSeries(drop_);
    chart->addSeries(send_);
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    x->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QLineSeries* series : {drop_, send_}) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    // The view made an empty chart of its own; setChart releases it without deleting it.
    QChart* const empty = this->chart();
    setChart(chart);
    delete empty;
    setRenderHint(QPainter::Antialiasing);
    FitAxes();
}

void StabilityChart::AddPoint(int series, double y)
{
    QLineSeries* line = Series(series);
    // The new x is the series' current count, so points land at 0, 1, 2 and so on whatever their
    // y.
    line->append(line->count(), y);
    FitAxes();
}

void StabilityChart::ClearSeries(int series)
{
    Series(series)->clear();
    FitAxes();
}

// The y range runs from 0 to 1.1 times the highest y of either series, with a floor of 10, so it
// is at least 0 to 11. With 25 points x runs from 0 to 24 with a tick every 2; with 5 points it
// runs from 0 to 4 with a tick every 1.
void StabilityChart::FitAxes()
{
    double top = 10;
    int points = 1;
    for (QLineSeries* series : {drop_, send_}) {
        points = std::max(points, static_cast<int>(series->count()));
        for (const QPointF& point : series->points())
            top = std::max(top, point.y());
    }
    const auto axes = chart()->axes();
    for (QAbstractAxis* axis : axes) {
        // The static cast relies on the constructor adding only QValueAxis axes to this chart.
        auto* values = static_cast<QValueAxis*>(axis);
        if (axis->orientation() == Qt::Horizontal) {
            // One tick per game, or per tenth of the games once there are many.
            values->setRange(0, std::max(points - 1, 1));
            values->setTickType(QValueAxis::TicksDynamic);
            values->setTickAnchor(0);
            values->setTickInterval(std::max(1, points / 10));
        }
        else
            values->setRange(0, top * 1.1);
    }
}

}  // namespace falblok
