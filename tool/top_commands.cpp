// top-list and top-record: the top-100 file, read as the window reads it.
#include <QDir>
#include <optional>

#include "records/file_replace.h"
#include "records/top_list.h"
#include "tool/commands.h"

namespace falblok::tool {
namespace {

// Fills `list` from the file; the files for which the window starts with an empty
// table because it has none (missing, unreadable, wrong header, damaged body) are a
// DataError naming the file. A body that ends early gives the rows the window shows.
void LoadTable(TopList& list, const QString& path)
{
    const char* reason = nullptr;
    switch (list.LoadTopList(path).status) {
    case TopLoadStatus::Loaded:
    case TopLoadStatus::Incomplete:
        return;
    case TopLoadStatus::Missing: reason = "no such file"; break;
    case TopLoadStatus::Unreadable: reason = "cannot be read"; break;
    case TopLoadStatus::WrongHeader: reason = "not a top-100 file (its header differs)"; break;
    case TopLoadStatus::Damaged: reason = "the body is damaged (it does not inflate)"; break;
    }
    throw DataError(QStringLiteral("%1: %2").arg(path, QLatin1StringView(reason)).toStdString());
}

QString ProgramTopFile()
{
    return TopFilePath(QDir::currentPath());
}

}  // namespace

int TopListCommand(ArgumentList& arguments, QTextStream& out)
{
    const QString path = arguments.Empty() ? ProgramTopFile() : arguments.Take();
    if (path.startsWith("--"))
        throw UsageError(QStringLiteral("unexpected argument %1").arg(path).toStdString());
    if (!arguments.Empty())
        throw UsageError("too many arguments");
    TopList list;
    LoadTable(list, path);
    for (const TopEntry& entry : list.Entries()) {
        for (const QString& cell : entry.cells)
            out << cell << '|';
        out << entry.record.size() << '\n';
    }
    return 0;
}

int TopRecordCommand(ArgumentList& arguments, QTextStream&)
{
    std::optional<QString> number;
    std::optional<QString> path;
    std::optional<QString> outPath;
    while (!arguments.Empty()) {
        const QString argument = arguments.Take();
        if (argument == "--out")
            outPath = arguments.TakeValue(argument);
        else if (argument.startsWith("--"))
            throw UsageError(QStringLiteral("unexpected argument %1").arg(argument).toStdString());
        else if (!number)
            number = argument;
        else if (!path)
            path = argument;
        else
            throw UsageError("too many arguments");
    }
    if (!number || !outPath)
        throw UsageError("top-record needs an entry number and --out");
    const int64_t entry = ParseInteger(*number, INT64_MIN, INT64_MAX, "the entry number");

    const QString topFile = path.value_or(ProgramTopFile());
    TopList list;
    LoadTable(list, topFile);
    if (entry < 1 || entry > list.EntryCount())
        throw DataError(QStringLiteral("%1: no entry %2 (entries 1..%3)")
                            .arg(topFile).arg(entry).arg(list.EntryCount())
                            .toStdString());
    if (!ReplaceFileAtomically(*outPath, list.Entries()[static_cast<size_t>(entry - 1)].record))
        throw DataError(QStringLiteral("%1: cannot be written").arg(*outPath).toStdString());
    return 0;
}

}  // namespace falblok::tool
