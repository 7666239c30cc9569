#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <map>

#include "ports/controls.h"
#include "ui/colour_picker.h"
#include "ui/key_field_label.h"
#include "ui/number_edit.h"

namespace falblok {

// The tab "  Настройки  ": look, sizes, speed gauges, other options and the keyboard.
// The controls are the settings: the game reads them when it needs them.
class SettingsTab final : public QWidget {
public:
    explicit SettingsTab(QWidget* parent = nullptr);

    [[nodiscard]] QCheckBox* Box(CheckBox box) const { return boxes_.at(box); }
    [[nodiscard]] NumberEdit* Edit(NumEdit edit) const { return edits_.at(edit); }
    [[nodiscard]] ColourPicker* Picker(ColourSetting setting) const { return pickers_[static_cast<size_t>(setting)]; }
    [[nodiscard]] KeyFieldLabel* Field(KeyField field) const { return keyFields_[static_cast<size_t>(field)]; }
    [[nodiscard]] KeyLayout ActiveKeyLayout() const;
    void SetKeyLayout(KeyLayout layout);

    // The one-character, read-only edit that takes the focus during a key capture.
    QLineEdit* Edit1 = nullptr;

private:
    QWidget* LookGroup();
    QWidget* SizeGroup();
    QWidget* GaugeGroup();
    QWidget* OtherGroup();
    QWidget* KeyboardGroup();
    QCheckBox* AddBox(CheckBox box, const QString& name, const QString& caption, QWidget* parent,
                      const QString& hint = {});
    NumberEdit* AddEdit(NumEdit edit, const QString& name, QWidget* parent, const QString& hint = {});

    std::map<CheckBox, QCheckBox*> boxes_;
    std::map<NumEdit, NumberEdit*> edits_;
    std::array<ColourPicker*, 3> pickers_{};
    std::array<KeyFieldLabel*, 6> keyFields_{};
    std::array<QRadioButton*, 2> layouts_{};
};

}  // namespace falblok
