/*
 * Builds the top-list tab around a FindGrid over the model's grid, with a bar underneath holding a
 * hint, the entry-number edit GNum and the buttons to load and watch a game. The title row height
 * is written into the model grid's properties before the view is made over it. Column widths and
 * the title font are then set on the view.
 */
#include "ui/top_list_tab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <array>

#include "ports/control_defaults.h"
#include "ui/widget_helpers.h"

namespace falblok {
namespace {

// FG's columns in pixels, from the entry number on, and its title row's height.
constexpr std::array<int, TopColumnCount> ColumnPixels{23, 79, 40, 46, 46, 41, 38, 45, 48, 45, 46, 36, 43, 44, 69, 77};
constexpr int TitlePixels = 50;

}  // namespace

TopListTab::TopListTab(TopListGrid& grid, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Tops"));
    grid.FG().Properties().TitleHeight = TitlePixels;
    FG = new FindGrid(grid.FG(), this);
    FG->setObjectName(QStringLiteral("FG"));
    FG->SetColumnWidths(ColumnPixels);
    FG->SetTitleFont(TopListTitleFont());

    auto* bar = new QHBoxLayout;
    auto* hint = new QLabel(QStringLiteral("Для сортировки - ткнитесь в колонку и начните что-нибудь набирать...  "), this);
    // The hint gives way to the buttons rather than widen the window: its trailing
    // spaces go first.
    hint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // With an Ignored horizontal policy the layout may shrink the hint below its text width. Its
    // stretch factor of 1 in the bar gives it whatever room the buttons leave.
    hint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    GNum = new NumberEdit(this);
    GNum->setObjectName(QStringLiteral("GNum"));
    // GNum starts at the default for NumEdit::GNum. WindowForm reads and writes this edit for that
    // NumEdit rather than any settings edit.
    GNum->SetIntVal(StartValue(NumEdit::GNum));
    GNum->setFixedWidth(48);
    Button3 = new QPushButton(QStringLiteral("Загрузить"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    SetHint(Button3, QStringLiteral("Загрузив игру, не забудьте пометить: \"Игра из архива\"..."));
    WatchButton = new QPushButton(QStringLiteral("Смотреть"), this);
    WatchButton->setObjectName(QStringLiteral("TopWatch"));
    SetHint(WatchButton, QStringLiteral("Посмотреть игру с этим номером, по ходам"));
    bar->addWidget(hint, 1);
    bar->addWidget(GNum);
    bar->addWidget(Button3);
    bar->addWidget(WatchButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    // Stretch 1 gives the grid all the spare height, while the bar keeps its natural height.
    layout->addWidget(FG, 1);
    layout->addLayout(bar);
}

}  // namespace falblok
