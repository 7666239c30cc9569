/*
 * Splits a column title into lines at each literal backslash-n pair.
 */
#include "grid/find_grid_properties.h"

namespace falblok {

QStringList TitleLines(const QString& title)
{
    return title.split(QStringLiteral("\\n"));
}

}  // namespace falblok
