/*
 * Implements GameResults by forwarding each game notification to the real indicators, top-list
 * admission, statistics and history objects, built over a HeadlessSession. Wire constructs them
 * against the session's game, form and clock in the C locale, so it must run before the game
 * reports anything; until then the forwarding methods dereference empty pointers. The indicators'
 * Result feeds the top list, the statistics and the history entry alike. The history store is
 * created by Wire but opened only when the first game is kept, and the test reads it, the top
 * list, the grid and the chart through the public members.
 */
#pragma once

#include <QLocale>
#include <memory>
#include <optional>

#include "history_control/history_entry.h"
#include "control/top_admission.h"
#include "control/top_list_grid.h"
#include "headless/memory_chart.h"
#include "headless/session.h"
#include "history/history_store.h"
#include "records/top_list.h"
#include "stats/indicators.h"
#include "stats/statistics.h"

namespace falblok::test {

// What the window wires behind GameResults, on the in-memory ports of a session: the
// indicators, the top-100 admission, the statistics and the history, in the C locale.
class ResultsHub final : public GameResults {
public:
    // The top-100 file goes to `workingFolder`'s data folder.
    void Wire(HeadlessSession& session, const QString& workingFolder)
    {
        // The folders must exist first: both the admission and the history path are built from
        // them.
        folders_.emplace(workingFolder, QString(), QString());
        Game& game = session.game;
        indicators_ = std::make_unique<Indicators>(game.State(), game.Setup(), game, session.form, session.form, session.clock,
                                                   QLocale::c());
        admission_ = std::make_unique<TopAdmission>(tops, grid, game.PlayerRecord(), game.OpponentRecord(), session.form, session.form, session.form,
                                                    *folders_, QLocale::c());
        statistics_ = std::make_unique<StatisticsTab>(chart, QLocale::c());
        // The session is kept so that KeepInHistory can build its entry from the game and the form
        // at the time the game ends.
        session_ = &session;
        // The history file path is derived from the same folders the top-100 file uses.
        history = std::make_unique<HistoryStore>(HistoryFilePath(*folders_));
    }
    void RefreshIndicators() override { indicators_->RefreshIndicators(); }
    void ResetIndicators() override { indicators_->ResetForNewGame(); }
    void AddToTopList() override { admission_->AddToTopList(indicators_->Result()); }
    void AppendStatistics() override { statistics_->AppendGame(indicators_->Result()); }
    void ShowRecordedMoment() override { indicators_->ShowRecordedMoment(); }
    void KeepInHistory() override
    {
        // The store opens lazily on the first game kept; the results of Open and Store are
        // ignored, so a failure shows only in what the store holds afterwards.
        if (!history->IsOpen())
            (void)history->Open();
        (void)history->Store(HistoryEntryOf(session_->game, indicators_->Result(), session_->form));
    }

    std::unique_ptr<HistoryStore> history;
    TopList tops;
    // The grid is built over tops, so tops must stay declared before grid for it to be initialised
    // first.
    TopListGrid grid{tops};
    MemoryChart chart;
    [[nodiscard]] const StatisticsTab& Statistics() const { return *statistics_; }
    TopAdmission& Admission() { return *admission_; }

private:
    HeadlessSession* session_ = nullptr;
    std::optional<DataFolders> folders_;
    std::unique_ptr<Indicators> indicators_;
    std::unique_ptr<TopAdmission> admission_;
    std::unique_ptr<StatisticsTab> statistics_;
};

}  // namespace falblok::test
