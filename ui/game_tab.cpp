/*
 * Builds the game tab as a horizontal splitter of three columns: the left column (a vertical
 * splitter with the player's speed group and preview over the player's figure panel), the player's
 * well with its gauges and bottom row, and the opponent's column. AddLabel and MakeGauge record
 * each value label and gauge in labels_ and gauges_ under its enum, so LabelOf and GaugeOf can
 * find it later. The splitter positions are kept in panel2Width_ and panel1Height_ and are applied
 * only from the first show on, once the splitters have a real size. MakeViewer adds the viewer's
 * controls later, into row 2 of the opponent's layout.
 */
#include "ui/game_tab.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ports/control_defaults.h"
#include "ports/control_limits.h"
#include "ui/widget_helpers.h"

namespace falblok {
namespace {

// These hints are shared by the player's and the opponent's rows, so both columns give the same
// tooltips.
const QString SentHint = QStringLiteral("сколько рядов отправлено сопернику в стакан");
const QString ClearedHint = QStringLiteral("сколько всего рядов убрано");
const QString EfficiencyHint = QStringLiteral("продуктивность вливания сопернику");
const QString MaxDropTimeHint = QStringLiteral("на какой сек. достигнута максимальная скорость бросания");
const QString MaxDropHint = QStringLiteral("максимальная скорость бросания");
const QString MaxSendTimeHint = QStringLiteral("на какой сек. достигнута максимальная скорость вливания");
const QString MaxSendHint = QStringLiteral("максимальная скорость вливания за игру");

// Wraps a paint area in a sunken frame whose 4-pixel margins match its line width, so the area
// sits just inside the bevel. The layout makes the frame the area's parent, whatever parent the
// area was made with.
QFrame* Glass(const QString& name, PaintArea* area, QWidget* parent)
{
    auto* glass = new QFrame(parent);
    glass->setObjectName(name);
    glass->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    glass->setLineWidth(4);  // the bevel: the panel is 8 pixels larger than the well
    auto* layout = new QVBoxLayout(glass);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(area);
    return glass;
}

}  // namespace

// The order in which the splitters are filled matters. In columns_, index 0 is the left column, 1
// the player's well and 2 the opponent, and ApplySplitterSizes and Panel2Width rely on this. In
// leftColumn_, index 1 is the figure panel, which Panel1Height reads.
GameTab::GameTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Game"));
    columns_ = new QSplitter(Qt::Horizontal, this);
    leftColumn_ = new QSplitter(Qt::Vertical, columns_);
    leftColumn_->setObjectName(QStringLiteral("Panel2"));

    auto* top = new QWidget(leftColumn_);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(2, 2, 2, 2);
    // Passing L_KeySpd marks this as the player's group, so its labels get the names without a
    // trailing "2".
    topLayout->addWidget(SpeedGroup(Label::L_KeySpd, Label::L_SendSpd));
    // Index 0 of previews_, wells_ and glasses_ is the player's side and index 1 the opponent's;
    // SetWellSize loops over both.
    previews_[0] = new PaintArea(QStringLiteral("NextPB"), Qt::black, top);
    topLayout->addWidget(previews_[0], 0, Qt::AlignHCenter);
    topLayout->addStretch();
    leftColumn_->addWidget(top);
    leftColumn_->addWidget(BuildPlayerFigures());

    columns_->addWidget(leftColumn_);
    columns_->addWidget(BuildPlayerWell());
    columns_->addWidget(BuildOpponent());
    // Only the opponent's column has a stretch factor, so it takes the extra width when the tab
    // grows.
    columns_->setStretchFactor(2, 1);
    columns_->setChildrenCollapsible(false);
    leftColumn_->setChildrenCollapsible(false);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(columns_);
}

// Shows the label's start text and stores the widget in labels_ at its enum value. A second call
// for the same enum replaces the stored pointer.
QLabel* GameTab::AddLabel(Label label, const QString& name, QWidget* parent, const QString& hint,
                          bool boldNavy)
{
    QLabel* widget = ValueLabel(name, QString::fromLatin1(StartText(label)), parent, hint, boldNavy);
    labels_[static_cast<size_t>(label)] = widget;
    return widget;
}

QWidget* GameTab::SpeedGroup(Label drop, Label send)
{
    // Any drop label other than L_KeySpd is taken as the opponent's, which selects the "2" object
    // names.
    const bool player = drop == Label::L_KeySpd;
    auto* group = new QGroupBox(QStringLiteral("скорость "));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->addWidget(Caption(QStringLiteral("бросания"), group), 0, 0);
    grid->addWidget(AddLabel(drop, player ? "L_KeySpd" : "L_KeySpd2", group,
                             QStringLiteral("фигур в минуту"), true), 0, 1, Qt::AlignRight);
    grid->addWidget(Caption(QStringLiteral("вливания"), group), 1, 0);
    grid->addWidget(AddLabel(send, player ? "L_SendSpd" : "L_SendSpd2", group,
                             QStringLiteral("рядов в минуту"), true), 1, 1, Qt::AlignRight);
    return group;
}

