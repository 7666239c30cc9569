/*
 * Builds the main window and routes its events. The constructor starts reading the top-100 file on
 * another thread, then builds the widgets, the menu and the status bar. Next it creates the form,
 * the timers and the game, then the objects that read the game's state, and finally restores the
 * settings, after which FinishStartUp waits for the file. Tiles are built either from the settings
 * or from the geometry of the game being shown, and geometryPending_ remembers sizes that are
 * deferred to the next game. Every key press in the application passes first through eventFilter,
 * which gives it to the viewer or to the game once per press.
 */
#include "ui/main_window.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

#include "headless/recorded_pace_of.h"
#include "render/game_over_text.h"
#include "ui/settings_storage.h"
#include "ui/virtual_keys.h"

namespace falblok {

// topFile_ starts reading in its initializer and depends on folders_. This works only because
// folders_ is declared before topFile_ in the class.
MainWindow::MainWindow(DataFolders folders, std::unique_ptr<QSettings> settings)
    : folders_(std::move(folders)),
      topFile_(std::async(std::launch::async, ReadTopFileContent, TopFilePath(folders_))),
      settingsStore_(std::move(settings))
{
    setObjectName(QStringLiteral("ZEZUriViv"));
    setWindowTitle(QStringLiteral("Falblok-тренажер для ZRшников"));
    setGeometry(207, 83, 691, 532);
    // All three builders must run before the WindowForm below, because it receives pages_,
    // panels_, nameDialog_ and openRecording_ from them.
    BuildWidgets();
    BuildMenu();
    BuildStatusBar();

    // The game-over callback uses game_, which is created further down. It runs only when a game
    // ends, so game_ exists by then.
    form_ = std::make_unique<WindowForm>(
        WindowWidgets{this, pages_, gameTab_, settingsTab_, topListTab_, panels_[1], panels_[2], nameDialog_,
                      openRecording_},
        folders_,
        [this](bool playerWins) {
            for (const Well well : BothWells) {
                PaintArea* area = gameTab_->WellArea(well);
                // The colour is read before DrawOver, so the game-over text is drawn against the
                // area's own background colour.
                const QColor areaColour = area->palette().color(QPalette::Window);
                area->DrawOver([this, well, playerWins, areaColour](QPainter& painter) {
                    PaintGameOverText(painter, game_->State(), well, playerWins, areaColour);
                });
            }
        });
    // The tick callbacks also use game_ before it exists. They run only once a timer fires.
    timers_ = std::make_unique<QtTimers>(this, std::array<std::function<void()>, 3>{
                                                   [this] { game_->OnGravityTick(); },
                                                   [this] { game_->OnTimeMarkTick(); },
                                                   [this] { game_->OnReplayPaceTick(); }});
    // The static_casts pick this window's private WellPainter and GameResults bases. The cast is
    // allowed here because it is written inside the class.
    game_ = std::make_unique<Game>(
        GamePorts{*form_, *form_, *form_, *timers_, *timers_, clock_, static_cast<WellPainter&>(*this),
                  static_cast<GameResults&>(*this)});
    renderer_ = std::make_unique<WellRenderer>(game_->State(), tiles_, static_cast<WellScreen&>(*this));
    admission_ = std::make_unique<TopAdmission>(topList_, topListGrid_, game_->PlayerRecord(),
                                                game_->OpponentRecord(), *form_, *form_, *form_, folders_);
    indicators_ = std::make_unique<Indicators>(game_->State(), game_->Setup(), *game_, *form_, *form_, clock_);
    statistics_ = std::make_unique<StatisticsTab>(*statsPage_->Chart1);
    statsPage_->ShowGrid(*statistics_);
    historyActions_ = std::make_unique<HistoryActions>(history_, historyGrid_, game_->OpponentRecord(), *form_, *form_,
                                                       *form_);
    historyKeeper_ = std::make_unique<HistoryKeeper>(history_, *form_);

    // The stored settings come back while the window is being built, before its
    // creation handler loads the skin from them.
    RegisterStoredSettings();
    // created_ is still false during RestoreSettings, so the LoadSkin and BuildTiles handlers that
    // fire now return at once. FinishStartUp then loads the skin once.
    RestoreSettings(*settingsStore_, *this, registry_);
    ConnectControls();
    ConnectViewer();
    FinishStartUp();
    // The filter is installed on the whole application and removed in the destructor, so it never
    // outlives the window.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
}

void MainWindow::BuildWidgets()
{
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageCtrl"));
    pages_->setTabPosition(QTabWidget::South);
    // With NoFocus the tab bar never takes the keyboard focus.
    pages_->setFocusPolicy(Qt::NoFocus);
    gameTab_ = new GameTab(pages_);
    settingsTab_ = new SettingsTab(pages_);
    topListTab_ = new TopListTab(topListGrid_, pages_);
    statsPage_ = new StatisticsPage(pages_);
    historyTab_ = new HistoryTab(historyGrid_, pages_);
    pages_->addTab(gameTab_, QStringLiteral("   Игра   "));
    pages_->addTab(settingsTab_, QStringLiteral("  Настройки  "));
    pages_->addTab(topListTab_, QStringLiteral("  Top List   "));
    pages_->addTab(statsPage_, QStringLiteral("Статистика"));
    pages_->addTab(historyTab_, QStringLiteral("История"));
    // The window opens on the top-list page rather than the game page.
    pages_->setCurrentWidget(topListTab_);
    setCentralWidget(pages_);
    nameDialog_ = new NameDialog(this);
}

// Start-up: skin and tiles, the seeds from the clock, the top-100 table.
void MainWindow::FinishStartUp()
{
    // created_ is set before LoadSkin so that its guard lets the load through.
    created_ = true;
    LoadSkin();
    game_->SeedFromClock();
    // get() blocks until the background read has finished. A std::future can be read only once, so
    // FinishStartUp must run only once.
    const TopLoadResult loaded = topList_.LoadTopList(TopFilePath(folders_), topFile_.get());
    topListGrid_.ShowEntries();
    topListTab_->FG->ModelChanged();
    if (loaded.status == TopLoadStatus::Damaged) {
        const QString report = loaded.errorReport;
        // A zero-delay single shot shows the error only once the event loop runs, not inside the
        // constructor.
        QTimer::singleShot(0, this, [this, report] { QMessageBox::critical(this, windowTitle(), report); });
    }
}

void MainWindow::LoadSkin()
{
    if (!created_)
        return;  // the settings are being restored: the creation handler loads the skin
    // LoadSkin returns an error text or nothing. On an error the box is shown and the current
    // tiles are kept.
    if (const auto error = tiles_.LoadSkin(folders_.SkinPath(SkinFileName(*form_)))) {
        QMessageBox::critical(this, windowTitle(), *error);
        return;
    }
    BuildTiles();
}

void MainWindow::BuildTiles()
{
    const GameStatus status = game_->Status();
    // A paused game or the viewer keeps its own geometry. Any other state takes its sizes from the
    // settings.
    BuildTiles(status == GameStatus::Paused || status == GameStatus::Viewing ? TileSizes::OfShownGame
                                                                              : TileSizes::FromSettings);
}

void MainWindow::BuildTiles(TileSizes sizes)
{
    if (!created_)
        return;
    GameState& state = game_->State();
    TileSettings settings = ReadTileSettings(*form_);
    if (sizes == TileSizes::OfShownGame) {
        // The paused or viewed game's pieces and floor lie in its own geometry: new
        // sizes wait for the next game, only the tiles' look changes now.
        geometryPending_ = geometryPending_ || settings.blockSize != state.BlockSize
            || settings.wellWidth != state.WellWidth || settings.wellHeight != state.WellHeight;
        settings.blockSize = state.BlockSize;
        settings.wellWidth = state.WellWidth;
        settings.wellHeight = state.WellHeight;
    } else {
        geometryPending_ = false;
    }
    // The engine's geometry is set before the tiles are built from the same settings.
    game_->GameEngine().SetGeometry(settings.blockSize, settings.wellWidth, settings.wellHeight);
    const WellGeometry geometry = tiles_.BuildTiles(settings);
    // The renderer's buffers are reset before each area is given a buffer pointer again below, so
    // the areas take the buffers made after the reset.
    renderer_->ResetBuffers();
    gameTab_->SetWellSize(geometry);
    for (const Well well : BothWells) {
        gameTab_->WellArea(well)->SetBuffer(&renderer_->WellBuffer(well));
        gameTab_->PreviewArea(well)->SetBuffer(&renderer_->PreviewBuffer(well));
        gameTab_->WellArea(well)->Present();
        gameTab_->PreviewArea(well)->update();
    }
}

void MainWindow::NewGameClicked()
{
    // A setting still being typed is committed first, as leaving its control does, so
    // that the game started now takes it.
    if (QWidget* focus = QApplication::focusWidget(); focus != nullptr && settingsTab_->isAncestorOf(focus))
        focus->clearFocus();
    // The viewer is left first, so the settings' geometry is restored before the game starts.
    if (game_->Status() == GameStatus::Viewing)
        LeaveViewer();
    if (geometryPending_)
        BuildTiles(TileSizes::FromSettings);  // the paused game is dropped
    game_->NewGameClicked();
}

std::optional<RecordedPace> MainWindow::RacedPace() const
{
    // There is a recorded pace only when the opponent is a running replay.
    if (!game_->Setup().replayRunning)
        return std::nullopt;
    const GameState& state = game_->State();
    // The fourth field of Geometry is true when CB_Color is unchecked.
    return RecordedPaceOf(game_->OpponentRecord(), Geometry{state.WellWidth, state.WellHeight, state.BlockSize,
                                                            !form_->Checked(CheckBox::CB_Color)});
}

void MainWindow::AddToTopList()
{
    // The grid is told its model changed only after the entry has been added.
    admission_->AddToTopList(indicators_->Result());
    topListTab_->FG->ModelChanged();
}

void MainWindow::AppendStatistics()
{
    statistics_->AppendGame(indicators_->Result());
    statsPage_->StatFG->ModelChanged();
}

void MainWindow::PresentWell(Well well)
{
    gameTab_->WellArea(well)->Present();
}

void MainWindow::PresentPreview(Well well)
{
    gameTab_->PreviewArea(well)->update();
}

bool MainWindow::event(QEvent* event)
{
    // These event types are posted by the game and handled here on the window's thread.
    if (event->type() == WM_REPLAY_STEP) {
        game_->OnReplayStep();
        return true;
    }
    if (event->type() == WM_GAME_OVER) {
        // The cast relies on every WM_GAME_OVER event being a GameOverEvent.
        game_->OnGameOverMessage(static_cast<GameOverEvent*>(event)->ToppedOut());
        return true;
    }
    if (event->type() == QEvent::StatusTip) {
        // The hint of the control under the mouse goes to the last panel.
        form_->ShowStatusText(StatusLineText(static_cast<QStatusTipEvent*>(event)->tip()));
        return true;
    }
    return QMainWindow::event(event);
}

bool MainWindow::KeyGoesToTheGame(QObject* watched) const
{
    // Objects that are not widgets get no game keys, and neither does anything while a modal
    // dialog such as the name dialog is open.
    if (!watched->isWidgetType() || QApplication::activeModalWidget() != nullptr)
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != this)
        return false;
    // A key travels up from the focused control to its parents; the game takes it once.
    QWidget* focus = QApplication::focusWidget();
    // The key is taken only at the focused widget of this window, or at the window itself when
    // nothing in it has the focus. As the event travels up to the parents, those later calls
    // return false.
    return widget == (focus != nullptr && focus->window() == this ? focus : this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !KeyGoesToTheGame(watched))
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;  // Tab moves the focus
    // The viewer's keys are consumed and never reach the game.
    if (game_->Status() == GameStatus::Viewing && ViewerKeyDown(key->key()))
        return true;
    // While a game runs or a key capture waits, the key is the game's alone.
    const bool gameTakesIt = game_->Running() || game_->Keys().KeyCapture();
    game_->KeyDown(VirtualKeyOf(*key));
    // The game always sees the key, but the key is consumed only while a game runs or a key
    // capture waits; otherwise the focused control also receives it.
    return gameTakesIt;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    game_->CancelKeyCapture();  // a capture cut off keeps the field as it was
    // The settings are saved before the base class handles the close.
    SaveSettings(*settingsStore_, *this, registry_);
    QMainWindow::closeEvent(event);
}

}  // namespace falblok
