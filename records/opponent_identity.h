#pragma once

#include <QString>
#include <cstdint>

namespace falblok {

// Who the player raced.
enum class OpponentKind { Generator, Archive, TopEntry };

// The opponent of a game as it was when the game started: the kind, the archive's file
// name (or the mark of a history game) or the top-100 entry's player, and the entry's
// number. Fixed at New, so that nothing done during the game, nor the top-100 table
// changing at its end, changes whom the game raced.
struct OpponentIdentity {
    OpponentKind kind = OpponentKind::Generator;
    QString name;          // empty for the generator
    int32_t topEntry = 0;  // the entry's number; 0 for another opponent

    bool operator==(const OpponentIdentity&) const = default;
};

}  // namespace falblok
