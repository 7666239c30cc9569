#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPointer>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "grid/grid_content.h"
#include "grid/find_grid_typing.h"

namespace falblok {

struct GridTitleFont {
    QFont font;
    QColor colour;
};

// The title fonts the window's two grids are made with.
[[nodiscard]] GridTitleFont TopListTitleFont();     // FG: navy "Small Fonts", 9 pixels
[[nodiscard]] GridTitleFont StatisticsTitleFont();  // StatFG: black "MS Sans Serif", 11 pixels

// The sortable find grid on the screen: it shows a GridContent and forwards the
// user's clicks and typing to it; the rows, the search and the current cell are the
// model's. Row 0 is the title row: it stays in place while the data rows scroll, and
// its titles break into lines at every backslash-n. Data rows are the model's
// RowHeight high; cells cannot be edited; the current row is highlighted; columns are
// resized by dragging their borders in the title row.
//
// Typing (FindGridTyping): Ctrl+C copies the current cell's text to the clipboard,
// Enter fires SelectionEvent, and with FindEnable on any other printable character
// opens the search box, a QLineEdit named "InternalGridEdit", with that character.
// Each change of the box's text searches the current column and paints the text in
// Color4Found or Color4NotFound; Tab, Enter, Esc, Page Up, Page Down, Up and Down
// close the box (Enter also fires SelectionEvent), and so does its losing the focus to
// another control.
class FindGrid final : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int DefaultColumnWidth = 64;

    // `model` must outlive the widget; its owner sets its properties and rows.
    explicit FindGrid(GridContent& model, QWidget* parent = nullptr);
    // Takes the search box along when it lives on the parent.
    ~FindGrid() override;

    [[nodiscard]] GridContent& Model() { return model_; }

    // Column widths in pixels, from column 0 on; a column without one is
    // DefaultColumnWidth wide. The user may change them afterwards.
    void SetColumnWidths(std::span<const int> widths);
    [[nodiscard]] int ColumnWidth(int column) const;

    void SetTitleFont(const GridTitleFont& titleFont);
    [[nodiscard]] const GridTitleFont& TitleFont() const { return titleFont_; }

    // The search box. It lives on the grid's parent widget, so that it can open below
    // the grid (on the grid itself while the grid has no parent), and is hidden while
    // no search runs.
    [[nodiscard]] QLineEdit* InternalEdit() const { return edit_; }

    // The area of a cell in the coordinates of viewport(); row 0 is the title row.
    [[nodiscard]] QRect CellRect(int column, int row) const;

    // Shows the model as it stands now, with its current cell scrolled into view. The
    // grid calls it after its own changes; the model's owner calls it after changing
    // rows or the current cell (appending, deleting, sorting, clearing).
    void ModelChanged();

signals:
    // Enter in the grid, or Enter closing the search box.
    void SelectionEvent();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Geometry (viewport coordinates; content x before horizontal scrolling).
    [[nodiscard]] int TitlePitch() const;
    [[nodiscard]] int RowPitch() const;
    [[nodiscard]] int ColumnLeft(int column) const;
    [[nodiscard]] int TopDataRow() const;
    [[nodiscard]] int VisibleDataRows() const;
    [[nodiscard]] int ColumnAt(int x) const;
    [[nodiscard]] int RowAt(int y) const;
    // The column whose right border in the title row lies at the point.
    [[nodiscard]] std::optional<int> ColumnBorderAt(QPoint point) const;
    void UpdateScrollBars();
    void ScrollToCurrentCell();

    // Painting (find_grid_painting.cpp).
    void PaintTitleCell(QPainter& painter, int column, const QRect& cell) const;
    void PaintDataCell(QPainter& painter, int column, int row, const QRect& cell) const;

    // Keys.
    [[nodiscard]] bool MoveCurrentCell(const QKeyEvent& event);
    void CarryOut(const GridCharResult& result);

    // The search box (find_grid_search_box.cpp).
    void OpenSearchBox(const QString& text);
    [[nodiscard]] QRect SearchBoxGeometry(const QWidget& host) const;
    void SearchTextChanged(const QString& text);
    void SetSearchBoxTextColour(uint32_t colourNumber);
    [[nodiscard]] bool SearchBoxKeyPressed(const QKeyEvent& event);
    void HideSearchBox();

    GridContent& model_;
    FindGridTyping typing_;
    std::vector<int> columnWidths_;
    GridTitleFont titleFont_;
    // Guarded: when the search box lives on the parent, the parent may delete it first.
    QPointer<QLineEdit> edit_;
    // The column whose width the user is dragging.
    std::optional<int> resizedColumn_;
};

}  // namespace falblok
