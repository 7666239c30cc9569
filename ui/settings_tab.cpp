/*
 * Builds the settings tab from group boxes of check boxes, number edits, colour pickers and key
 * fields, each set to its start value as it is made. AddBox and AddEdit record each check box and
 * number edit in boxes_ and edits_ under its enum key, which is how the header's Box and Edit find
 * them later. GaugeGroup fills pickers_ by index, and KeyboardGroup fills keyFields_ and layouts_
 * by index. The group builders run once, from the constructor, and the settings live only in the
 * widgets themselves. The keyboard group also makes the layout radio pair and Edit1, a small
 * one-character edit that takes the focus during key capture.
 */
#include "ui/settings_tab.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <utility>

#include "ports/control_defaults.h"
#include "ports/key_codes.h"
#include "ui/widget_helpers.h"

namespace falblok {

SettingsTab::SettingsTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet2"));
    auto* grid = new QGridLayout(this);
    // Look and Size stack in column 0. Gauge spans rows 0–1 of column 1, Other runs across row 2
    // under both, and Keyboard fills column 2 for rows 0–2.
    grid->addWidget(LookGroup(), 0, 0);
    grid->addWidget(SizeGroup(), 1, 0);
    grid->addWidget(GaugeGroup(), 0, 1, 2, 1);
    grid->addWidget(OtherGroup(), 2, 0, 1, 2);
    grid->addWidget(KeyboardGroup(), 0, 2, 3, 1);
    grid->addWidget(AddBox(CheckBox::CB_Send16, "CB_Send16", "Не отображать сообщение о 16 влитых рядах", this),
                    3, 0, 1, 3);
    // The empty row 4 and column 3 take any spare room, so the groups keep their natural sizes at
    // the top left instead of spreading out.
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(3, 1);
}

// A second call with the same box replaces its entry in boxes_, which leaves the earlier widget
// unreachable through Box. An empty hint sets no tooltip and no status tip.
QCheckBox* SettingsTab::AddBox(CheckBox box, const QString& name, const QString& caption, QWidget* parent, const QString& hint)
{
    auto* widget = new QCheckBox(caption, parent);
    widget->setObjectName(name);
    widget->setChecked(StartChecked(box));
    if (!hint.isEmpty())
        SetHint(widget, hint);
    boxes_[box] = widget;
    return widget;
}

// Every edit starts 56 pixels wide. OtherGroup later widens E_GSeed by looking it up again through
// edits_.
NumberEdit* SettingsTab::AddEdit(NumEdit edit, const QString& name, QWidget* parent, const QString& hint)
{
    auto* widget = new NumberEdit(parent);
    widget->setObjectName(name);
    widget->SetIntVal(StartValue(edit));
    widget->setFixedWidth(56);
    if (!hint.isEmpty())
        SetHint(widget, hint);
    edits_[edit] = widget;
    return widget;
}

QWidget* SettingsTab::LookGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Вид "), this);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(AddBox(CheckBox::CB_ZRSkin, "CB_ZRSkin", "Стакан как в ZR", group));
    layout->addWidget(AddBox(CheckBox::CB_3DBlk, "CB_3DBlk", "Объемность", group, "совсем небольшая..."));
    layout->addWidget(AddBox(CheckBox::CB_Color, "CB_Color", "Цветность", group,
                             "нецветной - еще не значит черно-белый! :)"));
    return group;
}

QWidget* SettingsTab::SizeGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Размеры "), this);
    auto* layout = new QGridLayout(group);
    layout->addWidget(Caption("Блока (пикс)", group), 0, 0);
    layout->addWidget(AddEdit(NumEdit::E_BlkSize, "E_BlkSize", group), 0, 1);
    layout->addWidget(Caption("Высота стакана", group), 1, 0);
    layout->addWidget(AddEdit(NumEdit::E_GHgt, "E_GHgt", group), 1, 1);
    layout->addWidget(Caption("Ширина стакана", group), 2, 0);
    layout->addWidget(AddEdit(NumEdit::E_GWdt, "E_GWdt", group), 2, 1);
    return group;
}

QWidget* SettingsTab::GaugeGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Индикаторы скорости "), this);
    auto* layout = new QGridLayout(group);
    layout->addWidget(Caption("бросания", group), 0, 1);
    layout->addWidget(Caption("вливания", group), 0, 2);
    // The index i is cast straight to ColourSetting to fetch each start colour, so picker i holds
    // the same setting that Picker returns for i. The pickers are named CB_Spd1 to CB_Spd3 and
    // fill rows 1 to 3 of column 0.
    for (int i = 0; i < 3; ++i) {
        pickers_[static_cast<size_t>(i)] = new ColourPicker(QStringLiteral("CB_Spd%1").arg(i + 1),
                                                            StartColour(static_cast<ColourSetting>(i)), group);
        layout->addWidget(pickers_[static_cast<size_t>(i)], i + 1, 0);
    }
    // Each edit spans two rows and is centred vertically. E_Spd1 and E_Snd1 cover rows 1–2 and
    // E_Spd2 and E_Snd2 cover rows 2–3, so each edit sits between two picker rows. Row 4 takes the
    // stretch and pushes the whole grid up.
    layout->addWidget(AddEdit(NumEdit::E_Spd1, "E_Spd1", group), 1, 1, 2, 1, Qt::AlignVCenter);
    layout->addWidget(AddEdit(NumEdit::E_Spd2, "E_Spd2", group), 2, 1, 2, 1, Qt::AlignVCenter);
    layout->addWidget(AddEdit(NumEdit::E_Snd1, "E_Snd1", group), 1, 2, 2, 1, Qt::AlignVCenter);
    layout->addWidget(AddEdit(NumEdit::E_Snd2, "E_Snd2", group), 2, 2, 2, 1, Qt::AlignVCenter);
    layout->setRowStretch(4, 1);
    return group;
}

