#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <array>

#include "engine/well.h"
#include "ports/controls.h"
#include "render/well_geometry.h"
#include "ui/paint_area.h"
#include "ui/viewer_bar.h"

namespace falblok {

// The tab "   Игра   ": the player's column of figures, the two wells with their
// gauges and previews, the opponent's figures, the record button and the archive box.
class GameTab final : public QWidget {
public:
    explicit GameTab(QWidget* parent = nullptr);

    [[nodiscard]] QLabel* LabelOf(Label label) const { return labels_[static_cast<size_t>(label)]; }
    [[nodiscard]] QProgressBar* GaugeOf(Gauge gauge) const { return gauges_[static_cast<size_t>(gauge)]; }
    [[nodiscard]] PaintArea* WellArea(Well well) const { return wells_[IndexOf(well)]; }
    [[nodiscard]] PaintArea* PreviewArea(Well well) const { return previews_[IndexOf(well)]; }

    // Sizes the paint areas, their panels and the player's gauges to the well geometry.
    void SetWellSize(const WellGeometry& geometry);

    // The stored splitter positions: the left column's width and its lower part's height.
    [[nodiscard]] int Panel2Width() const;
    void SetPanel2Width(int width);
    [[nodiscard]] int Panel1Height() const;
    void SetPanel1Height(int height);

    QPushButton* Button1 = nullptr;
    QLineEdit* E_ArcName = nullptr;
    QToolButton* ArcNameButton = nullptr;
    QCheckBox* CB_ArcGame = nullptr;
    // How far the player is ahead of a raced recording; hidden while empty.
    QLabel* L_RaceStanding = nullptr;
    // The viewer's controls under the opponent's well, hidden unless a recording is
    // viewed; none until the viewer first opens (their icons take long to load).
    ViewerBar* Viewer = nullptr;
    // Makes the viewer's controls, hidden, when there are none yet; whether it made them.
    bool MakeViewer();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Lays the splitters out at the stored sizes (once the tab has its size).
    void ApplySplitterSizes();
    QWidget* BuildPlayerFigures();
    QWidget* BuildPlayerWell();
    QWidget* BuildOpponent();
    QWidget* SpeedGroup(Label drop, Label send);
    QProgressBar* MakeGauge(Gauge gauge, const QString& name, const QColor& colour);
    QLabel* AddLabel(Label label, const QString& name, QWidget* parent, const QString& hint = {},
                     bool boldNavy = false);

    std::array<QLabel*, LabelCount> labels_{};
    std::array<QProgressBar*, 4> gauges_{};
    std::array<PaintArea*, 2> wells_{};
    std::array<PaintArea*, 2> previews_{};
    std::array<QFrame*, 2> glasses_{};
    QSplitter* columns_ = nullptr;
    QGridLayout* opponentLayout_ = nullptr;
    QSplitter* leftColumn_ = nullptr;
    QWidget* playerGauges_ = nullptr;
    int panel2Width_ = 110;
    int panel1Height_ = 273;
    bool laidOut_ = false;
};

}  // namespace falblok
