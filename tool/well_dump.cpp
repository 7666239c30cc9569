/*
 * Writes one well of a game state to a text stream: a character grid with row 0 first, then the
 * piece and its counters as name-value lines.
 */
#include "tool/well_dump.h"

namespace falblok::tool {

void DumpWell(QTextStream& out, const GameState& state, Well w)
{
    const WellState& well = state.WellOf(w);
    out << "well " << static_cast<int>(w) << '\n';
    // One buffer is reused for every row and cleared at the start of each.
    QString line;
    for (int r = 0; r < state.WellHeight; ++r) {
        line.clear();
        for (int c = 0; c < state.WellWidth; ++c) {
            const uint8_t colour = well.colours.at(r, c);
            // Emptiness comes from `cells`, not `colours`, so an empty cell prints '.' whatever
            // colour it holds. Colours from 8 up to below FirstHiddenColour print '?'.
            if (well.cells.at(r, c) == 0)
                line += '.';
            else if (colour < 8)
                line += QChar('0' + colour);
            else if (colour >= FirstHiddenColour)
                line += '#';
            else
                line += '?';
        }
        out << line << '\n';
    }
    // dropPending is written as 0 or 1, so that every value after the rows is an integer.
    out << "pieceKind " << well.pieceKind << '\n'
        << "rotation " << well.rotation << '\n'
        << "pieceX " << well.pieceX << '\n'
        << "pieceY " << well.pieceY << '\n'
        << "dropPending " << (well.dropPending ? 1 : 0) << '\n'
        << "nextKind " << well.nextKind << '\n'
        << "nextRotation " << well.nextRotation << '\n'
        << "rowsCleared " << well.rowsCleared << '\n'
        << "rowsSent " << well.rowsSent << '\n'
        << "piecesDropped " << well.piecesDropped << '\n'
        << "keyPresses " << well.keyPresses << '\n';
}

}  // namespace falblok::tool
