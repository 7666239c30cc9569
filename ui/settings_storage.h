#pragma once

#include <QSettings>
#include <QStringView>
#include <QWidget>

#include <array>
#include <memory>

#include "ui/settings_registry.h"

namespace falblok {

// The stored control properties, in the order they are restored and saved. The last
// entry names a control the window does not have: nobody registers it, so it is
// skipped both ways.
inline constexpr std::array<QStringView, 35> SettingsSaveList{
    u"CB_3DBlk.Checked",    u"CB_Color.Checked",     u"CB_Rubb.Checked",      u"CB_Send16.Checked",
    u"CB_Spd1.ColorValue",  u"CB_Spd2.ColorValue",   u"CB_Spd3.ColorValue",   u"CB_ZRSkin.Checked",
    u"E_AddRub.IntVal",     u"E_ArcName.Text",       u"E_BlkSize.IntVal",     u"E_GHgt.IntVal",
    u"E_GSeed.IntVal",      u"E_GWdt.IntVal",        u"E_Interval.IntVal",    u"E_Snd1.IntVal",
    u"E_Snd2.IntVal",       u"E_Spd1.IntVal",        u"E_Spd2.IntVal",        u"L_Key_Down.Caption",
    u"L_Key_Down.Tag",      u"L_Key_Drop.Caption",   u"L_Key_Drop.Tag",       u"L_Key_Left.Caption",
    u"L_Key_Left.Tag",      u"L_Key_Right.Caption",  u"L_Key_Right.Tag",      u"L_Key_Rotate.Caption",
    u"L_Key_Rotate.Tag",    u"L_Key_Space.Caption",  u"L_Key_Space.Tag",      u"Panel1.Height",
    u"Panel2.Width",        u"RG_KeyBrd.ItemIndex",  u"RG_SpdPer.ItemIndex",
};

// The user's own settings store: organisation "Tarvelok", application "ZEDuvuriz", in
// the platform's native format (the registry key Software\Tarvelok\ZEDuvuriz on
// Windows, ~/.config/Tarvelok/ZEDuvuriz.conf on Linux). Tests pass a QSettings on a
// file of their own to the two operations below instead.
[[nodiscard]] std::unique_ptr<QSettings> OpenUserSettings();

// Both operations work in the group "Options", every value a text. The window's
// placement is stored as "X", "Y" (its position, frame included), "H" and "W" (its
// size), then every entry of SettingsSaveList that the registry knows, in the list's
// order.

// Restores the placement and the registered properties by the rules of
// SettingsRegistry; a placement value that is missing or no decimal integer keeps the
// window's own. Restored values do not go through the edits' exit handlers; only
// their limits are applied.
void RestoreSettings(QSettings& store, QWidget& window, const SettingsRegistry& registry);

// Writes the placement and every registered property of the list.
void SaveSettings(QSettings& store, QWidget& window, const SettingsRegistry& registry);

}  // namespace falblok
