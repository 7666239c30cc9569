#pragma once

#include <cstdint>

namespace falblok {

// The rates the indicators show, as functions of the counters and the playing time, so
// that a game's figures can be worked out again away from the labels (the history's
// import). They are not rounded: the labels show them with FormatOneDecimal. The
// counters are 32-bit machine integers, and so is their arithmetic.

// The product of two counters, wrapping in 32 bits as the counters do.
[[nodiscard]] int32_t Product32(int32_t a, int32_t b);

// `count` per minute of `elapsedDays` playing time, worked out in long double and then
// rounded to double. `elapsedDays` must be above 0.
[[nodiscard]] double RatePerMinute(int32_t count, double elapsedDays);

// The rows that `piecesDropped` pieces of 4 blocks could fill in a well `wellWidth`
// wide, whole rows only.
[[nodiscard]] int32_t PossibleRows(int32_t piecesDropped, int32_t wellWidth);

// Rows sent in percent of the most that `possibleRows` cleared rows could send: four
// rows at a time send 3, and a last clear of r rows sends r - 1. 0 when they could send
// none.
[[nodiscard]] double EfficiencyPercent(int32_t rowsSent, int32_t possibleRows);

// A per-game maximum of a rate: `speed` becomes the maximum when above it once more
// than 3 seconds were played (over the first seconds a rate jumps wildly), and `maxTime`
// the second it was reached. Whether it did.
bool RaiseMaximum(double speed, double elapsedDays, double& maxValue, double& maxTime);

}  // namespace falblok
