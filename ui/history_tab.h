#pragma once

#include <QPushButton>

#include "history_control/history_grid.h"
#include "ui/find_grid.h"
#include "ui/progress_chart.h"

namespace falblok {

// The tab "История": the grid of every kept game, newest first, with the buttons
// "Загрузить", "Смотреть", "Записать" and "Удалить" under it, and the progress chart below.
class HistoryTab final : public QWidget {
public:
    explicit HistoryTab(HistoryGrid& grid, QWidget* parent = nullptr);

    FindGrid* Grid = nullptr;
    QPushButton* LoadButton = nullptr;
    QPushButton* WatchButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    ProgressChart* Progress = nullptr;
};

}  // namespace falblok
