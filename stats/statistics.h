#pragma once

#include <QLocale>
#include <array>

#include "engine/game_state.h"
#include "grid/find_grid.h"
#include "ports/chart_port.h"
#include "ports/form_port.h"

namespace falblok {

// The statistics tab: one row per finished game in StatFG (drop speed, send speed,
// rows sent, and the running averages of both speeds), one point per game on each
// chart series, and the speed sums of GameState behind the averages. Nothing of it is
// stored; the figures are the indicator label texts as they stand at game over.
class StatisticsTab {
public:
    // Pixel widths of StatFG's five columns, for the grid widget.
    static constexpr std::array<int, 5> ColumnWidths{52, 44, 43, 50, 48};

    // All three references must outlive this object. `locale` gives the decimal
    // separator used to read the speed labels and to write the averages; it must be
    // the one the indicators write with.
    StatisticsTab(GameState& state, const IndicatorPort& labels, ChartPort& chart,
                  QLocale locale = QLocale::system());

    // Adds the finished game from L_KeySpd, L_SendSpd and L_Sended. A speed text that
    // is no number ends the step there without a message: "?" in L_KeySpd changes
    // nothing, while a bad L_SendSpd leaves the drop speed already added to its sum
    // but adds no row and no point.
    void AppendGame();
    // The Button2 ("Очистить") click: StatFG back to its title and one empty row with
    // its sort and search lists emptied, both sums 0, both series without points.
    void Clear();

    [[nodiscard]] FindGridModel& StatFG() { return statFG_; }
    [[nodiscard]] const FindGridModel& StatFG() const { return statFG_; }

private:
    GameState& state_;
    const IndicatorPort& labels_;
    ChartPort& chart_;
    QLocale locale_;
    FindGridModel statFG_;
};

}  // namespace falblok
