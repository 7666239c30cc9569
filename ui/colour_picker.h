#pragma once

#include <QPushButton>
#include <cstdint>

namespace falblok {

// A colour picker of the speed gauges: a button showing its colour; a click opens the
// colour dialog. The colour is a colour number, red in the low byte.
class ColourPicker final : public QPushButton {
public:
    ColourPicker(const QString& name, uint32_t colour, QWidget* parent = nullptr);

    [[nodiscard]] uint32_t ColourValue() const { return colour_; }
    void SetColourValue(uint32_t colour);

private:
    void Choose();
    uint32_t colour_ = 0;
};

}  // namespace falblok
