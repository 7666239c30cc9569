#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

namespace falblok {

// The viewer's controls under the opponent's well, shown while a recording is viewed:
// the moves through it, the speed, the time slider with "mm:ss / mm:ss", its own well
// width and height, and "Играть отсюда". The window connects them.
class ViewerBar final : public QWidget {
public:
    explicit ViewerBar(QWidget* parent = nullptr);

    // The moment shown: its time on the slider and in the label, and whether it plays.
    void ShowMoment(double ms, double lengthMs, bool playing);
    // The viewer's geometry in its boxes, without a change of theirs being reported.
    void ShowGeometry(int32_t width, int32_t height);

    QToolButton* ToStart = nullptr;
    QToolButton* PieceBack = nullptr;
    QToolButton* ActionBack = nullptr;
    QToolButton* PlayPause = nullptr;
    QToolButton* ActionOn = nullptr;
    QToolButton* PieceOn = nullptr;
    QToolButton* ToEnd = nullptr;
    QComboBox* Speed = nullptr;
    QSlider* Timeline = nullptr;
    QLabel* Time = nullptr;
    QSpinBox* WidthBox = nullptr;
    QSpinBox* HeightBox = nullptr;
    QPushButton* PlayOn = nullptr;
};

}  // namespace falblok
