/*
 * Lays out the find grid and turns the user's input into changes of the model's current cell. The
 * geometry helpers turn the model's title and row heights and the stored column widths into
 * viewport rectangles and back, with a one-pixel grid line after each cell. The vertical scroll
 * bar counts the data rows scrolled past; the horizontal one counts content pixels. After the
 * current cell changes, ModelChanged refreshes the ranges, scrolls that cell into view and
 * repaints. Other characters go to FindGridTyping, whose result becomes a clipboard copy, the
 * search box or SelectionEvent.
 */
#include "ui/find_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace falblok {
namespace {

// Cells are separated by grid lines one pixel wide, right of and below each cell.
constexpr int GridLine = 1;
// How near a column's border in the title row the mouse grabs it.
constexpr int BorderGrip = 3;
// This is the floor for a dragged column's width.
constexpr int MinimumColumnWidth = 2;

QFont PixelFont(const QString& family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

GridTitleFont TopListTitleFont()
{
    return {PixelFont(QStringLiteral("Small Fonts"), 9), QColor(0, 0, 128)};
}

GridTitleFont StatisticsTitleFont()
{
    return {PixelFont(QStringLiteral("MS Sans Serif"), 11), QColor(Qt::black)};
}

FindGrid::FindGrid(GridContent& model, QWidget* parent)
    : QAbstractScrollArea(parent), model_(model), typing_(model), titleFont_{font(), QColor(Qt::black)},
      edit_(new QLineEdit(this))
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // One arrow click scrolls a quarter of a default column, 16 pixels.
    horizontalScrollBar()->setSingleStep(DefaultColumnWidth / 4);

    edit_->setObjectName(QStringLiteral("InternalGridEdit"));
    edit_->hide();
    // This lets the grid's eventFilter see the search box's events.
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::textChanged, this, &FindGrid::SearchTextChanged);
}

FindGrid::~FindGrid()
{
    if (!edit_)
        return;
    // The edit sends events while it is destroyed; they must not reach the filter of a
    // grid that is being destroyed itself (it would look at a half-destroyed edit).
    edit_->removeEventFilter(this);
    // On the parent, the edit is not the grid's child, so Qt would not delete it with the grid. On
    // the grid, Qt deletes it as a child.
    if (edit_->parentWidget() != this)
        delete edit_;
}

void FindGrid::SetColumnWidths(std::span<const int> widths)
{
    // This replaces every width, including ones the user dragged. ModelChanged then re-ranges the
    // horizontal bar.
    columnWidths_.assign(widths.begin(), widths.end());
    ModelChanged();
}

int FindGrid::ColumnWidth(int column) const
{
    // Columns past the list are 64 pixels wide, so a short or empty list is valid.
    return column < static_cast<int>(columnWidths_.size()) ? columnWidths_[column] : DefaultColumnWidth;
}

void FindGrid::SetTitleFont(const GridTitleFont& titleFont)
{
    titleFont_ = titleFont;
    viewport()->update();
}

QRect FindGrid::CellRect(int column, int row) const
{
    // Widths 64 and 80, column 2, scrolled 20: x = 64+1+80+1−20 = 126.
    const int x = ColumnLeft(column) - horizontalScrollBar()->value();
    if (row == 0)
        return {x, 0, ColumnWidth(column), model_.Properties().TitleHeight};
    // With TitleHeight 18, RowHeight 16, top row 5 and row 7: y = 19 + 2×17 = 53. Rows above the
    // top get a negative y.
    return {x, TitlePitch() + (row - TopDataRow()) * RowPitch(), ColumnWidth(column), model_.Properties().RowHeight};
}

void FindGrid::ModelChanged()
{
    UpdateScrollBars();
    ScrollToCurrentCell();
    viewport()->update();
}

int FindGrid::TitlePitch() const
{
    return model_.Properties().TitleHeight + GridLine;
}

