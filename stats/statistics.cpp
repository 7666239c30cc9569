#include "stats/statistics.h"

#include <utility>

#include "records/pad_text.h"
#include "stats/number_format.h"

namespace falblok {

namespace {

constexpr int CellWidth = 6;

QString Cell(const QString& text)
{
    return PadLeft(text, CellWidth, u' ');
}

}  // namespace

StatisticsTab::StatisticsTab(ChartPort& chart, QLocale locale) : chart_(chart), locale_(std::move(locale))
{
    FindGridProperties& properties = statFG_.Properties();
    properties.ColumnTitle = {QStringLiteral("скорость"), QStringLiteral("влив"), QStringLiteral("влито\\nрядов"),
                              QStringLiteral("средн.\\nскорость"), QStringLiteral("средн.\\nвлив")};
    properties.TitleHeight = 40;
    properties.RowHeight = 17;
    properties.AutoSort = true;
    properties.FindEnable = false;
    properties.EditOnHeader = true;
}

void StatisticsTab::AppendGame(const GameResult& game)
{
    // Before this game's row is added, the grid holds one row per listed game plus the
    // title row, so its row count is the number of games including this one. While the
    // drop-speed sum is still 0 (no games, or only games at speed 0) the empty
    // placeholder row would count as a game, so n is 1 then.
    const int games = sumDropSpeed_ > 0 ? statFG_.RowCount() : 1;

    const std::optional<double> dropSpeed = game.Number(Label::L_KeySpd);
    if (!dropSpeed)
        return;
    sumDropSpeed_ += *dropSpeed;
    const std::optional<double> sendSpeed = game.Number(Label::L_SendSpd);
    if (!sendSpeed)
        return;
    sumSendSpeed_ += *sendSpeed;

    statFG_.AppendRow(0, {Cell(game.Text(Label::L_KeySpd)), Cell(game.Text(Label::L_SendSpd)),
                          Cell(game.Text(Label::L_Sended)), Cell(FormatOneDecimal(sumDropSpeed_ / games, locale_)),
                          Cell(FormatOneDecimal(sumSendSpeed_ / games, locale_))});

    chart_.AddPoint(ChartPort::DropSpeedSeries, *dropSpeed);
    chart_.AddPoint(ChartPort::SendSpeedSeries, *sendSpeed);
}

void StatisticsTab::Clear()
{
    statFG_.Clear();
    sumDropSpeed_ = 0;
    sumSendSpeed_ = 0;
    chart_.ClearSeries(ChartPort::DropSpeedSeries);
    chart_.ClearSeries(ChartPort::SendSpeedSeries);
}

}  // namespace falblok
