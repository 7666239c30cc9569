#pragma once

namespace falblok {

// The statistics chart: two line series, one point per finished game. A point's x is
// its running index in the series (0 for the first point after a clear).
class ChartPort {
public:
    // Series 1, "фигур": drop speed in pieces per minute.
    static constexpr int DropSpeedSeries = 1;
    // Series 2, "влив": send speed in rows per minute.
    static constexpr int SendSpeedSeries = 2;

    // Appends a point with value y after the last point of series (1 or 2).
    virtual void AddPoint(int series, double y) = 0;
    // Removes every point of series (1 or 2).
    virtual void ClearSeries(int series) = 0;

protected:
    ~ChartPort() = default;
};

}  // namespace falblok
