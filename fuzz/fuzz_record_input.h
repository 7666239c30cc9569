#pragma once

// The record of a fuzz input, in one of two forms: a record stream as files hold it, or
// raw codes (a seed byte, then two codes per byte, high nibble first), which reach odd
// codes and long games with few bytes.

#include <QByteArray>

#include "records/game_record.h"

namespace falblok::fuzz {

inline GameRecord RecordOf(const QByteArray& rest, bool rawCodes)
{
    GameRecord record;
    if (!rawCodes) {
        record.LoadFromStream(rest);
        return record;
    }
    if (rest.isEmpty())
        return record;
    record.SetSeed(static_cast<uint8_t>(rest[0]));
    for (qsizetype i = 1; i < rest.size(); ++i) {
        const auto byte = static_cast<uint8_t>(rest[i]);
        record.AppendCode(byte >> 4);
        record.AppendCode(byte & 0x0F);
    }
    return record;
}

}  // namespace falblok::fuzz
