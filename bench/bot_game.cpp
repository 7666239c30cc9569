/*
 * A greedy bot plays the headless game and returns the player's record. ChoosePlacement tries each
 * rotation and column, Score drops the piece on a copy of the well and rates it, and BotGameRecord
 * presses the turns, sideways moves and drop that reach the best one.
 */
#include "bench/bot_game.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "headless/session.h"

namespace falblok::bench {
namespace {

struct Placement {
    int rotations = 0;
    int column = 0;
};

// Scores the well after the piece `matrix` lands at `column`; lower is worse.
double Score(const GameState& state, const CellGrid& cells, const PieceMatrix& matrix, int column, int spawnRow)
{
    // True when each filled cell of the 4x4 matrix, with its top-left at (row, column), lies
    // inside the well on an empty cell.
    auto fits = [&](int row) {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if (matrix[static_cast<size_t>(i * 4 + j)] != 0
                    && (row + i >= state.WellHeight || column + j < 0 || column + j >= state.WellWidth
                        || cells.at(row + i, column + j) != 0))
                    return false;
        return true;
    };
    // A piece that cannot appear at its spawn row scores minus infinity.
    if (!fits(spawnRow))
        return -std::numeric_limits<double>::infinity();
    int row = spawnRow;
    while (fits(row + 1))
        ++row;
    CellGrid after = cells;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (matrix[static_cast<size_t>(i * 4 + j)] != 0) {
                if (row + i < 0)
                    return -std::numeric_limits<double>::infinity();
                after.at(row + i, column + j) = 1;
            }
    // Features of the well once its full rows are gone.
    int lines = 0;
    std::vector<int> kept;
    // Full rows are counted and skipped; the kept rows stand for the well after the clear.
    for (int r = 0; r < state.WellHeight; ++r) {
        bool full = true;
        for (int c = 0; c < state.WellWidth; ++c)
            full = full && after.at(r, c) != 0;
        if (full)
            ++lines;
        else
            kept.push_back(r);
    }
    int holes = 0;
    int aggregate = 0;
    int bumpiness = 0;
    int previous = -1;
    for (int c = 0; c < state.WellWidth; ++c) {
        int height = 0;
        bool seenBlock = false;
        // Height counts kept rows from the column's top block down, e.g. a top block at kept index
        // 15 of 18 gives 3; empty cells below it are holes.
        for (size_t k = 0; k < kept.size(); ++k) {
            if (after.at(kept[k], c) != 0) {
                if (!seenBlock)
                    height = static_cast<int>(kept.size() - k);
                seenBlock = true;
            } else if (seenBlock) {
                ++holes;
            }
        }
        aggregate += height;
        if (previous >= 0)
            bumpiness += std::abs(height - previous);
        previous = height;
    }
    // Cleared lines raise the score; height, holes and bumpiness lower it.
    return -0.51 * aggregate + 0.76 * lines - 0.36 * holes - 0.18 * bumpiness;
}

Placement ChoosePlacement(const GameState& state)
{
    const WellState& well = state.WellOf(Well::Player);
    Placement best;
    double bestScore = -std::numeric_limits<double>::infinity();
    for (int rotations = 0; rotations < 4; ++rotations) {
        const PieceMatrix& matrix = PieceShape(well.pieceKind, (well.rotation + rotations) % 4);
        // Starting at column −2 lets a matrix whose blocks lie in its right half reach the left
        // wall.
        for (int column = -2; column < state.WellWidth; ++column) {
            const double score = Score(state, well.cells, matrix, column, std::max(well.pieceY / state.BlockSize, 0));
            // If every score is minus infinity, best stays at no turns and column 0.
            if (score > bestScore) {
                bestScore = score;
                best = {rotations, column};
            }
        }
    }
    return best;
}

}  // namespace

GameRecord BotGameRecord(int64_t codes, int32_t height, int codesPerMark)
{
    HeadlessSession session;
    session.form.SetChecked(CheckBox::CB_LastG, true);
    session.form.SetIntValue(NumEdit::E_GSeed, 2024);
    session.form.SetChecked(CheckBox::CB_Rubb, false);
    session.game.State().WellHeight = height;
    session.game.NewGameClicked();
    const GameState& state = session.game.State();
    int64_t sinceMark = 0;
    auto press = [&](char token) {
        session.ApplyToken(token);
        // After every codesPerMark tokens a mark is pressed; the mark itself is not counted.
        if (++sinceMark >= codesPerMark) {
            session.ApplyToken('M');
            sinceMark = 0;
        }
    };
    // Checked only between pieces, so the record may end a few codes past `codes`.
    while (session.game.PlayerRecord().CodeCount() < codes && !session.GameOverTookEffect()) {
        const Placement placement = ChoosePlacement(state);
        for (int i = 0; i < placement.rotations; ++i)
            press('U');
        const int column = state.WellOf(Well::Player).pieceX / state.BlockSize;
        for (int c = column; c > placement.column; --c)
            press('L');
        for (int c = column; c < placement.column; ++c)
            press('R');
        press('C');
    }
    return session.game.PlayerRecord();
}

}  // namespace falblok::bench
