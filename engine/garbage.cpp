// Garbage rows: pushing them in, the generator, and the replay's received rows.
#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace falblok {

void Engine::AddGarbageRows(Well w, int32_t n)
{
    WellState& well = state_.WellOf(w);
    bool topOut = false;
    if (n >= 1) {
        if (w == Well::Player) {
            // The lowest of the rows pushed out at the top decides the overflow.
            for (int c = 0; c < state_.WellWidth; ++c)
                if (well.cells.at(n - 1, c) != 0)
                    topOut = true;
            // The falling piece rides up on the raised stack when it cannot fall n rows.
            const int row = PieceRow(Well::Player);
            const int column = PieceColumn(Well::Player);
            int32_t i = 0;
            while (i < n && PieceFits(Well::Player, row + 1 + i, column))
                ++i;
            if (i < n)
                well.pieceY = std::max((row + i - n) * state_.BlockSize, -2 * state_.BlockSize);
            host_.AppendPlayerCode(static_cast<uint8_t>(acGarbage + n));
        }
        for (int r = 0; r <= state_.WellHeight - n - 1; ++r)
            CopyRow(well, r + n, r);
        FillGarbageRows(w, n);
    }
    if (w == Well::Opponent && state_.receivedByReplay > 0)
        RecolourOpponentBand();
    painter_.RedrawWell(w);
    painter_.DrawPiece(w);
    if (topOut)
        host_.EndGame(Well::Player);
}

void Engine::FillGarbageRows(Well w, int32_t n)
{
    WellState& well = state_.WellOf(w);
    const Seed seed = RandomStream::GarbageOf(w);
    // One draw serves as many cells as it has bits up to its highest set bit; the
    // bits carry on across the rows of one call, and a draw of 0 is drawn again.
    uint32_t bits = 0;
    for (int r = state_.WellHeight - n; r <= state_.WellHeight - 1; ++r) {
        for (int c = state_.WellWidth - 1; c >= 0; --c) {
            while (bits == 0)
                bits = static_cast<uint32_t>(state_.random.NextRandom(2147483647, seed));
            if ((bits & 1u) != 0) {
                well.cells.at(r, c) = 1;
                well.colours.at(r, c) = GarbageColour;
            } else if (w == Well::Player) {
                well.cells.at(r, c) = 0;
            } else if (state_.receivedByReplay >= state_.WellOf(Well::Player).rowsSent) {
                well.cells.at(r, c) = 0;
                well.colours.at(r, c) = 0;
            } else {
                // The replayed opponent has not received this row yet: its holes stay
                // shut by invisible pending blocks until it does.
                well.cells.at(r, c) = 1;
                well.colours.at(r, c) = PendingColour;
            }
            bits >>= 1;
        }
    }
}

void Engine::RecolourOpponentBand()
{
    WellState& well = state_.WellOf(Well::Opponent);
    const int32_t sent = state_.WellOf(Well::Player).rowsSent;
    const int32_t received = state_.receivedByReplay;
    const int height = state_.WellHeight;
    auto recolour = [&](int64_t lowest, int64_t highest, uint8_t from, uint8_t to) {
        // Rows lowest..highest (bottom up), never row 0 or above it.
        for (int64_t r = lowest; r >= std::max<int64_t>(highest, 1); --r)
            for (int c = 0; c < state_.WellWidth; ++c)
                if (well.colours.at(static_cast<int>(r), c) == from)
                    well.colours.at(static_cast<int>(r), c) = to;
    };
    recolour(height - 1, int64_t{height} - sent, ExtraGarbageColour, GarbageColour);
    if (received > sent)
        recolour(int64_t{height} - sent - 1, int64_t{height} - received, GarbageColour, ExtraGarbageColour);
}

void Engine::RunGarbageGenerator(int32_t rate)
{
    // 0.3 rows per piece at `rate` pieces per minute of playing time, less what was
    // already produced; computed in extended precision and truncated toward zero.
    const auto threeRate = static_cast<int32_t>(int64_t{3} * rate);
    const long double due = std::trunc(static_cast<long double>(threeRate)
                                       * (static_cast<long double>(state_.elapsedTime) * 24 * 6))
        - state_.WellOf(Well::Opponent).rowsSent;
    if (due <= 0)
        return;
    int32_t amount = 3;
    if (due <= 3) {
        // A small backlog is paid in random steps of 1 or 2 rows, or skipped.
        const int32_t r = state_.random.NextRandom(3, Seed::Generator);
        if (r == 0 || r > due)
            return;
        amount = r;
    }
    DeliverGeneratorRows(amount);
}

void Engine::DeliverGeneratorRows(int32_t rows)
{
    state_.WellOf(Well::Opponent).rowsSent += rows;
    AddGarbageRows(Well::Player, rows);
}

void Engine::ReplayReceivedRows(int32_t rows)
{
    state_.receivedByReplay += rows;
    const int32_t sent = state_.WellOf(Well::Player).rowsSent;
    const int64_t c = int64_t{state_.WellHeight} + state_.receivedByReplay - sent;
    if (c <= 0 || c > GridLast)
        return;
    // The oldest `rows` rows of the pending band are now received: their holes open.
    // A foreign record's code above 11 may reach above the grid; such rows are skipped.
    WellState& well = state_.WellOf(Well::Opponent);
    for (int64_t r = c - 1; r >= c - rows && r >= GridFirst; --r) {
        for (int col = 0; col < state_.WellWidth; ++col) {
            if (well.colours.at(static_cast<int>(r), col) == PendingColour) {
                well.cells.at(static_cast<int>(r), col) = 0;
                well.colours.at(static_cast<int>(r), col) = 0;
            }
        }
    }
    if (state_.receivedByReplay > sent) {
        const int32_t m = std::min(rows, state_.receivedByReplay - sent);
        if (m > 0)
            AddGarbageRows(Well::Opponent, m);
    }
}

}  // namespace falblok
