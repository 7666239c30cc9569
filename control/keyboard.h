#pragma once

#include <QString>
#include <cstdint>

#include "engine/engine.h"
#include "engine/game_status.h"
#include "ports/controls.h"
#include "ports/form_port.h"
#include "ports/key_codes.h"
#include "records/game_record.h"

namespace falblok {

// What the keys ask of the game's lifecycle: besides its status, Esc stops the game, and
// the pause keys pause and resume it.
class GameLifecycle : public GameStatusSource {
public:
    virtual void StopGame() = 0;
    virtual void PauseGame() = 0;
    virtual void ResumeGame() = 0;

protected:
    ~GameLifecycle() = default;
};

// What the key handler works on besides the lifecycle.
struct KeyTargets {
    GameState& state;
    Engine& engine;
    GameRecord& playerRecord;
    WellPainter& painter;
    // The key layout and the fields' keys; the key capture also writes the fields'
    // captions and keys, shows a status text and waits modally.
    SettingsPort& settings;
    MessagePort& messages;
    WindowPort& window;
};

// The window's key-down handler and the capture of a key for the remapped layout.
class KeyHandler {
public:
    // Everything given must outlive this object.
    KeyHandler(GameLifecycle& game, const KeyTargets& targets) : game_(game), targets_(targets) {}

    void KeyDown(uint16_t key);
    // Click on one of the six key fields: waits for a key and assigns it to the field.
    void CaptureKeyClicked(KeyField field);
    // Ends a waiting key capture as Esc would, the field showing its old caption again
    // at once: the window is closing and stores its settings before the wait returns.
    void CancelKeyCapture();

    [[nodiscard]] bool KeyCapture() const { return keyCapture_; }
    [[nodiscard]] uint16_t CapturedKey() const { return capturedKey_; }
    [[nodiscard]] const QString& CapturedKeyName() const { return capturedKeyName_; }

private:
    enum class Action { None, MoveLeft, MoveRight, Rotate, StepDown, HardDrop, SlideDrop };

    void RunningKey(uint16_t key);
    void IdleKey(uint16_t key);
    [[nodiscard]] Action ActionOf(uint16_t key) const;
    [[nodiscard]] bool IsSlideDropKey(uint16_t key) const;
    // Carries out an action in well 1; false when the key performed none.
    bool Perform(Action action);
    bool MoveSideways(int direction);

    GameLifecycle& game_;
    KeyTargets targets_;
    bool keyCapture_ = false;
    KeyField captureField_{};
    QString captureOldCaption_;
    uint16_t capturedKey_ = 0;
    QString capturedKeyName_;
};

// Display name of a key as the key fields show it: "Left", "NumPad5", "Q", "#116".
[[nodiscard]] QString KeyDisplayName(uint16_t key);

}  // namespace falblok
