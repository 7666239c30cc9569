#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace falblok {

// Pieces dropped and rows sent: a recording's at some moment, or how far a player is
// ahead of it (negative when behind).
struct PaceFigures {
    int32_t pieces = 0;
    int32_t rowsSent = 0;

    bool operator==(const PaceFigures&) const = default;
};

// One action of a recorded game: when it was carried out, in milliseconds of playing
// time, and the recording's figures right after it.
struct PaceMoment {
    double ms = 0;
    PaceFigures figures;

    bool operator==(const PaceMoment&) const = default;
};

// A recorded game's figures along its playing time, action by action.
class RecordedPace {
public:
    // A recording without actions: zeros at every time.
    RecordedPace() = default;
    // `moments` in the order they were played, their times never decreasing.
    explicit RecordedPace(std::vector<PaceMoment> moments) : moments_(std::move(moments)) {}

    // The figures of the last action at or before `ms`; zeros before the first action.
    [[nodiscard]] PaceFigures At(double ms) const;
    [[nodiscard]] const std::vector<PaceMoment>& Moments() const { return moments_; }

private:
    std::vector<PaceMoment> moments_;
};

}  // namespace falblok
