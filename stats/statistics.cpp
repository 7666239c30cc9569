#include "stats/statistics.h"

#include <optional>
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

StatisticsTab::StatisticsTab(GameState& state, const IndicatorPort& labels, ChartPort& chart, QLocale locale)
    : state_(state), labels_(labels), chart_(chart), locale_(std::move(locale))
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

void StatisticsTab::AppendGame()
{
    // Before this game's row is added, the grid holds one row per listed game plus the
    // title row, so its row count is the number of games including this one. While the
    // drop-speed sum is still 0 (no games, or only games at speed 0) the empty
    // placeholder row would count as a game, so n is 1 then.
    const int games = state_.sumDropSpeed > 0 ? statFG_.RowCount() : 1;

    const QString dropText = labels_.LabelText(Label::L_KeySpd);
    const std::optional<double> dropSpeed = ParseOneDecimal(dropText, locale_);
    if (!dropSpeed)
        return;
    state_.sumDropSpeed += *dropSpeed;

    const QString sendText = labels_.LabelText(Label::L_SendSpd);
    const std::optional<double> sendSpeed = ParseOneDecimal(sendText, locale_);
    if (!sendSpeed)
        return;
    state_.sumSendSpeed += *sendSpeed;

    statFG_.AppendRow(0, {Cell(dropText), Cell(sendText), Cell(labels_.LabelText(Label::L_Sended)),
                          Cell(FormatOneDecimal(state_.sumDropSpeed / games, locale_)),
                          Cell(FormatOneDecimal(state_.sumSendSpeed / games, locale_))});

    chart_.AddPoint(ChartPort::DropSpeedSeries, *dropSpeed);
    chart_.AddPoint(ChartPort::SendSpeedSeries, *sendSpeed);
}

void StatisticsTab::Clear()
{
    statFG_.Clear();
    state_.sumDropSpeed = 0;
    state_.sumSendSpeed = 0;
    chart_.ClearSeries(ChartPort::DropSpeedSeries);
    chart_.ClearSeries(ChartPort::SendSpeedSeries);
}

}  // namespace falblok
