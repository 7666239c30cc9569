/*
 * Reads and writes the window's placement and the registered properties in the "Options" group of
 * a QSettings store. Placement uses a throwaway registry, built per call, whose closures capture
 * the window, so it goes through the same RestoreEach and SaveEach loops as the properties. Each
 * loop looks the names up in its registry and skips those not found; restoring passes nullopt for
 * a key the store lacks. beginGroup and endGroup bracket both loops, so every key is relative to
 * "Options".
 */
#include "ui/settings_storage.h"

#include <optional>

namespace falblok {
namespace {

const QString Group = QStringLiteral("Options");

// A window's coordinates and sizes stay within Qt's largest widget size, so that its
// edges (position plus size) are still integers.
constexpr IntLimits PositionLimits{-QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
// A negative stored size becomes 0.
constexpr IntLimits SizeLimits{0, QWIDGETSIZE_MAX};

// The window's position and size as integer properties named as they are stored; the
// restore rules of the other integers hold for them too.
SettingsRegistry PlacementOf(QWidget& window)
{
    // The registry holds a reference to window, so it must not outlive the call; it is only used
    // inside the two operations.
    SettingsRegistry placement;
    placement.AddInteger(QStringLiteral("X"), [&window] { return window.x(); },
                         [&window](int32_t x) { window.move(x, window.y()); }, PositionLimits);
    placement.AddInteger(QStringLiteral("Y"), [&window] { return window.y(); },
                         [&window](int32_t y) { window.move(window.x(), y); }, PositionLimits);
    placement.AddInteger(QStringLiteral("H"), [&window] { return window.height(); },
                         [&window](int32_t height) { window.resize(window.width(), height); }, SizeLimits);
    placement.AddInteger(QStringLiteral("W"), [&window] { return window.width(); },
                         [&window](int32_t width) { window.resize(width, window.height()); }, SizeLimits);
    return placement;
}

constexpr std::array<QStringView, 4> PlacementNames{u"X", u"Y", u"H", u"W"};

template <typename Names>
void RestoreEach(QSettings& store, const SettingsRegistry& registry, const Names& names)
{
    for (QStringView name : names) {
        const QString key = name.toString();
        const StoredProperty* property = registry.Find(key);
        if (!property)
            continue;
        // contains separates a missing key, which restore ignores, from an empty stored value,
        // which a text property still takes.
        property->restore(store.contains(key) ? std::optional(store.value(key).toString()) : std::nullopt);
    }
}

template <typename Names>
void SaveEach(QSettings& store, const SettingsRegistry& registry, const Names& names)
{
    for (QStringView name : names) {
        const QString key = name.toString();
        if (const StoredProperty* property = registry.Find(key))
            store.setValue(key, property->text());
    }
}

}  // namespace

std::unique_ptr<QSettings> OpenUserSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarvelok"),
                                       QStringLiteral("ZEDuvuriz"));
}

void RestoreSettings(QSettings& store, QWidget& window, const SettingsRegistry& registry)
{
    store.beginGroup(Group);
    // Placement comes first, X and Y moving the window before H and W resize it; the listed
    // properties follow in list order.
    RestoreEach(store, PlacementOf(window), PlacementNames);
    RestoreEach(store, registry, SettingsSaveList);
    store.endGroup();
}

void SaveSettings(QSettings& store, QWidget& window, const SettingsRegistry& registry)
{
    store.beginGroup(Group);
    SaveEach(store, PlacementOf(window), PlacementNames);
    SaveEach(store, registry, SettingsSaveList);
    store.endGroup();
}

}  // namespace falblok
