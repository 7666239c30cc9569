#pragma once

#include <QLabel>
#include <cstdint>

namespace falblok {

// One of the six key fields of the remapped layout: a sunken static text showing the
// key's name, its virtual-key code kept as the tag. A click starts a key capture.
class KeyFieldLabel final : public QLabel {
    Q_OBJECT

public:
    KeyFieldLabel(const QString& name, uint16_t tag, const QString& caption, const QString& hint, QWidget* parent = nullptr);

    [[nodiscard]] uint16_t Tag() const { return tag_; }
    void SetTag(uint16_t tag) { tag_ = tag; }
    [[nodiscard]] const QString& Hint() const { return hint_; }

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    uint16_t tag_;
    QString hint_;
};

}  // namespace falblok
