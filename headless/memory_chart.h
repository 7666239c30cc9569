#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "ports/chart_port.h"

namespace falblok {

// The statistics chart held in memory: the y values of each series in the order they
// were added, so a point's index is its x.
class MemoryChart final : public ChartPort {
public:
    void AddPoint(int series, double y) override { Series(series).push_back(y); }
    void ClearSeries(int series) override { Series(series).clear(); }

    [[nodiscard]] const std::vector<double>& Points(int series) const
    {
        return series_.at(static_cast<std::size_t>(series - 1));
    }

private:
    std::vector<double>& Series(int series) { return series_.at(static_cast<std::size_t>(series - 1)); }

    std::array<std::vector<double>, 2> series_;
};

}  // namespace falblok
