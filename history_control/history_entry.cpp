/*
 * Builds the StoredGame that the history keeps for a game that has just ended. It takes the start
 * time, playing time, well sizes and opponent from the game's setup and state, and the counts from
 * the player's well. The speeds and maxima come from the figures in `result`, and one check box
 * comes from the settings. Durations held in days become whole milliseconds. Both recordings are
 * written into the entry's own streams.
 */
#include "history_control/history_entry.h"

#include <cmath>

#include "control/game.h"
#include "engine/time_units.h"
#include "records/day_time.h"
#include "stats/game_result.h"

namespace falblok {
namespace {

// A game with no recorded reason is stored as an escape. The trailing return covers any value
// outside the three listed cases.
EndReason EndReasonOf(std::optional<GameOverReason> reason)
{
    switch (reason.value_or(GameOverReason::Escape)) {
    case GameOverReason::Escape: return EndReason::Escape;
    case GameOverReason::PlayerOut: return EndReason::PlayerToppedOut;
    case GameOverReason::OpponentOut: return EndReason::OpponentToppedOut;
    }
    return EndReason::Escape;
}

// Rounds to the nearest millisecond, with halves rounded away from zero, rather than truncating.
int64_t Milliseconds(double days)
{
    return std::llround(days * MillisecondsPerDay);
}

}  // namespace

StoredGame HistoryEntryOf(const Game& game, const GameResult& result, const SettingsPort& settings)
{
    const GameSetup& setup = game.Setup();
    const GameState& state = game.State();
    const WellState& player = state.WellOf(Well::Player);
    StoredGame entry;
    // The start time is held as days, with the integer part as the date and the fraction as the
    // time of day. It is split here so the entry can hold a QDateTime.
    const auto [startDate, startTime] = DayAndTimeOfDays(setup.startTime);
    entry.started = QDateTime(startDate, startTime);
    entry.playingMs = Milliseconds(state.elapsedTime);

    entry.seed = static_cast<uint32_t>(game.PlayerRecord().Seed());
    entry.width = state.WellWidth;
    entry.height = state.WellHeight;
    entry.blockSize = state.BlockSize;
    entry.gravityMs = static_cast<int32_t>(Milliseconds(game.GravityInterval()));
    // While a recording is replayed as the opponent, the generator is stored as off even if its
    // check box is ticked.
    entry.generatorOn = !setup.replayRunning && settings.Checked(CheckBox::CB_Rubb);
    entry.generatorRate = setup.opponentSpeed;
    entry.opponent = setup.opponent.kind;
    entry.opponentName = setup.opponent.name;
    entry.topEntry = setup.opponent.topEntry;
    // Only a game raced against a recording stores that recording. Otherwise
    // entry.opponentRecording stays as a default StoredGame has it.
    if (setup.replayRunning)
        game.OpponentRecord().SaveToStream(entry.opponentRecording);

    entry.wentOnFrom = setup.wentOnFrom;
    entry.won = game.LastGameWon();
    entry.reason = EndReasonOf(game.LastGameOverReason());

    entry.pieces = player.piecesDropped;
    entry.rowsCleared = player.rowsCleared;
    entry.rowsSent = player.rowsSent;
    // From the recording: a game played on from a recorded moment received rows before
    // its opponent began.
    entry.rowsReceived = static_cast<int32_t>(RowsReceivedIn(game.PlayerRecord()));
    entry.keys = player.keyPresses;
    // Any figure that the result holds no number for is stored as 0.
    const auto shown = [&result](Label label) { return result.Number(label).value_or(0); };
    entry.dropSpeed = shown(Label::L_KeySpd);
    entry.sendSpeed = shown(Label::L_SendSpd);
    entry.maxDropSpeed = shown(Label::L_MaxSpd);
    entry.maxDropTime = shown(Label::L_MaxTm);
    entry.maxSendSpeed = shown(Label::L_MaxSend);
    entry.maxSendTime = shown(Label::L_MaxSendTm);
    entry.efficiency = shown(Label::L_PerCent);
    entry.keysPerPiece = shown(Label::L_Pres2Drop);

    game.PlayerRecord().SaveToStream(entry.recording);
    return entry;
}

}  // namespace falblok
