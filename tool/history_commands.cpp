// history list and history export: the game history the window keeps, read as it is.
#include <QDir>
#include <QStandardPaths>
#include <optional>

#include "history/history_store.h"
#include "records/data_folders.h"
#include "records/file_replace.h"
#include "tool/commands.h"

namespace falblok::tool {
namespace {

constexpr const char* Header =
    "id\tstarted\tplaying_ms\tseed\twidth\theight\tpieces\trows_cleared\trows_sent\trows_received\t"
    "drop_speed\tsend_speed\tresult\topponent\n";

// The file the window uses: the working folder's Data/ when there is one, else the
// per-user data folder.
QString ProgramHistoryFile()
{
    return HistoryFilePath(DataFolders(QDir::currentPath(), QString(),
                                       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
}

// The history named by --db, or the program's own, open for reading; a file that is
// missing or no history is a DataError naming it.
void OpenForReading(HistoryStore& store, const QString& path)
{
    if (!store.Open(HistoryStore::Purpose::Reading).open)
        throw DataError(QStringLiteral("%1: no game history of the trainer").arg(path).toStdString());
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

}  // namespace

int HistoryCommand(ArgumentList& arguments, QTextStream& out)
{
    if (arguments.Empty())
        throw UsageError("history needs list or export");
    const QString action = arguments.Take();
    std::optional<QString> db;
    std::optional<QString> id;
    std::optional<QString> outPath;
    while (!arguments.Empty()) {
        const QString argument = arguments.Take();
        if (argument == "--db")
            db = arguments.TakeValue(argument);
        else if (argument == "--out" && action == "export")
            outPath = arguments.TakeValue(argument);
        else if (action == "export" && !id && !argument.startsWith("--"))
            id = argument;
        else
            throw UsageError(QStringLiteral("unexpected argument %1").arg(argument).toStdString());
    }
    if (action != "list" && action != "export")
        throw UsageError(QStringLiteral("unknown history action %1").arg(action).toStdString());
    if (action == "export" && (!id || !outPath))
        throw UsageError("history export needs a game id and --out");
    const int64_t wanted = id ? ParseInteger(*id, 1, INT64_MAX, "the game id") : 0;

    const QString path = db.value_or(ProgramHistoryFile());
    HistoryStore store(path);
    OpenForReading(store, path);
    const auto games = store.Games();
    if (action == "list") {
        out << Header;
        for (const auto& [number, game] : games) {
            out << number << '\t' << game.started.toString(Qt::ISODate) << '\t' << game.playingMs << '\t'
                << game.seed << '\t' << game.width << '\t' << game.height << '\t' << game.pieces << '\t'
                << game.rowsCleared << '\t' << game.rowsSent << '\t' << game.rowsReceived << '\t'
                << QString::number(game.dropSpeed, 'f', 1) << '\t' << QString::number(game.sendSpeed, 'f', 1) << '\t'
                << (game.won ? "won" : "lost") << '\t' << OpponentText(game.opponent) << '\n';
        }
        return 0;
    }
    for (const auto& [number, game] : games) {
        if (number != wanted)
            continue;
        if (!ReplaceFileAtomically(*outPath, game.recording))
            throw DataError(QStringLiteral("%1: cannot be written").arg(*outPath).toStdString());
        return 0;
    }
    throw DataError(QStringLiteral("%1: no game %2").arg(path).arg(wanted).toStdString());
}

}  // namespace falblok::tool