// Each call to the lambda puts a caption in column 0 and its value, right-aligned, in column 1,
// then moves to the next row.
QWidget* GameTab::BuildPlayerFigures()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(1);
    int row = 0;
    auto line = [&](QLabel* caption, QLabel* value) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row++, 1, Qt::AlignRight);
    };
    line(Caption("Time:", panel), AddLabel(Label::L_Time, "L_Time", panel, "общее время игры"));
    line(Caption("влито:", panel, Maroon), AddLabel(Label::L_Sended, "L_Sended", panel, SentHint));
    line(Caption("убрано:", panel, Maroon), AddLabel(Label::L_Cleared, "L_Cleared", panel, ClearedHint));
    line(Caption("КПД, %", panel, Maroon), AddLabel(Label::L_PerCent, "L_PerCent", panel, EfficiencyHint));
    // The section caption spans both columns and takes a row of its own, so the following lines
    // start below it.
    grid->addWidget(Caption("Макс. скорость\r\nи время (в сек)", panel), row++, 0, 1, 2);
    line(Caption("секунда", panel), AddLabel(Label::L_MaxTm, "L_MaxTm", panel, MaxDropTimeHint));
    line(Caption("бросания", panel), AddLabel(Label::L_MaxSpd, "L_MaxSpd", panel, MaxDropHint));
    line(Caption("секунда", panel), AddLabel(Label::L_MaxSendTm, "L_MaxSendTm", panel, MaxSendTimeHint));
    line(Caption("вливания", panel), AddLabel(Label::L_MaxSend, "L_MaxSend", panel, MaxSendHint));
    // This empty stretching row takes the spare height, which keeps the key reminders at the
    // bottom of the panel.
    grid->setRowStretch(row++, 1);
    // The P of Pause is underlined, as the key that pauses.
    for (const char* reminder : {"F2 - Запуск новой ", "P&nbsp;&nbsp;&nbsp;- <u>P</u>ause/Resume", "Esc - Stop"})
        grid->addWidget(Caption(QString::fromUtf8(reminder), panel, Purple), row++, 0, 1, 2);
    return panel;
}

// The gauge runs from 0 to GaugeMaximum(gauge), starts empty and gets its colour through the
// palette's Highlight role. It is stored in gauges_ at its enum value for GaugeOf and SetWellSize.
QProgressBar* GameTab::MakeGauge(Gauge gauge, const QString& name, const QColor& colour)
{
    auto* bar = new QProgressBar;
    bar->setObjectName(name);
    bar->setRange(0, GaugeMaximum(gauge));
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setFixedHeight(12);
    QPalette colours = bar->palette();
    colours.setColor(QPalette::Highlight, colour);
    bar->setPalette(colours);
    gauges_[static_cast<size_t>(gauge)] = bar;
    return bar;
}

QWidget* GameTab::BuildPlayerWell()
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(2, 2, 2, 2);
    playerGauges_ = new QWidget(column);
    auto* gauges = new QGridLayout(playerGauges_);
    gauges->setContentsMargins(0, 0, 0, 0);
    gauges->addWidget(MakeGauge(Gauge::DropedBar, "DropedBar", Navy), 0, 0);
    // The maxima beside the gauges are fixed texts made with ValueLabel, not AddLabel, so labels_
    // does not hold them.
    gauges->addWidget(ValueLabel("L_Droped", "170", playerGauges_), 0, 1);
    gauges->addWidget(MakeGauge(Gauge::InsteadBar, "InsteadBar", Purple), 1, 0);
    gauges->addWidget(ValueLabel("L_Instead", "50", playerGauges_), 1, 1);
    layout->addWidget(playerGauges_);

    wells_[0] = new PaintArea(QStringLiteral("PB"), Qt::gray, column);
    glasses_[0] = Glass(QStringLiteral("P_Glass"), wells_[0], column);
    layout->addWidget(glasses_[0], 0, Qt::AlignHCenter);

    auto* bottom = new QGridLayout;
    Button1 = new QPushButton(QStringLiteral("Записать"), column);
    Button1->setObjectName(QStringLiteral("Button1"));
    // The record button starts disabled. With no focus policy, clicking it leaves the keyboard
    // focus where it was.
    Button1->setEnabled(false);
    Button1->setFocusPolicy(Qt::NoFocus);
    SetHint(Button1, QStringLiteral("Запись последней игры в файл.\r\nПотом ее можно будет загрузить "));
    // The button spans rows 0 and 1 in column 0, and the average-presses label spans the same two
    // rows in column 3.
    bottom->addWidget(Button1, 0, 0, 2, 1);
    bottom->addWidget(Caption("нажато:", column), 0, 1);
    bottom->addWidget(AddLabel(Label::L_KeysPrs, "L_KeysPrs", column, "Количество нажатий на клавиши"), 0, 2);
    bottom->addWidget(Caption("брошено:", column), 1, 1);
    bottom->addWidget(AddLabel(Label::L_DropCnt, "L_DropCnt", column, "Текущее количество фигур"), 1, 2);
    bottom->addWidget(AddLabel(Label::L_Pres2Drop, "L_Pres2Drop", column,
                               "Среднее кол-во нажатий для каждой фигуры", true), 0, 3, 2, 1);
    layout->addLayout(bottom);
    layout->addStretch();
    return column;
}

