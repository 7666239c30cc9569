/*
 * Derives each well control's pixel size from the block size and the well's cell counts; the label
 * offsets are the well's pixel width plus a fixed amount.
 */
#include "render/well_geometry.h"

namespace falblok {

WellGeometry GeometryOf(int blockSize, int wellWidth, int wellHeight)
{
    const int pixelWidth = blockSize * wellWidth;
    const int pixelHeight = blockSize * wellHeight;
    WellGeometry geometry;
    geometry.well = QSize(pixelWidth, pixelHeight);
    // For example, 16-pixel blocks in a 10 x 20 well give a well of 160 x 320, a glass of 168 x
    // 328 and a preview side of 64.
    geometry.glass = QSize(pixelWidth + 2 * GlassBevel, pixelHeight + 2 * GlassBevel);
    geometry.previewSide = 4 * blockSize;
    geometry.gaugeWidth = pixelWidth;
    geometry.droppedLabelLeft = pixelWidth + 10;
    geometry.insteadLabelLeft = pixelWidth + 16;
    return geometry;
}

}  // namespace falblok
