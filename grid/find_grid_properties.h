#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace falblok {

enum class TitleAlignment { Left, Centre, Right };

// The grid's published properties with their defaults; the window sets them as its
// form does (the top list: TitleHeight 50, SortDesc on; statistics: TitleHeight 40,
// FindEnable off). Colours are 32-bit colour numbers with red in the low byte,
// green in the next and blue in the third (0x0000FF is pure red).
struct FindGridProperties {
    // One title per column; the two characters backslash and n mark a line break
    // (see TitleLines).
    QStringList ColumnTitle;
    // Height of the title row in pixels.
    int TitleHeight = 20;
    // Height of every data row in pixels.
    int RowHeight = 17;
    TitleAlignment AlignmentTitle = TitleAlignment::Centre;
    // A search in another column lays the rows out in that column's order.
    bool AutoSort = true;
    // Such a layout runs descending. Changing it does not move any row; it takes
    // effect at the next layout.
    bool SortDesc = false;
    // Typing a character into the grid opens the search box.
    bool FindEnable = true;
    // The search box opens over the title cell of the current column (else just
    // below the grid).
    bool EditOnHeader = true;
    // Text colour of the search box when its text is found, and when it is not.
    std::uint32_t Color4Found = 0x000000;
    std::uint32_t Color4NotFound = 0x0000FF;
    // Background of the search box.
    std::uint32_t Color4EidtBox = 0xFFFFFF;
};

// The lines of a column title: the title split at every backslash-n pair. A title
// without one is a single line; an empty title is one empty line.
[[nodiscard]] QStringList TitleLines(const QString& title);

}  // namespace falblok
