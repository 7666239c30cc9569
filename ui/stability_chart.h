#pragma once

#include <QChartView>
#include <QLineSeries>

#include "ports/chart_port.h"

namespace falblok {

// Chart1 of the statistics tab: the drop speed ("фигур", red) and the send speed
// ("влив", green) of each game, one point per game.
class StabilityChart final : public QChartView, public ChartPort {
public:
    explicit StabilityChart(QWidget* parent = nullptr);

    void AddPoint(int series, double y) override;
    void ClearSeries(int series) override;

private:
    [[nodiscard]] QLineSeries* Series(int series) const { return series == DropSpeedSeries ? drop_ : send_; }
    void FitAxes();

    QLineSeries* drop_;
    QLineSeries* send_;
};

}  // namespace falblok
