#pragma once

#include <QPushButton>

#include "records/top_list.h"
#include "ui/find_grid.h"
#include "ui/number_edit.h"

namespace falblok {

// The tab "  Top List   ": the top-100 grid FG, and below it the hint, the entry number
// GNum and the button "Загрузить".
class TopListTab final : public QWidget {
public:
    TopListTab(TopList& topList, QWidget* parent = nullptr);

    FindGrid* FG = nullptr;
    NumberEdit* GNum = nullptr;
    QPushButton* Button3 = nullptr;
};

}  // namespace falblok
