#pragma once

#include <QChar>
#include <QString>

#include <optional>

#include "grid/grid_content.h"

namespace falblok {

// What a character typed into the grid asks the widget to do.
enum class GridCharAction {
    Nothing,
    // Put `text`, the current cell's text, on the clipboard.
    CopyCellText,
    // Show the search box and set its text to `text`, the typed character; that
    // change of the box's text then runs the search (SearchTextChanged).
    OpenSearchBox,
    // Fire the grid's selection event.
    FireSelectionEvent,
};

struct GridCharResult {
    GridCharAction action = GridCharAction::Nothing;
    QString text;
};

// What a key pressed in the search box does.
enum class SearchBoxKeyAction {
    // Any other key: the box edits its text.
    Edit,
    // Hide the box, clear its text and give the focus back to the grid.
    Close,
    // As Close, then fire the grid's selection event (Enter).
    CloseAndFireSelectionEvent,
};

// Typing into the grid and its search box. The widget passes every typed character
// and every change of the search box's text here and carries out the returned
// action; the rows and the current cell change in the grid model.
class FindGridTyping final {
public:
    // Characters with a meaning of their own in the grid.
    static constexpr char16_t CtrlC = 3;
    static constexpr char16_t Enter = 13;

    explicit FindGridTyping(GridContent& grid) : grid_(grid) {}

    // A character typed while the grid has the focus. Ctrl+C copies the current
    // cell, whether FindEnable is on or not; Enter fires the selection event; with
    // FindEnable on, a printable character opens the search box. Other control
    // characters do nothing.
    [[nodiscard]] GridCharResult TypeCharacter(QChar character);

    // The search box's text changed to boxText. Returns whether the text was found
    // (paint it in Color4Found, else Color4NotFound); an empty text only makes data
    // row 1 current and returns nothing (the colour stays). Changes while the box is
    // closed, such as its clearing on closing, do nothing.
    [[nodiscard]] std::optional<bool> SearchTextChanged(const QString& boxText);

    // A key pressed in the search box, as a Windows virtual-key code. Tab (9),
    // Enter (13), Esc (27), Page Up (33), Page Down (34), Up (38) and Down (40) close
    // the box: its text is kept as the last search text and the rows and the current
    // cell stay as the search left them.
    [[nodiscard]] SearchBoxKeyAction PressSearchBoxKey(int virtualKey);

    [[nodiscard]] bool SearchBoxOpen() const { return boxOpen_; }
    [[nodiscard]] const QString& LastSearchText() const { return lastSearchText_; }

private:
    GridContent& grid_;
    bool boxOpen_ = false;
    QString boxText_;
    QString lastSearchText_;
};

}  // namespace falblok
