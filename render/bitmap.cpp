#include "render/bitmap.h"

#include <algorithm>
#include <cstring>

#include "engine/check.h"

namespace falblok {
namespace {

// Clips one axis of a copy: moves both starts past negative coordinates and shortens
// the length to what both bitmaps hold. The length may end up 0 or negative.
void ClipAxis(int& destinationStart, int& sourceStart, int& length, int destinationSize, int sourceSize)
{
    const int skip = std::max({0, -destinationStart, -sourceStart});
    destinationStart += skip;
    sourceStart += skip;
    length = std::min({length - skip, destinationSize - destinationStart, sourceSize - sourceStart});
}

}  // namespace

void ResizeBitmap(QImage& image, int width, int height)
{
    if (image.width() == width && image.height() == height && image.format() == BitmapFormat)
        return;
    image = QImage(width, height, BitmapFormat);
    image.fill(Qt::black);
}

void CopyRect(QImage& destination, int dx, int dy, const QImage& source, int sx, int sy, int width, int height)
{
    ClipAxis(dx, sx, width, destination.width(), source.width());
    ClipAxis(dy, sy, height, destination.height(), source.height());
    if (width <= 0 || height <= 0)
        return;  // includes an empty (null) bitmap on either side
    FALBLOK_CHECK(destination.format() == BitmapFormat && source.format() == BitmapFormat);

    constexpr int PixelBytes = 4;
    const qsizetype sourceStride = source.bytesPerLine();
    const qsizetype destinationStride = destination.bytesPerLine();
    const uchar* from = source.constBits() + sy * sourceStride + sx * PixelBytes;
    uchar* to = destination.bits() + dy * destinationStride + dx * PixelBytes;
    const auto lineBytes = static_cast<std::size_t>(width) * PixelBytes;
    for (int line = 0; line < height; ++line) {
        // memmove: the source may be another part of the destination's own line.
        std::memmove(to, from, lineBytes);
        from += sourceStride;
        to += destinationStride;
    }
}

}  // namespace falblok
