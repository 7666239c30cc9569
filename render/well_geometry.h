#pragma once

#include <QSize>

namespace falblok {

// The well panels' bevel on every side, in pixels: a panel is 8 pixels larger than
// the well it frames.
inline constexpr int GlassBevel = 4;

// Pixel sizes of the window's well controls for one geometry (all in pixels).
struct WellGeometry {
    QSize well;            // paint areas PB and PB2, and each WellBuffer
    QSize glass;           // panels P_Glass and P_Glass2: the well plus the bevel all round
    int previewSide = 0;   // NextPB, NextPB2 and each PreviewBuffer: a square of four cells
    int gaugeWidth = 0;    // DropedBar and InsteadBar; the opponent's gauges keep their size
    int droppedLabelLeft = 0;  // left of L_Droped, beside DropedBar
    int insteadLabelLeft = 0;  // left of L_Instead, beside InsteadBar
};

// Sizes for a well of wellWidth x wellHeight cells of blockSize pixels.
[[nodiscard]] WellGeometry GeometryOf(int blockSize, int wellWidth, int wellHeight);

}  // namespace falblok
