/*
 * Fills a top list with one bot game's record, saved under each entry's own seed, and cells built
 * from the entry number.
 */
#include "bench/full_top_table.h"

#include "bench/bot_game.h"
#include "records/top_list.h"

namespace falblok::bench {

void FillFullTable(TopList& list)
{
    GameRecord record = BotGameRecord(30000, 64);
    for (int entry = 1; entry <= TopListCapacity; ++entry) {
        QStringList cells;
        for (int column = 0; column < TopColumnCount; ++column)
            cells.append(TopCellText(column, column == 0 ? QString::number(entry) : QStringLiteral("Игрок %1").arg(entry)));
        record.SetSeed(entry);
        QByteArray stream;
        record.SaveToStream(stream);
        list.Insert(entry - 1, {cells, std::move(stream)});
    }
}

}  // namespace falblok::bench
