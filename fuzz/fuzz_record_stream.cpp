// The game record's stream reader (archive files and top-100 records): any bytes load
// without a read outside the stream, every code loaded can be read back, and saving
// then loading again gives the same codes, seed and stream.
#include <vector>

#include "fuzz/fuzz_support.h"
#include "records/game_record.h"

namespace {

using namespace falblok;

std::vector<uint8_t> CodesOf(const GameRecord& record)
{
    std::vector<uint8_t> codes;
    RecordCursor cursor;
    while (!cursor.Exhausted(record)) {
        const uint8_t code = cursor.Next(record);
        fuzz::Require(code <= 15, "a code is four bits");
        codes.push_back(code);
    }
    return codes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GameRecord record;
    record.LoadFromStream(fuzz::Bytes(data, size));
    const std::vector<uint8_t> codes = CodesOf(record);
    fuzz::Require(static_cast<int64_t>(codes.size()) == record.CodeCount(), "the cursor reads CodeCount codes");

    QByteArray saved;
    record.SaveToStream(saved);
    GameRecord reloaded;
    reloaded.LoadFromStream(saved);
    fuzz::Require(CodesOf(reloaded) == codes, "a saved record loads with the same codes");
    fuzz::Require(reloaded.Seed() == record.Seed(), "a saved record keeps its seed");
    QByteArray savedAgain;
    reloaded.SaveToStream(savedAgain);
    fuzz::Require(savedAgain == saved, "a saved record saves again to the same stream");
    return 0;
}
