// verify: whether each entry of a top-100 table holds the figures its recording gives
// when replayed alone.
#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "engine/time_units.h"
#include "ports/control_defaults.h"
#include "ports/control_limits.h"
#include "tool/commands.h"
#include "tool/geometry_options.h"
#include "tool/top_table.h"

namespace falblok::tool {
namespace {

constexpr int64_t MillisecondsPerHour = MillisecondsPerDay / HoursPerDay;

// A count as the window writes it (QString::number of a non-negative int), within its
// field's padding; nothing for any other text.
std::optional<int32_t> CountIn(const QString& cell)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const QString text = cell.trimmed();
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

// The playing time as the window writes it ("mm:ss", the minutes within the hour), in
// milliseconds; nothing for any other text.
std::optional<int64_t> TimeIn(const QString& cell)
{
    static const QRegularExpression minutesSeconds(QStringLiteral("^([0-5][0-9]):([0-5][0-9])$"));
    const QRegularExpressionMatch match = minutesSeconds.match(cell.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return (match.captured(1).toLongLong() * SecondsPerMinute + match.captured(2).toLongLong()) * 1000;
}

// A replayed playing time as whole minutes and seconds, the minutes not cut to the hour.
QString TimeText(int64_t milliseconds)
{
    const int64_t seconds = milliseconds / 1000;
    return QStringLiteral("%1:%2")
        .arg(seconds / SecondsPerMinute, 2, 10, QChar(u'0'))
        .arg(seconds % SecondsPerMinute, 2, 10, QChar(u'0'));
}

// The window shows the playing time's minutes within the hour and its whole seconds at
// the game's end, which comes after the last time mark and before the next; the replay
// counts the marks. So the two agree when they lie at most one mark interval apart,
// counted round the hour.
bool TimesAgree(int64_t tableMs, const ReplayFigures& replayed)
{
    const int64_t apart = ((tableMs - replayed.playingMs) % MillisecondsPerHour + MillisecondsPerHour) % MillisecondsPerHour;
    return std::min(apart, MillisecondsPerHour - apart) <= replayed.markIntervalMs;
}

// The figures of an entry's row that a replay gives again; nothing for a cell that
// holds no figure.
struct RowFigures {
    std::optional<int32_t> rowsSent;
    std::optional<int32_t> rowsCleared;
    std::optional<int64_t> playingMs;

    [[nodiscard]] bool AllRead() const { return rowsSent && rowsCleared && playingMs; }
};

RowFigures FiguresOf(const TopEntry& entry)
{
    return {CountIn(entry.cells[TopCell::RowsSent]), CountIn(entry.cells[TopCell::RowsCleared]),
            TimeIn(entry.cells[TopCell::PlayingTime])};
}

// A cell's text as a difference line quotes it: without its padding, and with any
// control character written as \xNN, so that a damaged cell keeps the line whole.
QString QuotedCell(const QString& cell)
{
    QString text;
    for (const QChar c : cell.trimmed())
        text += c.unicode() < 0x20 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0')) : QString(c);
    return u'"' + text + u'"';
}

// Each figure of the row that the replay does not bear out, with both values; empty
// when the replay gives the row. A cell that holds no figure is quoted.
QString Differences(const TopEntry& entry, const ReplayFigures& replayed)
{
    const RowFigures row = FiguresOf(entry);
    QStringList differences;
    const auto unread = [&entry](int column, const char* what) {
        return QStringLiteral("%1 in the table (%2)").arg(QuotedCell(entry.cells[column]), QLatin1String(what));
    };
    const auto compareCount = [&](const char* figure, int column, const std::optional<int32_t>& value, int32_t replayedValue) {
        if (value && *value == replayedValue)
            return;
        const QString table = value ? QStringLiteral("%1 in the table").arg(*value) : unread(column, "no count");
        differences << QStringLiteral("%1 %2, %3 replayed").arg(QLatin1String(figure), table).arg(replayedValue);
    };
    compareCount("rows_sent", TopCell::RowsSent, row.rowsSent, replayed.rowsSent);
    compareCount("rows_cleared", TopCell::RowsCleared, row.rowsCleared, replayed.rowsCleared);
    if (!row.playingMs || !TimesAgree(*row.playingMs, replayed)) {
        const QString table = row.playingMs ? QStringLiteral("%1 in the table").arg(entry.cells[TopCell::PlayingTime].trimmed())
                                            : unread(TopCell::PlayingTime, "no mm:ss time");
        differences << QStringLiteral("playing_time %1, %2 replayed").arg(table, TimeText(replayed.playingMs));
    }
    return differences.join(QStringLiteral("; "));
}

// How an entry's row stands against its recording: the height at which the recording
// replays to the row, or what differs at the window's starting height.
struct Verdict {
    std::optional<int32_t> height;
    QString differences;
};

// The table keeps the well's width but not its height: the window's starting height is
// tried first, then every other one the settings allow, up to the first that agrees.
Verdict VerdictOf(const TopEntry& entry)
{
    const IntLimits widths = SettingLimits(NumEdit::E_GWdt);
    const std::optional<int32_t> width = CountIn(entry.cells[TopCell::Width]);
    if (!width || widths.Clamp(*width) != *width)
        return {std::nullopt, QStringLiteral("width %1 in the table (no well width of %2..%3)")
                                  .arg(QuotedCell(entry.cells[TopCell::Width])).arg(widths.min).arg(widths.max)};
    Geometry geometry;
    geometry.width = *width;
    GameRecord record;
    record.LoadFromStream(entry.record);
    const int32_t firstHeight = StartValue(NumEdit::E_GHgt);
    geometry.height = firstHeight;
    const QString differences = Differences(entry, ReplayAlone(record, geometry));
    if (differences.isEmpty())
        return {firstHeight, {}};
    // A cell that holds no figure agrees at no height.
    if (FiguresOf(entry).AllRead()) {
        const IntLimits heights = SettingLimits(NumEdit::E_GHgt);
        for (int32_t height = heights.min; height <= heights.max; ++height) {
            geometry.height = height;
            if (height != firstHeight && Differences(entry, ReplayAlone(record, geometry)).isEmpty())
                return {height, {}};
        }
    }
    return {std::nullopt, differences};
}

}  // namespace

int VerifyCommand(ArgumentList& arguments, QTextStream& out)
{
    const QString path = TakeTopFile(arguments);
    TopList list;
    LoadTable(list, path);
    bool allAgree = true;
    int number = 0;
    for (const TopEntry& entry : list.Entries()) {
        const Verdict verdict = VerdictOf(entry);
        out << ++number;
        if (verdict.height) {
            out << " ok (height " << *verdict.height << ')';
        } else {
            out << " differs: " << verdict.differences;
            allAgree = false;
        }
        // Hour-long recordings tried at many heights take a while: each line shows at once.
        out << Qt::endl;
    }
    return allAgree ? 0 : 1;
}

}  // namespace falblok::tool
