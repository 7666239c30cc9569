/*
 * Builds a GameResult from the label texts, reading each text back as a number in the locale the
 * indicators write with.
 */
#include "stats/game_result.h"

#include "stats/number_format.h"

namespace falblok {

GameResult ResultOfTexts(const std::array<QString, LabelCount>& texts, const QLocale& locale)
{
    GameResult result;
    result.texts = texts;
    for (std::size_t label = 0; label < texts.size(); ++label)
        result.numbers[label] = ParseOneDecimal(texts[label], locale);
    return result;
}

}  // namespace falblok
