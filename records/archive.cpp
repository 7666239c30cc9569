#include "records/archive.h"

#include "records/game_record.h"

namespace falblok {

bool IsTopListMark(const QString& archiveName)
{
    return archiveName.startsWith(QChar(0x2116));  // the numero sign
}

bool ChooseOpponentRecord(bool archiveGameTicked, const QString& archiveName, GameRecord& opponent)
{
    if (!archiveGameTicked)
        return false;
    if (!IsTopListMark(archiveName))
        opponent.LoadFromFile(archiveName);
    return opponent.PageCount() >= 1;
}

}  // namespace falblok
