/*
 * Implements the form operations over the window's widgets in widgets_. Each getter or setter
 * selects the one widget behind an enum value and reads or writes it, with CB_ArcGame and GNum
 * served by the game and top-list tabs rather than the settings tab. Dialogs run modally through
 * exec on the stack, with the window as parent. The class keeps two pieces of state of its own:
 * whether the tab control is enabled, and where the last error box was closed. Key capture takes
 * two calls: FocusCaptureEdit moves the focus to Edit1, then WaitForKeyCapture delivers events
 * until the caller's predicate returns false.
 */
#include "ui/window_form.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QStatusBar>
#include <QTabBar>
#include <algorithm>

#include "ui/widget_helpers.h"

namespace falblok {

WindowForm::WindowForm(const WindowWidgets& widgets, const DataFolders& folders,
                       std::function<void(bool playerWins)> drawVerdicts)
    : widgets_(widgets), folders_(folders), drawVerdicts_(std::move(drawVerdicts))
{
}

// Every other box goes through the settings tab's Box, whose map lookup with at throws
// std::out_of_range for a box AddBox never registered.
bool WindowForm::Checked(CheckBox box) const
{
    if (box == CheckBox::CB_ArcGame)
        return widgets_.game->CB_ArcGame->isChecked();
    return widgets_.settings->Box(box)->isChecked();
}

int32_t WindowForm::IntValue(NumEdit edit) const
{
    // GNum is served by the top-list tab, and every other NumEdit by the settings tab through the
    // same kind of lookup.
    if (edit == NumEdit::GNum)
        return widgets_.topList->GNum->IntVal();
    return widgets_.settings->Edit(edit)->IntVal();
}

void WindowForm::SetIntValue(NumEdit edit, int32_t value)
{
    if (edit == NumEdit::GNum)
        widgets_.topList->GNum->SetIntVal(value);
    else
        widgets_.settings->Edit(edit)->SetIntVal(value);
}

// There is only one text edit, so the TextEdit argument is ignored.
QString WindowForm::Text(TextEdit) const
{
    return widgets_.game->E_ArcName->text();
}

void WindowForm::SetText(TextEdit, const QString& text)
{
    widgets_.game->E_ArcName->setText(text);
}

uint32_t WindowForm::Colour(ColourSetting setting) const
{
    return widgets_.settings->Picker(setting)->ColourValue();
}

KeyLayout WindowForm::ActiveKeyLayout() const
{
    return widgets_.settings->ActiveKeyLayout();
}

uint16_t WindowForm::KeyTag(KeyField field) const
{
    return widgets_.settings->Field(field)->Tag();
}

void WindowForm::SetKeyTag(KeyField field, uint16_t code)
{
    widgets_.settings->Field(field)->SetTag(code);
}

QString WindowForm::KeyCaption(KeyField field) const
{
    return widgets_.settings->Field(field)->text();
}

void WindowForm::SetKeyCaption(KeyField field, const QString& caption)
{
    widgets_.settings->Field(field)->setText(caption);
}

QString WindowForm::KeyHint(KeyField field) const
{
    return widgets_.settings->Field(field)->Hint();
}

void WindowForm::SetLabelText(Label label, const QString& text)
{
    ShowValueText(widgets_.game->LabelOf(label), text);
}

void WindowForm::SetGaugeProgress(Gauge gauge, int32_t progress)
{
    widgets_.game->GaugeOf(gauge)->setValue(progress);
}

// Returning early when the highlight colour already matches avoids resetting the palette, and
// repainting the bar, on every call.
void WindowForm::SetGaugeColour(Gauge gauge, uint32_t colour)
{
    QProgressBar* bar = widgets_.game->GaugeOf(gauge);
    const QColor wanted = ColourOf(colour);
    if (bar->palette().color(QPalette::Highlight) == wanted)
        return;
    QPalette colours = bar->palette();
    colours.setColor(QPalette::Highlight, wanted);
    bar->setPalette(colours);
}

void WindowForm::ShowRaceStanding(const QString& text, std::optional<uint32_t> colour)
{
    QLabel* label = widgets_.game->L_RaceStanding;
    // Without a colour of its own the label takes its parent's.
    QPalette colours;
    if (colour)
        colours.setColor(QPalette::WindowText, ColourOf(*colour));
    label->setPalette(colours);
    ShowValueText(label, text);
    // Hidden while empty, the label takes no room: without a race the tab is laid out
    // as it always was.
    label->setVisible(!text.isEmpty());
}

void WindowForm::ShowMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, widgets_.window->windowTitle(), text, QMessageBox::Ok, widgets_.window);
    box.exec();
}

