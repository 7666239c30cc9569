#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/check.h"

namespace falblok {

// Row and column indices of every grid run from GridFirst to GridLast: the largest
// well (64 x 64) plus two rows above the top, the floor row below it and the wall
// columns on both sides.
inline constexpr int GridFirst = -2;
inline constexpr int GridLast = 64;
inline constexpr int GridSize = GridLast - GridFirst + 1;  // 67

// A 67 x 67 byte grid addressed by (row, column), both -2..64. Every access inside
// the engine stays in that range; a check guards that promise in every build.
class CellGrid {
public:
    [[nodiscard]] static constexpr bool Contains(int row, int column)
    {
        return row >= GridFirst && row <= GridLast && column >= GridFirst && column <= GridLast;
    }

    uint8_t& at(int row, int column)
    {
        FALBLOK_CHECK(Contains(row, column));
        return data_[static_cast<std::size_t>(row - GridFirst)][static_cast<std::size_t>(column - GridFirst)];
    }

    [[nodiscard]] uint8_t at(int row, int column) const
    {
        FALBLOK_CHECK(Contains(row, column));
        return data_[static_cast<std::size_t>(row - GridFirst)][static_cast<std::size_t>(column - GridFirst)];
    }

    void Fill(uint8_t value)
    {
        for (auto& row : data_)
            row.fill(value);
    }

    bool operator==(const CellGrid&) const = default;

private:
    std::array<std::array<uint8_t, GridSize>, GridSize> data_{};
};

}  // namespace falblok
