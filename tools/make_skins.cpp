// Writes the program's two skins, Data/ZR_skin.bmp and Data/TN_skin.bmp, into the
// folder given as the only argument (default "Data"). Run by hand when the pictures
// change; the build does not run it.
//
// Layout of a skin (224 x 376, cells of 16 x 16): row y 0..15 holds the seven 3D block
// cells at x = 16 c and the seven flat ones at x = 112 + 16 c; rows 16..23 are unused;
// the background of 12 x 22 cells starts at y 24. Cells are scaled to other block sizes
// by keeping their 8 x 8 corners and repeating their column and row 7, so every
// picture keeps its detail within eight pixels of the edges and a plain middle.
#include <QDir>
#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdio>

#include "render/skin_tiles.h"

namespace {

using falblok::SkinCell;

// Block colours 0..4 (piece kinds), 5 (every piece in monochrome mode), 6 (garbage).
using Palette = std::array<QRgb, 7>;

struct Background {
    QRgb top;      // cell colour of the top row
    QRgb bottom;   // cell colour of the bottom row
    QRgb line;     // the grid line along each cell's top and left edge
    QRgb corner;   // the pixel where two grid lines cross
};

struct SkinStyle {
    const char* fileName;
    Palette palette;
    int bevel;            // width of the light and dark edges of a 3D cell
    bool outlined;        // a dark ring around the 3D cell, outside its bevel
    bool flatInnerFrame;  // flat cells: a light frame two pixels in instead of a dark rim
    Background background;
};

constexpr SkinStyle Skins[] = {
    {"ZR_skin.bmp",
     {qRgb(232, 74, 60), qRgb(60, 127, 232), qRgb(242, 154, 46), qRgb(76, 194, 85), qRgb(166, 91, 217),
      qRgb(143, 179, 204), qRgb(125, 125, 125)},
     2, false, false,
     {qRgb(14, 20, 34), qRgb(26, 34, 54), qRgb(36, 46, 70), qRgb(52, 64, 94)}},
    {"TN_skin.bmp",
     {qRgb(47, 181, 168), qRgb(208, 79, 142), qRgb(224, 180, 60), qRgb(140, 198, 63), qRgb(79, 159, 224),
      qRgb(201, 176, 138), qRgb(110, 98, 89)},
     2, true, true,
     {qRgb(24, 20, 27), qRgb(34, 27, 38), qRgb(40, 33, 46), qRgb(70, 58, 80)}},
};

QRgb Mix(QRgb from, QRgb to, double amount)
{
    const auto channel = [amount](int a, int b) { return static_cast<int>(a + (b - a) * amount + 0.5); };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)), channel(qBlue(from), qBlue(to)));
}

QRgb Lighter(QRgb colour, double amount) { return Mix(colour, qRgb(255, 255, 255), amount); }
QRgb Darker(QRgb colour, double amount) { return Mix(colour, qRgb(0, 0, 0), amount); }

// A raised cell: light top and left edges, shadowed bottom and right edges (the two
// meet on the diagonals of the top-right and bottom-left corners), and a small shine
// in the top-left of the face.
QRgb RaisedPixel(const SkinStyle& style, QRgb base, int x, int y)
{
    const int last = SkinCell - 1;
    int ring = std::min({x, y, last - x, last - y});
    if (style.outlined) {
        if (ring == 0)
            return Darker(base, 0.6);
        --ring;
    }
    if (ring < style.bevel) {
        const bool lit = x + y < last;  // above the anti-diagonal: top or left edge
        const double depth = 1.0 - 0.3 * ring;
        return lit ? Lighter(base, 0.55 * depth) : Darker(base, 0.45 * depth);
    }
    const int inner = style.bevel + (style.outlined ? 1 : 0);
    if ((x == inner + 1 && y >= inner + 1 && y <= inner + 2) || (y == inner + 1 && x == inner + 2))
        return Lighter(base, 0.7);
    return base;
}

// A flat cell: one colour with a thin rim, dark (ZR) or a light frame inside (TN).
QRgb FlatPixel(const SkinStyle& style, QRgb base, int x, int y)
{
    const int last = SkinCell - 1;
    const int ring = std::min({x, y, last - x, last - y});
    if (style.flatInnerFrame) {
        if (ring == 0)
            return Darker(base, 0.5);
        return ring == 2 ? Lighter(base, 0.3) : base;
    }
    return ring == 0 ? Darker(base, 0.35) : base;
}

// One background cell of row `row` (0..21): a colour that deepens down the well, with
// faint grid lines along the top and left edges.
QRgb BackgroundPixel(const Background& background, int row, int x, int y)
{
    if (x == 0 && y == 0)
        return background.corner;
    if (x == 0 || y == 0)
        return background.line;
    return Mix(background.top, background.bottom, row / double(falblok::BackgroundRows - 1));
}

QImage MakeSkin(const SkinStyle& style)
{
    QImage skin(falblok::SkinWidth, falblok::SkinHeight, QImage::Format_RGB32);
    skin.fill(Qt::black);
    for (int c = 0; c < static_cast<int>(style.palette.size()); ++c) {
        const QRgb base = style.palette[static_cast<std::size_t>(c)];
        for (int y = 0; y < SkinCell; ++y) {
            for (int x = 0; x < SkinCell; ++x) {
                skin.setPixel(SkinCell * c + x, y, RaisedPixel(style, base, x, y));
                skin.setPixel(falblok::FlatSetLeft + SkinCell * c + x, y, FlatPixel(style, base, x, y));
            }
        }
    }
    for (int s = 0; s < falblok::BackgroundRows; ++s)
        for (int f = 0; f < falblok::BackgroundColumns; ++f)
            for (int y = 0; y < SkinCell; ++y)
                for (int x = 0; x < SkinCell; ++x)
                    skin.setPixel(SkinCell * f + x, falblok::BackgroundTop + SkinCell * s + y,
                                  BackgroundPixel(style.background, s, x, y));
    return skin;
}

}  // namespace

int main(int argc, char** argv)
{
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Data"));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create the folder %s\n", qPrintable(folder.path()));
        return 1;
    }
    for (const SkinStyle& style : Skins) {
        const QString path = folder.filePath(QString::fromLatin1(style.fileName));
        if (!MakeSkin(style).save(path, "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
