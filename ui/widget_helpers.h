#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

namespace falblok {

inline const QColor Navy(0, 0, 128);
inline const QColor Maroon(128, 0, 0);
inline const QColor Purple(128, 0, 128);

// The control's hint: a tooltip and the long text the status bar shows.
void SetHint(QWidget* widget, const QString& hint);

// A static caption, optionally coloured.
QLabel* Caption(const QString& text, QWidget* parent, const QColor& colour = QColor());

// A label the program writes into, named as on the form.
QLabel* ValueLabel(const QString& name, const QString& text, QWidget* parent, const QString& hint = QString(),
                   bool boldNavy = false);

// Writes `text` into a label the program writes into. The label only ever grows: a
// label of fixed size asks for no new layout of the page, so a refresh repaints the
// label alone, not the whole tab.
void ShowValueText(QLabel* label, const QString& text);

// A colour number with red in the low byte, as the settings hold colours.
[[nodiscard]] QColor ColourOf(uint32_t colourNumber);
[[nodiscard]] uint32_t ColourNumberOf(const QColor& colour);

}  // namespace falblok
