#pragma once

#include <cstdint>

class QKeyEvent;

namespace falblok {

// The virtual-key code of a key event, as the key tables use them: arrows 37..40,
// Ctrl 17, Shift 16, Space 32, Esc 27, Pause 19, F1.. 112.., digits 48..57, letters
// 65..90 (whatever the keyboard layout), the keypad digits 96..105, and the usual
// codes of the other keys (";" 186 and so on). 0 for a key without a code.
[[nodiscard]] uint16_t VirtualKeyOf(const QKeyEvent& event);

}  // namespace falblok
