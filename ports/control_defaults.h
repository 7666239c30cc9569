#pragma once

#include <cstdint>

#include "ports/controls.h"

// What the controls hold when the window opens, before any stored setting comes back.
// The widgets, the in-memory form and the indicators start from these.
namespace falblok {

[[nodiscard]] constexpr bool StartChecked(CheckBox box)
{
    switch (box) {
    case CheckBox::CB_3DBlk:
    case CheckBox::CB_Color:
    case CheckBox::CB_Rubb:
        return true;
    default:
        return false;
    }
}

[[nodiscard]] constexpr int32_t StartValue(NumEdit edit)
{
    switch (edit) {
    case NumEdit::E_BlkSize: return 16;
    case NumEdit::E_GHgt: return 20;
    case NumEdit::E_GWdt: return 10;
    case NumEdit::E_Spd1: return 100;
    case NumEdit::E_Spd2: return 120;
    case NumEdit::E_Snd1: return 22;
    case NumEdit::E_Snd2: return 28;
    case NumEdit::E_AddRub: return 60;
    case NumEdit::E_GSeed: return 0;
    case NumEdit::E_Interval: return 1000;
    case NumEdit::GNum: return 1;
    }
    return 0;
}

// Red in the low byte: navy, red and yellow.
[[nodiscard]] constexpr uint32_t StartColour(ColourSetting setting)
{
    switch (setting) {
    case ColourSetting::CB_Spd1: return 8388608;
    case ColourSetting::CB_Spd2: return 255;
    case ColourSetting::CB_Spd3: return 65535;
    }
    return 0;
}

// The labels' texts before the first game: as many digits as they usually show.
[[nodiscard]] constexpr const char* StartText(Label label)
{
    switch (label) {
    case Label::L_Time: return "00:00:00";
    case Label::L_Sended:
    case Label::L_Sended2:
    case Label::L_Cleared:
    case Label::L_Cleared2: return "000";
    case Label::L_KeysPrs:
    case Label::L_DropCnt: return "0";
    case Label::L_Pres2Drop:
    case Label::L_Pres2Drop2: return "0.0";
    case Label::L_SendSpd:
    case Label::L_SendSpd2: return "00.0";
    default: return "000.0";
    }
}

}  // namespace falblok
