/*
 * Stores finished games in the history and handles the file when storing fails. Each public call
 * first opens the store if needed, then stores the waiting games front first. Only after that does
 * Tell show any messages. A file that is damaged or not a history is renamed aside, at most once
 * per try, and a new store is opened. trouble_ carries the latest failure into the message about
 * waiting games.
 */
#include "history_control/history_keeper.h"

#include <QDir>

#include <utility>

#include "ports/form_port.h"

namespace falblok {
namespace {

// These two failures are the ones that lead to renaming the file aside.
bool IsMisfit(HistoryAccess access)
{
    return access == HistoryAccess::NotOurs || access == HistoryAccess::Damaged;
}

// Why games wait, as the player is told it.
QString TroubleText(HistoryAccess access)
{
    switch (access) {
    case HistoryAccess::NoRoom: return QStringLiteral("на диске нет места");
    case HistoryAccess::CannotWrite: return QStringLiteral("в папку или в файл нельзя записать");
    case HistoryAccess::Damaged:
    case HistoryAccess::NotOurs: return QStringLiteral("файл повреждён и не может быть переименован");
    case HistoryAccess::Ours:
    case HistoryAccess::Newer:
    case HistoryAccess::Missing:
    case HistoryAccess::Busy: break;
    }
    return QStringLiteral("файл занят другой программой");
}

}  // namespace

// Waiting games are written before Tell shows anything, so a message box never holds back a game.
// The return value reports whether the store is open after the attempt.
bool HistoryKeeper::Open()
{
    if (!store_.IsOpen())
        OpenForWriting();
    StoreWaiting();
    Tell();
    return store_.IsOpen();
}

void HistoryKeeper::Keep(StoredGame game)
{
    // Appended at the back, so it is stored after every game that is already waiting.
    waiting_.push_back(std::move(game));
    Open();
}

void HistoryKeeper::OpenForWriting()
{
    const HistoryAccess access = store_.Open().access;
    // A misfit file is set aside and the store is reopened. What that reopening returns is what
    // gets noted.
    NoteTrouble(IsMisfit(access) ? SetAsideAndOpen(access) : access);
}

void HistoryKeeper::NoteTrouble(HistoryAccess access)
{
    // Newer counts as no trouble here because Tell reports it separately. trouble_ is only ever
    // overwritten, never reset.
    if (access != HistoryAccess::Ours && access != HistoryAccess::Newer)
        trouble_ = access;
}

HistoryAccess HistoryKeeper::SetAsideAndOpen(HistoryAccess misfit)
{
    const auto aside = store_.SetAside();
    // When the rename fails, the misfit access itself is returned, so the message says the file is
    // damaged and cannot be renamed.
    if (!aside)
        return misfit;
    keptAside_.push_back(*aside);
    return store_.Open().access;
}

void HistoryKeeper::StoreWaiting()
{
    bool setAside = false;  // one file at most each try: a new one found damaged too waits
    while (!waiting_.empty() && store_.IsOpen()) {
        // A game is erased only after it is stored. A failed game stays at the front, which keeps
        // the order.
        if (store_.Store(waiting_.front())) {
            waiting_.erase(waiting_.begin());
            continue;
        }
        const HistoryAccess failure = store_.StoreFailure();
        if (failure == HistoryAccess::Newer) {
            // A newer version's history never takes games, so the waiting ones are dropped.
            waiting_.clear();  // never stored in a newer version's history: the player is told
            return;
        }
        trouble_ = failure;
        if (!IsMisfit(failure) || setAside)
            return;  // busy or full: the games wait for the next try
        // Pages found damaged while storing: the file goes aside, the games into a new one.
        setAside = true;
        NoteTrouble(SetAsideAndOpen(failure));
    }
}

void HistoryKeeper::Tell()
{
    // std::exchange empties the list as it goes, so each set-aside is reported once. Unlike the
    // other two messages, these come again on every later set-aside.
    for (const QString& aside : std::exchange(keptAside_, {}))
        messages_.ShowMessage(QStringLiteral("Файл истории игр был повреждён и сохранён как \"%1\".\n"
                                             "Начата новая история игр.")
                                  .arg(QDir::toNativeSeparators(aside)));
    const QString file = QDir::toNativeSeparators(store_.Path());
    // troubleTold_ is never cleared, so this message is shown at most once for the life of the
    // keeper.
    if (!waiting_.empty() && !troubleTold_) {
        troubleTold_ = true;
        messages_.ShowMessage(QStringLiteral("Игру не удалось записать в историю игр (\"%1\"): %2.\n"
                                             "Она будет записана, как только это станет возможным.")
                                  .arg(file, TroubleText(trouble_)));
    }
    if (store_.IsOpen() && !store_.IsWritable() && !newerTold_) {
        newerTold_ = true;
        messages_.ShowMessage(QStringLiteral("Историю игр \"%1\" ведёт более новая версия тренажёра.\n"
                                             "Она показывается, но новые игры в неё не записываются.")
                                  .arg(file));
    }
}

}  // namespace falblok