QWidget* SettingsTab::OtherGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Прочие "), this);
    auto* layout = new QGridLayout(group);
    layout->addWidget(AddBox(CheckBox::CB_Rubb, "CB_Rubb", "Подкидывание мусора", group), 0, 0, 1, 3);
    layout->addWidget(Caption("со скоростью игрока", group), 1, 0);
    layout->addWidget(AddEdit(NumEdit::E_AddRub, "E_AddRub", group), 1, 1);
    layout->addWidget(Caption("фиг/мин", group), 1, 2);
    layout->addWidget(AddBox(CheckBox::CB_LastG, "CB_LastG", "Повтор игры №", group), 2, 0);
    layout->addWidget(AddEdit(NumEdit::E_GSeed, "E_GSeed", group), 2, 1, 1, 2);
    // This works only because AddEdit has just registered E_GSeed in edits_. The seed gets 100
    // pixels instead of the usual 56.
    edits_[NumEdit::E_GSeed]->setFixedWidth(100);
    layout->addWidget(Caption("Интервал падения", group), 3, 0);
    layout->addWidget(AddEdit(NumEdit::E_Interval, "E_Interval", group, "Интервал падения фигурки, в мс"), 3, 1);
    layout->addWidget(Caption("мсек", group), 3, 2);
    return group;
}

QWidget* SettingsTab::KeyboardGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Клавиатура "), this);
    auto* layout = new QVBoxLayout(group);
    auto* radio = new QGroupBox(QStringLiteral("Раскладка "), group);
    radio->setObjectName(QStringLiteral("RG_KeyBrd"));
    auto* radioLayout = new QVBoxLayout(radio);
    auto* buttons = new QButtonGroup(radio);
    layouts_[0] = new QRadioButton(QStringLiteral("по умолчанию (как в ZR)"), radio);
    layouts_[1] = new QRadioButton(QStringLiteral("переназначена (см. ниже)"), radio);
    // Both buttons join one QButtonGroup, which makes them exclusive. Index 0 is checked at the
    // start, so exactly one button is always checked.
    for (QRadioButton* button : layouts_) {
        buttons->addButton(button);
        radioLayout->addWidget(button);
    }
    layouts_[0]->setChecked(true);
    layout->addWidget(radio);

    // Object names and captions in the order of KeyField and KeyFieldDefaults.
    static constexpr std::array<std::pair<const char*, const char*>, 6> Names = {{
        {"L_Key_Left", "ВЛЕВО:"},
        {"L_Key_Right", "ВПРАВО:"},
        {"L_Key_Rotate", "ПОВОРОТ:"},
        {"L_Key_Down", "ВНИЗ:"},
        {"L_Key_Drop", "СБРОС:"},
        {"L_Key_Space", "ПОДСОВ.:"},
    }};
    auto* fields = new QGridLayout;
    int row = 0;
    // KeyFieldDefaults drives the loop. Each entry's field selects its object name and caption
    // from Names and also its slot in keyFields_, so rows appear in the order of the defaults
    // while the slots follow the KeyField values. Names and keyFields_ each have six entries.
    for (const KeyFieldDefault& start : KeyFieldDefaults) {
        const auto& [name, caption] = Names[static_cast<size_t>(start.field)];
        auto* field = new KeyFieldLabel(QString::fromUtf8(name), start.key, QString::fromUtf8(start.keyName),
                                        QString::fromUtf8(start.hint), group);
        keyFields_[static_cast<size_t>(start.field)] = field;
        fields->addWidget(Caption(QString::fromUtf8(caption), group), row, 0);
        fields->addWidget(field, row++, 1);
    }
    layout->addLayout(fields);
    auto* note = Caption("для переназначения клавиш, ткнитесь мышкой в старое значение", group);
    note->setWordWrap(true);
    layout->addWidget(note);
    // Edit1 is read-only, frameless, limited to one character and 8 by 8 pixels. It shows nothing
    // useful; it is a focus target for FocusCaptureEdit.
    Edit1 = new QLineEdit(group);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(1);
    Edit1->setReadOnly(true);
    Edit1->setFrame(false);
    Edit1->setFixedSize(8, 8);
    layout->addWidget(Edit1);
    return group;
}

// Only the second button is tested. Because the group is exclusive and one button starts checked,
// an unchecked second button means the first one is checked.
KeyLayout SettingsTab::ActiveKeyLayout() const
{
    return layouts_[1]->isChecked() ? KeyLayout::Remapped : KeyLayout::Default;
}

// Checking one button of the exclusive group unchecks the other, so there is no need to clear the
// old choice.
void SettingsTab::SetKeyLayout(KeyLayout layout)
{
    layouts_[layout == KeyLayout::Remapped ? 1 : 0]->setChecked(true);
}

}  // namespace falblok
