// The window's side of the viewer: opening a recording, its controls and keys, and a
// game played on from the moment shown.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "ports/control_limits.h"
#include "ui/main_window.h"

namespace falblok {
namespace {

// The playback's clock ticks about as often as the screen refreshes.
constexpr int ViewerTickMs = 15;

}  // namespace

void MainWindow::ConnectViewer()
{
    viewerTimer_ = new QTimer(this);
    // A PreciseTimer keeps the ticks close to the 15 ms interval, and OnViewerTick measures the
    // real time between ticks anyway.
    viewerTimer_->setTimerType(Qt::PreciseTimer);
    viewerTimer_->setInterval(ViewerTickMs);
    connect(viewerTimer_, &QTimer::timeout, this, [this] { OnViewerTick(); });
    // The "Смотреть" buttons follow the menu's command: off while a game runs or is paused.
    for (QPushButton* watch : {topListTab_->WatchButton, historyTab_->WatchButton})
        connect(openRecording_, &QAction::enabledChanged, watch, &QWidget::setEnabled);
    // EntryToWatch and GameToWatch may return nothing, and Watch then does nothing.
    connect(topListTab_->WatchButton, &QPushButton::clicked, this, [this] { Watch(admission_->EntryToWatch()); });
    connect(historyTab_->WatchButton, &QPushButton::clicked, this, [this] { Watch(historyActions_->GameToWatch()); });
}

// ConnectViewerBar is called only when MakeViewer reports that it made the viewer bar, so each
// button is connected once.
void MainWindow::ConnectViewerBar()
{
    ViewerBar& bar = *gameTab_->Viewer;
    // Every navigation button goes through MoveViewer, which stops the timer and pauses the
    // playback before the step.
    const auto move = [this](QToolButton* button, std::function<void(ViewerPlayback&)> step) {
        connect(button, &QToolButton::clicked, this, [this, step = std::move(step)] { MoveViewer(step); });
    };
    move(bar.ToStart, [](ViewerPlayback& playback) { playback.Seek(0); });
    move(bar.PieceBack, [](ViewerPlayback& playback) { playback.Step([](RecordingViewer& v) { v.StepPiece(-1); }); });
    move(bar.ActionBack, [](ViewerPlayback& playback) { playback.Step([](RecordingViewer& v) { v.StepAction(-1); }); });
    move(bar.ActionOn, [](ViewerPlayback& playback) { playback.Step([](RecordingViewer& v) { v.StepAction(1); }); });
    move(bar.PieceOn, [](ViewerPlayback& playback) { playback.Step([](RecordingViewer& v) { v.StepPiece(1); }); });
    move(bar.ToEnd, [](ViewerPlayback& playback) { playback.Seek(playback.Viewer().Length()); });
    connect(bar.PlayPause, &QToolButton::clicked, this, [this] { PlayPauseClicked(); });
    // The timeline's value is in tenths of a second. For example, 25 becomes 2500 ms.
    connect(bar.Timeline, &QSlider::valueChanged, this, [this](int tenths) {
        MoveViewer([tenths](ViewerPlayback& playback) { playback.SeekMs(tenths * 100.0); });
    });
    // The speed box can change before any recording is open, so playback_ is checked first.
    connect(bar.Speed, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (playback_)
            playback_->SetSpeed(index);
    });
    connect(bar.WidthBox, &QSpinBox::valueChanged, this, [this] { ViewerGeometryChanged(); });
    connect(bar.HeightBox, &QSpinBox::valueChanged, this, [this] { ViewerGeometryChanged(); });
    connect(bar.PlayOn, &QPushButton::clicked, this, [this] { PlayOnClicked(); });
}

void MainWindow::OpenRecordingClicked()
{
    if (!openRecording_->isEnabled())
        return;
    // A cancelled file dialog returns nothing, and nothing opens.
    if (const auto path = form_->AskOpenFileName())
        Watch(RecordingFileToWatch(*path, *form_));
}

