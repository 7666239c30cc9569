/*
 * Builds the recording viewer's bar in two rows. The upper row holds the seek buttons, the speed
 * box and the width and height spin boxes. The lower row holds the time slider, the time label and
 * the button that starts play from the shown moment. The bar itself takes strong focus, while the
 * tool buttons, speed box, slider and PlayOn take none. ShowMoment and ShowGeometry push state
 * into the widgets under QSignalBlocker, so those updates are not reported as changes made by the
 * user.
 */
#include "ui/viewer_bar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStyle>

#include "headless/viewer_playback.h"
#include "ports/control_limits.h"
#include "ui/widget_helpers.h"

namespace falblok {
namespace {

// The time is truncated to whole seconds. Minutes are not capped at 59, and both parts are
// zero-padded to two digits: 125,900 ms gives "02:05", and 6,000,000 ms gives "100:00".
QString MinutesSeconds(double ms)
{
    const auto seconds = static_cast<int64_t>(ms / 1000);
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QSpinBox* SizeBox(NumEdit edit, const char* name, const QString& hint, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // The range comes from SettingLimits for the same NumEdit, so the viewer box accepts the same
    // sizes as that setting.
    box->setRange(SettingLimits(edit).min, SettingLimits(edit).max);
    box->setKeyboardTracking(false);  // re-runs the recording once the size is typed
    SetHint(box, hint);
    return box;
}

}  // namespace

ViewerBar::ViewerBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Viewer"));
    setFocusPolicy(Qt::StrongFocus);  // the viewer's keys go to it
    // Each tool button gets a standard style icon, stays flat until hovered and never takes focus,
    // so key presses keep going to the bar.
    const auto button = [this](QStyle::StandardPixmap icon, const char* name, const QString& hint) {
        auto* tool = new QToolButton(this);
        tool->setObjectName(QLatin1String(name));
        tool->setIcon(style()->standardIcon(icon));
        tool->setAutoRaise(true);
        tool->setFixedSize(22, 22);  // the bar fits the opponent's column at its narrowest
        tool->setFocusPolicy(Qt::NoFocus);
        SetHint(tool, hint);
        return tool;
    };
    ToStart = button(QStyle::SP_MediaSkipBackward, "ViewStart", QStringLiteral("к началу записи (Home)"));
    PieceBack = button(QStyle::SP_MediaSeekBackward, "ViewPieceBack", QStringLiteral("на фигуру назад (PgUp)"));
    ActionBack = button(QStyle::SP_ArrowLeft, "ViewActionBack", QStringLiteral("на действие назад (←)"));
    PlayPause = button(QStyle::SP_MediaPlay, "ViewPlay", QStringLiteral("смотреть / пауза (пробел)"));
    ActionOn = button(QStyle::SP_ArrowRight, "ViewActionOn", QStringLiteral("на действие вперёд (→)"));
    PieceOn = button(QStyle::SP_MediaSeekForward, "ViewPieceOn", QStringLiteral("на фигуру вперёд (PgDn)"));
    ToEnd = button(QStyle::SP_MediaSkipForward, "ViewEnd", QStringLiteral("к концу записи (End)"));

    Speed = new QComboBox(this);
    Speed->setObjectName(QStringLiteral("ViewSpeed"));
    Speed->setFocusPolicy(Qt::NoFocus);
    // There is one entry per ViewerPlayback::Speeds value, so combo index i means Speeds[i].
    // NormalSpeed is used directly as such an index.
    for (const double speed : ViewerPlayback::Speeds)
        Speed->addItem(QString::number(speed) + QStringLiteral("×"));
    Speed->setCurrentIndex(ViewerPlayback::NormalSpeed);
    SetHint(Speed, QStringLiteral("скорость просмотра от темпа записанной игры (+ / -)"));
    PlayOn = new QPushButton(QStringLiteral("Играть отсюда"), this);
    PlayOn->setObjectName(QStringLiteral("ViewPlayOn"));
    PlayOn->setFocusPolicy(Qt::NoFocus);
    SetHint(PlayOn, QStringLiteral("Начать новую игру с показанного момента (Enter)"));

    Timeline = new QSlider(Qt::Horizontal, this);
    Timeline->setObjectName(QStringLiteral("ViewTimeline"));
    Timeline->setFocusPolicy(Qt::NoFocus);
    SetHint(Timeline, QStringLiteral("время игры: перетащите к любому моменту"));
    // The slider counts tenths of a second (see ShowMoment), so a page step of 50 is 5 seconds.
    Timeline->setPageStep(50);  // a click beside the handle: 5 seconds
    Time = new QLabel(this);
    Time->setObjectName(QStringLiteral("ViewTime"));
    // As wide as the longest time it shows, so that the columns stay put as it changes.
    Time->setFixedWidth(Time->fontMetrics().horizontalAdvance(QStringLiteral("000:00 / 000:00")));
    WidthBox = SizeBox(NumEdit::E_GWdt, "ViewWidth", QStringLiteral("ширина стакана для просмотра"), this);
    HeightBox = SizeBox(NumEdit::E_GHgt, "ViewHeight", QStringLiteral("высота стакана для просмотра"), this);

    Speed->setFixedWidth(50);
    WidthBox->setFixedWidth(42);
    HeightBox->setFixedWidth(42);
    auto* moves = new QHBoxLayout;
    moves->setSpacing(0);
    // The seek buttons sit with no spacing between them. The stretch pushes the size boxes to the
    // right edge.
    for (QToolButton* tool : {ToStart, PieceBack, ActionBack, PlayPause, ActionOn, PieceOn, ToEnd})
        moves->addWidget(tool);
    moves->addWidget(Speed);
    moves->addStretch();
    moves->addWidget(Caption(QStringLiteral("ш "), this));
    moves->addWidget(WidthBox);
    moves->addWidget(Caption(QStringLiteral(" в "), this));
    moves->addWidget(HeightBox);
    auto* time = new QHBoxLayout;
    time->addWidget(Timeline, 1);
    time->addWidget(Time);
    time->addWidget(PlayOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(moves);
    layout->addLayout(time);
}

void ViewerBar::ShowMoment(double ms, double lengthMs, bool playing)
{
    // Without the blocker, setRange and setValue would emit valueChanged just as a user's drag
    // does. The blocker is released when the method returns.
    const QSignalBlocker blocked(Timeline);
    // The slider counts tenths of a second.
    Timeline->setRange(0, static_cast<int>(lengthMs / 100));
    // While the user holds the handle its value is left alone, so the handle does not jump from
    // under the cursor. The range and the label still update.
    if (!Timeline->isSliderDown())
        Timeline->setValue(static_cast<int>(ms / 100));
    Time->setText(MinutesSeconds(ms) + QStringLiteral(" / ") + MinutesSeconds(lengthMs));
    // The icon shows the action a click would take: pause while playing, play while paused.
    PlayPause->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
}

void ViewerBar::ShowGeometry(int32_t width, int32_t height)
{
    // Both boxes are blocked for the whole update, so neither new value is reported as a change.
    const QSignalBlocker widthBlocked(WidthBox);
    const QSignalBlocker heightBlocked(HeightBox);
    WidthBox->setValue(width);
    HeightBox->setValue(height);
}

}  // namespace falblok
