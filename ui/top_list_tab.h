#pragma once

#include <QPushButton>

#include "control/top_list_grid.h"
#include "ui/find_grid.h"
#include "ui/number_edit.h"

namespace falblok {

// The tab "  Top List   ": the top-100 grid FG, and below it the hint, the entry number
// GNum and the buttons "Загрузить" and "Смотреть".
class TopListTab final : public QWidget {
public:
    explicit TopListTab(TopListGrid& grid, QWidget* parent = nullptr);

    FindGrid* FG = nullptr;
    NumberEdit* GNum = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* WatchButton = nullptr;
};

}  // namespace falblok
