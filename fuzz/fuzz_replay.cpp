// The opponent's replay of a record from any file: every code is carried out in the
// opponent's well, at any geometry, through the replay's own step code, until the
// record ends or a game ends. Sideways moves of a replay are not checked against the
// well, odd codes (8, 12..15) arrive, and received rows can top out either well; the
// grids' bounds checks and the sanitizers prove that nothing is read or written
// outside the 67 x 67 grids.
//
// Input: width 6..64 from byte 0, height 6..64 from byte 1, block size 6..66 from
// byte 2; byte 3 bit 0 chooses how the rest makes the record (clear: a record stream;
// set: a seed byte, then two codes per byte, high nibble first), bit 1 monochrome,
// bits 2..4 how many pieces the player drops before the replay starts (a raised stack
// lets the rows the opponent sends top the player's well out), bits 5..7 the player's
// game number.
#include "fuzz/fuzz_record_input.h"
#include "fuzz/fuzz_support.h"
#include "headless/session.h"

namespace {

using namespace falblok;

constexpr size_t GeometryBytes = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < GeometryBytes)
        return 0;
    const int32_t width = 6 + data[0] % 59;
    const int32_t height = 6 + data[1] % 59;
    const int32_t block = 6 + data[2] % 61;
    const uint8_t flags = data[3];

    HeadlessSession session;
    // The geometry as the window and the tool set it, and the settings a new game reads.
    session.game.GameEngine().SetGeometry(block, width, height);
    session.form.SetIntValue(NumEdit::E_GWdt, width);
    session.form.SetIntValue(NumEdit::E_GHgt, height);
    session.form.SetIntValue(NumEdit::E_BlkSize, block);
    session.form.SetChecked(CheckBox::CB_Color, (flags & 2) == 0);
    session.form.SetChecked(CheckBox::CB_LastG, true);
    session.form.SetIntValue(NumEdit::E_GSeed, flags >> 5);
    // The opponent as a top-100 entry loads it: the record is in place, no file is read.
    session.game.OpponentRecord() =
        fuzz::RecordOf(fuzz::Bytes(data + GeometryBytes, size - GeometryBytes), (flags & 1) != 0);
    session.form.SetChecked(CheckBox::CB_ArcGame, true);
    session.form.SetText(TextEdit::E_ArcName, QStringLiteral("№ 1"));
    session.game.NewGameClicked();
    session.DeliverPosted();
    for (int drops = (flags >> 2) & 7; drops > 0 && !session.GameOverTookEffect(); --drops)
        session.ApplyToken('C');  // the drop key

    session.ReplayToEnd();
    fuzz::Require(session.GameOverTookEffect() || session.game.Replay().RecordExhausted(),
                  "a replay runs until its record ends or a game ends");
    return 0;
}