void WindowForm::ShowErrorBox(const QString& text, const QString& caption)
{
    // The first error box opens where the platform puts it, later ones where the
    // previous one was closed.
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, widgets_.window);
    // errorBoxPosition_ stays empty until the first box has closed.
    if (errorBoxPosition_)
        box.move(*errorBoxPosition_);
    box.exec();
    // The position is read after exec returns, which is where the user left the box.
    errorBoxPosition_ = box.pos();
}

void WindowForm::ShowStatusText(const QString& text)
{
    // repaint paints immediately instead of on a later pass of the event loop, so the text appears
    // even if the caller keeps the thread busy right after.
    widgets_.statusPanel2->setText(text);
    widgets_.statusPanel2->repaint();
}

QString WindowForm::StatusPanel1() const
{
    return widgets_.statusPanel1->text();
}

void WindowForm::SetStatusPanel1(const QString& text)
{
    widgets_.statusPanel1->setText(text);
}

void WindowForm::SetEnabled(Control control, bool enabled)
{
    GameTab* game = widgets_.game;
    switch (control) {
    case Control::PageCtrl:
        // While a game runs the tabs cannot be switched and nothing but the game tab's
        // own figures can be used; the game tab stays painted as it is.
        pageControlEnabled_ = enabled;
        widgets_.pageControl->tabBar()->setEnabled(enabled);
        // Every page except the game tab follows the flag. On the game tab only the archive check
        // box and its name button follow it.
        for (int page = 0; page < widgets_.pageControl->count(); ++page)
            if (widgets_.pageControl->widget(page) != game)
                widgets_.pageControl->widget(page)->setEnabled(enabled);
        game->CB_ArcGame->setEnabled(enabled);
        game->ArcNameButton->setEnabled(enabled);
        break;
    case Control::Button1:
        game->Button1->setEnabled(enabled);
        break;
    case Control::E_ArcName:
        game->E_ArcName->setEnabled(enabled);
        break;
    case Control::Viewer:
        widgets_.viewerCommands->setEnabled(enabled);
        break;
    }
}

bool WindowForm::IsEnabled(Control control) const
{
    switch (control) {
    case Control::PageCtrl:
        return pageControlEnabled_;
    case Control::Button1:
        return widgets_.game->Button1->isEnabled();
    case Control::E_ArcName:
        return widgets_.game->E_ArcName->isEnabled();
    case Control::Viewer:
        return widgets_.viewerCommands->isEnabled();
    }
    // This is reached only for a value outside the switch above.
    return false;
}

void WindowForm::ShowGamePage()
{
    widgets_.pageControl->setCurrentWidget(widgets_.game);
}

void WindowForm::DrawGameOverTexts(bool playerWins)
{
    drawVerdicts_(playerWins);
}

std::optional<QString> WindowForm::AskFileName(bool save)
{
    // The result of MakeFolder is discarded, and the dialog opens either way.
    if (save)
        (void)folders_.MakeFolder(SaveFolderName.toString());  // else the dialog starts elsewhere
    QFileDialog dialog(widgets_.window, save ? QStringLiteral("Сохранить игру") : QStringLiteral("Загрузить игру"),
                       folders_.SaveFolder(),
                       save ? QStringLiteral("Архивные файлы (*.zrs)") : QStringLiteral("Архивные игры (*.zrs)"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("zrs"));
    // Cancelling, or a selection that is empty, gives nullopt. Otherwise the first selected file
    // is returned, with "zrs" appended when the name has no suffix.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> WindowForm::AskSaveFileName()
{
    return AskFileName(true);
}

std::optional<QString> WindowForm::AskOpenFileName()
{
    return AskFileName(false);
}

bool WindowForm::AskYesNo(const QString& question)
{
    QMessageBox box(QMessageBox::Question, widgets_.window->windowTitle(), question,
                    QMessageBox::Yes | QMessageBox::No, widgets_.window);
    // No is the default button, so pressing Enter declines.
    box.setDefaultButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    return box.exec() == QMessageBox::Yes;
}

bool WindowForm::AskPlayerName(QString& name, QString& notes)
{
    return widgets_.nameDialog->AskPlayerName(name, notes);
}

void WindowForm::FocusCaptureEdit()
{
    widgets_.settings->Edit1->setFocus();
}

void WindowForm::WaitForKeyCapture(const std::function<bool()>& waiting)
{
    // The window's events go on being delivered: the key that ends the capture arrives
    // through the key handler like any other.
    QEventLoop loop;
    // WaitForMoreEvents makes processEvents block until an event arrives, so the loop sleeps
    // rather than spins. The predicate is checked again after each batch, so it must turn false
    // from inside some event handler, or the loop never ends.
    while (waiting())
        loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
}

}  // namespace falblok
