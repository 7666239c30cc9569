// The drawing part of one key press: erase the falling piece, move it, draw it again
// (DrawPiece presents once, here onto a screen that does nothing).
#include <benchmark/benchmark.h>

#include "render/well_renderer.h"

namespace {

struct NoScreen final : falblok::WellScreen {
    void PresentWell(falblok::Well) override {}
    void PresentPreview(falblok::Well) override {}
};

void BM_EraseAndDrawPiece(benchmark::State& run)
{
    const int blockSize = static_cast<int>(run.range(0));
    falblok::GameState state;
    falblok::SkinTiles tiles;
    NoScreen screen;
    falblok::WellRenderer renderer(state, tiles, screen);
    if (const auto error = tiles.LoadSkin(QStringLiteral(FALBLOK_SKIN_FILE))) {
        run.SkipWithError(qPrintable(*error));
        return;
    }
    state.BlockSize = blockSize;
    tiles.BuildTiles(falblok::TileSettings{blockSize, 10, 20, falblok::BlockStyle::Raised});
    renderer.ResetBuffers();
    falblok::WellState& well = state.WellOf(falblok::Well::Player);
    well.piece = falblok::PieceShape(6, 0);
    well.pieceColour = 4;
    well.pieceY = 8 * blockSize;

    int column = 0;
    for (auto _ : run) {
        renderer.ErasePiece(falblok::Well::Player);
        column = (column + 1) % 7;  // sideways steps across the well
        well.pieceX = column * blockSize;
        renderer.DrawPiece(falblok::Well::Player);
    }
    benchmark::DoNotOptimize(renderer.WellBuffer(falblok::Well::Player).constBits());
}
BENCHMARK(BM_EraseAndDrawPiece)->Arg(16)->Arg(32);

}  // namespace
