/*
 * Pure arithmetic behind the speed, efficiency and maximum figures. The work is done in 64-bit
 * integers or long double and narrowed only at the end.
 */
#include "stats/game_rates.h"

#include "engine/time_units.h"

namespace falblok {

int32_t Product32(int32_t a, int32_t b)
{
    // The product is formed in 64 bits and then narrowed to 32 bits, so an overflowing product
    // wraps as a 32-bit counter would.
    return static_cast<int32_t>(int64_t{a} * b);
}

double RatePerMinute(int32_t count, double elapsedDays)
{
    return static_cast<double>(count / (static_cast<long double>(elapsedDays) * HoursPerDay * MinutesPerHour));
}

int32_t PossibleRows(int32_t piecesDropped, int32_t wellWidth)
{
    return Product32(piecesDropped, 4) / wellWidth;
}

double EfficiencyPercent(int32_t rowsSent, int32_t possibleRows)
{
    // For example, 10 possible rows are 2 fours, worth 6, plus a rest of 2, worth 1, so the best
    // is 7. A rest of 1 adds nothing.
    const int32_t fours = possibleRows / 4;
    const int32_t rest = possibleRows % 4;
    int32_t best = 3 * fours;
    if (rest > 1)
        best = best + rest - 1;
    if (best <= 0)
        return 0;
    return static_cast<double>(static_cast<long double>(Product32(rowsSent, 100)) / best);
}

bool RaiseMaximum(double speed, double elapsedDays, double& maxValue, double& maxTime)
{
    if (!(speed > maxValue && elapsedDays > 3.0L / (HoursPerDay * MinutesPerHour * SecondsPerMinute)))
        return false;
    maxValue = speed;
    maxTime = static_cast<double>(static_cast<long double>(elapsedDays) * HoursPerDay * MinutesPerHour * SecondsPerMinute);
    return true;
}

}  // namespace falblok
