/*
 * Makes a key field a sunken label at least 60 pixels wide that keeps its tag and hint; a left
 * click on an enabled field emits Clicked.
 */
#include "ui/key_field_label.h"

#include <QMouseEvent>

#include "ui/widget_helpers.h"

namespace falblok {

KeyFieldLabel::KeyFieldLabel(const QString& name, uint16_t tag, const QString& caption, const QString& hint, QWidget* parent)
    : QLabel(caption, parent), tag_(tag), hint_(hint)
{
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setMinimumWidth(60);
    SetHint(this, hint);
}

void KeyFieldLabel::mousePressEvent(QMouseEvent* event)
{
    // Other buttons and disabled fields emit nothing, and every press still reaches QLabel.
    if (event->button() == Qt::LeftButton && isEnabled())
        emit Clicked();
    QLabel::mousePressEvent(event);
}

}  // namespace falblok
