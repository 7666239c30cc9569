#pragma once

namespace falblok {
class TopList;
}

namespace falblok::bench {

// Fills an empty `list` with TopListCapacity entries, each holding the record of the
// same hour-long bot game (30,000 codes, BotGameRecord) under its own seed: each record
// is longer than the compressor's window, so sharing the codes does not make the body
// pack better. The largest table the program writes; its cells read "Игрок N".
void FillFullTable(TopList& list);

}  // namespace falblok::bench
