#pragma once

#include <QImage>

namespace falblok {

// Every bitmap of the render layer (skin, tiles, background, back buffers) uses this
// one format, so that a copy between any two of them is a plain copy of pixel words.
inline constexpr QImage::Format BitmapFormat = QImage::Format_RGB32;

// Gives `image` the size width x height in BitmapFormat. A bitmap that already has that
// size keeps its pixels; a new one starts black.
void ResizeBitmap(QImage& image, int width, int height);

// Copies the width x height rectangle at (sx, sy) of `source` to (dx, dy) of
// `destination`, pixel for pixel. Whatever lies outside either bitmap is left out
// (clipped), so any position is safe, and an empty bitmap gives or takes nothing.
// Both bitmaps must be in BitmapFormat; they may be the same bitmap when the two
// rectangles do not overlap. Never allocates while `destination` is not shared with
// another QImage.
void CopyRect(QImage& destination, int dx, int dy, const QImage& source, int sx, int sy, int width, int height);

}  // namespace falblok
