#pragma once

#include <array>
#include <cstdint>

namespace falblok {

// A piece's 4 x 4 matrix, row-major: byte i * 4 + j is matrix row i, column j; 1 = block.
using PieceMatrix = std::array<uint8_t, 16>;

inline constexpr int PieceKinds = 7;
inline constexpr int PieceRotations = 4;

// The seven kinds in their four rotations, and the colour code of each kind.
[[nodiscard]] const PieceMatrix& PieceShape(int kind, int rotation);
[[nodiscard]] uint8_t PieceKindColour(int kind);

// First matrix row (0..3) that holds a block; 0 for an empty matrix.
[[nodiscard]] int FirstBlockRow(const PieceMatrix& piece);

}  // namespace falblok
