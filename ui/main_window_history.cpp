// The window's side of the game history: keeping each finished game, and the history tab.
#include <QDate>

#include "history_control/history_entry.h"
#include "ui/main_window.h"

namespace falblok {

void MainWindow::KeepInHistory()
{
    historyKeeper_->Keep(HistoryEntryOf(*game_, indicators_->Result(), *form_));
    historyStale_ = true;
}

void MainWindow::HistoryPageShown()
{
    if (!historyStale_ || !historyKeeper_->Open())
        return;
    historyStale_ = false;
    historyGrid_.Reload();
    historyTab_->Grid->ModelChanged();
    ShowProgress();
}

void MainWindow::ShowProgress()
{
    const QDate today = QDate::currentDate();
    historyTab_->Progress->ShowDays(history_.Days(historyTab_->Progress->PeriodStart(today)), today);
}

void MainWindow::DeleteHistoryGameClicked()
{
    historyActions_->DeleteGameClicked();
    historyTab_->Grid->ModelChanged();
    ShowProgress();
}

}  // namespace falblok
