#pragma once

#include <QString>
#include <cstdint>

#include "headless/replay_alone.h"
#include "tool/cli.h"

namespace falblok::tool {

// The value of a size option, within the limits of the setting it stands for.
int32_t TakeSize(ArgumentList& arguments, const QString& option, NumEdit edit);
// Takes a geometry option (the GEOMETRY options) if `option` is one; false otherwise.
bool TakeGeometryOption(const QString& option, ArgumentList& arguments, Geometry& geometry);
// Whether the sizes are within the settings' limits (the engine takes no others).
[[nodiscard]] bool WithinLimits(const Geometry& geometry);

}  // namespace falblok::tool
