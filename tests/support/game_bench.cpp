#include "tests/support/game_bench.h"

namespace falblok::test {

void GameBench::Play(const std::string& keys)
{
    for (char key : keys)
        session.ApplyToken(key);
}

std::vector<int> GameBench::Codes()
{
    std::vector<int> codes;
    RecordCursor cursor;
    const THistory& record = session.game.PlayerRecord();
    while (!cursor.Exhausted(record))
        codes.push_back(cursor.Next(record));
    return codes;
}

}  // namespace falblok::test
