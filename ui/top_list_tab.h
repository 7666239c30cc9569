#pragma once

#include <QPushButton>

#include "records/top_list.h"
#include "ui/find_grid_widget.h"
#include "ui/num_edit.h"

namespace falblok {

// The tab "  Top List   ": the top-100 grid FG, and below it the hint, the entry number
// GNum and the button "Загрузить".
class TopListTab final : public QWidget {
public:
    TopListTab(TopList& topList, QWidget* parent = nullptr);

    TQmrFindObjectGrid* FG = nullptr;
    TQmrNumEdit* GNum = nullptr;
    QPushButton* Button3 = nullptr;
};

}  // namespace falblok
