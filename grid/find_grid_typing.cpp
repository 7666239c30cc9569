/*
 * Turns keystrokes into grid actions. TypeCharacter opens the search box, and SearchTextChanged
 * then searches the current column while the box stays open. PressSearchBoxKey closes the box on a
 * listed key and keeps its text as the last search.
 */
#include "grid/find_grid_typing.h"

#include <algorithm>
#include <array>

namespace falblok {

namespace {

// Tab, Enter, Esc, Page Up, Page Down, Up, Down.
constexpr int EnterKey = 13;
// Any key not in this list keeps the box open as an edit key.
constexpr std::array<int, 7> SearchBoxClosingKeys{9, EnterKey, 27, 33, 34, 38, 40};

}  // namespace

GridCharResult FindGridTyping::TypeCharacter(QChar character)
{
    if (character == CtrlC)
        return {GridCharAction::CopyCellText, grid_.CellText(grid_.CurrentColumn(), grid_.CurrentRow())};
    if (character == Enter)
        return {GridCharAction::FireSelectionEvent, {}};
    if (!grid_.Properties().FindEnable || !character.isPrint())
        return {};
    boxOpen_ = true;
    return {GridCharAction::OpenSearchBox, QString(character)};
}

std::optional<bool> FindGridTyping::SearchTextChanged(const QString& boxText)
{
    if (!boxOpen_)
        return std::nullopt;
    boxText_ = boxText;
    // An empty box does not search; it jumps back to data row 1.
    if (boxText.isEmpty()) {
        grid_.SetCurrentRow(1);
        return std::nullopt;
    }
    // The grid's Search expects upper case, so the box text is upper-cased first.
    return grid_.Search(grid_.CurrentColumn(), boxText.toUpper());
}

SearchBoxKeyAction FindGridTyping::PressSearchBoxKey(int virtualKey)
{
    if (std::find(SearchBoxClosingKeys.begin(), SearchBoxClosingKeys.end(), virtualKey) == SearchBoxClosingKeys.end())
        return SearchBoxKeyAction::Edit;
    boxOpen_ = false;
    // boxText_ holds the last text seen while open, and it is copied before it is cleared.
    lastSearchText_ = boxText_;
    boxText_.clear();
    return virtualKey == EnterKey ? SearchBoxKeyAction::CloseAndFireSelectionEvent : SearchBoxKeyAction::Close;
}

}  // namespace falblok
