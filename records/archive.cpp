/*
 * Tells the archive box's marks apart from file paths and, when a game starts, decides whether an
 * opponent record is replayed.
 */
#include "records/archive.h"

#include "records/game_record.h"

namespace falblok {

bool IsTopListMark(const QString& archiveName)
{
    return archiveName.startsWith(QChar(0x2116));  // the numero sign
}

QString HistoryGameMark(int64_t id)
{
    return QStringLiteral("История № %1").arg(id);
}

bool IsHistoryGameMark(const QString& archiveName)
{
    return archiveName.startsWith(QStringLiteral("История № "));
}

bool ChooseOpponentRecord(bool archiveGameTicked, const QString& archiveName, GameRecord& opponent)
{
    if (!archiveGameTicked)
        return false;
    // Only the prefixes are tested, so a path that begins with either mark is taken as a mark and
    // is not read.
    if (!IsTopListMark(archiveName) && !IsHistoryGameMark(archiveName))
        opponent.LoadFromFile(archiveName);
    return opponent.PageCount() >= 1;
}

}  // namespace falblok