// The grid has the gauges in row 0 and the well in row 1, with the statistics strip beside them
// spanning both rows. Row 2 is left free for the viewer, and the archive controls sit in row 3.
// The minimum width of 317 also serves as ApplySplitterSizes' floor for this column.
QWidget* GameTab::BuildOpponent()
{
    auto* column = new QWidget;
    column->setMinimumWidth(317);
    auto* layout = new QGridLayout(column);
    layout->setContentsMargins(2, 2, 2, 2);

    auto* gauges = new QGridLayout;
    gauges->addWidget(MakeGauge(Gauge::DropedBar2, "DropedBar2", Purple), 0, 0);
    // Unlike the player's side, the opponent's maxima are plain captions.
    gauges->addWidget(Caption("170", column), 0, 1);
    gauges->addWidget(MakeGauge(Gauge::EnemyInsteadBar, "EnemyInsteadBar", Purple), 1, 0);
    gauges->addWidget(Caption("50", column), 1, 1);
    layout->addLayout(gauges, 0, 0);

    wells_[1] = new PaintArea(QStringLiteral("PB2"), Qt::gray, column);
    glasses_[1] = Glass(QStringLiteral("P_Glass2"), wells_[1], column);
    layout->addWidget(glasses_[1], 1, 0, Qt::AlignHCenter | Qt::AlignTop);

    auto* strip = new QWidget(column);
    auto* stripLayout = new QGridLayout(strip);
    stripLayout->setContentsMargins(2, 0, 2, 0);
    stripLayout->setVerticalSpacing(1);
    int row = 0;
    previews_[1] = new PaintArea(QStringLiteral("NextPB2"), Qt::black, strip);
    stripLayout->addWidget(previews_[1], row++, 0, 1, 2, Qt::AlignHCenter);
    stripLayout->addWidget(SpeedGroup(Label::L_KeySpd2, Label::L_SendSpd2), row++, 0, 1, 2);
    auto line = [&](QLabel* caption, QLabel* value) {
        stripLayout->addWidget(caption, row, 0);
        stripLayout->addWidget(value, row++, 1, Qt::AlignRight);
    };
    line(Caption("влито:", strip, Maroon), AddLabel(Label::L_Sended2, "L_Sended2", strip, SentHint));
    line(Caption("убрано:", strip, Maroon), AddLabel(Label::L_Cleared2, "L_Cleared2", strip, ClearedHint));
    line(Caption("КПД, %", strip, Maroon), AddLabel(Label::L_PerCent2, "L_PerCent2", strip, EfficiencyHint));
    stripLayout->addWidget(Caption("Макс. скорость\r\nи время (в сек)", strip), row++, 0, 1, 2);
    line(Caption("секунда", strip), AddLabel(Label::L_MaxTm2, "L_MaxTm2", strip, MaxDropTimeHint));
    line(Caption("бросания", strip), AddLabel(Label::L_MaxSpd2, "L_MaxSpd2", strip, MaxDropHint));
    line(Caption("секунда", strip), AddLabel(Label::L_MaxSendTm2, "L_MaxSendTm2", strip, MaxSendTimeHint));
    line(Caption("вливания", strip), AddLabel(Label::L_MaxSend2, "L_MaxSend2", strip, MaxSendHint));
    line(Caption("сред. наж.:", strip),
         AddLabel(Label::L_Pres2Drop2, "L_Pres2Drop2", strip, "Среднее кол-во нажатий для каждой фигуры"));
    // Made with ValueLabel, not AddLabel, so it is reached through its public field rather than
    // LabelOf; it starts empty and hidden.
    L_RaceStanding = ValueLabel("L_RaceStanding", QString(), strip,
                                "на сколько фигур и рядов вы впереди записанной игры к этому времени");
    L_RaceStanding->setAlignment(Qt::AlignRight);
    L_RaceStanding->hide();
    stripLayout->addWidget(L_RaceStanding, row++, 0, 1, 2, Qt::AlignRight);
    // This stretch below the last line keeps the strip's rows packed at the top.
    stripLayout->setRowStretch(row, 1);
    layout->addWidget(strip, 0, 1, 2, 1);

    auto* archive = new QHBoxLayout;
    E_ArcName = new QLineEdit(column);
    E_ArcName->setObjectName(QStringLiteral("E_ArcName"));
    ArcNameButton = new QToolButton(column);
    ArcNameButton->setText(QStringLiteral("..."));
    ArcNameButton->setFocusPolicy(Qt::NoFocus);
    CB_ArcGame = new QCheckBox(QStringLiteral("игра из архива"), column);
    CB_ArcGame->setObjectName(QStringLiteral("CB_ArcGame"));
    CB_ArcGame->setFocusPolicy(Qt::NoFocus);
    SetHint(CB_ArcGame, QStringLiteral("В правом стакане прокручивается выбранная игра"));
    archive->addWidget(E_ArcName, 1);
    archive->addWidget(ArcNameButton);
    archive->addWidget(CB_ArcGame);
    opponentLayout_ = layout;  // row 2 takes the viewer's controls when they are made
    layout->addLayout(archive, 3, 0, 1, 2);
    // Only the well's row grows, so the gauges and archive row keep their natural heights.
    layout->setRowStretch(1, 1);
    return column;
}

