#pragma once

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QSettings>
#include <QTabWidget>
#include <array>
#include <future>
#include <memory>
#include <optional>

#include "control/game.h"
#include "history_control/history_actions.h"
#include "history_control/history_keeper.h"
#include "control/top_admission.h"
#include "headless/viewer_playback.h"
#include "history/history_store.h"
#include "records/data_folders.h"
#include "records/top_list.h"
#include "render/skin_tiles.h"
#include "render/well_renderer.h"
#include "stats/indicators.h"
#include "stats/statistics.h"
#include "ui/game_tab.h"
#include "ui/history_tab.h"
#include "ui/name_dialog.h"
#include "ui/qt_timers.h"
#include "ui/settings_registry.h"
#include "ui/settings_tab.h"
#include "ui/statistics_page.h"
#include "ui/system_clock.h"
#include "ui/top_list_tab.h"
#include "ui/window_form.h"

namespace falblok {

// The main window "Falblok-тренажер для ZRшников": the composition root of the trainer.
// It owns the game, the top-100 table, the indicators, the statistics, the skin and the
// back buffers, and implements the ports of the game with its widgets, QTimers and
// posted events. It sees every key before its controls.
class MainWindow final : public QMainWindow, private WellPainter, private WellScreen, private GameResults {
public:
    // `folders` says where the skins are read and the top-100 table and Save/ written.
    // `settings` is the store the settings are restored from now and saved to when the
    // window closes.
    MainWindow(DataFolders folders, std::unique_ptr<QSettings> settings);
    ~MainWindow() override;

    Game& GameControl() { return *game_; }
    GameTab& GamePage() { return *gameTab_; }
    SettingsTab& SettingsPage() { return *settingsTab_; }
    TopList& Tops() { return topList_; }
    TopListGrid& TopsGrid() { return topListGrid_; }
    StatisticsPage& StatPage() { return *statsPage_; }
    HistoryTab& HistoryPage() { return *historyTab_; }
    [[nodiscard]] const WellRenderer& Renderer() const { return *renderer_; }
    // The recording being viewed; none outside the viewer.
    [[nodiscard]] const ViewerPlayback* Playback() const { return playback_.get(); }
    [[nodiscard]] const QAction& OpenRecordingCommand() const { return *openRecording_; }
    QTabWidget& PageControl() { return *pages_; }
    QLabel& StatusPanel(int panel) { return *panels_[static_cast<size_t>(panel)]; }

    // File > New (F2).
    void NewGameClicked();
    // "Смотреть" and File > "Открыть запись…": the recording in the viewer from its
    // start, unless a game runs or is paused.
    void Watch(const std::optional<RecordingToWatch>& watched);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // WellPainter: the game draws through the renderer.
    void ErasePiece(Well well) override { renderer_->ErasePiece(well); }
    void DrawPiece(Well well) override { renderer_->DrawPiece(well); }
    void RedrawWell(Well well) override { renderer_->RedrawWell(well); }
    void DrawPreview(Well well) override { renderer_->DrawPreview(well); }
    // WellScreen
    void PresentWell(Well well) override;
    void PresentPreview(Well well) override;
    // GameResults
    void RefreshIndicators() override { indicators_->RefreshIndicators(); }
    void ResetIndicators() override { indicators_->ResetForNewGame(RacedPace()); }
    void AddToTopList() override;
    void AppendStatistics() override;
    void KeepInHistory() override;
    void ShowRecordedMoment() override { indicators_->ShowRecordedMoment(); }
    // The pace of the recording the new game races, worked out by replaying it alone in
    // the game's geometry; none when the opponent is not a recording.
    [[nodiscard]] std::optional<RecordedPace> RacedPace() const;
    // The history tab became the current page: the history is opened, and the grid and
    // the chart show the games kept since they were last shown.
    void HistoryPageShown();
    void ShowProgress();
    void DeleteHistoryGameClicked();

