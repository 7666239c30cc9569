/*
 * Feeds key letters one at a time to the headless session, and reads the player's record back as
 * integer codes through CodesOf.
 */
#include "tests/support/game_bench.h"

#include "tests/support/record_codes.h"

namespace falblok::test {

void GameBench::Play(const std::string& keys)
{
    for (char key : keys)
        session.ApplyToken(key);
}

std::vector<int> GameBench::Codes()
{
    const std::vector<uint8_t> codes = CodesOf(session.game.PlayerRecord());
    return {codes.begin(), codes.end()};
}

}  // namespace falblok::test
