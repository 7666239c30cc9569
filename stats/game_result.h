#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "ports/controls.h"

namespace falblok {

// A finished game as the indicators show it at game over: the texts of every label,
// exactly as shown (one-decimal rounding included), and the figures the top-100 row
// and the statistics row need beside them.
struct GameResult {
    std::array<QString, LabelCount> texts;
    // Every text read back as a number; none for a label that shows no number (the
    // "?" of a game that ended before its first refresh, or the playing time).
    std::array<std::optional<double>, LabelCount> numbers;
    // The opponent's drop speed column: the replayed opponent's label, or the generator
    // speed credited to it.
    QString opponentSpeed;
    int32_t gameWidth = 0;      // well width when the game started
    bool seedRepeated = false;  // "Повтор игры" was ticked when the game started
    double finishedAt = 0;      // local date-time in days

    [[nodiscard]] const QString& Text(Label label) const { return texts[static_cast<std::size_t>(label)]; }
    [[nodiscard]] std::optional<double> Number(Label label) const { return numbers[static_cast<std::size_t>(label)]; }
};

// A result of these label texts, with the numbers read back in `locale`, the one the
// indicators write with. The other figures are left as they start.
[[nodiscard]] GameResult ResultOfTexts(const std::array<QString, LabelCount>& texts, const QLocale& locale);

}  // namespace falblok
