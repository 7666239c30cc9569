#include "stats/game_result.h"

#include "stats/number_format.h"

namespace falblok {

GameResult ResultOfTexts(const std::array<QString, LabelCount>& texts, const QLocale& locale)
{
    GameResult result;
    result.texts = texts;
    result.dropSpeed = ParseOneDecimal(result.Text(Label::L_KeySpd), locale);
    result.sendSpeed = ParseOneDecimal(result.Text(Label::L_SendSpd), locale);
    return result;
}

}  // namespace falblok
