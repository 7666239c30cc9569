// The search box of FindGrid: opening it over the current column, searching
// as its text changes, and closing it by its keys.
#include "ui/find_grid.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace falblok {
namespace {

constexpr int EscapeKey = 27;

// The virtual-key codes of the keys that close the search box (Tab, Enter, Esc, Page
// Up, Page Down, Up, Down); 0 for every other key.
int SearchBoxKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return EscapeKey;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Up: return 38;
    case Qt::Key_Down: return 40;
    default: return 0;
    }
}

// A colour number has red in its low byte.
QColor ColourOfNumber(uint32_t number)
{
    return QColor(static_cast<int>(number & 0xFF), static_cast<int>((number >> 8) & 0xFF),
                  static_cast<int>((number >> 16) & 0xFF));
}

bool LeavesForAnotherControl(const QFocusEvent& event)
{
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

}  // namespace

void FindGrid::OpenSearchBox(const QString& text)
{
    ScrollToCurrentCell();
    QWidget* host = parentWidget() ? parentWidget() : this;
    if (edit_->parentWidget() != host)
        edit_->setParent(host);
    edit_->setFont(font());
    QPalette colours = edit_->palette();
    colours.setColor(QPalette::Base, ColourOfNumber(model_.Properties().Color4EidtBox));
    colours.setColor(QPalette::Text, ColourOfNumber(model_.Properties().Color4Found));
    edit_->setPalette(colours);
    edit_->setGeometry(SearchBoxGeometry(*host));
    edit_->show();
    edit_->raise();
    edit_->setFocus();
    // The change of the text runs the search.
    edit_->setText(text);
}

QRect FindGrid::SearchBoxGeometry(const QWidget& host) const
{
    const QRect title = CellRect(model_.CurrentColumn(), 0);
    const int width = std::min(title.left() + title.width(), viewport()->width()) - title.left();
    const QPoint topLeft = viewport()->mapTo(&host, title.topLeft());
    if (model_.Properties().EditOnHeader)
        return {topLeft, QSize(width, title.height())};

    const int height = edit_->sizeHint().height();
    const int belowGrid = mapTo(&host, QPoint(0, this->height())).y();
    return {topLeft.x(), std::max(0, std::min(belowGrid, host.height() - height)), width, height};
}

void FindGrid::SearchTextChanged(const QString& text)
{
    const std::optional<bool> found = typing_.SearchTextChanged(text);
    if (found) {
        const FindGridProperties& properties = model_.Properties();
        SetSearchBoxTextColour(*found ? properties.Color4Found : properties.Color4NotFound);
    }
    ModelChanged();
}

void FindGrid::SetSearchBoxTextColour(uint32_t colourNumber)
{
    QPalette colours = edit_->palette();
    colours.setColor(QPalette::Text, ColourOfNumber(colourNumber));
    edit_->setPalette(colours);
}

bool FindGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_) {
        if (event->type() == QEvent::KeyPress)
            return SearchBoxKeyPressed(static_cast<const QKeyEvent&>(*event));
        // Clicking elsewhere ends the search as Esc would, without taking the focus back.
        if (event->type() == QEvent::FocusOut && typing_.SearchBoxOpen()
            && LeavesForAnotherControl(static_cast<const QFocusEvent&>(*event))) {
            (void)typing_.PressSearchBoxKey(EscapeKey);
            HideSearchBox();
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

bool FindGrid::SearchBoxKeyPressed(const QKeyEvent& event)
{
    const SearchBoxKeyAction action = typing_.PressSearchBoxKey(SearchBoxKeyCode(event.key()));
    if (action == SearchBoxKeyAction::Edit)
        return false;
    setFocus();
    HideSearchBox();
    if (action == SearchBoxKeyAction::CloseAndFireSelectionEvent)
        emit SelectionEvent();
    return true;
}

void FindGrid::HideSearchBox()
{
    edit_->hide();
    edit_->clear();
}

}  // namespace falblok