int FindGrid::RowPitch() const
{
    return model_.Properties().RowHeight + GridLine;
}

int FindGrid::ColumnLeft(int column) const
{
    int left = 0;
    for (int c = 0; c < column; ++c)
        left += ColumnWidth(c) + GridLine;
    return left;
}

int FindGrid::TopDataRow() const
{
    // Row 0 is the title, so scroll value 0 shows data row 1 at the top.
    return 1 + verticalScrollBar()->value();
}

int FindGrid::VisibleDataRows() const
{
    // Only whole rows below the title count. The count is at least 1, so paging still moves in a
    // tiny viewport.
    return std::max(1, (viewport()->height() - TitlePitch()) / RowPitch());
}

int FindGrid::ColumnAt(int x) const
{
    const int contentX = x + horizontalScrollBar()->value();
    int left = 0;
    for (int column = 0; column < model_.ColumnCount(); ++column) {
        left += ColumnWidth(column) + GridLine;
        // A column's trailing grid line counts as that column. -1 means the point is past the last
        // column.
        if (contentX < left)
            return column;
    }
    return -1;
}

int FindGrid::RowAt(int y) const
{
    // The title band, including its grid line, is row 0, which mousePressEvent ignores.
    if (y < TitlePitch())
        return 0;
    const int row = TopDataRow() + (y - TitlePitch()) / RowPitch();
    // -1 means the point is below the last row.
    return row < model_.RowCount() ? row : -1;
}

std::optional<int> FindGrid::ColumnBorderAt(QPoint point) const
{
    if (point.y() >= TitlePitch())
        return std::nullopt;
    for (int column = 0; column < model_.ColumnCount(); ++column) {
        const QRect cell = CellRect(column, 0);
        // A border is the grid line after the cell, and anything within 2 pixels of it counts.
        // When borders are close, the lower column wins.
        if (std::abs(point.x() - (cell.right() + GridLine)) < BorderGrip)
            return column;
    }
    return std::nullopt;
}

void FindGrid::UpdateScrollBars()
{
    const int visibleRows = VisibleDataRows();
    // RowCount includes the title row. With 100 rows and 10 visible, the maximum is 100−1−10 = 89,
    // showing rows 90..99.
    verticalScrollBar()->setRange(0, std::max(0, model_.RowCount() - 1 - visibleRows));
    verticalScrollBar()->setPageStep(visibleRows);
    const int width = viewport()->width();
    // The total width minus the viewport width, or zero when all columns fit.
    horizontalScrollBar()->setRange(0, std::max(0, ColumnLeft(model_.ColumnCount()) - width));
    horizontalScrollBar()->setPageStep(width);
}

void FindGrid::ScrollToCurrentCell()
{
    const int row = model_.CurrentRow();
    const int visibleRows = VisibleDataRows();
    // Row 30 below a 10-row page sets the value to 20, so rows 21..30 show, with the current row
    // at the bottom.
    if (row < TopDataRow())
        verticalScrollBar()->setValue(row - 1);
    else if (row >= TopDataRow() + visibleRows)
        verticalScrollBar()->setValue(row - visibleRows);

    const int left = ColumnLeft(model_.CurrentColumn());
    const int right = left + ColumnWidth(model_.CurrentColumn());
    QScrollBar& across = *horizontalScrollBar();
    if (right > across.value() + viewport()->width())
        across.setValue(right - viewport()->width());
    // This is checked after the right edge, so for a column wider than the viewport its left edge
    // wins.
    if (left < across.value())
        across.setValue(left);
}

void FindGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new size changes how many rows fit and the page width.
    UpdateScrollBars();
}

// Painting positions come from the scroll values, so a scroll needs only a repaint.
void FindGrid::scrollContentsBy(int, int)
{
    viewport()->update();
}

void FindGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    // A press on a title border starts a drag instead of choosing a cell.
    resizedColumn_ = ColumnBorderAt(point);
    if (resizedColumn_)
        return;
    const int column = ColumnAt(point.x());
    const int row = RowAt(point.y());
    // Clicks on the title row or outside the cells leave the current cell as it is.
    if (column >= 0 && row >= 1) {
        model_.SetCurrentCell(column, row);
        ModelChanged();
    }
}

void FindGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (!resizedColumn_) {
        // Mouse tracking delivers moves without a button, so this only shows where a border can be
        // grabbed.
        viewport()->setCursor(ColumnBorderAt(point) ? Qt::SplitHCursor : Qt::ArrowCursor);
        return;
    }
    const int column = *resizedColumn_;
    // Columns up to the dragged one get default widths first, so the others keep their width.
    if (static_cast<int>(columnWidths_.size()) <= column)
        columnWidths_.resize(column + 1, DefaultColumnWidth);
    const int left = ColumnLeft(column) - horizontalScrollBar()->value();
    // The width is the pointer's distance from the column's left edge.
    columnWidths_[column] = std::max(MinimumColumnWidth, point.x() - left);
    UpdateScrollBars();
    viewport()->update();
}

void FindGrid::mouseReleaseEvent(QMouseEvent*)
{
    resizedColumn_.reset();
}

void FindGrid::keyPressEvent(QKeyEvent* event)
{
    // Navigation keys never reach FindGridTyping.
    if (MoveCurrentCell(*event))
        return;
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Ctrl or Meta combinations other than Copy are not typed; they go to the base class.
    const bool withCommandKey = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (event->matches(QKeySequence::Copy))
        CarryOut(typing_.TypeCharacter(QChar(FindGridTyping::CtrlC)));
    else if (isEnter)
        CarryOut(typing_.TypeCharacter(QChar(FindGridTyping::Enter)));
    else if (!event->text().isEmpty() && !withCommandKey)
        CarryOut(typing_.TypeCharacter(event->text().front()));
    else
        QAbstractScrollArea::keyPressEvent(event);
}

bool FindGrid::MoveCurrentCell(const QKeyEvent& event)
{
    const int lastColumn = model_.ColumnCount() - 1;
    const int lastRow = model_.RowCount() - 1;
    const bool withCtrl = event.modifiers() & Qt::ControlModifier;
    int column = model_.CurrentColumn();
    int row = model_.CurrentRow();
    switch (event.key()) {
    // Up and Page Up stop at row 1, so the title row never becomes current.
    case Qt::Key_Up: row = std::max(1, row - 1); break;
    case Qt::Key_Down: row = std::min(lastRow, row + 1); break;
    case Qt::Key_PageUp: row = std::max(1, row - VisibleDataRows()); break;
    case Qt::Key_PageDown: row = std::min(lastRow, row + VisibleDataRows()); break;
    case Qt::Key_Left: column = std::max(0, column - 1); break;
    case Qt::Key_Right: column = std::min(lastColumn, column + 1); break;
    case Qt::Key_Home:
        if (withCtrl)
            row = 1;
        else
            column = 0;
        break;
    case Qt::Key_End:
        if (withCtrl)
            row = lastRow;
        else
            column = lastColumn;
        break;
    default: return false;
    }
    // A key at an edge changes nothing but is still consumed.
    if (column != model_.CurrentColumn() || row != model_.CurrentRow()) {
        model_.SetCurrentCell(column, row);
        ModelChanged();
    }
    return true;
}

void FindGrid::CarryOut(const GridCharResult& result)
{
    switch (result.action) {
    case GridCharAction::Nothing:
        break;
    case GridCharAction::CopyCellText:
        QGuiApplication::clipboard()->setText(result.text);
        break;
    case GridCharAction::OpenSearchBox:
        OpenSearchBox(result.text);
        break;
    case GridCharAction::FireSelectionEvent:
        emit SelectionEvent();
        break;
    }
}

}  // namespace falblok
