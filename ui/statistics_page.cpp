/*
 * Lays out the statistics tab in two steps. The constructor makes the chart and the clear button
 * without placing them. ShowGrid then makes StatFG over the model's grid and places all three
 * widgets in one grid layout.
 */
#include "ui/statistics_page.h"

#include <QGridLayout>

namespace falblok {

StatisticsPage::StatisticsPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StatPage"));
    Chart1 = new StabilityChart(this);
    Button2 = new QPushButton(QStringLiteral("Очистить"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
}

void StatisticsPage::ShowGrid(StatisticsTab& statistics)
{
    StatFG = new FindGrid(statistics.StatFG(), this);
    StatFG->setObjectName(QStringLiteral("StatFG"));
    StatFG->SetColumnWidths(StatisticsTab::ColumnWidths);
    StatFG->SetTitleFont(StatisticsTitleFont());
    StatFG->setFixedWidth(262);

    // The 262-pixel grid with the button beneath it fills column 0. The chart spans both rows of
    // column 1, which is the only column that stretches.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(StatFG, 0, 0);
    layout->addWidget(Button2, 1, 0);
    layout->addWidget(Chart1, 0, 1, 2, 1);
    layout->setColumnStretch(1, 1);
}

}  // namespace falblok
