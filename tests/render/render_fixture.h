#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "render/skin_tiles.h"
#include "render/well_screen.h"

namespace falblok::test {

// A skin whose every pixel tells where it lies: the pixel at (x, y) encodes x and y, and
// none is black. So a copied pixel shows which skin pixel it came from.
[[nodiscard]] QImage SyntheticSkin(int width = SkinWidth, int height = SkinHeight);
[[nodiscard]] QRgb SkinPixel(int x, int y);
// Where in the synthetic skin this pixel came from.
[[nodiscard]] QPoint SkinSpot(QRgb pixel);

// Writes `image` as a BMP file `name` into a temporary folder kept by the caller.
[[nodiscard]] QString WriteBmp(const QTemporaryDir& folder, const QString& name, const QImage& image);

// Reads a picture of blockSize cells back in the wells' notation, one string per row:
// a cell equal to tile c is '0' + c, a cell equal to the background (the
// BackgroundTemplate cell shifted by `backgroundOffset` cells) is '.', anything else '?'.
[[nodiscard]] std::vector<std::string> CellPicture(const QImage& picture, const SkinTiles& tiles, int blockSize,
                                                   int backgroundOffset = 0);

// Records every presentation as "well 1" or "preview 2".
class RecordingScreen final : public WellScreen {
public:
    void PresentWell(Well well) override { calls.push_back("well " + std::to_string(static_cast<int>(well))); }
    void PresentPreview(Well well) override { calls.push_back("preview " + std::to_string(static_cast<int>(well))); }

    std::vector<std::string> calls;
};

}  // namespace falblok::test