void MainWindow::Watch(const std::optional<RecordingToWatch>& watched)
{
    if (!watched || !openRecording_->isEnabled())
        return;
    // A recording with no codes is reported and never reaches the viewer.
    if (CodeCount(watched->recording) == 0) {
        form_->ShowMessage(QStringLiteral("В записи \"%1\" нет ни одного хода.").arg(watched->source));
        return;
    }
    // The sizes the source does not keep are the settings'.
    const TileSettings settings = ReadTileSettings(*form_);
    // A width or height that the source lacks comes from the settings, and either is clamped to
    // the limits of that setting. The block size always comes from the settings.
    const Geometry geometry{SettingLimits(NumEdit::E_GWdt).Clamp(watched->width.value_or(settings.wellWidth)),
                            SettingLimits(NumEdit::E_GHgt).Clamp(watched->height.value_or(settings.wellHeight)),
                            settings.blockSize, !form_->Checked(CheckBox::CB_Color)};
    OpenViewer(watched->recording, geometry, watched->source, 0);
}

void MainWindow::OpenViewer(const GameRecord& recording, const Geometry& geometry, const QString& source, int64_t at)
{
    const GameStatus status = game_->Status();
    // No viewer opens over a running or paused game.
    if (status == GameStatus::Running || status == GameStatus::Paused)
        return;
    // The old playback's ticks stop before it is replaced.
    viewerTimer_->stop();
    if (gameTab_->MakeViewer())
        ConnectViewerBar();
    playback_ = std::make_unique<ViewerPlayback>(recording, geometry, source);
    playback_->SetSpeed(gameTab_->Viewer->Speed->currentIndex());
    // at is 0 from Watch. From ViewerGeometryChanged it is the moment shown before the re-run, so
    // the view stays at that moment.
    playback_->Seek(at);
    // The well is laid out in the viewer's geometry; the settings' sizes come back when
    // the viewer closes or a game starts.
    game_->GameEngine().SetGeometry(geometry.block, geometry.width, geometry.height);
    BuildTiles(TileSizes::OfShownGame);
    gameTab_->Viewer->ShowGeometry(geometry.width, geometry.height);
    gameTab_->Viewer->show();
    form_->ShowGamePage();
    // The focus goes to the viewer bar, and ViewerKeyDown then accepts keys because no spin box or
    // line edit has the focus.
    gameTab_->Viewer->setFocus();
    ShowViewerMoment();
}

void MainWindow::ViewerGeometryChanged()
{
    if (!playback_)
        return;
    const RecordingViewer& viewer = playback_->Viewer();
    Geometry geometry = viewer.GeometryUsed();
    geometry.width = gameTab_->Viewer->WidthBox->value();
    geometry.height = gameTab_->Viewer->HeightBox->value();
    // The recording and the source are copied because OpenViewer replaces playback_, and the
    // viewer these references point into is destroyed with it.
    const GameRecord recording = viewer.Recording();
    const QString source = playback_->Source();
    OpenViewer(recording, geometry, source, viewer.At());
}

void MainWindow::ShowViewerMoment()
{
    const RecordingViewer& viewer = playback_->Viewer();
    game_->ShowRecordedMoment(viewer.Well(), viewer.MsAt(viewer.At()));
    gameTab_->Viewer->ShowMoment(playback_->PlayMs(), viewer.LengthMs(), playback_->Playing());
}

void MainWindow::MoveViewer(const std::function<void(ViewerPlayback&)>& move)
{
    if (!playback_)
        return;
    viewerTimer_->stop();
    playback_->Pause();
    move(*playback_);
    ShowViewerMoment();
}

void MainWindow::PlayPauseClicked()
{
    if (!playback_)
        return;
    if (playback_->Playing()) {
        // An empty move pauses the playback: it stops the timer, pauses, and shows the moment.
        MoveViewer([](ViewerPlayback&) {});
        return;
    }
    playback_->Play();
    // The clock restarts here, so the first tick measures only the time since play began.
    viewerClock_.start();
    viewerTimer_->start();
    ShowViewerMoment();
}

