/*
 * Command-line helpers: arguments are consumed from the front, and a missing option value or a bad
 * number throws UsageError.
 */
#include "tool/cli.h"

namespace falblok::tool {

QString ArgumentList::Take()
{
    // Callers check Empty first.
    return arguments_.takeFirst();
}

QString ArgumentList::TakeValue(const QString& option)
{
    if (arguments_.isEmpty())
        throw UsageError(QStringLiteral("%1 needs a value").arg(option).toStdString());
    return arguments_.takeFirst();
}

int64_t ParseInteger(const QString& text, int64_t minimum, int64_t maximum, const QString& what)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < minimum || value > maximum)
        throw UsageError(QStringLiteral("%1 must be an integer in %2..%3").arg(what).arg(minimum).arg(maximum).toStdString());
    return value;
}

uint32_t ParseSeed(const QString& text, const QString& what)
{
    // Accepts INT32_MIN..UINT32_MAX and keeps the low 32 bits, e.g. -1 becomes 4294967295.
    return static_cast<uint32_t>(ParseInteger(text, INT32_MIN, UINT32_MAX, what));
}

}  // namespace falblok::tool
