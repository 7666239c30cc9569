/*
 * Looks up a recording's figures at a playing time by binary search over its time-ordered moments.
 */
#include "stats/recorded_pace.h"

#include <algorithm>
#include <iterator>

namespace falblok {

PaceFigures RecordedPace::At(double ms) const
{
    const auto after = std::upper_bound(moments_.begin(), moments_.end(), ms,
                                        [](double time, const PaceMoment& moment) { return time < moment.ms; });
    // A moment at exactly `ms` counts, because upper_bound steps past it.
    return after == moments_.begin() ? PaceFigures{} : std::prev(after)->figures;
}

}  // namespace falblok
