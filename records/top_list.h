#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <QStringList>

#include <array>
#include <vector>

namespace falblok {

class DataFolders;
class MessagePort;

// How a text sits in its fixed-width field.
enum class FieldAlignment { Left, Right };

// One column of the top-100 table.
struct TopColumn {
    // Title lines separated by backslash-n, as the grid's titles are written.
    QStringView title;
    // Characters of every cell, and bytes of the field in the file.
    int width;
    FieldAlignment alignment;
};

inline constexpr int TopColumnCount = 16;

// Column 0 is the entry number, made on loading and on admission and never stored.
// Columns 1..15 are stored in this order; together they take 126 bytes of a row.
inline constexpr std::array<TopColumn, TopColumnCount> TopColumns{{
    {u"N", 3, FieldAlignment::Right},
    {u"Имя", 18, FieldAlignment::Left},
    {u"Время\\nигры", 6, FieldAlignment::Left},
    {u"Скорость\\nбросания\\n(фиг/мин)", 6, FieldAlignment::Right},
    {u"Скорость\\nвливания\\n(ряд/мин)", 6, FieldAlignment::Right},
    {u"Влито\\nрядов", 6, FieldAlignment::Right},
    {u"Убрано\\nрядов", 6, FieldAlignment::Right},
    {u"Продук-\\nтивность\\nвлива, %", 6, FieldAlignment::Right},
    {u"Скорость\\nсоперника\\n(фиг/мин)", 6, FieldAlignment::Right},
    {u"Макс.\\nскорость\\nбросания", 6, FieldAlignment::Right},
    {u"Макс.\\nскорость\\nвливания", 6, FieldAlignment::Right},
    {u"Ширина\\nстакана", 6, FieldAlignment::Right},
    {u"Время\\nмакс.\\nбросания", 6, FieldAlignment::Right},
    {u"Время\\nмакс.\\nвливания", 6, FieldAlignment::Right},
    {u"Дата\\nигры\\n(гг/мм/дд)", 18, FieldAlignment::Left},
    {u"Примечания", 18, FieldAlignment::Left},
}};

// The columns read by name: where a figure stands in a row's cells.
namespace TopCell {
inline constexpr int Name = 1;
inline constexpr int PlayingTime = 2;
inline constexpr int DropSpeed = 3;
inline constexpr int SendSpeed = 4;
inline constexpr int RowsSent = 5;
inline constexpr int RowsCleared = 6;
inline constexpr int Width = 11;
inline constexpr int Notes = 15;
}  // namespace TopCell

// Entries an admission keeps.
inline constexpr int TopListCapacity = 100;
// Rows a load takes at most: column 0 numbers entries in three characters, and the
// entry order sorts those texts, so a 1000th row could not keep its place.
inline constexpr int MaxTopRows = 999;

// The first 42 bytes of the top-100 file.
inline constexpr QByteArrayView TopFileHeader{"Falblok-trainer top-100 data file, v1.1b\r\n"};
static_assert(TopFileHeader.size() == 42);

// The top-100 file's name in the folder of written files.
inline constexpr QStringView TopFileName{u"zrsim.dat"};
// The top-100 file in the Data/ folder under `workingFolder`, found in any case.
[[nodiscard]] QString TopFilePath(const QString& workingFolder);
// The top-100 file in the folder of written files of `folders`.
[[nodiscard]] QString TopFilePath(const DataFolders& folders);

// The cell text of `text` in column `column` (0..15): filled with spaces to the
// column's width on the side away from its alignment, or cut to that width.
[[nodiscard]] QString TopCellText(int column, const QString& text);

enum class TopLoadStatus {
    // The whole file is in the table (a file of just the header gives no entries).
    Loaded,
    // No file: an empty table.
    Missing,
    // The file exists but cannot be read, or is too large for a top-100 file: an
    // empty table.
    Unreadable,
    // The first 42 bytes differ from TopFileHeader: an empty table.
    WrongHeader,
    // The body does not inflate: an empty table, and an error report for the player.
    Damaged,
    // Not every byte of the body was taken: the table holds the rows read up to the
    // last complete one. A row count of 0 with more bytes after it, a negative row
    // count, more rows than MaxTopRows, a row whose record length is negative (its
    // entry gets an empty record), a body that ends inside a row, or bytes after the
    // last row.
    Incomplete,
};

struct TopLoadResult {
    TopLoadStatus status = TopLoadStatus::Missing;
    // For Damaged: the text of the application's error report. Empty otherwise.
    QString errorReport;
};

enum class TopSaveOutcome { NothingToSave, Saved, Failed };

// The top-100 file read and its body inflated, not yet in a table. Loaded with the
// body (empty for a file of just the header); for the other statuses, nothing.
struct TopFileContent {
    TopLoadStatus status = TopLoadStatus::Missing;
    QByteArray body;
};

// Reads the top-100 file and inflates its body. Touches no table, so it may run on
// another thread while the window is being built.
[[nodiscard]] TopFileContent ReadTopFileContent(const QString& filePath);

// One entry of the table: its 16 cells, each exactly its column's width (column 0 the
// entry number PadLeft(number, 3)), and its game record (GameRecord stream layout,
// possibly empty).
struct TopEntry {
    QStringList cells;
    QByteArray record;

