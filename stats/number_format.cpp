/*
 * Converts indicator figures to text and back. FormatOneDecimal edits Qt's fixed one-decimal
 * output and then swaps in the locale's separator. ParseOneDecimal undoes that swap and parses
 * with one shared C locale. FormatMinutesSeconds renders a day fraction through QTime.
 */
#include "stats/number_format.h"

#include <QTime>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/time_units.h"

namespace falblok {

namespace {


const QLocale& PlainNumbers()
{
    // Built once, on first use; C++ initialises a function-local static only once, even across
    // threads.
    static const QLocale plain = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        return c;
    }();
    return plain;
}

}  // namespace

QString FormatOneDecimal(double value, const QLocale& locale)
{
    QString text = QString::number(value, 'f', 1);
    // A value such as -0.04 prints as "-0.0"; dropping the sign here lets the next step turn it
    // into ".0".
    if (text == u"-0.0")
        text.remove(0, 1);
    const qsizetype integerStart = text.startsWith(u'-') ? 1 : 0;
    // The sign, if any, is stepped over, so "-0.5" also loses its zero and becomes "-.5".
    if (QStringView(text).sliced(integerStart).startsWith(u"0."))
        text.remove(integerStart, 1);
    const QString separator = locale.decimalPoint();
    if (separator != u".")
        text.replace(u'.', separator);
    return text;
}

std::optional<double> ParseOneDecimal(const QString& text, const QLocale& locale)
{
    const QString separator = locale.decimalPoint();
    QString plain = text;
    if (separator != u".") {
        // Such text could only be read by ignoring the locale, so it is refused.
        if (plain.contains(u'.'))
            return std::nullopt;
        plain.replace(separator, QStringLiteral("."));
    }
    bool ok = false;
    // The C locale reads the "."-form whatever the system locale is, and it refuses group
    // separators.
    const double value = PlainNumbers().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString FormatMinutesSeconds(double days)
{
    // Rounding to the millisecond first keeps 10 s stored as 10/86400 days from
    // showing as 9.999... s, that is "00:09".
    const auto milliseconds =
        std::max<int64_t>(0, std::llround(static_cast<long double>(days) * MillisecondsPerDay));
    // For example, 10 s is 10000 ms, which shows as "00:10"; the modulo keeps the value within the
    // one day a QTime holds.
    const QTime timeOfDay = QTime::fromMSecsSinceStartOfDay(static_cast<int>(milliseconds % MillisecondsPerDay));
    return timeOfDay.toString(u"mm:ss");
}

}  // namespace falblok
