/*
 * Builds each registered property as a pair of closures stored by name: text reads the getter as a
 * string, and restore parses a stored string and feeds the setter. Booleans and colours reuse the
 * integer path by converting in their lambdas; texts have their own restore, which accepts any
 * stored string.
 */
#include "ui/settings_registry.h"

#include <utility>

namespace falblok {

void SettingsRegistry::AddInteger(const QString& name, std::function<int32_t()> get,
                                  std::function<void(int32_t)> set, IntLimits limits)
{
    StoredProperty property;
    property.text = [get] { return QString::number(get()); };
    property.restore = [set = std::move(set), limits](const std::optional<QString>& stored) {
        if (!stored || stored->isEmpty())
            return;
        bool isInteger = false;
        // Base-10 toInt fails on text like "12x" or "3000000000", so the property is left
        // untouched; with limits 6..66, a stored "70" is set as 66.
        const int32_t value = stored->toInt(&isInteger, 10);
        if (isInteger)
            set(limits.Clamp(value));
    };
    properties_.insert(name, std::move(property));
}

void SettingsRegistry::AddBoolean(const QString& name, std::function<bool()> get, std::function<void(bool)> set)
{
    AddInteger(
        name, [get = std::move(get)] { return get() ? 1 : 0; },
        [set = std::move(set)](int32_t value) { set(value != 0); });
}

void SettingsRegistry::AddColour(const QString& name, std::function<uint32_t()> get,
                                 std::function<void(uint32_t)> set)
{
    // The colour's bits are kept as they are, so 0xFFFFFFFF is stored as -1 and restored to the
    // same bits.
    AddInteger(
        name, [get = std::move(get)] { return static_cast<int32_t>(get()); },
        [set = std::move(set)](int32_t value) { set(static_cast<uint32_t>(value)); });
}

void SettingsRegistry::AddText(const QString& name, std::function<QString()> get,
                               std::function<void(const QString&)> set)
{
    StoredProperty property;
    property.text = get;
    property.restore = [set = std::move(set)](const std::optional<QString>& stored) {
        if (stored)
            set(*stored);
    };
    properties_.insert(name, std::move(property));
}

const StoredProperty* SettingsRegistry::Find(const QString& name) const
{
    const auto found = properties_.constFind(name);
    return found == properties_.constEnd() ? nullptr : &found.value();
}

}  // namespace falblok
