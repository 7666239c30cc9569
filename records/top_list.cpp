#include "records/top_list.h"

#include <cstring>

#include "engine/check.h"
#include "records/cp1251_field.h"
#include "records/data_folders.h"
#include "records/data_path.h"
#include "records/pad_text.h"

namespace falblok {
namespace {

constexpr int RankKeyBytes = 18;

// The rank of a row: send speed, rows sent and drop speed, as the bytes of the cells.
QByteArray RankKey(Cp1251Field& field, const QStringList& cells)
{
    QByteArray key;
    for (const int column : {TopCell::SendSpeed, TopCell::RowsSent, TopCell::DropSpeed})
        field.Append(key, cells[column], TopColumns[static_cast<size_t>(column)].width);
    return key;
}

// The first byte that differs decides, compared as an unsigned value.
bool RanksAbove(const QByteArray& key, const QByteArray& other)
{
    return std::memcmp(key.constData(), other.constData(), RankKeyBytes) > 0;
}

QString NumberCell(int number)
{
    return TopCellText(0, QString::number(number));
}

}  // namespace

QString TopFilePath(const QString& workingFolder)
{
    return ResolveDataPath(workingFolder, DataFolderName.toString() + u'/' + TopFileName.toString());
}

QString TopFilePath(const DataFolders& folders)
{
    return folders.FilePath(TopFileName.toString());
}

QString TopCellText(int column, const QString& text)
{
    const TopColumn& field = TopColumns[static_cast<size_t>(column)];
    return field.alignment == FieldAlignment::Right ? PadLeft(text, field.width, u' ') : PadRight(text, field.width, u' ');
}

int TopList::PlaceFor(const QStringList& cells) const
{
    Cp1251Field field;
    const QByteArray key = RankKey(field, cells);
    // From the bottom up, past every entry the game beats: ties stay above it.
    int place = EntryCount();
    while (place > 0 && RanksAbove(key, RankKey(field, entries_[static_cast<size_t>(place - 1)].cells)))
        --place;
    return place;
}

bool TopList::Insert(int place, TopEntry entry)
{
    const bool full = EntryCount() >= TopListCapacity;
    if (full)
        entries_.pop_back();
    FALBLOK_CHECK(place >= 0 && place <= EntryCount());
    for (auto moved = entries_.begin() + place; moved != entries_.end(); ++moved)
        moved->cells[0] = NumberCell(static_cast<int>(moved - entries_.begin()) + 2);
    entry.cells[0] = NumberCell(place + 1);
    entries_.insert(entries_.begin() + place, std::move(entry));
    return full;
}

}  // namespace falblok
