/*
 * Builds at compile time a 0/1 matrix for each of the seven kinds in its four rotations from the
 * text rows, then answers lookups of a shape, a kind's colour code, and the first row of a matrix
 * that holds a block.
 */
#include "engine/piece_table.h"

#include <string_view>

namespace falblok {
namespace {

// Each rotation written as its four rows, top to bottom; '#' is a block.
constexpr std::string_view ShapeText[PieceKinds][PieceRotations] = {
    {"....####........", ".#...#...#...#..", "....####........", ".#...#...#...#.."},
    {".....##..##.....", ".....##..##.....", ".....##..##.....", ".....##..##....."},
    {"....##...##.....", "..#..##..#......", "....##...##.....", "..#..##..#......"},
    {".....##.##......", ".#...##...#.....", ".....##.##......", ".#...##...#....."},
    {"....###...#.....", ".....##..#...#..", ".....#...###....", "..#...#..##....."},
    {"......#.###.....", ".....##...#...#.", ".....###.#......", ".#...#...##....."},
    {"....###..#......", ".#...##..#......", ".#..###.........", ".#..##...#......"},
};

// Colour code of each kind, in ShapeText's kind order; all lie in 0..4.
constexpr uint8_t KindColour[PieceKinds] = {0, 4, 3, 0, 1, 2, 4};

constexpr auto BuildTable()
{
    // Value-initialised, so every cell starts at 0 before the loops write it.
    std::array<std::array<PieceMatrix, PieceRotations>, PieceKinds> table{};
    // Any character other than '#' becomes 0, so '.' marks an empty cell.
    for (int kind = 0; kind < PieceKinds; ++kind)
        for (int rotation = 0; rotation < PieceRotations; ++rotation)
            for (size_t cell = 0; cell < 16; ++cell)
                table[kind][rotation][cell] = ShapeText[kind][rotation][cell] == '#' ? 1 : 0;
    return table;
}

constexpr auto Table = BuildTable();

}  // namespace

const PieceMatrix& PieceShape(int kind, int rotation)
{
    // There is no range check here: kind must be 0..6 and rotation 0..3.
    return Table[static_cast<size_t>(kind)][static_cast<size_t>(rotation)];
}

uint8_t PieceKindColour(int kind)
{
    return KindColour[kind];
}

int FirstBlockRow(const PieceMatrix& piece)
{
    int first = 0;
    (void)EveryBlock(piece, [&first](int i, int) {
        // The first block visited lies in the top occupied row, so stopping there gives that row;
        // for example, the first rotation of kind 0 has its blocks at bytes 4..7, giving row 1.
        first = i;
        return false;
    });
    // An empty matrix is never visited and keeps 0.
    return first;
}

}  // namespace falblok
