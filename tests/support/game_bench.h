#pragma once

#include <string>

#include "headless/session.h"
#include "tests/support/recording_painter.h"

namespace falblok::test {

// The game with in-memory ports, recording what it draws and hands on.
struct GameBench {
    GameBench() { session.form.SetChecked(CheckBox::CB_LastG, true); }

    // Starts a game with the given number; the generator is off unless asked for.
    void NewGame(int32_t gameNumber = 5, bool generator = false)
    {
        session.form.SetIntValue(NumEdit::E_GSeed, gameNumber);
        session.form.SetChecked(CheckBox::CB_Rubb, generator);
        session.game.NewGameClicked();
        session.DeliverPosted();
    }

    // Events by their letters (HeadlessSession::ApplyToken).
    void Play(const std::string& keys);

    GameState& State() { return session.game.State(); }
    [[nodiscard]] GameStatus Status() const { return session.game.Status(); }
    WellState& Player() { return State().WellOf(Well::Player); }
    std::vector<int> Codes();

    RecordingPainter painter;
    RecordingResults results;
    HeadlessSession session{&painter, &results};
};

}  // namespace falblok::test
