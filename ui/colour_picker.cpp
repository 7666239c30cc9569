/*
 * A push button that shows a colour number as its background and replaces it through the colour
 * dialog. SetColourValue keeps the stored value and the button's look in step.
 */
#include "ui/colour_picker.h"

#include <QColorDialog>

#include "ui/widget_helpers.h"

namespace falblok {

ColourPicker::ColourPicker(const QString& name, uint32_t colour, QWidget* parent) : QPushButton(parent)
{
    setObjectName(name);
    setFixedSize(40, 18);
    setFocusPolicy(Qt::NoFocus);
    SetColourValue(colour);
    connect(this, &QPushButton::clicked, this, &ColourPicker::Choose);
}

void ColourPicker::SetColourValue(uint32_t colour)
{
    // Only the low 24 bits are kept, so 0xFF0000FF is stored as 0x0000FF.
    colour_ = colour & 0xFFFFFFu;
    setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(ColourOf(colour_).name()));
}

void ColourPicker::Choose()
{
    const QColor chosen = QColorDialog::getColor(ColourOf(colour_), this);
    // A cancelled dialog returns an invalid colour, which leaves the value unchanged.
    if (chosen.isValid())
        SetColourValue(ColourNumberOf(chosen));
}

}  // namespace falblok
