#pragma once

#include <cstdint>

#include "ports/controls.h"

namespace falblok {

// Windows virtual-key codes: how the game, its settings and its records name keys,
// whatever the platform's own codes are (ui/virtual_keys.cpp maps Qt's keys to these).
namespace vk {
inline constexpr uint16_t Tab = 9, Enter = 13, Shift = 16, Ctrl = 17, Alt = 18, Pause = 19, Esc = 27, Space = 32;
inline constexpr uint16_t Left = 37, Up = 38, Right = 39, Down = 40;
inline constexpr uint16_t NumPad0 = 96, NumPad2 = 98, NumPad4 = 100, NumPad5 = 101, NumPad6 = 102;
inline constexpr uint16_t NumPad7 = 103, NumPad8 = 104, NumPad9 = 105;
inline constexpr uint16_t A = 65, P = 80, F1 = 112, F2 = 113;
}  // namespace vk

// A key field of the remapped layout as it starts: its key, the key's name as the field
// shows it, and the hint naming the action.
struct KeyFieldDefault {
    KeyField field;
    uint16_t key;
    const char* keyName;
    const char* hint;  // UTF-8
};

// The six fields in the order of KeyField.
inline constexpr KeyFieldDefault KeyFieldDefaults[] = {
    {KeyField::L_Key_Left, vk::Left, "Left", "движение фигурки влево"},
    {KeyField::L_Key_Right, vk::Right, "Right", "движение фигурки вправо"},
    {KeyField::L_Key_Rotate, vk::Up, "Up", "вращение фигурки"},
    {KeyField::L_Key_Down, vk::Down, "Down", "плавный спуск фигурки"},
    {KeyField::L_Key_Drop, vk::Ctrl, "Ctrl", "быстрое бросание"},
    {KeyField::L_Key_Space, vk::Space, "Space", "сброс с подсовыванием"},
};

}  // namespace falblok
