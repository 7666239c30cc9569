// history list, export, import and check: the game history the window keeps, read as it
// is, added to from archive files, and checked against its recordings replayed.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <cstdio>
#include <optional>

#include "engine/time_units.h"
#include "history/history_store.h"
#include "ports/control_defaults.h"
#include "records/data_folders.h"
#include "records/file_replace.h"
#include "stats/game_rates.h"
#include "stats/number_format.h"
#include "tool/commands.h"
#include "tool/geometry_options.h"

namespace falblok::tool {
namespace {

constexpr const char* Header =
    "id\tstarted\tplaying_ms\tseed\twidth\theight\tpieces\trows_cleared\trows_sent\trows_received\t"
    "drop_speed\tsend_speed\tresult\topponent\twent_on_from\n";

// The file the window uses: the working folder's Data/ when there is one, else the
// per-user data folder.
QString ProgramHistoryFile()
{
    return HistoryFilePath(DataFolders(QDir::currentPath(), QString(),
                                       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
}

// Why a history could not be opened or written, for a message naming the file.
QString AccessText(HistoryAccess access)
{
    switch (access) {
    case HistoryAccess::Newer: return QStringLiteral("a history of a newer version of the trainer, never written here");
    case HistoryAccess::Busy: return QStringLiteral("busy: another program holds it, try again later");
    case HistoryAccess::NoRoom: return QStringLiteral("the disk is full");
    case HistoryAccess::CannotWrite: return QStringLiteral("cannot be written");
    case HistoryAccess::Ours:
    case HistoryAccess::Damaged:
    case HistoryAccess::Missing:
    case HistoryAccess::NotOurs: break;
    }
    return QStringLiteral("no game history of the trainer");
}

// The history named by --db, or the program's own, open read-only as it is; a file that
// is missing or no history is a DataError naming it.
void OpenForReading(HistoryStore& store, const QString& path)
{
    if (const auto opened = store.Open(HistoryStore::Purpose::Reading); !opened.Opened())
        throw DataError(QStringLiteral("%1: %2").arg(path, AccessText(opened.access)).toStdString());
}

const char* OpponentText(OpponentKind opponent)
{
    switch (opponent) {
    case OpponentKind::Generator: return "generator";
    case OpponentKind::Archive: return "archive";
    case OpponentKind::TopEntry: return "top";
    }
    return "generator";
}

// The history named by `path`, open for writing: made when it is missing. An existing
// file that is no history, damaged or of a newer version is refused; the tool never
// sets a file aside as the window does.
void OpenForWriting(HistoryStore& store, const QString& path)
{
    if (const auto opened = store.Open(); opened.access != HistoryAccess::Ours)
        throw DataError(QStringLiteral("%1: %2").arg(path, AccessText(opened.access)).toStdString());
}

// A text as one tab-separated field: its tabs and line breaks become spaces.
QString OneField(QString text)
{
    for (QChar& c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return text;
}

// A refused file: one line on stderr, after what was printed so far.
void Refuse(QTextStream& out, const QString& message)
{
    out.flush();
    std::fprintf(stderr, "falblok-tool: %s\n", message.toLocal8Bit().constData());
}

// The record of a stream exactly as GameRecord::SaveToStream writes it, with a game in
// it; nothing for any other bytes. The fuzzed loader reads them, so no stream makes it
// read out of bounds; a stream it had to cut or mend does not save back to itself.
std::optional<GameRecord> ExactRecording(const QByteArray& stream)
{
    GameRecord record;
    record.LoadFromStream(stream);
    QByteArray saved;
    record.SaveToStream(saved);
    if (record.PageCount() < 1 || saved != stream)
        return std::nullopt;
    return record;
}

// A figure as the indicators show it, one decimal, read back as the history keeps it.
double AsShown(double value)
{
    return ParseOneDecimal(FormatOneDecimal(value, QLocale::c()), QLocale::c()).value_or(0);
}

// The speeds and the efficiency the indicators would show for the replayed figures at
// the end of their playing time, in a well `width` wide.
struct ReplayedRates {
    double dropSpeed = 0;
    double sendSpeed = 0;
    double efficiency = 0;
};

ReplayedRates RatesOf(const ReplayFigures& figures, int32_t width)
{
    ReplayedRates rates;
    // A recording without a time mark has no playing time to divide by: its speeds stay 0.
    if (figures.playingMs > 0) {
        const double days = static_cast<double>(figures.playingMs) / static_cast<double>(MillisecondsPerDay);
        rates.dropSpeed = AsShown(RatePerMinute(figures.pieces, days));
        rates.sendSpeed = AsShown(RatePerMinute(figures.rowsSent, days));
    }
    rates.efficiency = AsShown(EfficiencyPercent(figures.rowsSent, PossibleRows(figures.pieces, width)));
    return rates;
}

// An archive file as a history game whose figures come from its recording replayed
// alone; a file that is no recording is a DataError naming it.
StoredGame ImportedGame(const QString& file, const Geometry& geometry)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        throw DataError(QStringLiteral("%1: cannot be read").arg(file).toStdString());
    const QByteArray stream = input.read(GameRecord::MaxFileBytes + 1);
    const auto record = stream.size() <= GameRecord::MaxFileBytes ? ExactRecording(stream) : std::nullopt;
    if (!record)
        throw DataError(QStringLiteral("%1: not a recording").arg(file).toStdString());
    const ReplayFigures figures = ReplayAlone(*record, geometry);
    if (figures.pieces == 0)  // the history keeps only games with a piece dropped
        throw DataError(QStringLiteral("%1: no piece dropped in its recording").arg(file).toStdString());

    StoredGame game;
    game.started = QFileInfo(file).lastModified();
    game.playingMs = figures.playingMs;
    game.seed = static_cast<uint32_t>(record->Seed());
    game.width = geometry.width;
    game.height = geometry.height;
    game.blockSize = geometry.block;
    game.gravityMs = StartValue(NumEdit::E_Interval);
    // An archive: no opponent recording of its own (what tells an imported game).
    game.opponent = OpponentKind::Archive;
    game.opponentName = QFileInfo(file).fileName();
    // Replayed alone the recording can only lose: by its own top-out when the replay
    // shows one (its well is the player's in the game it records), else as stopped.
    game.won = false;
    game.reason = figures.toppedOut ? EndReason::PlayerToppedOut : EndReason::Escape;
    game.pieces = figures.pieces;
    game.rowsCleared = figures.rowsCleared;
    game.rowsSent = figures.rowsSent;
    game.rowsReceived = figures.rowsReceived;
    const ReplayedRates rates = RatesOf(figures, geometry.width);
    game.dropSpeed = rates.dropSpeed;
    game.sendSpeed = rates.sendSpeed;
    game.efficiency = rates.efficiency;
    game.recording = stream;
    return game;
}

int Import(const QString& path, const QStringList& files, const Geometry& geometry, QTextStream& out)
{
    HistoryStore store(path);
    OpenForWriting(store, path);
    bool refused = false;
    for (const QString& file : files) {
        std::optional<StoredGame> game;
        try {
            game = ImportedGame(file, geometry);
        } catch (const DataError& error) {
            Refuse(out, QString::fromStdString(error.what()));
            refused = true;
            continue;
        }
        const auto number = store.Store(*game);
        if (!number)
            throw DataError(QStringLiteral("%1: %2 cannot be stored (%3)")
                                .arg(path, file, AccessText(store.StoreFailure()))
                                .toStdString());
        out << "imported " << file << " as " << *number << '\n';
    }
    return refused ? 1 : 0;
}

bool IsImported(const StoredGame& game)
{
    return game.opponent == OpponentKind::Archive && game.opponentRecording.isEmpty();
}

// A figure that check compares: a count, or a one-decimal figure, each exact as a
// double. It shows with every digit it holds, a count as an integer, so that two
// figures that differ never read alike.
QString FigureText(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// What a stored game's recording does not bear out, as one line; empty when it does.
//
// An imported game's figures are its recording replayed alone, so the replay must give
// them again: pieces, rows cleared, rows sent and rows received, and the speeds and
// efficiency worked out from them and the replayed playing time.
//
// A game played in the window is recorded in the player's well, and replaying that
// recording alone does not in general give its pieces and rows again, for two reasons
// the recording cannot show:
// - A slide drop (Space) writes no code. When the next key is a rotation or a step down,
//   that key's code is written and the key then locks the piece, with no code for the
//   lock (KeyHandler::RunningKey). The replay rotates or steps the piece and leaves it
//   falling, and every code after that moves another piece than the game did
//   (`play --keys CCSUC` drops 4 pieces, its `replay` 3).
// - Received rows: in the player's well a falling piece that the raised stack reaches
//   rides up with it, and rows pushed out at the top end the game
//   (Engine::AddGarbageRows); in the replayed well neither happens, so a piece near
//   the stack when rows arrive lands elsewhere (a greedy player given rows in mid-fall:
//   15 rows cleared, 1 sent, 46 pieces; replayed, 8, 0 and 40).
// Neither can be told from a sound game by the recording, so for such a game only what
// the recording itself states is compared: its seed, and the rows received, which its
// received-rows codes add up to.
QString GameProblem(int64_t number, const StoredGame& stored)
{
    const auto record = ExactRecording(stored.recording);
    if (!record)
        return QStringLiteral("game %1: its recording is damaged").arg(number);
    const Geometry geometry{stored.width, stored.height, stored.blockSize};
    if (!WithinLimits(geometry))
        return QStringLiteral("game %1: geometry %2 x %3, block %4, outside the settings' limits")
            .arg(number).arg(stored.width).arg(stored.height).arg(stored.blockSize);
    QStringList differences;
    const auto compare = [&differences](const char* figure, double storedValue, double value, const char* source) {
        if (storedValue != value)
            differences << QStringLiteral("%1 %2 stored, %3 %4").arg(QLatin1String(figure), FigureText(storedValue),
                                                                    FigureText(value), QLatin1String(source));
    };
    compare("seed", stored.seed, static_cast<uint32_t>(record->Seed()), "in the recording");
    if (IsImported(stored)) {
        const ReplayFigures replayed = ReplayAlone(*record, geometry);
        compare("pieces", stored.pieces, replayed.pieces, "replayed");
        compare("rows_cleared", stored.rowsCleared, replayed.rowsCleared, "replayed");
        compare("rows_sent", stored.rowsSent, replayed.rowsSent, "replayed");
        compare("rows_received", stored.rowsReceived, replayed.rowsReceived, "replayed");
        const ReplayedRates rates = RatesOf(replayed, geometry.width);
        compare("drop_speed", stored.dropSpeed, rates.dropSpeed, "replayed");
        compare("send_speed", stored.sendSpeed, rates.sendSpeed, "replayed");
        compare("efficiency", stored.efficiency, rates.efficiency, "replayed");
    } else {
        compare("rows_received", stored.rowsReceived, RowsReceivedIn(*record), "in the recording");
    }
    if (differences.isEmpty())
        return {};
    return QStringLiteral("game %1: ").arg(number) + differences.join(QStringLiteral("; "));
}

int Check(const HistoryStore& store, QTextStream& out)
{
    // Each problem is printed as it is found, so that memory stays flat however many.
    int64_t problems = 0;
    const auto report = [&out, &problems](const QString& problem) {
        out << problem << '\n';
        ++problems;
    };
    for (const QString& problem : store.IntegrityProblems())
        report(problem);
    store.ForEachGame(HistoryStore::Recordings::Inflated, [&report](int64_t number, const StoredGame& game) {
        if (const QString problem = GameProblem(number, game); !problem.isEmpty())
            report(problem);
    });
    if (problems > 0)
        return 1;
    out << "ok\n";
    return 0;
}

}  // namespace

int HistoryCommand(ArgumentList& arguments, QTextStream& out)
{
    if (arguments.Empty())
        throw UsageError("history needs list, export, import or check");
    const QString action = arguments.Take();
    if (action != "list" && action != "export" && action != "import" && action != "check")
        throw UsageError(QStringLiteral("unknown history action %1").arg(action).toStdString());
    std::optional<QString> db;
    std::optional<QString> id;
    std::optional<QString> outPath;
    QStringList files;
    Geometry geometry;
    while (!arguments.Empty()) {
        const QString argument = arguments.Take();
        if (argument == "--db")
            db = arguments.TakeValue(argument);
        else if (argument == "--out" && action == "export")
            outPath = arguments.TakeValue(argument);
        else if (argument == "--width" && action == "import")
            geometry.width = TakeSize(arguments, argument, NumEdit::E_GWdt);
        else if (argument == "--height" && action == "import")
            geometry.height = TakeSize(arguments, argument, NumEdit::E_GHgt);
        else if (action == "export" && !id && !argument.startsWith("--"))
            id = argument;
        else if (action == "import" && !argument.startsWith("--"))
            files << argument;
        else
            throw UsageError(QStringLiteral("unexpected argument %1").arg(argument).toStdString());
    }
    if (action == "export" && (!id || !outPath))
        throw UsageError("history export needs a game id and --out");
    if (action == "import" && files.isEmpty())
        throw UsageError("history import needs an archive file");
    const int64_t wanted = id ? ParseInteger(*id, 1, INT64_MAX, "the game id") : 0;

    const QString path = db.value_or(ProgramHistoryFile());
    if (action == "import")
        return Import(path, files, geometry, out);
    HistoryStore store(path);
    OpenForReading(store, path);
    if (action == "check")
        return Check(store, out);
    if (action == "list") {
        out << Header;
        store.ForEachGame(HistoryStore::Recordings::Left, [&out](int64_t number, const StoredGame& game) {
            out << number << '\t' << game.started.toString(Qt::ISODate) << '\t' << game.playingMs << '\t'
                << game.GameNumber() << '\t' << game.width << '\t' << game.height << '\t' << game.pieces << '\t'
                << game.rowsCleared << '\t' << game.rowsSent << '\t' << game.rowsReceived << '\t'
                << QString::number(game.dropSpeed, 'f', 1) << '\t' << QString::number(game.sendSpeed, 'f', 1) << '\t'
                << (game.won ? "won" : "lost") << '\t' << OpponentText(game.opponent) << '\t'
                << OneField(game.wentOnFrom) << '\n';
        });
        return 0;
    }
    const std::optional<StoredGame> game = store.Game(wanted);
    if (!game)
        throw DataError(QStringLiteral("%1: no game %2").arg(path).arg(wanted).toStdString());
    if (!ReplaceFileAtomically(*outPath, game->recording))
        throw DataError(QStringLiteral("%1: cannot be written").arg(*outPath).toStdString());
    return 0;
}

}  // namespace falblok::tool