    bool operator==(const TopEntry&) const = default;
};

// The best games, best first: entry r is Entries()[r - 1]. Only LoadTopList and
// Insert change it.
class TopList final {
public:
    TopList() = default;
    TopList(const TopList&) = delete;
    TopList& operator=(const TopList&) = delete;

    [[nodiscard]] const std::vector<TopEntry>& Entries() const { return entries_; }
    [[nodiscard]] int EntryCount() const { return static_cast<int>(entries_.size()); }

    // The place (0-based) a game with these cells would take: below every entry whose
    // send speed, rows sent and drop speed, compared as the bytes of their cells
    // (right-aligned, so spaces come before the decimal separator and the digits),
    // rank at least as high. EntryCount() when none ranks lower.
    [[nodiscard]] int PlaceFor(const QStringList& cells) const;
    // Puts `entry` at `place` with the number place + 1; the entries below move down a
    // number. A table that already holds TopListCapacity entries or more first drops
    // its last one, and `place` must then lie within the entries that stay (the
    // admission refuses a place of TopListCapacity or more). Returns whether one was
    // dropped.
    // Column 0 of `entry` is set here.
    bool Insert(int place, TopEntry entry);

    // Replaces the table with the file at `filePath` (see TopLoadStatus for what each
    // kind of file gives). Never reads outside the file or its body. A file that exists
    // but was not taken whole is remembered: the first SaveTopList to the same path
    // keeps it aside (KeepAside, under BackupPathFor's name) before replacing it.
    [[nodiscard]] TopLoadResult LoadTopList(const QString& filePath);
    // The same with the file already read by ReadTopFileContent(filePath).
    [[nodiscard]] TopLoadResult LoadTopList(const QString& filePath, const TopFileContent& content);

    // Writes the table to `filePath` (nothing at all when there are no entries). Shows the status text "Запись игры в топ-100" first. A file the load
    // did not take whole is then kept aside, copied or, when it cannot be read,
    // renamed, and a message tells the player where it went (once: later saves have
    // nothing to keep). Then the file is replaced atomically and the replacement made
    // durable. Success shows the message "игра добавлена в топ-100"; any failure shows
    // the error box "Ошибка записи в файл...\n(проверьте атрибуты файла \"zrsim.dat\")"
    // with caption "Ошибка!" and leaves the file as it was. The table itself is never
    // changed, so a failed save's entries are written by the next one.
    TopSaveOutcome SaveTopList(const QString& filePath, MessagePort& messages);

private:
    // The body: the row count, then per entry columns 1..15 and the record.
    [[nodiscard]] QByteArray BuildBody() const;
    void ReadBody(const QByteArray& body, TopLoadResult& result);

    std::vector<TopEntry> entries_;
    // A file the last load found but did not take whole; empty once it is backed up.
    QString fileToBackUp_;
};

}  // namespace falblok
