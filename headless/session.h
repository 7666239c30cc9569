#pragma once

#include <functional>
#include <memory>

#include "control/game.h"
#include "headless/manual_timers.h"
#include "headless/memory_form.h"

namespace falblok {

// A painter that draws nothing: the headless front end has no screen.
class NullPainter final : public WellPainter {
public:
    void ErasePiece(Well) override {}
    void DrawPiece(Well) override {}
    void RedrawWell(Well) override {}
    void DrawPreview(Well) override {}
};

// Results that go nowhere (no indicators, no top list, no statistics).
class NullResults final : public GameResults {
public:
    void RefreshIndicators() override {}
    void ResetIndicators() override {}
    void AddToTopList() override {}
    void AppendStatistics() override {}
    void KeepInHistory() override {}
    void ShowRecordedMoment() override {}
};

// The game with in-memory ports and a message loop driven by the caller: each event
// is one call, and the messages it posts are delivered right after it, before the next
// event, as the window's loop delivers posted messages before timer ticks.
class HeadlessSession {
public:
    // Painter and results default to ones that do nothing.
    explicit HeadlessSession(WellPainter* painter = nullptr, GameResults* results = nullptr);

    // One event of the window, acting only where the window would act.
    void KeyDown(uint16_t key);
    void GravityTick();       // a gravity tick whose interval has passed: steps 1 and 2 only
    void WholeGravityTick();  // a whole gravity tick, the clock as it stands
    void TimeMarkTick();      // a tick of the time-mark timer
    void ReplayTick();        // a tick of the replay-pace timer: posts WM_REPLAY_STEP, then it is delivered
    void GeneratorRows(int32_t rows);  // garbage rows arriving as the generator delivers them
    void DeliverPosted();
    // Carries out every code of the opponent record in order through the replay's own
    // step code, without pacing: a used-up slice is followed by the next at once and an
    // empty slice does not stop it. Stops when the record is exhausted or after the
    // step in which a game-over took effect.
    void ReplayToEnd();
    // One step of that replay: decodes the next slice when there is none or it is used
    // up, else carries out one code, runs `afterAction` and delivers what the code
    // posted. False, doing nothing, once the record is exhausted.
    bool ReplayStep(const std::function<void()>& afterAction = {});
    // One event by its letter: L R U D C S (Left, Right, Up, Down, Ctrl, Space), X (A,
    // a key without action), E (Esc), P (P), G (GravityTick), M (TimeMarkTick),
    // O (ReplayTick), 1 2 3 (GeneratorRows). Other characters are no event.
    void ApplyToken(char token);

    [[nodiscard]] bool GameOverTookEffect() const { return game.Status() == GameStatus::Over; }

    MemoryForm form;
    ManualTimers timers;
    ManualClock clock;
    Game game;

private:
    NullPainter nullPainter_;
    NullResults nullResults_;
};

}  // namespace falblok
