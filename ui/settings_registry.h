#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "ports/control_limits.h"

namespace falblok {

// One stored property: how its value reads as stored text, and how a stored text is
// put back into it.
struct StoredProperty {
    std::function<QString()> text;
    // nullopt: the store holds no value under the property's name.
    std::function<void(const std::optional<QString>& stored)> restore;
};

// The control properties the settings storage keeps, by their stored names
// ("E_Spd1.IntVal", "CB_Rubb.Checked"). The window registers a getter and a setter for
// each property it has; the kind of each (integer, boolean, colour, text) decides how
// its value is written and read back:
// - integers, booleans ("0" and "1") and colours (the colour number) are written as
//   decimal integers; on restoring, a missing or empty value or one that is not a
//   decimal integer leaves the property as it is, any other integer is set (a boolean
//   is set when the integer is not 0);
// - texts are written as they are; on restoring, a missing value leaves the text and
//   any stored text, also an empty one, is set.
// Registering a name again replaces the earlier property.
class SettingsRegistry final {
public:
    // A restored value is brought into `limits` before it is set.
    void AddInteger(const QString& name, std::function<int32_t()> get, std::function<void(int32_t)> set,
                    IntLimits limits = {});
    void AddBoolean(const QString& name, std::function<bool()> get, std::function<void(bool)> set);
    // The colour number, red in the low byte; stored as the signed 32-bit integer of
    // its bits, as colour numbers always were.
    void AddColour(const QString& name, std::function<uint32_t()> get, std::function<void(uint32_t)> set);
    void AddText(const QString& name, std::function<QString()> get, std::function<void(const QString&)> set);

    // The property registered under name, or nullptr.
    [[nodiscard]] const StoredProperty* Find(const QString& name) const;

private:
    QHash<QString, StoredProperty> properties_;
};

}  // namespace falblok