    // The viewer (main_window_viewer.cpp). File > "Открыть запись…".
    void OpenRecordingClicked();
    // The viewer on `recording` (named `source`) in `geometry`, at the moment after `at` codes.
    void OpenViewer(const GameRecord& recording, const Geometry& geometry, const QString& source, int64_t at);
    // The viewer's width or height box changed: the recording re-run at that size.
    void ViewerGeometryChanged();
    void ShowViewerMoment();
    // A move of the viewer: the playback pauses, moves, and the moment is shown.
    void MoveViewer(const std::function<void(ViewerPlayback&)>& move);
    void PlayPauseClicked();
    void OnViewerTick();
    // Esc, F2, or a game played on: the viewer closes and the wells empty.
    void LeaveViewer();
    // "Играть отсюда" (Enter): a new game goes on from the moment shown.
    void PlayOnClicked();
    // A key while the viewer has the focus; whether it was a viewer key.
    bool ViewerKeyDown(int key);
    // The menu command, the "Смотреть" buttons and the playback's timer, at start-up.
    void ConnectViewer();
    // The viewer's controls, once they are made.
    void ConnectViewerBar();

    void BuildWidgets();
    void BuildMenu();
    void BuildStatusBar();
    void FinishStartUp();
    void ConnectControls();
    void RegisterStoredSettings();
    // Settings handlers.
    void LoadSkin();
    // Where the tiles take their sizes from: the settings, or (during a pause) the
    // paused game's geometry, the settings' sizes then waiting for the next game.
    // The viewer's geometry is the shown game's too.
    enum class TileSizes { FromSettings, OfShownGame };
    void BuildTiles();
    void BuildTiles(TileSizes sizes);
    void SizeEditExit(NumEdit edit);
    void IntervalEditExit();
    [[nodiscard]] bool KeyGoesToTheGame(QObject* watched) const;

    DataFolders folders_;
    // The top-100 file is read and inflated on another thread while the window is built.
    std::future<TopFileContent> topFile_;
    std::unique_ptr<QSettings> settingsStore_;
    QTabWidget* pages_ = nullptr;
    GameTab* gameTab_ = nullptr;
    SettingsTab* settingsTab_ = nullptr;
    TopListTab* topListTab_ = nullptr;
    StatisticsPage* statsPage_ = nullptr;
    HistoryTab* historyTab_ = nullptr;
    std::array<QLabel*, 3> panels_{};
    NameDialog* nameDialog_ = nullptr;

    SystemClock clock_;
    std::unique_ptr<WindowForm> form_;
    std::unique_ptr<QtTimers> timers_;
    std::unique_ptr<Game> game_;
    SkinTiles tiles_;
    std::unique_ptr<WellRenderer> renderer_;
    TopList topList_;
    TopListGrid topListGrid_{topList_};
    std::unique_ptr<TopAdmission> admission_;
    std::unique_ptr<Indicators> indicators_;
    std::unique_ptr<StatisticsTab> statistics_;
    // Opened at the first game kept, long after the first paint; tried again after a
    // failure.
    HistoryStore history_{HistoryFilePath(folders_)};
    HistoryGrid historyGrid_{history_};
    std::unique_ptr<HistoryActions> historyActions_;
    std::unique_ptr<HistoryKeeper> historyKeeper_;
    // Games were kept, or the history not read yet, since the history tab last showed it.
    bool historyStale_ = true;
    SettingsRegistry registry_;
    // A size typed during a pause waits for the next game: the paused game's pieces
    // and floor are laid out in the old geometry.
    bool geometryPending_ = false;
    QAction* openRecording_ = nullptr;
    // While a recording is viewed: the playback and the clock of its play.
    std::unique_ptr<ViewerPlayback> playback_;
    QTimer* viewerTimer_ = nullptr;
    QElapsedTimer viewerClock_;
    bool created_ = false;
};

}  // namespace falblok
