/*
 * Round-trips window settings through an INI file in a temporary directory. SaveSettings writes
 * the window's placement and every registered property as text under Options, and RestoreSettings
 * reads them back through the same registry. Form stands in for the window, keeping each value in
 * a map whose getters and setters it registers, so a restore writes straight into the maps. The
 * tests check exact stored texts, the clamping of sizes and placement, and that unusable or
 * missing entries leave the defaults.
 */
#include "ui/settings_storage.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace falblok {
namespace {

// The stored properties of a window, held as plain values and registered by kind as
// the window registers its controls: check boxes as booleans, colour pickers as
// colours, captions and edit texts as texts, everything else as integers with the
// limits of their edits.
struct Form {
    std::map<QString, int32_t> integers;
    std::map<QString, bool> booleans;
    std::map<QString, uint32_t> colours;
    std::map<QString, QString> texts;
    QWidget window;

    Form()
    {
        for (QStringView entry : SettingsSaveList) {
            const QString name = entry.toString();
            if (name.startsWith(u"RG_SpdPer"))
                continue;  // the window has no such control
            if (name.endsWith(u".Checked")) {
                // Booleans alternate by order of registration, starting with true, so some
                // defaults are set and some are not.
                const bool setByDefault = booleans.size() % 2 == 0;
                booleans[name] = setByDefault;
            } else if (name.endsWith(u".ColorValue"))
                colours[name] = 8388608;
            else if (name.endsWith(u".Text") || name.endsWith(u".Caption"))
                texts[name] = QStringLiteral("Left");
            else
                integers[name] = 16;
        }
        window.move(207, 83);
        window.resize(691, 532);
    }

    SettingsRegistry Registry()
    {
        // The getters and setters refer to map values, which a std::map never moves, so the
        // registry works only while this Form lives.
        SettingsRegistry registry;
        // Init-captures, since clang 14 cannot capture a structured binding by name.
        for (auto& [name, value] : integers)
            registry.AddInteger(name, [&value = value] { return value; }, [&value = value](int32_t v) { value = v; },
                                LimitsOf(name));
        for (auto& [name, value] : booleans)
            registry.AddBoolean(name, [&value = value] { return value; }, [&value = value](bool v) { value = v; });
        for (auto& [name, value] : colours)
            registry.AddColour(name, [&value = value] { return value; }, [&value = value](uint32_t v) { value = v; });
        for (auto& [name, value] : texts)
            registry.AddText(name, [&value = value] { return value; },
                             [&value = value](const QString& v) { value = v; });
        return registry;
    }

    static IntLimits LimitsOf(const QString& name)
    {
        // Only these four sizes get the limits of their edits; every other name gets a default
        // IntLimits.
        const std::pair<const char16_t*, NumEdit> limited[] = {{u"E_BlkSize.IntVal", NumEdit::E_BlkSize},
                                                               {u"E_GHgt.IntVal", NumEdit::E_GHgt},
                                                               {u"E_GWdt.IntVal", NumEdit::E_GWdt},
                                                               {u"E_Interval.IntVal", NumEdit::E_Interval}};
        for (const auto& [limitedName, edit] : limited)
            if (name == QStringView(limitedName))
                return SettingLimits(edit);
        return {};
    }

    bool operator==(const Form& other) const
    {
        return integers == other.integers && booleans == other.booleans && colours == other.colours
            && texts == other.texts && window.pos() == other.window.pos() && window.size() == other.window.size();
    }
};

class settingsStorage : public ::testing::Test {
protected:
    // Each call opens a new QSettings on the same file. The helpers' stores are destroyed on
    // return, which writes their changes, so the next call reads them.
    QSettings Store() const { return QSettings(dir_.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat); }

    void Save(Form& form) const
    {
        QSettings store = Store();
        SaveSettings(store, form.window, form.Registry());
    }

    void Restore(Form& form) const
    {
        QSettings store = Store();
        RestoreSettings(store, form.window, form.Registry());
    }

    void StoreValue(const QString& name, const QString& text) const
    {
        QSettings store = Store();
        store.setValue(QStringLiteral("Options/") + name, text);
    }

