#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>

#include "records/opponent_identity.h"

namespace falblok {

// How a game ended.
enum class EndReason { Escape, PlayerToppedOut, OpponentToppedOut };

// One finished game as the history keeps it: when, how it was set up, how it ended,
// its figures as the indicators showed them, and its recordings.
struct StoredGame {
    QDateTime started;  // local time
    int64_t playingMs = 0;

    uint32_t seed = 0;  // the game number, as the 32 bits of the recording's seed
    int32_t width = 10;
    int32_t height = 20;
    int32_t blockSize = 16;
    int32_t gravityMs = 1000;
    bool generatorOn = false;
    int32_t generatorRate = 0;
    OpponentKind opponent = OpponentKind::Generator;
    QString opponentName;  // the archive's file name or the entry's player; empty for the generator
    int32_t topEntry = 0;  // the entry's number; 0 for another opponent

    bool won = false;
    EndReason reason = EndReason::Escape;

    int32_t pieces = 0;
    int32_t rowsCleared = 0;
    int32_t rowsSent = 0;
    int32_t rowsReceived = 0;
    double dropSpeed = 0;
    double sendSpeed = 0;
    double maxDropSpeed = 0;
    double maxDropTime = 0;  // seconds
    double maxSendSpeed = 0;
    double maxSendTime = 0;  // seconds
    double efficiency = 0;   // percent
    int32_t keys = 0;
    double keysPerPiece = 0;
    // A game that went on from a moment of a recording: which recording and moment.
    QString wentOnFrom;

    // The player's record as GameRecord::SaveToStream writes it; the opponent's, in a
    // race, the same way (empty otherwise).
    QByteArray recording;
    QByteArray opponentRecording;

    // The game number as the player sees and types it ("Повтор игры №", falblok-tool
    // info): the seed's 32 bits read as a signed number.
    [[nodiscard]] int32_t GameNumber() const { return static_cast<int32_t>(seed); }

    bool operator==(const StoredGame&) const = default;
};

}  // namespace falblok
