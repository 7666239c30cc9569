/*
 * Tests SkinTiles against the synthetic skin from the render fixture. SetUp loads that skin from a
 * BMP file, Build runs BuildTiles with the given settings, and CellCameFrom decodes each result
 * pixel to check it came from the skin pixel a CellSource names. The tests cover scaling to other
 * block sizes, the choice of tile set by block style, black background beyond the skin, the
 * computed geometry, reading settings from a form, and refusing unusable skin files.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "headless/memory_form.h"
#include "render/skin_tiles.h"
#include "tests/render/render_fixture.h"

namespace falblok::test {
namespace {

// Where pixel (x, y) of a block-size cell comes from inside its 16 x 16 skin cell.
using CellSource = std::function<QPoint(int x, int y)>;

// The mapping for 16-pixel cells, where each pixel comes from the same spot of its skin cell.
QPoint SameSpot(int x, int y) { return {x, y}; }

// Checks every pixel of the blockSize cell at `at` of `picture` against the skin cell
// whose top-left is `skinCell`.
testing::AssertionResult CellCameFrom(const QImage& picture, QPoint at, QPoint skinCell, int blockSize,
                                      const CellSource& source)
{
    for (int y = 0; y < blockSize; ++y) {
        for (int x = 0; x < blockSize; ++x) {
            // The expected source is the skin cell's top-left plus the mapped spot; the first
            // mismatch is reported with both coordinates.
            const QPoint expected = skinCell + source(x, y);
            const QPoint actual = SkinSpot(picture.pixel(at + QPoint(x, y)));
            if (actual != expected)
                return testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") of the cell at (" << at.x() << ", " << at.y()
                       << ") came from skin (" << actual.x() << ", " << actual.y() << "), expected ("
                       << expected.x() << ", " << expected.y() << ")";
        }
    }
    return testing::AssertionSuccess();
}

class SkinTilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // nullopt means the skin loaded without error.
        ASSERT_EQ(tiles.LoadSkin(WriteBmp(folder, "skin.bmp", SyntheticSkin())), std::nullopt);
    }

    WellGeometry Build(int blockSize, int width, int height, BlockStyle style)
    {
        return tiles.BuildTiles(TileSettings{blockSize, width, height, style});
    }

    QTemporaryDir folder;
    SkinTiles tiles;
};

TEST_F(SkinTilesTest, tilesAndBackgroundKeepTheCellsCornersAndEdgesAtEveryBlockSize)
{
    // At 24 pixels, 0 to 7 come from 0 to 7, 16 to 23 from 8 to 15, and 8 to 15 all repeat 7; for
    // example, 20 comes from 12.
    const auto stretch24 = [](int v) { return v < 8 ? v : v >= 16 ? v - 8 : 7; };
    // Below 16: the top-left 7 x 7, then 3 x 3 corners from the cell's far edges; the
    // middle row and column 3 stay from the top-left copy.
    static constexpr int Crop7[] = {0, 1, 2, 3, 13, 14, 15};
    // At 7 pixels, Crop7 sends 0 to 2 to 0 to 2 and 4 to 6 to 13 to 15; for example, pixel (5, 1)
    // comes from (14, 1).
    const struct {
        int blockSize;
        CellSource source;
    } cases[] = {
        {16, SameSpot},
        {24, [&](int x, int y) { return QPoint(stretch24(x), stretch24(y)); }},
        {7, [](int x, int y) { return x == 3 || y == 3 ? QPoint(x, y) : QPoint(Crop7[x], Crop7[y]); }},
    };
    for (const auto& [b, source] : cases) {
        SCOPED_TRACE(testing::Message() << "block size " << b);
        Build(b, 10, 20, BlockStyle::Raised);
        for (int c = 0; c < SpecialTile; ++c)
            EXPECT_TRUE(CellCameFrom(tiles.BlockTiles()[c], {0, 0}, {16 * c, 0}, b, source)) << "tile " << c;
        EXPECT_TRUE(CellCameFrom(tiles.BlockTiles()[SpecialTile], {0, 0}, {208, 0}, b, source));
        // Background cell (f, s) comes from the skin cell at (16f, 24 + 16s), as the background
        // starts 24 pixels below the tiles.
        for (int f = 0; f < 10; ++f)
            for (int s = 0; s < 20; ++s)
                ASSERT_TRUE(CellCameFrom(tiles.BackgroundTemplate(), {b * f, b * s}, {16 * f, 24 + 16 * s}, b, source));
    }
}

TEST_F(SkinTilesTest, theBlockStyleChoosesTheSetAndTheOtherSetsGarbageCellAsTileSeven)
{
    // 208 is 112 + 96: each style takes the cell at offset 96 of the other set as its special
    // tile. The third build checks that switching back rebuilds the raised set.
    const struct {
        BlockStyle style;
        int setLeft;
        int specialLeft;
    } cases[] = {  // 3D on, off, and on again
        {BlockStyle::Raised, 0, 208},
        {BlockStyle::Flat, 112, 96},
        {BlockStyle::Raised, 0, 208},
    };
    for (const auto& [style, setLeft, specialLeft] : cases) {
        Build(16, 10, 20, style);
        for (int c = 0; c < SpecialTile; ++c)
            EXPECT_TRUE(CellCameFrom(tiles.BlockTiles()[c], {0, 0}, {setLeft + 16 * c, 0}, 16, SameSpot));
        EXPECT_TRUE(CellCameFrom(tiles.BlockTiles()[SpecialTile], {0, 0}, {specialLeft, 0}, 16, SameSpot));
    }
}

TEST_F(SkinTilesTest, wellCellsBeyondTheSkinsTwelveColumnsAndTwentyTwoRowsStayBlack)
{
    // 20 x 30 cells exceed the background the skin holds: its 376 rows are the 24-pixel strip plus
    // 22 rows of 16.
    Build(16, 20, 30, BlockStyle::Raised);
    ASSERT_EQ(tiles.BackgroundTemplate().size(), QSize(320, 480));
    for (int f = 0; f < 20; ++f) {
        for (int s = 0; s < 30; ++s) {
            const QPoint at(16 * f, 16 * s);
            if (f < 12 && s < 22) {
                ASSERT_TRUE(CellCameFrom(tiles.BackgroundTemplate(), at, {16 * f, 24 + 16 * s}, 16, SameSpot));
                continue;
            }
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    ASSERT_EQ(tiles.BackgroundTemplate().pixel(at + QPoint(x, y)), qRgb(0, 0, 0))
                        << "cell " << f << ", " << s;
        }
    }
}

TEST_F(SkinTilesTest, buildingGivesTheSizesOfTheTilesAndOfTheWindowsControls)
{
    // At block 24 the well is 12 * 24 by 18 * 24 and the glass 8 pixels larger each way; the
    // preview side and gauge width follow from the same block size and well.
    const WellGeometry geometry = Build(24, 12, 18, BlockStyle::Flat);

    EXPECT_EQ(tiles.BlockTiles()[3].size(), QSize(24, 24));
    EXPECT_EQ(tiles.BackgroundTemplate().size(), QSize(288, 432));
    EXPECT_EQ(geometry.well, QSize(288, 432));
    EXPECT_EQ(geometry.glass, QSize(296, 440));
    EXPECT_EQ(geometry.previewSide, 96);
    EXPECT_EQ(geometry.gaugeWidth, 288);
    EXPECT_EQ(geometry.droppedLabelLeft, 298);
    EXPECT_EQ(geometry.insteadLabelLeft, 304);
}

TEST(SkinSettings, areReadFromTheirControls)
{
    MemoryForm form;
    // The 3D box off gives the flat style, and the ZR skin box picks ZR_skin.bmp; with it off the
    // TN skin file is used.
    form.SetIntValue(NumEdit::E_BlkSize, 24);
    form.SetIntValue(NumEdit::E_GWdt, 12);
    form.SetIntValue(NumEdit::E_GHgt, 18);
    form.SetChecked(CheckBox::CB_3DBlk, false);
    form.SetChecked(CheckBox::CB_ZRSkin, true);
    EXPECT_EQ(ReadTileSettings(form), (TileSettings{24, 12, 18, BlockStyle::Flat}));
    EXPECT_EQ(SkinFileName(form), "ZR_skin.bmp");

    form.SetChecked(CheckBox::CB_3DBlk, true);
    form.SetChecked(CheckBox::CB_ZRSkin, false);
    EXPECT_EQ(ReadTileSettings(form).style, BlockStyle::Raised);
    EXPECT_EQ(SkinFileName(form), "TN_skin.bmp");
}

TEST_F(SkinTilesTest, anUnusableSkinFileIsReportedByNameAndTheSkinHeldBeforeStays)
{
    QFile broken(folder.filePath("broken.bmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("BM this is no picture");
    broken.close();
    // The four failures are a missing file, bytes that are no image, a skin one pixel too narrow
    // and one a row too short, so 224 x 376 is the smallest size accepted.
    const QString cases[] = {
        folder.filePath("missing_skin.bmp"),
        broken.fileName(),
        WriteBmp(folder, "narrow.bmp", SyntheticSkin(223, 376)),
        WriteBmp(folder, "short.bmp", SyntheticSkin(224, 375)),
    };
    // The skin loaded in SetUp must stay in place after each failed load.
    const QImage before = tiles.SkinBitmap();
    for (const QString& path : cases) {
        const std::optional<QString> error = tiles.LoadSkin(path);
        ASSERT_TRUE(error.has_value()) << path.toStdString();
        EXPECT_TRUE(error->contains(path)) << error->toStdString();
        EXPECT_EQ(tiles.SkinBitmap(), before) << path.toStdString();
    }
}

TEST_F(SkinTilesTest, aLargerSkinIsReadFromItsTopLeft)
{
    // A larger skin is accepted and only its top-left part is used: tile 6 comes from x 96, and
    // background cell (9, 19) at (144, 304) comes from skin (144, 328).
    ASSERT_EQ(tiles.LoadSkin(WriteBmp(folder, "large.bmp", SyntheticSkin(250, 400))), std::nullopt);
    Build(16, 10, 20, BlockStyle::Raised);
    EXPECT_TRUE(CellCameFrom(tiles.BlockTiles()[6], {0, 0}, {96, 0}, 16, SameSpot));
    EXPECT_TRUE(CellCameFrom(tiles.BackgroundTemplate(), {144, 304}, {144, 328}, 16, SameSpot));
}

}  // namespace
}  // namespace falblok::test
