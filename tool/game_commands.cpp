// play and replay: whole games through the same game control the window uses.
#include <cstdio>

#include "headless/session.h"
#include "tool/commands.h"
#include "tool/record_file.h"
#include "tool/geometry_options.h"
#include "tool/well_dump.h"

namespace falblok::tool {
namespace {

// Races the archived game at `path`: its loaded record becomes the opponent's, with the archive
// box ticked and the path in the archive-name edit.
void RaceArchive(HeadlessSession& session, const QString& path)
{
    session.game.OpponentRecord() = LoadGameFile(path);
    session.form.SetChecked(CheckBox::CB_ArcGame, true);
    session.form.SetText(TextEdit::E_ArcName, path);
}

const char* EndedText(const Game& game)
{
    // An empty reason gives "none", and any reason other than OpponentOut counts as the player's
    // well, "well 1".
    if (!game.LastGameOverReason())
        return "none";
    return *game.LastGameOverReason() == GameOverReason::OpponentOut ? "well 2" : "well 1";
}

void CheckKeys(const QString& keys, bool withOpponent)
{
    // Every token is checked before any play, so a bad one fails as a usage error with nothing
    // played or written. Whitespace is skipped.
    for (const QChar token : keys) {
        if (token.isSpace())
            continue;
        if (QStringLiteral("LRUDCSXEPGMO").contains(token))
            continue;
        if (QStringLiteral("123").contains(token)) {
            // Garbage tokens are refused together with an opponent.
            if (withOpponent)
                throw UsageError("garbage tokens 1, 2, 3 need a game without --opponent");
            continue;
        }
        throw UsageError(QStringLiteral("unknown key token '%1'").arg(token).toStdString());
    }
}

void WriteRecord(const GameRecord& record, const QString& path)
{
    // A failed write is a data problem rather than a usage error.
    if (!record.WriteToFile(path))
        throw DataError(QStringLiteral("%1: cannot be written").arg(path).toStdString());
}

}  // namespace

int PlayCommand(ArgumentList& arguments, QTextStream& out)
{
    Geometry geometry;
    std::optional<uint32_t> seed;
    uint32_t opponentSeed = 0;
    std::optional<QString> opponent, keys, outPath, from;
    std::optional<int64_t> at;
    // Options come in any order. Geometry options are tried first, and any other must be one of
    // the play options or it is a usage error.
    while (!arguments.Empty()) {
        const QString option = arguments.Take();
        if (TakeGeometryOption(option, arguments, geometry))
            continue;
        if (option == "--seed")
            seed = ParseSeed(arguments.TakeValue(option), option);
        else if (option == "--opponent-seed")
            opponentSeed = ParseSeed(arguments.TakeValue(option), option);
        else if (option == "--opponent")
            opponent = arguments.TakeValue(option);
        else if (option == "--keys")
            keys = arguments.TakeValue(option);
        else if (option == "--out")
            outPath = arguments.TakeValue(option);
        else if (option == "--from")
            from = arguments.TakeValue(option);
        else if (option == "--at")
            at = ParseInteger(arguments.TakeValue(option), 0, INT64_MAX, option);
        else
            throw UsageError(QStringLiteral("unknown option %1").arg(option).toStdString());
    }
    // --from and --at are both present or both absent. With them, --seed is excluded and the
    // recording supplies the seed.
    if (from.has_value() != at.has_value())
        throw UsageError("--from and --at go together");
    if (from && seed)
        throw UsageError("play takes --seed or --from, not both");
    if ((!seed && !from) || !keys || !outPath)
        throw UsageError("play needs --seed (or --from and --at), --keys and --out");
    CheckKeys(*keys, opponent.has_value());
    // Playing on from a recording: its game number, and its moment after `at` codes.
    std::optional<GameRecord> recording;
    if (from) {
        recording = LoadGameFile(*from);
        const int64_t codes = CodeCount(*recording);
        // --at may equal the code count, which continues from the end of the recording.
        if (*at > codes)
            throw DataError(QStringLiteral("%1: holds %2 codes, fewer than --at %3").arg(*from).arg(codes).arg(*at).toStdString());
        seed = static_cast<uint32_t>(recording->Seed());
    }

    HeadlessSession session;
    ApplyGeometry(session, geometry);
    // The game number comes from --seed or the recording. Both opponent streams share
    // --opponent-seed, which is 0 when not given.
    RepeatGameNumber(session, *seed);
    GameState& state = session.game.State();
    state.random.Set(Seed::OpponentPieces, opponentSeed);
    state.random.Set(Seed::OpponentGarbage, opponentSeed);
    if (opponent)
        RaceArchive(session, *opponent);
    else
        session.form.SetChecked(CheckBox::CB_Rubb, false);  // no opponent at all
    // The new game's posted events are delivered before a recorded position is taken up or any key
    // is applied.
    session.game.NewGameClicked();
    session.DeliverPosted();
    // At 0 the game simply starts from the recording's game number.
    if (recording && *at > 0)
        session.game.GoOnFrom(PositionAfter(*recording, *at, geometry));

    for (const QChar token : *keys) {
        if (session.GameOverTookEffect())
            break;  // the rest of the events belong to no game
        session.ApplyToken(static_cast<char>(token.unicode()));
    }

    // The record is written even when the keys ran out before game over. The player's well, the
    // opponent's well and the replay counters follow it.
    WriteRecord(session.game.PlayerRecord(), *outPath);
    DumpWell(out, state, Well::Player);
    DumpWell(out, state, Well::Opponent);
    char tempo[40];
    // %.17g prints the double with enough digits to read back the same value.
    std::snprintf(tempo, sizeof tempo, "%.17g", session.game.Replay().TempoFactor());
    out << "receivedByReplay " << state.receivedByReplay << '\n'
        << "marksWritten " << session.game.Replay().MarksWritten() << '\n'
        << "marksRead " << session.game.Replay().MarksRead() << '\n'
        << "actionsDecoded " << session.game.Replay().ActionsDecoded() << '\n'
        << "queueIndex " << session.game.Replay().QueueIndex() << '\n'
        << "tempoFactor " << tempo << '\n'
        << "timer3 " << (session.timers.TimerEnabled(Timer::ReplayPace) ? "on" : "off") << '\n'
        << "timer3Interval " << session.timers.TimerInterval(Timer::ReplayPace) << '\n'
        << "ended " << EndedText(session.game) << '\n';
    return 0;
}

int ReplayCommand(ArgumentList& arguments, QTextStream& out)
{
    Geometry geometry;
    uint32_t playerSeed = 0;
    std::optional<QString> path;
    while (!arguments.Empty()) {
        const QString option = arguments.Take();
        if (TakeGeometryOption(option, arguments, geometry))
            continue;
        // The only positional argument is the archive path; a second one, or any other option, is
        // a usage error.
        if (option == "--player-seed")
            playerSeed = ParseSeed(arguments.TakeValue(option), option);
        else if (!option.startsWith("--") && !path)
            path = option;
        else
            throw UsageError(QStringLiteral("unexpected argument %1").arg(option).toStdString());
    }
    if (!path)
        throw UsageError("replay needs an archive file");

    HeadlessSession session;
    // The archive is replayed to its end. The opponent's well is printed before the player's, the
    // reverse of play.
    StartReplayAlone(session, geometry, playerSeed, LoadGameFile(*path));
    session.ReplayToEnd();
    const GameState& state = session.game.State();
    DumpWell(out, state, Well::Opponent);
    DumpWell(out, state, Well::Player);
    out << "receivedByReplay " << state.receivedByReplay << '\n'
        << "ended " << EndedText(session.game) << '\n';
    return 0;
}

}  // namespace falblok::tool
