#pragma once

#include <QString>
#include <cstdint>

#include "ports/controls.h"
#include "ports/key_codes.h"

namespace falblok {

class Game;

// The window's key-down handler and the capture of a key for the remapped layout.
class KeyHandler {
public:
    explicit KeyHandler(Game& game) : game_(game) {}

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

    Game& game_;
    bool keyCapture_ = false;
    KeyField captureField_{};
    QString captureOldCaption_;
    uint16_t capturedKey_ = 0;
    QString capturedKeyName_;
};

// Display name of a key as the key fields show it: "Left", "NumPad5", "Q", "#116".
[[nodiscard]] QString KeyDisplayName(uint16_t key);

}  // namespace falblok
