// The window's side of the game history: keeping each finished game, and the history tab.
#include <QDate>
#include <QDir>

#include "control/history_entry.h"
#include "ui/main_window.h"

namespace falblok {

bool MainWindow::OpenHistory()
{
    if (history_.IsOpen())
        return true;
    const HistoryStore::OpenResult opened = history_.Open();
    if (opened.keptAside)
        ReportHistoryKeptAside(*opened.keptAside);
    if (!opened.open)
        ReportHistoryTrouble();
    return opened.open;
}

void MainWindow::KeepInHistory()
{
    if (!OpenHistory())
        return;
    const auto topEntryName = [this](int entry) {
        const auto& entries = topList_.Entries();
        return entry >= 1 && entry <= static_cast<int>(entries.size())
            ? entries[static_cast<size_t>(entry - 1)].cells[1].trimmed()
            : QString();
    };
    const bool stored = history_.Store(HistoryEntryOf(*game_, indicators_->Result(), *form_, topEntryName)).has_value();
    if (const auto aside = history_.KeptAsideWhileStoring())
        ReportHistoryKeptAside(*aside);
    if (!stored)
        ReportHistoryTrouble();
    historyStale_ = true;
}

void MainWindow::ReportHistoryKeptAside(const QString& aside)
{
    form_->ShowMessage(QStringLiteral("Файл истории игр был повреждён и сохранён как \"%1\".\n"
                                      "Начата новая история игр.")
                           .arg(QDir::toNativeSeparators(aside)));
}

void MainWindow::ReportHistoryTrouble()
{
    if (historyTroubleReported_)
        return;
    historyTroubleReported_ = true;
    form_->ShowMessage(QStringLiteral("Игру не удалось записать в историю игр (\"%1\").\n"
                                      "Следующие игры будут записаны, как только это станет возможным.")
                           .arg(QDir::toNativeSeparators(HistoryFilePath(folders_))));
}

void MainWindow::HistoryPageShown()
{
    if (!historyStale_ || !OpenHistory())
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
