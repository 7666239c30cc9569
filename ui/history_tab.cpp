/*
 * Builds the history tab as a vertical splitter: on top, a pane with the FindGrid over the given
 * history grid and a bar of a hint and four buttons; below, the progress chart. The grid gets its
 * fixed column widths and title font here. The buttons, grid and chart are left in public fields
 * for other code to connect.
 */
#include "ui/history_tab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>
#include <array>

#include "ui/widget_helpers.h"

namespace falblok {
namespace {

// The grid's columns in pixels, from the date on.
constexpr std::array<int, HistoryGrid::Columns> ColumnPixels{72, 56, 44, 56, 56, 40, 40, 56, 72, 96, 88, 48, 160};
// The grid's and the chart's heights at first, in pixels; the player moves the border.
constexpr int GridPixels = 230;
constexpr int ChartPixels = 230;

QPushButton* Button(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

}  // namespace

HistoryTab::HistoryTab(HistoryGrid& grid, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("History"));
    auto* gridPane = new QWidget(this);
    Grid = new FindGrid(grid, gridPane);
    Grid->setObjectName(QStringLiteral("HistoryFG"));
    // The widths are set in pixels from this table, in column order.
    Grid->SetColumnWidths(ColumnPixels);
    Grid->SetTitleFont(TopListTitleFont());

    auto* hint = new QLabel(QStringLiteral("Для сортировки - ткнитесь в колонку и набирайте...  "), gridPane);
    hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The hint gives way to the buttons rather than widen the window.
    hint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    LoadButton = Button(QStringLiteral("Загрузить"), "HistoryLoad", gridPane);
    SetHint(LoadButton, QStringLiteral("Загрузив игру, не забудьте пометить: \"Игра из архива\"..."));
    WatchButton = Button(QStringLiteral("Смотреть"), "HistoryWatch", gridPane);
    SetHint(WatchButton, QStringLiteral("Посмотреть игру по ходам"));
    SaveButton = Button(QStringLiteral("Записать"), "HistorySave", gridPane);
    SetHint(SaveButton, QStringLiteral("Записать игру в архивный файл"));
    DeleteButton = Button(QStringLiteral("Удалить"), "HistoryDelete", gridPane);
    SetHint(DeleteButton, QStringLiteral("Удалить игру из истории"));
    auto* bar = new QHBoxLayout;
    // The hint has stretch 1, so the buttons keep their preferred widths at the right and the hint
    // takes the remaining room.
    bar->addWidget(hint, 1);
    for (QPushButton* button : {LoadButton, WatchButton, SaveButton, DeleteButton})
        bar->addWidget(button);
    auto* gridLayout = new QVBoxLayout(gridPane);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(Grid, 1);
    gridLayout->addLayout(bar);

    Progress = new ProgressChart(this);
    Progress->setObjectName(QStringLiteral("HistoryChart"));
    auto* panes = new QSplitter(Qt::Vertical, this);
    panes->addWidget(gridPane);
    panes->addWidget(Progress);
    // Both panes start at the same height of 230 pixels.
    panes->setSizes({GridPixels, ChartPixels});
    // Neither pane can be dragged down to nothing.
    panes->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(panes);
}

}  // namespace falblok
