#include "ui/top_list_tab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <vector>

#include "ports/control_defaults.h"
#include "ui/widget_helpers.h"

namespace falblok {

TopListTab::TopListTab(TopList& topList, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Tops"));
    FG = new FindGrid(topList.FG(), this);
    FG->setObjectName(QStringLiteral("FG"));
    std::vector<int> widths;
    for (const TopColumn& column : TopColumns)
        widths.push_back(column.pixels);
    FG->SetColumnWidths(widths);
    FG->SetTitleFont(TopListTitleFont());

    auto* bar = new QHBoxLayout;
    auto* hint = new QLabel(QStringLiteral("Для сортировки - ткнитесь в колонку и начните что-нибудь набирать...  "), this);
    hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    GNum = new NumberEdit(this);
    GNum->setObjectName(QStringLiteral("GNum"));
    GNum->SetIntVal(StartValue(NumEdit::GNum));
    GNum->setFixedWidth(48);
    Button3 = new QPushButton(QStringLiteral("Загрузить"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    SetHint(Button3, QStringLiteral("Загрузив игру, не забудьте пометить: \"Игра из архива\"..."));
    bar->addWidget(hint, 1);
    bar->addWidget(GNum);
    bar->addWidget(Button3);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(FG, 1);
    layout->addLayout(bar);
}

}  // namespace falblok
