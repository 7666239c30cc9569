// falblok-tool: the game's rules on the command line, for checking archives and games.
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "tool/commands.h"

namespace {

// Printed to stdout with status 0 for help. After a usage error it goes to stderr, below the
// error's line, with status 2.
constexpr const char* Usage = R"(usage: falblok-tool COMMAND [ARGUMENTS]

  play --seed S [GEOMETRY] [--opponent-seed T] [--opponent RACE.zrs] --keys KEYS --out FILE.zrs
      Plays game number S in the player's well, driven by KEYS, and writes its record.
      With --from REC.zrs --at N instead of --seed, the game goes on from the moment of
      REC after its first N codes (time marks and garbage codes count; 0: a new game
      with REC's number), as REC replayed alone shows it; the record written holds
      REC's first N codes, then those of KEYS.
      KEYS: L R U D C S (Left Right Up Down Ctrl Space), X (A, no action), E (Esc),
      P (pause/resume), G (gravity tick), M (time mark), O (replay step),
      1 2 3 (garbage rows from the generator; not with --opponent). Spaces are ignored.
  replay FILE.zrs [GEOMETRY] [--player-seed S]
      Replays an archived game in the opponent's well, code by code, without pacing.
  info FILE.zrs      Seed, pages and counts of codes of an archive file.
  codes FILE.zrs     Every code of an archive file, in order.
  top-list [FILE]
      One line per entry of a top-100 file: the 16 cells as the table shows them,
      then the length of the entry's record, separated by |. FILE defaults to the
      program's own top-100 file, Data/zrsim.dat under the working folder (any case).
  top-record N [FILE] --out FILE.zrs
      Writes the record of entry N of a top-100 file as an archive file.
  history list [--db FILE]
      The game history, oldest first: a header line, then one tab-separated line per
      game. FILE defaults to the window's own history.sqlite.
  history export ID --out FILE.zrs [--db FILE]
      Writes the recording of game ID as an archive file.
  history import FILE.zrs... [--width W] [--height H] [--db FILE]
      Adds archive files to the history (made when missing), each replayed alone in the
      opponent's well of a W x H game (6..64, 10 x 20) for its pieces, rows and playing
      time; prints "imported FILE as ID". A file that is no recording is named on
      stderr and left out, and the status is then 1.
  history check [--db FILE]
      The history file's integrity check, then each game's figures against its
      recording: all of an imported game's replayed again, the seed and the rows
      received of a game played in the window. Prints "ok", or one line per problem
      with status 1.
  verify [FILE]
      Replays each entry's recording of a top-100 file alone in a well of the entry's
      width, 20 rows high, then each other height 6..64 until one agrees, and compares
      rows sent, rows cleared and the playing time (the table's minutes within the
      hour, to one 3-second time mark) with the entry's row. One line per entry:
      N ok (height H), or N differs: and each figure that differs at height 20, the
      table's value first; status 1 when an entry differs. A game whose slide drop was
      ended by a rotation or a step down, or which received rows while a piece fell,
      does not replay as it was played and differs. FILE defaults as for top-list.

GEOMETRY: --width W (6..64, 10)  --height H (6..64, 20)  --block B (6..66, 16)  --mono
Exit status: 0 success, 1 a file or data problem, 2 a usage error.
)";

}  // namespace

// Hands the first argument to the command of that name and returns that command's status. A
// UsageError becomes status 2 with the usage text, and a DataError becomes status 1 with just its
// message.
int main(int argc, char** argv)
{
    using namespace falblok::tool;
    // argv[0], the program's own name, is skipped; the rest are read in the local 8-bit encoding.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The per-user data folder is the window's: named after the program.
    QCoreApplication::setApplicationName(QStringLiteral("falblok"));
    // Buffered over stdout. Each error path flushes it before writing to stderr, so what a command
    // printed before failing comes first.
    QTextStream out(stdout);
    try {
        // With no command at all there is nothing to dispatch, so the usage text is shown with
        // status 2.
        if (arguments.isEmpty())
            throw UsageError("no command");
        // The command is taken off the list, and `rest` holds only its own arguments for the
        // command to consume.
        const QString command = arguments.takeFirst();
        ArgumentList rest(arguments);
        // Any arguments after a help request are ignored; nothing in `rest` is checked.
        if (command == "--help" || command == "-h" || command == "help") {
            out << Usage;
            return 0;
        }
        if (command == "play")
            return PlayCommand(rest, out);
        if (command == "replay")
            return ReplayCommand(rest, out);
        if (command == "info")
            return InfoCommand(rest, out);
        if (command == "codes")
            return CodesCommand(rest, out);
        if (command == "top-list")
            return TopListCommand(rest, out);
        if (command == "top-record")
            return TopRecordCommand(rest, out);
        if (command == "history")
            return HistoryCommand(rest, out);
        if (command == "verify")
            return VerifyCommand(rest, out);
        // Reached only when no name above matched, so a misspelt command gets the usage text.
        throw UsageError(QStringLiteral("unknown command %1").arg(command).toStdString());
    } catch (const UsageError& error) {
        // Flushing first keeps stdout's partial output ahead of the error on a shared terminal.
        out.flush();
        std::fprintf(stderr, "falblok-tool: %s\n%s", error.what(), Usage);
        return 2;
    } catch (const DataError& error) {
        out.flush();
        std::fprintf(stderr, "falblok-tool: %s\n", error.what());
        return 1;
    }
}
