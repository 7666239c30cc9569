// info and codes: what an archive file holds.
#include "tool/commands.h"
#include "tool/record_file.h"

namespace falblok::tool {
namespace {

// Exactly one argument, the archive path: none or a second one is a UsageError. Unlike
// LoadGameFile, a record without a page is still accepted, so info and codes can show it.
GameRecord RecordArgument(ArgumentList& arguments)
{
    if (arguments.Empty())
        throw UsageError("the archive file is missing");
    const QString path = arguments.Take();
    if (!arguments.Empty())
        throw UsageError("too many arguments");
    return LoadRecordFile(path);
}

}  // namespace

int InfoCommand(ArgumentList& arguments, QTextStream& out)
{
    const GameRecord record = RecordArgument(arguments);
    int64_t timeMarks = 0;
    int64_t actions = 0;
    int64_t garbageRows = 0;
    RecordCursor cursor;
    // The cursor walks the codes in order until the record has none left.
    while (!cursor.Exhausted(record)) {
        const uint8_t code = cursor.Next(record);
        // The time mark is tested first, so it is counted neither as an action nor as rows. Any
        // other code up to 8 is one action, and a higher code brings code minus 8 rows: code 11
        // adds 3.
        if (code == acTimeMark)
            ++timeMarks;
        else if (code <= 8)
            ++actions;
        else
            garbageRows += code - 8;
    }
    out << "seed " << record.Seed() << '\n'
        << "pages " << record.PageCount() << '\n'
        << "bitPos " << record.BitPos() << '\n'
        << "codes " << record.CodeCount() << '\n'
        << "timeMarks " << timeMarks << '\n'
        << "actions " << actions << '\n'
        << "garbageRows " << garbageRows << '\n';
    return 0;
}

int CodesCommand(ArgumentList& arguments, QTextStream& out)
{
    const GameRecord record = RecordArgument(arguments);
    RecordCursor cursor;
    // Codes are joined by single spaces on one line, so an empty record prints just the line
    // break.
    bool first = true;
    while (!cursor.Exhausted(record)) {
        if (!first)
            out << ' ';
        out << static_cast<int>(cursor.Next(record));
        first = false;
    }
    out << '\n';
    return 0;
}

}  // namespace falblok::tool
