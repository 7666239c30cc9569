/*
 * Small widget helpers shared by the tabs: hints, captions, value labels that only grow, and
 * conversion of colours to and from a 24-bit number with red in the low byte.
 */
#include "ui/widget_helpers.h"

namespace falblok {

void SetHint(QWidget* widget, const QString& hint)
{
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

QLabel* Caption(const QString& text, QWidget* parent, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    // An invalid QColor, which is the default argument, leaves the label's inherited palette
    // untouched.
    if (colour.isValid()) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, colour);
        label->setPalette(colours);
    }
    return label;
}

QLabel* ValueLabel(const QString& name, const QString& text, QWidget* parent, const QString& hint, bool boldNavy)
{
    auto* label = Caption(text, parent, boldNavy ? Navy : QColor());
    label->setObjectName(name);
    if (boldNavy) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    if (!hint.isEmpty())
        SetHint(label, hint);
    return label;
}

void ShowValueText(QLabel* label, const QString& text)
{
    // Unchanged text returns at once, with no resize and no repaint.
    if (label->text() == text)
        return;
    label->setText(text);
    // The size never drops below the current minimum. A label fixed at 60 pixels stays at 60 when
    // shorter text arrives and becomes 80 when longer text needs it.
    const QSize size = label->sizeHint().expandedTo(label->minimumSize());
    // Fixing the size only when it differs avoids asking for a new layout when nothing has
    // changed.
    if (size != label->minimumSize() || size != label->maximumSize())
        label->setFixedSize(size);
}

QColor ColourOf(uint32_t colourNumber)
{
    // For example, 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF, and the top byte is
    // ignored. ColourNumberOf reverses this and leaves the top byte zero.
    return QColor(static_cast<int>(colourNumber & 0xFF), static_cast<int>((colourNumber >> 8) & 0xFF),
                  static_cast<int>((colourNumber >> 16) & 0xFF));
}

uint32_t ColourNumberOf(const QColor& colour)
{
    return static_cast<uint32_t>(colour.red()) | static_cast<uint32_t>(colour.green()) << 8
        | static_cast<uint32_t>(colour.blue()) << 16;
}

}  // namespace falblok
