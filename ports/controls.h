#pragma once

// Names of the window's controls that the game logic reads or writes. They keep the
// names they have on the form.
namespace falblok {

enum class CheckBox { CB_ZRSkin, CB_3DBlk, CB_Color, CB_Rubb, CB_LastG, CB_Send16, CB_ArcGame };

// Integer edits (their IntVal).
enum class NumEdit { E_BlkSize, E_GHgt, E_GWdt, E_Spd1, E_Spd2, E_Snd1, E_Snd2, E_AddRub, E_GSeed, E_Interval, GNum };

enum class TextEdit { E_ArcName };

// Controls whose enabled state the game switches.
// Viewer: the commands that open a recording in the viewer (not while a game runs or
// is paused).
enum class Control { PageCtrl, Button1, E_ArcName, Viewer };

enum class Label {
    L_Time,
    L_Sended, L_Sended2,
    L_Cleared, L_Cleared2,
    L_KeysPrs,
    L_DropCnt,
    L_Pres2Drop, L_Pres2Drop2,
    L_KeySpd, L_KeySpd2,
    L_MaxSpd, L_MaxSpd2,
    L_MaxTm, L_MaxTm2,
    L_SendSpd, L_SendSpd2,
    L_MaxSend, L_MaxSend2,
    L_MaxSendTm, L_MaxSendTm2,
    L_PerCent, L_PerCent2,
};
inline constexpr int LabelCount = static_cast<int>(Label::L_PerCent2) + 1;

enum class Gauge { DropedBar, InsteadBar, DropedBar2, EnemyInsteadBar };

// Colour pickers of the speed gauges.
enum class ColourSetting { CB_Spd1, CB_Spd2, CB_Spd3 };

// The six fields of the remapped key layout.
enum class KeyField { L_Key_Left, L_Key_Right, L_Key_Rotate, L_Key_Down, L_Key_Drop, L_Key_Space };

// Key layouts of the radio group RG_KeyBrd.
enum class KeyLayout { Default = 0, Remapped = 1 };

}  // namespace falblok
