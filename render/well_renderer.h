#pragma once

#include <QImage>
#include <array>

#include "engine/engine_ports.h"
#include "engine/game_state.h"
#include "render/skin_tiles.h"
#include "render/well_screen.h"

namespace falblok {

// Draws both wells and their previews into back buffers, by copying tiles and parts of
// the BackgroundTemplate, and presents them on a WellScreen. Reads the wells, the
// pieces and the geometry from the game state; draws only what lies inside a buffer.
// Each request costs at most 16 tile copies plus one present, and never allocates.
class WellRenderer final : public WellPainter {
public:
    // All three must outlive the renderer. The buffers are empty until ResetBuffers.
    WellRenderer(const GameState& state, const SkinTiles& tiles, WellScreen& screen);

    // Sizes both WellBuffers to the well and both PreviewBuffers to four cells square,
    // at the state's geometry, and fills them with the background (the previews with
    // the part two cells in from the well's top-left). Called after every
    // SkinTiles::BuildTiles; presents nothing.
    void ResetBuffers();

    // Restores the background under the falling piece's blocks; presents nothing.
    void ErasePiece(Well well) override;
    // Copies tile pieceColour to every block of the falling piece, then presents the well.
    void DrawPiece(Well well) override;
    // Background over the whole buffer, then the locked cells bottom row first, then
    // presents the well. Cells with a colour code from 128 up are hidden.
    void RedrawWell(Well well) override;
    // The next piece with tile pieceColour over the preview's background, then presents
    // the preview.
    void DrawPreview(Well well) override;

    // What the paint areas paint. Paint straight from these references: a kept copy
    // would make the next drawing request copy the whole buffer.
    [[nodiscard]] const QImage& WellBuffer(Well well) const { return wellBuffers_[IndexOf(well)]; }
    [[nodiscard]] const QImage& PreviewBuffer(Well well) const { return previewBuffers_[IndexOf(well)]; }

private:
    [[nodiscard]] const QImage& Tile(int colour) const;
    // Covers the whole WellBuffer with the BackgroundTemplate.
    void BackgroundFill(Well well);

    const GameState& state_;
    const SkinTiles& tiles_;
    WellScreen& screen_;
    std::array<QImage, 2> wellBuffers_;
    std::array<QImage, 2> previewBuffers_;
};

}  // namespace falblok
