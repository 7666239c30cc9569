#include "stats/race_standing.h"

namespace falblok {
namespace {

// Red in the low byte: the dark green and the red of the standard sixteen colours.
constexpr uint32_t AheadGreen = 0x00008000;
constexpr uint32_t BehindRed = 0x000000FF;

QString Signed(int32_t count)
{
    if (count > 0)
        return QLatin1Char('+') + QString::number(count);
    if (count < 0)
        return QChar(0x2212) + QString::number(-static_cast<int64_t>(count));
    return QStringLiteral("0");
}

}  // namespace

RaceStanding RaceStandingOf(PaceFigures lead)
{
    RaceStanding standing;
    standing.text = Signed(lead.pieces) + QStringLiteral(" фиг.\n") + Signed(lead.rowsSent) + QStringLiteral(" ряд.");
    if (lead.rowsSent > 0)
        standing.colour = AheadGreen;
    else if (lead.rowsSent < 0)
        standing.colour = BehindRed;
    return standing;
}

}  // namespace falblok