void MainWindow::OnViewerTick()
{
    if (!playback_) {
        viewerTimer_->stop();
        return;
    }
    // The real time since the last tick is measured and the clock restarted on every tick. For
    // example, 16.4 ms are passed to Advance.
    const auto realMs = static_cast<double>(viewerClock_.nsecsElapsed()) / 1e6;
    viewerClock_.start();
    const bool moved = playback_->Advance(realMs);
    // The timer stops once the playback reports that it is no longer playing, for example at the
    // end.
    if (!playback_->Playing())
        viewerTimer_->stop();
    // The well is redrawn only when the playback moved. Otherwise only the bar's time display is
    // updated.
    if (moved)
        ShowViewerMoment();
    else
        gameTab_->Viewer->ShowMoment(playback_->PlayMs(), playback_->Viewer().LengthMs(), playback_->Playing());
}

void MainWindow::LeaveViewer()
{
    viewerTimer_->stop();
    playback_.reset();
    // The viewer bar exists only after the first OpenViewer, so it may be null here.
    if (gameTab_->Viewer != nullptr)
        gameTab_->Viewer->hide();
    game_->StopViewing();
    // Sizes deferred while viewing are applied now that the shown game is gone.
    if (geometryPending_)
        BuildTiles(TileSizes::FromSettings);
}

void MainWindow::PlayOnClicked()
{
    if (!playback_)
        return;
    // The position and the geometry are taken before LeaveViewer destroys playback_.
    const RecordedPosition position = playback_->PositionToPlayOn();
    const Geometry geometry = playback_->Viewer().GeometryUsed();
    LeaveViewer();
    // The game goes on in the geometry it was shown in; the player's own sizes stay in
    // the settings and come back with the next game, as sizes typed during a pause do.
    const int32_t width = form_->IntValue(NumEdit::E_GWdt);
    const int32_t height = form_->IntValue(NumEdit::E_GHgt);
    form_->SetIntValue(NumEdit::E_GWdt, geometry.width);
    form_->SetIntValue(NumEdit::E_GHgt, geometry.height);
    // This build clears geometryPending_, so NewGameClicked does not rebuild the tiles in the
    // player's sizes.
    BuildTiles(TileSizes::FromSettings);
    NewGameClicked();
    game_->GoOnFrom(position);
    form_->SetIntValue(NumEdit::E_GWdt, width);
    form_->SetIntValue(NumEdit::E_GHgt, height);
    geometryPending_ = width != geometry.width || height != geometry.height;
}

bool MainWindow::ViewerKeyDown(int key)
{
    // The viewer has the focus on the game tab, unless a box is being typed in.
    const QWidget* focus = QApplication::focusWidget();
    // Off the game tab, or while a spin box or line edit has the focus, false lets the key go on
    // to the game's handling.
    if (pages_->currentWidget() != gameTab_ || qobject_cast<const QAbstractSpinBox*>(focus) != nullptr
        || qobject_cast<const QLineEdit*>(focus) != nullptr)
        return false;
    ViewerBar& bar = *gameTab_->Viewer;
    switch (key) {
    case Qt::Key_Escape: LeaveViewer(); return true;
    case Qt::Key_Space: PlayPauseClicked(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: PlayOnClicked(); return true;
    // The keys click the buttons, so they take the same MoveViewer path as the mouse.
    case Qt::Key_Left: bar.ActionBack->click(); return true;
    case Qt::Key_Right: bar.ActionOn->click(); return true;
    case Qt::Key_Up:
    case Qt::Key_PageUp: bar.PieceBack->click(); return true;
    case Qt::Key_Down:
    case Qt::Key_PageDown: bar.PieceOn->click(); return true;
    case Qt::Key_Home: bar.ToStart->click(); return true;
    case Qt::Key_End: bar.ToEnd->click(); return true;
    case Qt::Key_Plus:
    // Setting the index emits currentIndexChanged, which updates the playback's speed. The index
    // is clamped: with 5 speeds and index 4, + leaves it at 4.
    case Qt::Key_Equal: bar.Speed->setCurrentIndex(std::min(bar.Speed->currentIndex() + 1, bar.Speed->count() - 1)); return true;
    case Qt::Key_Minus: bar.Speed->setCurrentIndex(std::max(bar.Speed->currentIndex() - 1, 0)); return true;
    default: return false;
    }
}

}  // namespace falblok
