#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace falblok {

// The texts of the indicator labels. They are data as well as display: the statistics
// tab and the top-100 rows read them back, so their shapes are fixed.

// "#.0": rounded to one decimal, ASCII digits, no grouping, and no digit before the
// separator when the integer part is 0 (0.5 -> ".5", 0 -> ".0", -0.5 -> "-.5"). A
// negative value that rounds to zero shows as ".0". Only the decimal separator comes
// from `locale`.
[[nodiscard]] QString FormatOneDecimal(double value, const QLocale& locale);

// Reads back a number written by FormatOneDecimal with the same locale (any number of
// decimals is accepted). Nothing when the text is no finite number, such as "?" or "",
// or when it uses "." while the locale's separator is another one.
[[nodiscard]] std::optional<double> ParseOneDecimal(const QString& text, const QLocale& locale);

// "nn:ss": a playing time in days as minutes within the hour and whole seconds, two
// digits each (75 minutes -> "15:00"). The time is first rounded to the millisecond,
// the resolution of a date-time, and the milliseconds are then dropped. A negative
// time shows as "00:00".
[[nodiscard]] QString FormatMinutesSeconds(double days);

}  // namespace falblok
