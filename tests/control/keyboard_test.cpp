/*
 * Tests how keys in a running game become actions and codes. They cover the slide-drop that waits
 * for a sideways key, blocked moves, the keypad and remapped layouts, and Esc. KeyCaptureTest
 * clicks a key field and feeds keys while the capture waits. Each fixture starts from a fresh
 * GameBench, and every check reads the codes written, the well rows or the form.
 */
#include <gtest/gtest.h>

#include "tests/support/game_bench.h"
#include "tests/support/well_text.h"

namespace falblok::test {
namespace {

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override { bench.NewGame(); }
    // The falling piece becomes an O (blocks in columns column+1..column+2) at `row`.
    void PlaceO(int row, int column) { PlacePiece(bench.State(), Well::Player, 1, 0, row, column); }
    // The engine that reports the falling piece's row.
    Engine& GameEngine() { return bench.session.game.GameEngine(); }

    GameBench bench;
};

// "S" leaves the O waiting on the overhang at row 14. "R" then slides it right and down, and the
// whole slide is written as the single code acSlideRight. Three key presses are counted: S, R and
// L.
TEST_F(KeyboardTest, slideDropThenASidewaysMoveSlidesAndLocksWithOneCode)
{
    // The O lands on an overhang, then slides right past it and down to the floor.
    SetBottomRows(bench.State(), Well::Player, {"....#.....", "..........", ".........."});
    PlaceO(2, 3);
    const int dropped = bench.Player().piecesDropped;
    bench.Play("S");
    EXPECT_TRUE(bench.Player().dropPending);
    EXPECT_EQ(GameEngine().PieceRow(Well::Player), 14);
    bench.Play("RL");  // the second key moves the next piece
    EXPECT_EQ(bench.Codes(), (std::vector<int>{acSlideRight, acMoveLeft}));
    EXPECT_EQ(BottomRows(bench.State(), Well::Player, 2), (std::vector<std::string>{".....44...", ".....44..."}));
    EXPECT_EQ(bench.Player().piecesDropped, dropped + 1);
    EXPECT_EQ(bench.Player().keyPresses, 3);
}

TEST_F(KeyboardTest, slideDropAgainstAWallLocksWithTheDropCode)
{
    // With -1 the O fills columns 0 and 1, so a left slide has nowhere to go and the piece locks
    // with a plain acDrop.
    PlaceO(2, -1);  // blocks in columns 0 and 1
    bench.Play("SL");
    EXPECT_EQ(bench.Codes(), std::vector<int>{acDrop});
    EXPECT_FALSE(bench.Player().dropPending);
    EXPECT_EQ(BottomRows(bench.State(), Well::Player, 1)[0], "44........");
}

TEST_F(KeyboardTest, slideDropThatCompletesARowLocksAtOnce)
{
    // The O in columns 4 and 5 fills the gap, so the row is complete on landing and nothing waits
    // for a sideways key.
    SetBottomRows(bench.State(), Well::Player, {"####..####"});
    PlaceO(2, 3);
    bench.Play("S");
    EXPECT_FALSE(bench.Player().dropPending);
    EXPECT_EQ(bench.Codes(), std::vector<int>{acDrop});
    bench.Play("L");
    EXPECT_EQ(bench.Codes(), (std::vector<int>{acDrop, acMoveLeft}));
}

TEST_F(KeyboardTest, keyWithoutActionLeavesTheSlideDropWaitingButCounts)
{
    PlaceO(2, 3);
    // The key without an action still counts as a press, but it neither writes a code nor ends the
    // wait.
    bench.Play("SX");
    EXPECT_TRUE(bench.Player().dropPending);
    EXPECT_EQ(bench.Player().keyPresses, 2);
    EXPECT_TRUE(bench.Codes().empty());
    bench.Play("S");  // a second slide-drop key finishes nothing either
    EXPECT_TRUE(bench.Player().dropPending);
}

TEST_F(KeyboardTest, actionsAppendTheirCodesAndDrawAroundTheAction)
{
    // The calls are cleared so that only those of the rotation are compared: the piece is erased
    // before the move and drawn again after it.
    bench.painter.calls.clear();
    bench.Play("U");
    EXPECT_EQ(bench.painter.calls, (std::vector<std::string>{"erase 1", "draw 1"}));
    bench.Play("RDC");
    EXPECT_EQ(bench.Codes(), (std::vector<int>{acRotate, acMoveRight, acStepDown, acDrop}));
}

TEST_F(KeyboardTest, blockedMoveWithoutWaitingDropIsNoActionAndWritesNothing)
{
    // The O touches the left wall, so "L" cannot move it; with no slide-drop waiting, no code is
    // written.
    PlaceO(5, -1);
    bench.Play("L");
    EXPECT_TRUE(bench.Codes().empty());
    EXPECT_EQ(bench.Player().keyPresses, 1);
}

TEST_F(KeyboardTest, theDefaultLayoutsKeypadKeysAppendTheirCodesAndOtherKeysAreOnlyCounted)
{
    // key -> code it appends (none: counted only)
    for (const auto& [key, code] : std::vector<std::pair<uint16_t, int>>{
             {vk::NumPad4, acMoveLeft}, {vk::NumPad7, acMoveLeft}, {vk::NumPad6, acMoveRight},
             {vk::NumPad9, acMoveRight}, {vk::NumPad5, acRotate}, {vk::NumPad8, acRotate},
             {vk::NumPad2, acStepDown}, {99 /* NumPad3 */, -1}, {96 /* NumPad0 */, -1}}) {
        // A new game for each key makes the code list and the press count start from zero.
        bench.NewGame();
        bench.session.KeyDown(key);
        EXPECT_EQ(bench.Codes(), code < 0 ? std::vector<int>{} : std::vector<int>{code}) << key;
        EXPECT_EQ(bench.Player().keyPresses, 1);
    }
}

TEST_F(KeyboardTest, remappedLayoutUsesTheFieldsInTheirOrder)
{
    MemoryForm& form = bench.session.form;
    form.SetKeyLayout(KeyLayout::Remapped);
    form.SetKeyTag(KeyField::L_Key_Space, 'X');
    // Both fields now hold Left; the move-left field is checked first, so Left slides the waiting
    // piece left.
    form.SetKeyTag(KeyField::L_Key_Rotate, vk::Left);  // L_Key_Left holds Left too, and comes first
    PlaceO(2, 3);
    bench.session.KeyDown('X');
    EXPECT_TRUE(bench.Player().dropPending);
    // In the remapped layout Space has no action, so the drop keeps waiting.
    bench.session.KeyDown(vk::Space);  // no action in this layout
    EXPECT_TRUE(bench.Player().dropPending);
    bench.session.KeyDown(vk::Left);
    EXPECT_EQ(bench.Codes(), std::vector<int>{acSlideLeft});
    EXPECT_FALSE(bench.Player().dropPending);
}

TEST_F(KeyboardTest, escEndsTheGameAtOnce)
{
    bench.Play("E");
    EXPECT_EQ(bench.Status(), GameStatus::Over);
    EXPECT_EQ(bench.session.form.verdicts, std::vector<bool>{false});
    // Esc is not counted as a key press, and the lost verdict is false.
    EXPECT_EQ(bench.Player().keyPresses, 0);
}

TEST_F(KeyboardTest, lateCodeOfTheKeyThatToppedOutIsStillAppended)
{
    // The piece cannot fall and locks at the top; the next one has no room.
    SetBottomRows(bench.State(), Well::Player, std::vector<std::string>(18, "#########."));
    bench.Play("C");
    EXPECT_EQ(bench.Status(), GameStatus::Over);
    EXPECT_EQ(bench.Codes(), std::vector<int>{acDrop});
}

class KeyCaptureTest : public ::testing::Test {
protected:
    // Clicks L_Key_Drop; `keys` arrive while the capture waits.
    void Capture(std::vector<uint16_t> keys)
    {
        // The closure holds its own copy of the keys and a counter, so each wait while capturing
        // delivers the next key until they run out.
        bench.session.form.whileCapturing = [this, keys, i = size_t{0}]() mutable {
            if (i < keys.size())
                bench.session.KeyDown(keys[i++]);
        };
        bench.session.game.CaptureKeyClicked(KeyField::L_Key_Drop);
    }
    GameBench bench;
};

TEST_F(KeyCaptureTest, capturedKeyBecomesTheFieldsKeyWithItsName)
{
    // key -> caption shown
    for (const auto& [key, name] : std::vector<std::pair<uint16_t, QString>>{
             {116, "#116"}, {186, "#186"}, {vk::Shift, "Shift"}, {vk::NumPad7, "NumPad7"}, {'Q', "Q"},
             {'7', "7"}, {vk::Enter, "Enter"}}) {
        // Key codes without a name show as "#" and the number.
        Capture({key});
        EXPECT_EQ(bench.session.form.KeyCaption(KeyField::L_Key_Drop), name);
        EXPECT_EQ(bench.session.form.KeyTag(KeyField::L_Key_Drop), key);
    }
    // The prompt appears when the capture starts and is cleared once a key is taken.
    EXPECT_EQ(bench.session.form.statusTexts.front(), "выберите клавишу \"быстрое бросание\"");
    EXPECT_EQ(bench.session.form.StatusText(), "");
}

TEST_F(KeyCaptureTest, escCancelsAndPauseKeysKeepTheCaptureWaiting)
{
    // Esc cancels the capture, so the field keeps Ctrl, the key it held before.
    Capture({vk::Esc});
    EXPECT_EQ(bench.session.form.KeyCaption(KeyField::L_Key_Drop), "Ctrl");
    EXPECT_EQ(bench.session.form.KeyTag(KeyField::L_Key_Drop), vk::Ctrl);

    bench.NewGame();
    bench.Play("P");  // paused
    // P and Pause neither end the capture nor resume the game; Z then becomes the field's key.
    Capture({vk::P, vk::Pause, 'Z'});
    EXPECT_EQ(bench.session.form.StatusPanel1(), "Pause");  // P did not resume
    EXPECT_EQ(bench.session.form.KeyCaption(KeyField::L_Key_Drop), "Z");
}

TEST_F(KeyCaptureTest, captureEndedByF1InAPauseAlsoResumes)
{
    bench.NewGame();
    bench.Play("P");
    // F1 ends the capture as an ordinary key and also lifts the pause.
    Capture({vk::F1});
    EXPECT_EQ(bench.session.form.KeyTag(KeyField::L_Key_Drop), vk::F1);
    EXPECT_EQ(bench.Status(), GameStatus::Running);
}

}  // namespace
}  // namespace falblok::test