    std::optional<QString> StoredValue(const QString& name) const
    {
        const QSettings store = Store();
        const QString key = QStringLiteral("Options/") + name;
        // nullopt only when the key is absent, so a stored empty text can be told apart from it.
        return store.contains(key) ? std::optional(store.value(key).toString()) : std::nullopt;
    }

private:
    // A new directory per test, so each test starts from an empty store.
    QTemporaryDir dir_;
};

TEST_F(settingsStorage, keepsThePlacementAndEveryEntryOfTheListExceptTheMissingControl)
{
    // Every property differs from its default and from the others.
    Form saved;
    int32_t next = 7;
    for (auto& [name, value] : saved.integers)
        value = name.startsWith(u"E_BlkSize") || name.startsWith(u"E_G") ? next++ : -1000 * next++;
    for (auto& [name, value] : saved.booleans)
        value = !value;
    for (auto& [name, value] : saved.colours)
        value = static_cast<uint32_t>(next++);
    for (auto& [name, value] : saved.texts)
        value = QStringLiteral("№ %1").arg(next++);
    saved.integers["E_Spd1.IntVal"] = -1234567;
    saved.colours["CB_Spd1.ColorValue"] = 255;
    saved.colours["CB_Spd2.ColorValue"] = 0x80000000;
    saved.texts["E_ArcName.Text"] = QStringLiteral("№   7");
    saved.window.move(300, 40);
    saved.window.resize(700, 560);
    Save(saved);

    Form restored;
    // Checked first, so that the equality after Restore cannot hold by default.
    ASSERT_FALSE(restored == saved);
    Restore(restored);
    EXPECT_TRUE(restored == saved);

    // Every value is a text: numbers in decimal, booleans as 0 and 1, colours as the
    // signed integer of their bits.
    const std::pair<QString, QString> stored[] = {
        {"X", "300"}, {"Y", "40"}, {"H", "560"}, {"W", "700"},
        {"CB_Rubb.Checked", "0"}, {"CB_Color.Checked", "1"}, {"E_Spd1.IntVal", "-1234567"},
        {"CB_Spd1.ColorValue", "255"}, {"CB_Spd2.ColorValue", "-2147483648"},
        {"E_ArcName.Text", "№   7"},
    };
    for (const auto& [name, text] : stored)
        EXPECT_EQ(StoredValue(name), text) << name.toStdString();
    // Never registered, so never written.
    EXPECT_EQ(StoredValue("RG_SpdPer.ItemIndex"), std::nullopt);
}

TEST_F(settingsStorage, bringsRestoredSizesIntoTheLimitsOfTheirEdits)
{
    struct Case {
        QString name, stored;
        int32_t restored;
    };
    // Sizes are clamped into their edits' limits: E_BlkSize 3 goes up to 6 and 100 down to 66,
    // E_GWdt -1 goes up to 6, and E_Interval 20000 goes down to 10000. E_Spd1 has no table entry
    // and keeps 99999.
    const Case cases[] = {
        {"E_BlkSize.IntVal", "3", 6},      {"E_BlkSize.IntVal", "100", 66},    {"E_BlkSize.IntVal", "66", 66},
        {"E_GHgt.IntVal", "5", 6},         {"E_GHgt.IntVal", "65", 64},        {"E_GWdt.IntVal", "64", 64},
        {"E_GWdt.IntVal", "-1", 6},        {"E_Interval.IntVal", "20000", 10000}, {"E_Interval.IntVal", "0", 0},
        {"E_Interval.IntVal", "-50", -50}, {"E_Spd1.IntVal", "99999", 99999},
    };
    for (const Case& c : cases) {
        StoreValue(c.name, c.stored);
        // A fresh Form per case; the values stored in earlier cases stay in the file.
        Form form;
        Restore(form);
        EXPECT_EQ(form.integers[c.name], c.restored) << c.name.toStdString() << " = " << c.stored.toStdString();
    }
}

TEST_F(settingsStorage, bringsARestoredPlacementWithinTheLargestWidgetSoItsEdgesStayIntegers)
{
    for (const char* name : {"X", "Y", "H", "W"})
        StoreValue(name, "2147483623");
    Form form;
    Restore(form);
    // x and y come back as QWIDGETSIZE_MAX, 16777215. Even with the largest height, the bottom
    // edge, y + height - 1, is at most 33554429, far inside int.
    EXPECT_EQ(form.window.y(), QWIDGETSIZE_MAX);
    EXPECT_EQ(form.window.x(), QWIDGETSIZE_MAX);
    EXPECT_LE(form.window.height(), QWIDGETSIZE_MAX);
    EXPECT_LE(form.window.geometry().bottom(), 2 * QWIDGETSIZE_MAX);
}

TEST_F(settingsStorage, leavesThePropertyWhenTheStoredValueIsMissingEmptyOrNoDecimalInteger)
{
    const Form defaults;
    Form fromEmptyStore;
    Restore(fromEmptyStore);
    // An empty store changes nothing.
    EXPECT_TRUE(fromEmptyStore == defaults);

    // Each of these leaves the defaults: text that is not a whole decimal integer, such as "12abc"
    // or "$10", an empty number, "yes" for a box, and a colour name.
    const std::pair<QString, QString> unusable[] = {
        {"E_Spd1.IntVal", "abc"}, {"E_Spd1.IntVal", ""},   {"E_Spd1.IntVal", "12abc"}, {"E_Spd1.IntVal", "$10"},
        {"CB_Rubb.Checked", "yes"}, {"CB_Spd1.ColorValue", "clRed"}, {"X", "abc"},   {"W", ""},
    };
    for (const auto& [name, text] : unusable) {
        StoreValue(name, text);
        Form form;
        Restore(form);
        EXPECT_TRUE(form == defaults) << name.toStdString() << " = \"" << text.toStdString() << '"';
    }

    // The next entry still follows, and a stored empty text is a text.
    StoreValue("E_Spd1.IntVal", "abc");
    StoreValue("E_Spd2.IntVal", "120");
    StoreValue("E_ArcName.Text", "");
    Form form;
    Restore(form);
    // 16 is the Form's default, and the unusable E_Spd1 does not stop E_Spd2 from being read.
    EXPECT_EQ(form.integers["E_Spd1.IntVal"], 16);
    EXPECT_EQ(form.integers["E_Spd2.IntVal"], 120);
    EXPECT_EQ(form.texts["E_ArcName.Text"], QString());
}

}  // namespace
}  // namespace falblok
