/*
 * Shows the stored games in the history tab's grid, one row per game under a title row. Only the
 * games' ids are held, in the order the store gives for the chosen column and direction. A row's
 * summary is read from the store when the row is first asked for, together with the page of rows
 * around it. Summaries are cached by id, so they stay valid when the order changes. Type-to-search
 * lays the rows out by the searched column, then binary-searches them for the typed value.
 */
#include "history_control/history_grid.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

#include "grid/find_list.h"
#include "history/history_store.h"

namespace falblok {
namespace {

// Rows read from the history at once, and how many such pages are kept.
constexpr int PageRows = 64;
// 64 pages of 64 rows gives 4096 summaries. Once the cache holds that many, it is emptied before
// the next page is read.
constexpr std::size_t KeptRows = 64 * PageRows;

// The titles of the columns, in the order of GameColumn.
const QStringList Titles{
    QStringLiteral("Дата\\nигры"),
    QStringLiteral("Время\\nначала"),
    QStringLiteral("Время\\nигры"),
    QStringLiteral("Скорость\\nбросания\\n(фиг/мин)"),
    QStringLiteral("Скорость\\nвливания\\n(ряд/мин)"),
    QStringLiteral("Влито\\nрядов"),
    QStringLiteral("Убрано\\nрядов"),
    QStringLiteral("Продук-\\nтивность\\nвлива, %"),
    QStringLiteral("Итог"),
    QStringLiteral("Соперник"),
    QStringLiteral("Номер\\nигры"),
    QStringLiteral("Ширина\\nстакана"),
    QStringLiteral("Продолжение\\nзаписи"),
};

// Does no range check: every caller first checks that the column lies in 0..Columns-1.
GameColumn ColumnAt(int column)
{
    return static_cast<GameColumn>(column);
}

// Truncates to whole seconds, and the minutes have no upper bound. For example, 125999 ms gives
// 125 s, shown as "2:05".
QString PlayingTimeText(int64_t ms)
{
    const int64_t seconds = ms / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
}

QString OpponentText(const StoredGame& game)
{
    switch (game.opponent) {
    case OpponentKind::Generator: return QStringLiteral("генератор");
    case OpponentKind::Archive: return QStringLiteral("архив ") + game.opponentName;
    case OpponentKind::TopEntry: return QStringLiteral("топ ") + game.opponentName;
    }
    return {};
}

// A number typed into the search box: the playing time as minutes, or minutes:seconds
// (in ms, as it is stored); the other numbers with a point or a comma.
std::optional<double> TypedNumber(GameColumn column, const QString& text)
{
    // For example, "2:5" gives (2*60+5)*1000 = 125000 and "2:" gives 120000. "1:2:3" gives
    // nothing, as does "1.5", because its minutes must parse as a whole number.
    bool ok = false;
    if (column == GameColumn::PlayingTime) {
        const QStringList parts = text.split(u':');
        const double minutes = parts[0].toInt(&ok);
        if (!ok || parts.size() > 2)
            return std::nullopt;
        const double seconds = parts.size() == 2 && !parts[1].isEmpty() ? parts[1].toInt(&ok) : 0;
        return ok ? std::optional((minutes * 60 + seconds) * 1000) : std::nullopt;
    }
    // The comma is turned into a point, so "12,5" reads as 12.5 under the C locale whatever the
    // system locale is.
    const double number = QLocale::c().toDouble(QString(text).replace(u',', u'.'), &ok);
    return ok ? std::optional(number) : std::nullopt;
}

// Date, TimeOfDay, Result, Opponent and WentOnFrom have no number here, so Search compares those
// columns as text.
std::optional<double> NumberOf(GameColumn column, const StoredGame& game)
{
    switch (column) {
    case GameColumn::PlayingTime: return static_cast<double>(game.playingMs);
    case GameColumn::DropSpeed: return game.dropSpeed;
    case GameColumn::SendSpeed: return game.sendSpeed;
    case GameColumn::RowsSent: return game.rowsSent;
    case GameColumn::RowsCleared: return game.rowsCleared;
    case GameColumn::Efficiency: return game.efficiency;
    case GameColumn::Seed: return game.GameNumber();
    case GameColumn::Width: return game.width;
    default: return std::nullopt;
    }
}

}  // namespace

QString HistoryCellText(const StoredGame& game, GameColumn column)
{
    switch (column) {
    // Year-first dates and 24-hour times make text order match time order.
    case GameColumn::Date: return game.started.toString(QStringLiteral("yyyy-MM-dd"));
    case GameColumn::TimeOfDay: return game.started.toString(QStringLiteral("HH:mm:ss"));
    case GameColumn::PlayingTime: return PlayingTimeText(game.playingMs);
    case GameColumn::DropSpeed: return QString::number(game.dropSpeed, 'f', 1);
    case GameColumn::SendSpeed: return QString::number(game.sendSpeed, 'f', 1);
    case GameColumn::RowsSent: return QString::number(game.rowsSent);
    case GameColumn::RowsCleared: return QString::number(game.rowsCleared);
    case GameColumn::Efficiency: return QString::number(game.efficiency, 'f', 1);
    case GameColumn::Result: return game.won ? QStringLiteral("победа") : QStringLiteral("поражение");
    case GameColumn::Opponent: return OpponentText(game);
    case GameColumn::Seed: return QString::number(game.GameNumber());
    case GameColumn::Width: return QString::number(game.width);
    case GameColumn::WentOnFrom: return game.wentOnFrom;
    }
    return {};
}

HistoryGrid::HistoryGrid(const HistoryStore& store) : store_(store)
{
    properties_.ColumnTitle = Titles;
    properties_.TitleHeight = 50;
}

void HistoryGrid::Reload()
{
    // The current id is read before ids_ is replaced, because CurrentGameId looks its row up in
    // ids_.
    const std::optional<int64_t> current = CurrentGameId();
    ids_ = store_.GameIds(order_, descending_);
    // Held summaries are dropped so that games changed or deleted in the store are read anew.
    games_.clear();
    if (current)
        if (const auto found = std::find(ids_.begin(), ids_.end(), *current); found != ids_.end()) {
            currentRow_ = static_cast<int>(found - ids_.begin()) + 1;
            return;
        }
    // For example, with row 10 current and 5 games left, RowCount is 6, so row 5 becomes current.
    // With no games, RowCount is 2 and row 1 stays current.
    currentRow_ = std::min(currentRow_, RowCount() - 1);
}

void HistoryGrid::LayOut(GameColumn order, bool descending)
{
    order_ = order;
    descending_ = descending;
    // The cache and the current row are left as they are. The cache stays correct because it is
    // keyed by id, not by row.
    ids_ = store_.GameIds(order_, descending_);
}

std::optional<int64_t> HistoryGrid::GameIdAt(int row) const
{
    // Row 0 is the title row, so data rows run 1..DataRowCount and map to ids_[row - 1].
    if (row < 1 || row > DataRowCount())
        return std::nullopt;
    return ids_[static_cast<std::size_t>(row - 1)];
}

int HistoryGrid::RowCount() const
{
    // An empty history still shows one data row. It has no game, so CellText leaves it blank.
    return 1 + std::max(DataRowCount(), 1);
}

QString HistoryGrid::CellText(int column, int row) const
{
    if (row == 0)
        return properties_.ColumnTitle.value(column);
    const StoredGame* game = GameAt(row);
    return game == nullptr || column < 0 || column >= Columns ? QString() : HistoryCellText(*game, ColumnAt(column));
}

// Reads the page that contains the row. For example, row 70 gives first = (69/64)*64 = 64, so
// ids_[64..127] are read, and with 100 games count is trimmed to 36. An id that the store no
// longer returns stays absent, so the row gets nullptr.
const StoredGame* HistoryGrid::GameAt(int row) const
{
    const std::optional<int64_t> id = GameIdAt(row);
    if (!id)
        return nullptr;
    if (const auto held = games_.find(*id); held != games_.end())
        return &held->second;
    if (games_.size() >= KeptRows)
        games_.clear();
    const int first = (row - 1) / PageRows * PageRows;
    const int count = std::min(PageRows, DataRowCount() - first);
    for (auto& [gameId, game] : store_.GameSummaries(std::span(ids_).subspan(first, count)))
        games_.insert_or_assign(gameId, std::move(game));
    const auto read = games_.find(*id);
    return read == games_.end() ? nullptr : &read->second;
}

void HistoryGrid::SetCurrentCell(int column, int row)
{
    // Anything outside the data rows is ignored, so the title row never becomes current.
    if (column < 0 || column >= Columns || row < 1 || row >= RowCount())
        return;
    currentColumn_ = column;
    currentRow_ = row;
}

bool HistoryGrid::Search(int column, const QString& text)
{
    if (column < 0 || column >= Columns)
        return false;
    const GameColumn order = ColumnAt(column);
    // The rows are relaid by the searched column whenever it or SortDesc differs from the current
    // layout.
    if (order != order_ || descending_ != properties_.SortDesc)
        LayOut(order, properties_.SortDesc);
    const int count = DataRowCount();
    if (count == 0) {
        SetCurrentCell(currentColumn_, 1);
        return false;
    }
    // Sorted position p (ascending) is shown at row p + 1, or at row count - p when the
    // rows run descending.
    const auto rowOf = [this, count](int position) { return descending_ ? count - position : position + 1; };
    const std::optional<double> typedNumber = TypedNumber(order, text);
    // A cell is compared as a number only when both the typed text and the column yield numbers.
    // Otherwise its shown text goes through CompareText. A row whose game is gone counts as not
    // below.
    const auto below = [&](int position) {
        const StoredGame* game = GameAt(rowOf(position));
        if (game == nullptr)
            return false;
        const std::optional<double> number = NumberOf(order, *game);
        if (number && typedNumber)
            return *number < *typedNumber;
        return CompareText(HistoryCellText(*game, order), text) < 0;
    };
    // Binary search over ascending positions 0..count-1 for the first position not below the typed
    // value. It relies on the rows being laid out in the order that `below` compares.
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (below(middle))
            low = middle + 1;
        else
            high = middle;
    }
    // When every row is below, low equals count and is clamped to the last ascending position.
    // With descending rows that is row 1, and with count 5, position 4 maps to row 1.
    const int row = rowOf(std::min(low, count - 1));
    SetCurrentCell(currentColumn_, row);
    const QString shown = CellText(column, row);
    // Reports a hit when the current cell matches the typed text, or when its upper-cased text
    // begins with it.
    return CompareText(shown, text) == 0 || shown.toUpper().startsWith(text);
}

}  // namespace falblok
