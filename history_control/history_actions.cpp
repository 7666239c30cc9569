/*
 * Carries out the history window's actions on the game selected in the grid: each reads the grid's
 * current id, fetches that game from the store and loads its recording as the opponent, into a
 * replay or a file, or deletes it. References are held, not owned, so the store, grid, record and
 * ports must outlive this object.
 */
#include "history_control/history_actions.h"

#include "history/history_store.h"
#include "ports/form_port.h"
#include "records/archive.h"
#include "records/game_record.h"

namespace falblok {

HistoryActions::HistoryActions(HistoryStore& store, HistoryGrid& grid, GameRecord& opponentRecord,
                               SettingsPort& settings, MessagePort& messages, WindowPort& window)
    : store_(store), grid_(grid), opponentRecord_(opponentRecord), settings_(settings), messages_(messages),
      window_(window)
{
}

// No selection returns nothing silently; a game the store cannot give, or one without a player
// recording, is reported before returning nothing, so callers need not report it again.
std::optional<std::pair<int64_t, StoredGame>> HistoryActions::CurrentGame()
{
    const std::optional<int64_t> id = grid_.CurrentGameId();
    if (!id)
        return std::nullopt;
    std::optional<StoredGame> game = store_.Game(*id);
    if (!game || game->recording.isEmpty()) {
        messages_.ShowMessage(QStringLiteral("Эту игру не удалось прочитать из истории игр."));
        return std::nullopt;
    }
    return std::pair{*id, std::move(*game)};
}

std::optional<OpponentIdentity> HistoryActions::LoadGameClicked()
{
    const auto game = CurrentGame();
    if (!game)
        return std::nullopt;
    const QString mark = HistoryGameMark(game->first);
    // The history mark replaces the archive name the settings show, so the loaded opponent is
    // named after this game.
    settings_.SetText(TextEdit::E_ArcName, mark);
    opponentRecord_.LoadFromStream(game->second.recording);
    return OpponentIdentity{OpponentKind::Archive, mark, 0};
}

std::optional<RecordingToWatch> HistoryActions::GameToWatch()
{
    const auto game = CurrentGame();
    if (!game)
        return std::nullopt;
    // The replay takes the stored game's width and height, so it matches the field the game was
    // played on.
    RecordingToWatch watched{{}, game->second.width, game->second.height, HistoryGameMark(game->first)};
    watched.recording.LoadFromStream(game->second.recording);
    return watched;
}

void HistoryActions::SaveGameClicked()
{
    const auto game = CurrentGame();
    if (!game)
        return;
    if (const auto path = window_.AskSaveFileName())
        (void)SaveRecordingToFile(*path, game->second.recording, messages_);  // reports a failure itself
}

void HistoryActions::DeleteGameClicked()
{
    const std::optional<int64_t> id = grid_.CurrentGameId();
    if (!id)
        return;
    // The question names the game by its own figures, read by its id.
    const auto games = store_.GameSummaries(std::span(&*id, 1));
    if (games.empty())
        return;
    const StoredGame& game = games.front().second;
    const QString question =
        QStringLiteral("Удалить из истории игру от %1 %2 (%3 фиг/мин, %4 ряд/мин)?")
            .arg(HistoryCellText(game, GameColumn::Date), HistoryCellText(game, GameColumn::TimeOfDay),
                 HistoryCellText(game, GameColumn::DropSpeed), HistoryCellText(game, GameColumn::SendSpeed));
    if (!window_.AskYesNo(question))
        return;
    if (!store_.Delete(*id))
        messages_.ShowMessage(QStringLiteral("Игру не удалось удалить из истории игр."));
    // Reloaded after a failure too, so the grid shows what the store actually holds.
    grid_.Reload();
}

}  // namespace falblok
