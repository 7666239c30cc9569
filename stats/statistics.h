#pragma once

#include <QLocale>
#include <array>

#include "grid/find_grid_model.h"
#include "ports/chart_port.h"
#include "stats/game_result.h"

namespace falblok {

// The statistics tab: one row per finished game in StatFG (drop speed, send speed,
// rows sent, and the running averages of both speeds), one point per game on each
// chart series, and the speed sums behind the averages. Nothing of it is stored; the
// figures are each finished game's result, as the indicators showed it.
class StatisticsTab {
public:
    // Pixel widths of StatFG's five columns, for the grid widget.
    static constexpr std::array<int, 5> ColumnWidths{52, 44, 43, 50, 48};

    // `chart` must outlive this object. `locale` gives the decimal separator of the
    // averages; it must be the one the indicators write with.
    explicit StatisticsTab(ChartPort& chart, QLocale locale = QLocale::system());

    // Adds the finished game from its L_KeySpd, L_SendSpd and L_Sended. A speed that
    // is no number ends the step there without a message: "?" in L_KeySpd changes
    // nothing, while a bad L_SendSpd leaves the drop speed already added to its sum
    // but adds no row and no point.
    void AppendGame(const GameResult& game);
    // The Button2 ("Очистить") click: StatFG back to its title and one empty row with
    // its sort and search lists emptied, both sums 0, both series without points.
    void Clear();

    [[nodiscard]] FindGridModel& StatFG() { return statFG_; }
    [[nodiscard]] const FindGridModel& StatFG() const { return statFG_; }
    // Sums of the speeds of the listed games.
    [[nodiscard]] double SumDropSpeed() const { return sumDropSpeed_; }
    [[nodiscard]] double SumSendSpeed() const { return sumSendSpeed_; }

private:
    ChartPort& chart_;
    double sumDropSpeed_ = 0;
    double sumSendSpeed_ = 0;
    QLocale locale_;
    FindGridModel statFG_;
};

}  // namespace falblok
