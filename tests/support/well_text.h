#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/support/recording_painter.h"

namespace falblok::test {

// Wells written as text, one string per row. A row pattern is read left to right:
// '.' empty, '0'..'7' a block of that colour, '#' a garbage block (colour 6), 'p' a
// pending block (colour 129).

// Lays `rows` at the bottom of well w: the last string is the well's bottom row.
void SetBottomRows(GameState& state, Well w, const std::vector<std::string>& rows);

// The well's rows 0..WellHeight-1 in the same notation (any other hidden colour is
// 'h'); the falling piece is not included.
std::vector<std::string> WellRows(const GameState& state, Well w);

// The bottom `count` rows only.
std::vector<std::string> BottomRows(const GameState& state, Well w, int count);

// Makes the falling piece of well w the given kind and rotation at cell (row, column).
void PlacePiece(GameState& state, Well w, int kind, int rotation, int row, int column);

// An engine over its own state with recording ports: the fixture of the engine tests.
struct EngineBench {
    explicit EngineBench(int width = 10, int height = 20, int block = 16) { engine.SetGeometry(block, width, height); }
    // Both wells reset as a new game lays them out, the drawing log emptied.
    void ResetWells();

    GameState state;
    RecordingHost host;
    RecordingPainter painter;
    Engine engine{state, host, painter};
};

}  // namespace falblok::test
