// The command line's geometry options.
#include "tool/geometry_options.h"

#include "ports/control_limits.h"

namespace falblok::tool {
namespace {

bool Within(int32_t value, NumEdit edit)
{
    // Inclusive bounds, the same limits the settings use.
    const IntLimits limits = SettingLimits(edit);
    return value >= limits.min && value <= limits.max;
}

}  // namespace

int32_t TakeSize(ArgumentList& arguments, const QString& option, NumEdit edit)
{
    const IntLimits limits = SettingLimits(edit);
    // An out-of-range or non-numeric value is a usage error naming the option.
    return static_cast<int32_t>(ParseInteger(arguments.TakeValue(option), limits.min, limits.max, option));
}

bool TakeGeometryOption(const QString& option, ArgumentList& arguments, Geometry& geometry)
{
    // --mono takes no value. A true return tells the caller that the option has been consumed.
    if (option == "--width")
        geometry.width = TakeSize(arguments, option, NumEdit::E_GWdt);
    else if (option == "--height")
        geometry.height = TakeSize(arguments, option, NumEdit::E_GHgt);
    else if (option == "--block")
        geometry.block = TakeSize(arguments, option, NumEdit::E_BlkSize);
    else if (option == "--mono")
        geometry.mono = true;
    else
        return false;
    return true;
}

bool WithinLimits(const Geometry& geometry)
{
    // Only the three sizes are checked; mono has no limits.
    return Within(geometry.width, NumEdit::E_GWdt) && Within(geometry.height, NumEdit::E_GHgt)
        && Within(geometry.block, NumEdit::E_BlkSize);
}

}  // namespace falblok::tool
