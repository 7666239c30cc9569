#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace falblok {

// A paint area of the window (a well or a preview): it shows its back buffer, copied
// whole at (0, 0). Something drawn over it (the game-over verdict) is shown by the next
// paint only: the following presentation or repaint shows the buffer alone, as a text
// drawn straight on the screen would vanish.
class PaintArea final : public QWidget {
public:
    PaintArea(const QString& name, const QColor& background, QWidget* parent = nullptr);

    // The buffer the area shows; it must outlive the area or be replaced.
    void SetBuffer(const QImage* buffer) { buffer_ = buffer; }
    // The buffer changed: show it (anything drawn over it goes away).
    void Present();
    // Draws `overlay` over the buffer at the next paint.
    void DrawOver(std::function<void(QPainter&)> overlay);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* buffer_ = nullptr;
    std::function<void(QPainter&)> overlay_;
};

}  // namespace falblok
