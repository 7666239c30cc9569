#pragma once

#include <QPushButton>

#include "stats/statistics.h"
#include "ui/find_grid.h"
#include "ui/stability_chart.h"

namespace falblok {

// The tab "Статистика": the grid StatFG, the chart of both speeds and "Очистить".
class StatisticsPage final : public QWidget {
public:
    // The chart is made first: the statistics model draws on it.
    explicit StatisticsPage(QWidget* parent = nullptr);
    // Shows the model's grid; called once the model exists.
    void ShowGrid(StatisticsTab& statistics);

    StabilityChart* Chart1 = nullptr;
    FindGrid* StatFG = nullptr;
    QPushButton* Button2 = nullptr;
};

}  // namespace falblok
