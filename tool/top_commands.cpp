// top-list and top-record: the top-100 file, read as the window reads it.
#include <optional>

#include "records/file_replace.h"
#include "tool/commands.h"
#include "tool/top_table.h"

namespace falblok::tool {

// With at most one file argument, checked by TakeTopFile, each entry's cells are each followed by
// '|', then the size of its record ends the line.
int TopListCommand(ArgumentList& arguments, QTextStream& out)
{
    const QString path = TakeTopFile(arguments);
    TopList list;
    LoadTable(list, path);
    for (const TopEntry& entry : list.Entries()) {
        for (const QString& cell : entry.cells)
            out << cell << '|';
        out << entry.record.size() << '\n';
    }
    return 0;
}

// Writes only the output file, so the text stream goes unused.
int TopRecordCommand(ArgumentList& arguments, QTextStream&)
{
    std::optional<QString> number;
    std::optional<QString> path;
    std::optional<QString> outPath;
    // `--out` may come anywhere. The first plain argument is the entry number and the second is
    // the file; any other option or a third plain argument is refused.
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
    // The whole int64 range is parsed, so a number out of the table's range is a data error
    // against the loaded entry count. For example, 0 with 100 entries gives "no entry 0 (entries
    // 1..100)".
    const int64_t entry = ParseInteger(*number, INT64_MIN, INT64_MAX, "the entry number");

    const QString topFile = path.value_or(ProgramTopFile());
    TopList list;
    LoadTable(list, topFile);
    if (entry < 1 || entry > list.EntryCount())
        throw DataError(QStringLiteral("%1: no entry %2 (entries 1..%3)")
                            .arg(topFile).arg(entry).arg(list.EntryCount())
                            .toStdString());
    // Entries are numbered from 1, so entry N is at index N-1.
    if (!ReplaceFileAtomically(*outPath, list.Entries()[static_cast<size_t>(entry - 1)].record))
        throw DataError(QStringLiteral("%1: cannot be written").arg(*outPath).toStdString());
    return 0;
}

}  // namespace falblok::tool
