/*
 * Converts between plain code lists and GameRecord: RecordOf sets the seed and appends the codes
 * in order, and CodesOf reads a record back through a fresh cursor.
 */
#include "tests/support/record_codes.h"

namespace falblok::test {

GameRecord RecordOf(const std::vector<uint8_t>& codes, int32_t seed)
{
    GameRecord record;
    record.SetSeed(seed);
    for (uint8_t code : codes)
        record.AppendCode(code);
    return record;
}

std::vector<uint8_t> CodesOf(const GameRecord& record)
{
    std::vector<uint8_t> codes;
    // A fresh cursor starts at the record's first code, and the loop stops as soon as the cursor
    // reports the record exhausted, so an empty record yields an empty vector.
    RecordCursor cursor;
    while (!cursor.Exhausted(record))
        codes.push_back(cursor.Next(record));
    return codes;
}

}  // namespace falblok::test
