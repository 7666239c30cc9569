#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace falblok {

// A piece's 4 x 4 matrix, row-major: byte i * 4 + j is matrix row i, column j; 1 = block.
using PieceMatrix = std::array<uint8_t, 16>;

inline constexpr int PieceKinds = 7;
inline constexpr int PieceRotations = 4;

// The seven kinds in their four rotations, and the colour code of each kind.
[[nodiscard]] const PieceMatrix& PieceShape(int kind, int rotation);
[[nodiscard]] uint8_t PieceKindColour(int kind);

// Visits the blocks of `piece` (matrix row i, column j), the top row first and left to
// right within a row. `block(i, j)` returns whether to go on; the result is false when
// it stopped the visit.
template <typename Block>
constexpr bool EveryBlock(const PieceMatrix& piece, Block block)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (piece[static_cast<std::size_t>(i * 4 + j)] != 0 && !block(i, j))
                return false;
    return true;
}

// Calls `block(i, j)` for every block of `piece`, in EveryBlock's order.
template <typename Block>
constexpr void ForEachBlock(const PieceMatrix& piece, Block block)
{
    (void)EveryBlock(piece, [&block](int i, int j) {
        block(i, j);
        return true;
    });
}

// First matrix row (0..3) that holds a block; 0 for an empty matrix.
[[nodiscard]] int FirstBlockRow(const PieceMatrix& piece);

}  // namespace falblok
