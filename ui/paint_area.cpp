/*
 * Shows a back buffer it does not own, plus a drawing over it for one paint: Present clears the
 * overlay, DrawOver sets it, both request a repaint, and paintEvent draws the buffer and then the
 * overlay.
 */
#include "ui/paint_area.h"

#include <QPainter>

namespace falblok {

PaintArea::PaintArea(const QString& name, const QColor& background, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
}

void PaintArea::Present()
{
    overlay_ = nullptr;
    update();
}

void PaintArea::DrawOver(std::function<void(QPainter&)> overlay)
{
    overlay_ = std::move(overlay);
    update();
}

void PaintArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Opaque painting leaves the background unerased, so a missing or wrongly sized buffer gets it
    // filled first.
    if (buffer_ == nullptr || buffer_->size() != size())
        painter.fillRect(rect(), palette().color(QPalette::Window));
    if (buffer_ != nullptr)
        painter.drawImage(QPoint(0, 0), *buffer_);
    if (overlay_) {
        overlay_(painter);
        overlay_ = nullptr;  // drawn on the screen once; the next paint shows the buffer alone
    }
}

}  // namespace falblok
