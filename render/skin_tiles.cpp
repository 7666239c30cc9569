/*
 * Turns the settings and the skin image into the bitmaps the wells are drawn from.
 * ReadTileSettings and SkinFileName read the settings; LoadSkin checks the image and converts it
 * into skin_, and BuildTiles, which reads skin_ and so needs a loaded skin, cuts every block tile
 * and the well background from it at the chosen block size through ScaleTile. The skin is a grid
 * of SkinCell-sized cells: block sets side by side along the top, the background cells below from
 * BackgroundTop.
 */
#include "render/skin_tiles.h"

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <utility>

#include "records/data_folders.h"
#include "render/bitmap.h"

namespace falblok {

TileSettings ReadTileSettings(const SettingsPort& settings)
{
    TileSettings tiles;
    tiles.blockSize = settings.IntValue(NumEdit::E_BlkSize);
    tiles.wellWidth = settings.IntValue(NumEdit::E_GWdt);
    tiles.wellHeight = settings.IntValue(NumEdit::E_GHgt);
    tiles.style = settings.Checked(CheckBox::CB_3DBlk) ? BlockStyle::Raised : BlockStyle::Flat;
    return tiles;
}

QString SkinFileName(const SettingsPort& settings)
{
    return (settings.Checked(CheckBox::CB_ZRSkin) ? ZrSkinFileName : TnSkinFileName).toString();
}

// Fits one SkinCell square into a b x b square. When larger, the four Half-sized corners go to the
// four corners and the gap between them is filled by repeating the corners' inner column and row.
// When smaller, the whole square takes the source's top-left, then its right and bottom halves are
// overwritten by the source's right and bottom edges. For b = SkinCell + 2, destination columns
// Half and Half + 1 both become copies of column Half - 1.
void ScaleTile(QImage& destination, const QImage& source, int dx, int dy, int sx, int sy, int blockSize)
{
    const int b = blockSize;
    if (b == SkinCell) {
        CopyRect(destination, dx, dy, source, sx, sy, SkinCell, SkinCell);
    } else if (b > SkinCell) {
        constexpr int Half = SkinCell / 2;
        CopyRect(destination, dx, dy, source, sx, sy, Half, Half);
        CopyRect(destination, dx + b - Half, dy, source, sx + Half, sy, Half, Half);
        CopyRect(destination, dx, dy + b - Half, source, sx, sy + Half, Half, Half);
        CopyRect(destination, dx + b - Half, dy + b - Half, source, sx + Half, sy + Half, Half, Half);
        // Stretch the corners' inner column and row across the gap, one line at a time.
        for (int k = 1; k <= b - SkinCell; ++k) {
            // Reads from destination itself; source and target are single, different columns or
            // rows, so the rectangles never overlap, as CopyRect requires.
            CopyRect(destination, dx + Half - 1 + k, dy, destination, dx + Half - 1, dy, 1, b);
            CopyRect(destination, dx, dy + Half - 1 + k, destination, dx, dy + Half - 1, b, 1);
        }
    } else {
        const int h = b / 2;
        CopyRect(destination, dx, dy, source, sx, sy, b, b);
        CopyRect(destination, dx + b - h, dy, source, sx + SkinCell - h, sy, h, h);
        CopyRect(destination, dx, dy + b - h, source, sx, sy + SkinCell - h, h, h);
        CopyRect(destination, dx + b - h, dy + b - h, source, sx + SkinCell - h, sy + SkinCell - h, h, h);
    }
}

std::optional<QString> SkinTiles::LoadSkin(const QString& path)
{
    // Errors come back as text and leave skin_ as it was; nullopt means the skin was taken.
    if (!QFileInfo(path).isFile())
        return QStringLiteral("The skin file \"%1\" was not found.").arg(path);
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        return QStringLiteral("The skin file \"%1\" could not be read: %2.").arg(path, reader.errorString());
    if (image.width() < SkinWidth || image.height() < SkinHeight) {
        return QStringLiteral("The skin file \"%1\" is %2 x %3 pixels; a skin needs at least %4 x %5.")
            .arg(path)
            .arg(image.width())
            .arg(image.height())
            .arg(SkinWidth)
            .arg(SkinHeight);
    }
    // The conversion lets every later CopyRect from skin_ pass its format check.
    image.convertTo(BitmapFormat);
    skin_ = std::move(image);
    return std::nullopt;
}

WellGeometry SkinTiles::BuildTiles(const TileSettings& settings)
{
    const int b = settings.blockSize;

    // The raised set starts at x 0 and the flat set at FlatSetLeft; tile c is cell c of that set.
    const int setLeft = settings.style == BlockStyle::Raised ? 0 : FlatSetLeft;
    for (int c = SpecialTile - 1; c >= 0; --c) {
        ResizeBitmap(tiles_[static_cast<std::size_t>(c)], b, b);
        ScaleTile(tiles_[static_cast<std::size_t>(c)], skin_, 0, 0, setLeft + SkinCell * c, 0, b);
    }
    // The garbage cell of the other set, so that the opponent's extra garbage stands out.
    const int specialLeft = (settings.style == BlockStyle::Raised ? FlatSetLeft : 0) + SkinCell * (SpecialTile - 1);
    ResizeBitmap(tiles_[SpecialTile], b, b);
    ScaleTile(tiles_[SpecialTile], skin_, 0, 0, specialLeft, 0, b);

    // Only the first BackgroundColumns x BackgroundRows cells are painted from the skin. The rest
    // of a larger well stays black on a new bitmap, or keeps its old pixels when the size is
    // unchanged, since ResizeBitmap then keeps them.
    ResizeBitmap(background_, b * settings.wellWidth, b * settings.wellHeight);
    for (int f = 0; f < std::min(settings.wellWidth, BackgroundColumns); ++f)
        for (int s = 0; s < std::min(settings.wellHeight, BackgroundRows); ++s)
            ScaleTile(background_, skin_, b * f, b * s, SkinCell * f, BackgroundTop + SkinCell * s, b);

    return GeometryOf(b, settings.wellWidth, settings.wellHeight);
}

}  // namespace falblok
