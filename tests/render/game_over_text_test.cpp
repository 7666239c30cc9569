/*
 * Tests the game-over verdict: where it sits for a given well width, height and block size, which
 * word each well shows, and how PaintGameOverText paints it. A QGuiApplication lives for the
 * painting suite because QPainter needs one to draw text.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <memory>

#include "render/game_over_text.h"

namespace falblok::test {
namespace {

// Sets only the three fields the verdict's position depends on; the rest of GameState keeps its
// defaults.
GameState Geometry(int width, int height, int blockSize)
{
    GameState state;
    state.WellWidth = width;
    state.WellHeight = height;
    state.BlockSize = blockSize;
    return state;
}

TEST(GameOverText, sitsCentredForEightCellsAboveTheMiddleRowTruncatingTowardZero)
{
    // The expected points fit x = ((width - 8) / 2) * blockSize and y = ((height - 1) / 2) *
    // blockSize with truncating division. For example, 10 x 20 at 16 gives 1 * 16 = 16 and 9 * 16
    // = 144.
    const struct {
        int width, height, blockSize;
        QPoint expected;
    } cases[] = {
        {10, 20, 16, {16, 144}},
        {6, 20, 16, {-16, 144}},  // narrower than the text: clipped on the left
        {7, 7, 10, {0, 30}},      // (7 - 8) div 2 is 0
        {64, 64, 66, {28 * 66, 31 * 66}},
    };
    for (const auto& [width, height, blockSize, expected] : cases)
        EXPECT_EQ(GameOverTextPosition(Geometry(width, height, blockSize)), expected)
            << width << " x " << height << " at " << blockSize;
}

TEST(GameOverText, theWinnersWellSaysWinnerAndTheOtherLooser)
{
    // The flag picks the winner: true gives the player's well WINNER and the opponent's LOOSER,
    // false the reverse.
    EXPECT_EQ(GameOverText(Well::Player, true), " WINNER ");
    EXPECT_EQ(GameOverText(Well::Opponent, true), " LOOSER ");
    EXPECT_EQ(GameOverText(Well::Player, false), " LOOSER ");
    EXPECT_EQ(GameOverText(Well::Opponent, false), " WINNER ");
}

class GameOverPaintTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Static because QGuiApplication keeps referring to argc and argv for as long as it
        // exists.
        static int argc = 1;
        static char name[] = "render_tests";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    static void TearDownTestSuite() { app.reset(); }

    static inline std::unique_ptr<QGuiApplication> app;
};

TEST_F(GameOverPaintTest, theVerdictsBoxHasItsTopLeftAtThePositionAndTheTextInTheWellsColour)
{
    // The same geometry as the first position case, so the verdict's box must start at (16, 144).
    const GameState state = Geometry(10, 20, 16);
    const QColor grey(128, 128, 128);
    const QColor area(0, 0, 255);
    for (const Well well : BothWells) {
        QImage picture(160, 320, QImage::Format_RGB32);
        picture.fill(grey);
        QPainter painter(&picture);
        PaintGameOverText(painter, state, well, true, area);
        painter.end();

        // The pixel at the position takes the area colour while its left and upper neighbours stay
        // grey, so the box's corner is exactly there.
        EXPECT_EQ(picture.pixelColor(16, 144), area);
        EXPECT_EQ(picture.pixelColor(15, 144), grey);
        EXPECT_EQ(picture.pixelColor(16, 143), grey);
        int textPixels = 0;
        // Counts pixels of the well's colour in a 40-pixel strip from the position to the right
        // edge; more than 50 means text was drawn.
        for (int y = 144; y < 144 + 40; ++y)
            for (int x = 16; x < 160; ++x)
                textPixels += picture.pixelColor(x, y) == GameOverColour(well) ? 1 : 0;
        EXPECT_GT(textPixels, 50) << "well " << static_cast<int>(well);
    }
}

}  // namespace
}  // namespace falblok::test
