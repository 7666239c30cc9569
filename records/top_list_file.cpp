// The top-100 file: a 42-byte text header, then the body in the compressed
// container. Body: the row count, then per row columns 1..15 in 1251 bytes, the
// record length and the record.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

#include "ports/form_port.h"
#include "records/byte_io.h"
#include "records/container.h"
#include "records/cp1251_field.h"
#include "records/file_replace.h"
#include "records/pad_text.h"
#include "records/top_list.h"

namespace falblok {
namespace {

// Columns 1..15 of a row, then its record length.
constexpr qsizetype RowTextBytes = 126;
// The part of a row that never varies: ReadBody refuses a row shorter than this, and BuildBody
// sizes its buffer from it.
constexpr qsizetype RowFixedBytes = RowTextBytes + 4;
// Larger than any table the body could inflate to is no top-100 file.
constexpr qint64 MaxTopFileBytes = MaxInflatedBytes;

bool SameFile(const QString& a, const QString& b)
{
    // Two spellings of one path, relative and absolute, compare equal here.
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// The whole file; nothing when it cannot be read or is larger than a top-100 file.
std::optional<QByteArray> ReadTopFile(QFile& file)
{
    // The size is tested before reading, so an oversized file is never read, and again on what
    // readAll returned.
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxTopFileBytes)
        return std::nullopt;
    QByteArray image = file.readAll();
    if (file.error() != QFileDevice::NoError || image.size() > MaxTopFileBytes)
        return std::nullopt;
    return image;
}

QString DamagedBodyReport(const QString& filePath)
{
    // The backup is named by file name only, from BackupPathFor, the same name SaveTopList later
    // keeps the file under.
    return QStringLiteral("Файл \"%1\" повреждён, таблица топ-100 не загружена.\n"
                          "Перед первой записью в топ-100 он будет сохранён как \"%2\".")
        .arg(QDir::toNativeSeparators(filePath), QFileInfo(BackupPathFor(filePath)).fileName());
}

QString KeptAsideReport(const QString& backupPath)
{
    return QStringLiteral("Прежний файл топ-100 не был прочитан целиком и сохранён как \"%1\".")
        .arg(QDir::toNativeSeparators(backupPath));
}

}  // namespace

TopFileContent ReadTopFileContent(const QString& filePath)
{
    // Checks run in order: existence, reading and size, header, then inflation. A header with no
    // body counts as Loaded without inflating.
    TopFileContent content;
    QFile file(filePath);
    if (!file.exists()) {
        content.status = TopLoadStatus::Missing;
        return content;
    }
    const std::optional<QByteArray> image = ReadTopFile(file);
    if (!image) {
        content.status = TopLoadStatus::Unreadable;
        return content;
    }
    if (!image->startsWith(TopFileHeader)) {
        content.status = TopLoadStatus::WrongHeader;
        return content;
    }
    content.body = image->sliced(TopFileHeader.size());
    content.status = content.body.isEmpty() || DecompressStream(content.body) == ContainerStatus::Ok
        ? TopLoadStatus::Loaded
        : TopLoadStatus::Damaged;
    return content;
}

TopLoadResult TopList::LoadTopList(const QString& filePath)
{
    return LoadTopList(filePath, ReadTopFileContent(filePath));
}

TopLoadResult TopList::LoadTopList(const QString& filePath, const TopFileContent& content)
{
    // Cleared first, so every status but Incomplete gives an empty table.
    entries_.clear();
    // An existing file is kept until it proves to be taken whole.
    fileToBackUp_ = content.status == TopLoadStatus::Missing ? QString() : filePath;
    TopLoadResult result;
    result.status = content.status;
    if (content.status == TopLoadStatus::Damaged)
        result.errorReport = DamagedBodyReport(filePath);
    else if (content.status == TopLoadStatus::Loaded && !content.body.isEmpty())
        ReadBody(content.body, result);
    // Only a whole read drops the mark; every other status of an existing file leaves it, so the
    // next save keeps that file aside.
    if (result.status == TopLoadStatus::Loaded)
        fileToBackUp_.clear();
    return result;
}

void TopList::ReadBody(const QByteArray& body, TopLoadResult& result)
{
    const QByteArrayView bytes(body);
    // A body under 4 bytes reads as -1, which clamps to 0 rows and makes the load Incomplete.
    const int32_t announced = bytes.size() >= 4 ? ReadInt32(body, 0) : -1;
    // An announced 1200 gives 999 rows read and Incomplete; 0 with bytes after it ends with offset
    // 4 short of the size, also Incomplete.
    const int rows = std::clamp(announced, 0, MaxTopRows);
    bool whole = announced == rows;
    Cp1251Field field;
    qsizetype offset = 4;
    for (int entry = 1; entry <= rows; ++entry) {
        // Tested before any slice, so neither the text fields nor the length are read past the
        // body.
        if (bytes.size() - offset < RowFixedBytes) {
            whole = false;
            break;
        }
        // Column 0 comes from the row's place, as it is never stored.
        QStringList texts{PadLeft(QString::number(entry), TopColumns[0].width, u' ')};
        qsizetype at = offset;
        for (int column = 1; column < TopColumnCount; ++column) {
            const int width = TopColumns[static_cast<size_t>(column)].width;
            texts.append(field.Decode(bytes.sliced(at, width)));
            at += width;
        }
        const int32_t length = ReadInt32(body, at);
        at += 4;
        // A row without a record keeps an empty one, so later rows keep theirs.
        const qsizetype recordBytes = std::max(length, 0);
        if (bytes.size() - at < recordBytes) {
            whole = false;
            break;
        }
        // A negative length keeps the row, with an empty record, and the next row starts right
        // after the length field.
        whole = whole && length >= 0;
        entries_.push_back({texts, body.sliced(at, recordBytes)});
        offset = at + recordBytes;
    }
    // Loaded only when every announced row was read, none had a negative length and the last one
    // ends exactly at the body's end.
    result.status = whole && offset == bytes.size() ? TopLoadStatus::Loaded : TopLoadStatus::Incomplete;
}

TopSaveOutcome TopList::SaveTopList(const QString& filePath, MessagePort& messages)
{
    if (entries_.empty())
        return TopSaveOutcome::NothingToSave;
    QByteArray container = BuildBody();
    // A failed compression goes on as a failed save: no keep-aside, no replacement, the error box.
    bool saved = CompressStream(container);
    const QByteArray image = TopFileHeader.toByteArray() + container;

    messages.ShowStatusText(QStringLiteral("Запись игры в топ-100"));
    // Only a save to the very file the load marked keeps it aside; a file gone since then has
    // nothing to keep, and the mark is dropped.
    if (saved && !fileToBackUp_.isEmpty() && SameFile(fileToBackUp_, filePath)) {
        if (QFileInfo::exists(filePath)) {
            const QString backupPath = BackupPathFor(filePath);
            // A failed keep-aside fails the whole save, so the unread file is never overwritten
            // and stays marked for the next save.
            saved = KeepAside(filePath, backupPath);
            if (saved)
                messages.ShowMessage(KeptAsideReport(backupPath));
        }
        if (saved)
            fileToBackUp_.clear();
    }
    saved = saved && ReplaceFileAtomically(filePath, image);
    if (saved)
        messages.ShowMessage(QStringLiteral("игра добавлена в топ-100"));
    else
        messages.ShowErrorBox(QStringLiteral("Ошибка записи в файл...\n(проверьте атрибуты файла \"zrsim.dat\")"),
                              QStringLiteral("Ошибка!"));
    return saved ? TopSaveOutcome::Saved : TopSaveOutcome::Failed;
}

QByteArray TopList::BuildBody() const
{
    // 4 bytes for the row count plus each row's fixed part and record, so reserve allocates once.
    qsizetype size = 4;
    for (const TopEntry& entry : entries_)
        size += RowFixedBytes + entry.record.size();
    QByteArray body;
    body.reserve(size);
    AppendInt32(body, EntryCount());
    Cp1251Field field;
    for (const TopEntry& entry : entries_) {
        for (int column = 1; column < TopColumnCount; ++column)
            field.Append(body, entry.cells[column], TopColumns[static_cast<size_t>(column)].width);
        AppendInt32(body, static_cast<int32_t>(entry.record.size()));
        body.append(entry.record);
    }
    return body;
}

}  // namespace falblok
