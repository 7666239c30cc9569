/*
 * Helpers for the render tests. They build a synthetic skin whose pixels encode their own
 * coordinates, so a copied pixel reveals where it came from, and write images as BMP files into a
 * temporary folder. CellPicture reads a rendered picture back cell by cell as tile digits, '.' for
 * background or '?'.
 */
#include "tests/render/render_fixture.h"

#include "render/bitmap.h"

namespace falblok::test {
namespace {

// Compares two side x side squares pixel by pixel and stops at the first difference.
bool SameRect(const QImage& a, QPoint atA, const QImage& b, QPoint atB, int side)
{
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (a.pixel(atA + QPoint(x, y)) != b.pixel(atB + QPoint(x, y)))
                return false;
    return true;
}

}  // namespace

QRgb SkinPixel(int x, int y)
{
    // Blue holds x; red and green hold y + 1, which keeps every pixel off black.
    const int row = y + 1;
    // Blue holds x, so x must stay below 256. For example, (5, 300) gives row 301, which is red 1,
    // green 45 and blue 5.
    return qRgb(row >> 8, row & 0xFF, x);
}

QPoint SkinSpot(QRgb pixel)
{
    // Undoes SkinPixel: red 1 and green 45 give (1 << 8 | 45) - 1 = 300.
    return {qBlue(pixel), (qRed(pixel) << 8 | qGreen(pixel)) - 1};
}

QImage SyntheticSkin(int width, int height)
{
    QImage skin(width, height, BitmapFormat);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            skin.setPixel(x, y, SkinPixel(x, y));
    return skin;
}

QString WriteBmp(const QTemporaryDir& folder, const QString& name, const QImage& image)
{
    const QString path = folder.filePath(name);
    image.save(path, "BMP");
    return path;
}

std::vector<std::string> CellPicture(const QImage& picture, const SkinTiles& tiles, int blockSize,
                                     int backgroundOffset)
{
    const int b = blockSize;
    // The background cell at (left, top) is compared with the template cell moved backgroundOffset
    // cells right and down.
    const QPoint shift(backgroundOffset * b, backgroundOffset * b);
    std::vector<std::string> rows;
    // Only whole cells are read; a strip narrower than a block at the right or bottom edge is
    // skipped.
    for (int top = 0; top + b <= picture.height(); top += b) {
        std::string row;
        for (int left = 0; left + b <= picture.width(); left += b) {
            const QPoint at(left, top);
            char cell = '?';
            if (SameRect(picture, at, tiles.BackgroundTemplate(), at + shift, b))
                cell = '.';
            // Tiles are checked after the background, so a cell equal to both reads as the tile,
            // and a later tile wins over an earlier one.
            for (int t = 0; t < BlockTileCount; ++t)
                if (SameRect(picture, at, tiles.BlockTiles()[static_cast<std::size_t>(t)], {0, 0}, b))
                    cell = static_cast<char>('0' + t);
            row += cell;
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace falblok::test
