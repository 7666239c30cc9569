#pragma once

#include <QChar>
#include <QString>

namespace falblok {

// Fixed-width text fields of the top-100 rows and the statistics rows. Both fit
// `text` into exactly `width` characters (UTF-16 units): a shorter text is filled with
// `fill`, a longer one is cut to its first `width` characters, whichever side it is
// aligned to.

// Right-aligned: the fill goes on the left.
[[nodiscard]] inline QString PadLeft(const QString& text, int width, QChar fill)
{
    return text.rightJustified(width, fill, true);
}

// Left-aligned: the fill goes on the right.
[[nodiscard]] inline QString PadRight(const QString& text, int width, QChar fill)
{
    return text.leftJustified(width, fill, true);
}

}  // namespace falblok
