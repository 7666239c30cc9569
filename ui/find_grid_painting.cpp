// Drawing of FindGrid: the title row with its lines of titles, and the
// plain text cells of the data rows.
#include "ui/find_grid.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "grid/find_grid_properties.h"

namespace falblok {
namespace {

const QColor DataGridLine(192, 192, 192);
// Data text starts this far inside its cell.
constexpr int TextInset = 2;
// The pen that frames the title cells; their right-aligned lines keep clear of it.
constexpr int TitlePenWidth = 1;

// Where the first line of a title starts: the block of lines, each a "0" high plus one
// pixel, centred in the title row; a block taller than the row starts near its top.
int FirstTitleLineTop(int titleHeight, int lineHeight, int lineCount)
{
    const int spare = titleHeight - (lineHeight + 1) * lineCount;
    return spare > 0 ? spare / 2 + 1 : 2;
}

int TitleLineLeft(TitleAlignment alignment, const QRect& cell, int textWidth)
{
    switch (alignment) {
    case TitleAlignment::Left:
        return cell.left() + 2;
    case TitleAlignment::Right:
        return cell.left() + cell.width() - (2 * TitlePenWidth + 1) - textWidth;
    case TitleAlignment::Centre:
        break;
    }
    return cell.left() + (cell.width() - textWidth) / 2;
}

}  // namespace

void FindGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().base());
    const int width = viewport()->width();
    const int lastRow = std::min(model_.RowCount() - 1, TopDataRow() + VisibleDataRows());
    for (int column = 0; column < model_.ColumnCount(); ++column) {
        const QRect title = CellRect(column, 0);
        if (title.left() >= width)
            break;
        if (title.right() < 0)
            continue;
        PaintTitleCell(painter, column, title);
        for (int row = TopDataRow(); row <= lastRow; ++row)
            PaintDataCell(painter, column, row, CellRect(column, row));
    }
}

void FindGrid::PaintTitleCell(QPainter& painter, int column, const QRect& cell) const
{
    painter.setClipping(false);
    painter.fillRect(cell, palette().button());
    painter.setPen(palette().light().color());
    painter.drawLine(cell.topLeft(), cell.topRight());
    painter.drawLine(cell.topLeft(), cell.bottomLeft());
    painter.setPen(palette().dark().color());
    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    painter.drawLine(cell.topRight(), cell.bottomRight());
    painter.setPen(palette().shadow().color());
    painter.drawLine(cell.right() + 1, cell.top(), cell.right() + 1, cell.bottom() + 1);
    painter.drawLine(cell.left(), cell.bottom() + 1, cell.right() + 1, cell.bottom() + 1);

    const QFontMetrics metrics(titleFont_.font);
    const int lineHeight = metrics.height();
    const QStringList lines = TitleLines(model_.CellText(column, 0));
    painter.setClipRect(cell);
    painter.setFont(titleFont_.font);
    painter.setPen(titleFont_.colour);
    int top = cell.top() + FirstTitleLineTop(cell.height(), lineHeight, static_cast<int>(lines.size()));
    for (const QString& line : lines) {
        const int left = TitleLineLeft(model_.Properties().AlignmentTitle, cell, metrics.horizontalAdvance(line));
        painter.drawText(left, top + metrics.ascent(), line);
        top += lineHeight + 1;
    }
}

void FindGrid::PaintDataCell(QPainter& painter, int column, int row, const QRect& cell) const
{
    painter.setClipping(false);
    const bool current = row == model_.CurrentRow();
    painter.fillRect(cell, current ? palette().highlight() : palette().base());
    painter.setPen(DataGridLine);
    painter.drawLine(cell.right() + 1, cell.top(), cell.right() + 1, cell.bottom() + 1);
    painter.drawLine(cell.left(), cell.bottom() + 1, cell.right() + 1, cell.bottom() + 1);

    painter.setClipRect(cell);
    painter.setFont(font());
    painter.setPen(current ? palette().highlightedText().color() : palette().text().color());
    painter.drawText(cell.left() + TextInset, cell.top() + TextInset + QFontMetrics(font()).ascent(),
                     model_.CellText(column, row));
    if (current && column == model_.CurrentColumn() && hasFocus()) {
        painter.setPen(QPen(palette().highlightedText().color(), 1, Qt::DotLine));
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
}

}  // namespace falblok
