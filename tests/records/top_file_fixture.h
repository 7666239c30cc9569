#pragma once

// Top-100 files written by hand from their layout, so that the tests hold the store to
// the layout instead of to itself: a 42-byte text header, then the container of a body
// made of the row count and, per row, columns 1..15 in code page 1251 (18, 12 x 6, 18,
// 18 bytes), the record length and the record.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "records/byte_io.h"
#include "records/container.h"
#include "records/game_record.h"
#include "grid/find_grid_model.h"
#include "records/top_list.h"

namespace falblok::topfile {

inline const QByteArray Header("Falblok-trainer top-100 data file, v1.1b\r\n");

// One row as stored: the three ranking texts, name and notes in 1251 bytes, and the
// record. The other columns hold fixed texts.
struct StoredRow {
    QByteArray name = "player";
    QByteArray sendSpeed = "20.0";
    QByteArray rowsSent = "30";
    QByteArray dropSpeed = "100.0";
    QByteArray notes;
    QByteArray record;
    // A record length field other than the record's size.
    std::optional<int32_t> lengthField;
};

inline QByteArray Left(const QByteArray& text, int width)
{
    return text.leftJustified(width, ' ', true);
}

inline QByteArray Right(const QByteArray& text, int width)
{
    return text.rightJustified(width, ' ', true);
}

inline QByteArray RowBytes(const StoredRow& row)
{
    QByteArray bytes = Left(row.name, 18) + Left("05:00", 6) + Right(row.dropSpeed, 6) + Right(row.sendSpeed, 6)
                     + Right(row.rowsSent, 6) + Right("40", 6) + Right("75.0", 6) + Right("60", 6)
                     + Right("120.0", 6) + Right("25.0", 6) + Right("10", 6) + Right("12.0", 6) + Right("30.0", 6)
                     + Left("26.05.14 13:07", 18) + Left(row.notes, 18);
    AppendInt32(bytes, row.lengthField.value_or(static_cast<int32_t>(row.record.size())));
    return bytes + row.record;
}

// The body of `rows`; `count` replaces the row count field.
inline QByteArray Body(const std::vector<StoredRow>& rows, std::optional<int32_t> count = std::nullopt)
{
    QByteArray body;
    AppendInt32(body, count.value_or(static_cast<int32_t>(rows.size())));
    for (const StoredRow& row : rows)
        body += RowBytes(row);
    return body;
}

inline QByteArray FileOfBody(QByteArray body)
{
    EXPECT_TRUE(CompressStream(body));
    return Header + body;
}

// The grid texts of a stored row (1251 bytes decoded), column 0 included.
inline QStringList CellsOf(const StoredRow& row, int entry)
{
    const auto decoded = [](const QByteArray& bytes) { return QString::fromLatin1(bytes); };
    return {QString::number(entry).rightJustified(3), decoded(Left(row.name, 18)), "05:00 ",
            decoded(Right(row.dropSpeed, 6)), decoded(Right(row.sendSpeed, 6)), decoded(Right(row.rowsSent, 6)),
            "    40", "  75.0", "    60", " 120.0", "  25.0", "    10", "  12.0", "  30.0", "26.05.14 13:07    ",
            decoded(Left(row.notes, 18))};
}

inline QByteArray RecordStream(int32_t seed, std::initializer_list<uint8_t> codes)
{
    GameRecord record;
    record.SetSeed(seed);
    for (const uint8_t code : codes)
        record.AppendCode(code);
    QByteArray stream;
    record.SaveToStream(stream);
    return stream;
}

// Rows whose names tell their place ("entry 7") and whose records carry it as seed.
inline std::vector<StoredRow> NumberedRows(int count)
{
    std::vector<StoredRow> rows;
    for (int entry = 1; entry <= count; ++entry) {
        StoredRow row;
        row.name = "entry " + QByteArray::number(entry);
        row.sendSpeed = QByteArray::number(200 - entry) + ".0";
        row.record = RecordStream(entry, {7, 6, 0});
        rows.push_back(row);
    }
    return rows;
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The whole file; empty when there is none.
inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The inflated body of a top-100 file.
inline QByteArray StoredBody(const QString& path)
{
    QByteArray body = ReadBytes(path).mid(Header.size());
    if (DecompressStream(body) != ContainerStatus::Ok)
        return {};
    return body;
}

// The cells of every entry of a table, best first.
inline std::vector<QStringList> EntryRows(const TopList& list)
{
    std::vector<QStringList> rows;
    for (const TopEntry& entry : list.Entries())
        rows.push_back(entry.cells);
    return rows;
}

// The record of every entry of a table, best first.
inline std::vector<QByteArray> Records(const TopList& list)
{
    std::vector<QByteArray> records;
    for (const TopEntry& entry : list.Entries())
        records.push_back(entry.record);
    return records;
}

// The texts of every data row of a grid, in the order shown.
inline std::vector<QStringList> ShownRows(const FindGridModel& grid)
{
    std::vector<QStringList> rows;
    for (int row = 1; row <= grid.DataRowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < TopColumnCount; ++column)
            cells.append(grid.CellText(column, row));
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace falblok::topfile
