/*
 * Maps each numeric edit to its clamp range; edits not listed keep the IntLimits defaults, the
 * full 32-bit range.
 */
#include "ui/setting_limits.h"

namespace falblok {

IntLimits SettingLimits(NumEdit edit)
{
    switch (edit) {
    case NumEdit::E_BlkSize:
        return {6, 66};
    case NumEdit::E_GHgt:
    case NumEdit::E_GWdt:
        return {6, 64};
    case NumEdit::E_Interval:
        return {.max = 10000};
    default:
        return {};
    }
}

}  // namespace falblok
