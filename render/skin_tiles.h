#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <optional>

#include "engine/game_state.h"
#include "ports/form_port.h"
#include "render/well_geometry.h"

namespace falblok {

// Skin layout: every cell of a skin is SkinCell pixels square. Row y 0..15 holds the
// seven 3D block cells (x = 16 c) and then the seven flat ones (x = FlatSetLeft + 16 c);
// pixel rows 16..23 are not read; the well background follows from y = BackgroundTop,
// BackgroundColumns x BackgroundRows cells.
inline constexpr int SkinCell = 16;
inline constexpr int FlatSetLeft = 112;
inline constexpr int BackgroundTop = 24;
inline constexpr int BackgroundColumns = 12;
inline constexpr int BackgroundRows = 22;
inline constexpr int SkinWidth = 2 * FlatSetLeft;                                 // 224
inline constexpr int SkinHeight = BackgroundTop + BackgroundRows * SkinCell;      // 376

// Tiles 0..6 are the block colours; tile 7, the special tile, is the garbage cell
// (colour 6) of the other block set.
inline constexpr int BlockTileCount = 8;
inline constexpr int SpecialTile = 7;

// The block set: Flat when CB_3DBlk is clear, Raised (3D) when it is set.
enum class BlockStyle { Flat, Raised };

// What BuildTiles reads from the settings.
struct TileSettings {
    int32_t blockSize = 16;   // E_BlkSize, 6..66
    int32_t wellWidth = 10;   // E_GWdt, 6..64
    int32_t wellHeight = 20;  // E_GHgt, 6..64
    BlockStyle style = BlockStyle::Raised;

    bool operator==(const TileSettings&) const = default;
};

[[nodiscard]] TileSettings ReadTileSettings(const SettingsPort& settings);

// The skin file chosen by CB_ZRSkin ("ZR_skin.bmp" or "TN_skin.bmp"); the caller finds
// it in the data folders.
[[nodiscard]] QString SkinFileName(const SettingsPort& settings);

// Copies the 16 x 16 cell at (sx, sy) of `source` to the blockSize square at (dx, dy) of
// `destination`, by rectangle copies only, keeping the cell's corners and edges:
// - above 16 the four 8 x 8 corners go to the corners and the cell's column 7 and row 7
//   are repeated in between (the middle takes the colour of pixel (7, 7));
// - at 16 the cell is copied as it is;
// - below 16 the top-left blockSize square is copied, then the three other corners of
//   blockSize div 2 pixels are put in place (an odd size keeps the middle row and
//   column of the top-left copy).
// Both bitmaps are in BitmapFormat.
void ScaleTile(QImage& destination, const QImage& source, int dx, int dy, int sx, int sy, int blockSize);

// The skin and everything cut from it: the block tiles and the picture of the empty
// well. Owned by the window; the well renderer draws with them.
class SkinTiles {
public:
    // Reads the skin from the file at `path`. A file that is missing, cannot be read as
    // a picture, or is smaller than SkinWidth x SkinHeight gives a message naming the
    // file, and the skin held before stays. Tiles are cut only by BuildTiles.
    [[nodiscard]] std::optional<QString> LoadSkin(const QString& path);

    // Cuts tiles 0..7 at the block size from the block set of the style, and builds the BackgroundTemplate of the well size from the skin's
    // background cells (a well wider than 12 or taller than 22 cells keeps black there).
    // Before any skin was loaded the tiles and the background are black. Returns the
    // pixel sizes of the window's well controls. The back buffers are sized and
    // cleared afterwards by WellRenderer::ResetBuffers.
    WellGeometry BuildTiles(const TileSettings& settings);

    [[nodiscard]] const QImage& SkinBitmap() const { return skin_; }
    [[nodiscard]] const std::array<QImage, BlockTileCount>& BlockTiles() const { return tiles_; }
    [[nodiscard]] const QImage& BackgroundTemplate() const { return background_; }

private:
    QImage skin_;
    std::array<QImage, BlockTileCount> tiles_;
    QImage background_;
};

}  // namespace falblok