// Builds the viewer's controls at most once: when Viewer already exists it returns false and
// changes nothing. It relies on BuildOpponent having set opponentLayout_, and the controls become
// children of the opponent's column.
bool GameTab::MakeViewer()
{
    if (Viewer != nullptr)
        return false;
    Viewer = new ViewerBar(opponentLayout_->parentWidget());
    Viewer->hide();
    opponentLayout_->addWidget(Viewer, 2, 0, 1, 2);
    return true;
}

// Both sides get the same well, glass and square preview sizes. Only the player's two gauges get
// the fixed width; the opponent's gauges keep whatever width their layout gives them.
void GameTab::SetWellSize(const WellGeometry& geometry)
{
    for (size_t w = 0; w < 2; ++w) {
        wells_[w]->setFixedSize(geometry.well);
        glasses_[w]->setFixedSize(geometry.glass);
        previews_[w]->setFixedSize(geometry.previewSide, geometry.previewSide);
    }
    // The player's gauges are as wide as the well, their maxima beside them.
    gauges_[static_cast<size_t>(Gauge::DropedBar)]->setFixedWidth(geometry.gaugeWidth);
    gauges_[static_cast<size_t>(Gauge::InsteadBar)]->setFixedWidth(geometry.gaugeWidth);
}

// The stored splitter sizes are applied only on the first show. Later shows keep whatever
// positions the player has dragged the splitters to.
void GameTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!laidOut_) {
        laidOut_ = true;
        ApplySplitterSizes();
    }
}

// The middle column gets its size-hint width, and the opponent gets the rest, but never less than
// its minimum width. For example, with a width of 900, panel2Width_ 110 and middle 300, the rest
// is 490; at a width of 600 it would be 190 and becomes 317. Vertically, with a height of 500 and
// panel1Height_ 273, the top part gets 227, and it never gets less than 1.
void GameTab::ApplySplitterSizes()
{
    const int middle = columns_->widget(1)->sizeHint().width();
    const int rest = std::max(columns_->width() - panel2Width_ - middle, columns_->widget(2)->minimumWidth());
    columns_->setSizes({panel2Width_, middle, rest});
    leftColumn_->setSizes({std::max(leftColumn_->height() - panel1Height_, 1), panel1Height_});
}

// Once laid out, this reads the live splitter width, so a dragged position is reported; value(0)
// gives 0 if the splitter has no sizes.
int GameTab::Panel2Width() const
{
    return laidOut_ ? columns_->sizes().value(0) : panel2Width_;
}

// The width is stored in any case; it is applied now if the tab has been shown, otherwise at the
// first show.
void GameTab::SetPanel2Width(int width)
{
    panel2Width_ = width;
    if (laidOut_)
        ApplySplitterSizes();
}

// Once laid out, this reads the live height of the figure panel, the splitter's second part.
int GameTab::Panel1Height() const
{
    return laidOut_ ? leftColumn_->sizes().value(1) : panel1Height_;
}

// As with the width, the height is applied now only once the tab has been laid out.
void GameTab::SetPanel1Height(int height)
{
    panel1Height_ = height;
    if (laidOut_)
        ApplySplitterSizes();
}

}  // namespace falblok
