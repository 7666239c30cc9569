// The window's menu and status bar.
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

#include "ui/main_window.h"

namespace falblok {
namespace {

// Item adds one entry to the menu and returns its action so that the caller can name it or connect
// it. An entry asked to be checked is made checkable first, because Qt ignores setChecked on an
// action that is not checkable.
QAction* Item(QMenu* menu, const QString& text, bool enabled = true, bool checked = false)
{
    QAction* action = menu->addAction(text);
    action->setEnabled(enabled);
    if (checked) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    return action;
}

}  // namespace

void MainWindow::BuildMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    QAction* newGame = file->addAction(QStringLiteral("New"));
    newGame->setObjectName(QStringLiteral("M_New"));
    // The shortcut uses WindowShortcut context, so F2 starts a game from any control of this
    // window, not only when the menu has the focus.
    newGame->setShortcut(Qt::Key_F2);
    newGame->setShortcutContext(Qt::WindowShortcut);
    connect(newGame, &QAction::triggered, this, [this] { NewGameClicked(); });
    // The window keeps this action in openRecording_ because Watch and OpenRecordingClicked check
    // whether it is enabled, ConnectViewer ties the "Смотреть" buttons to its enabledChanged
    // signal, and the constructor passes it to WindowForm.
    openRecording_ = file->addAction(QStringLiteral("Открыть запись…"));
    openRecording_->setObjectName(QStringLiteral("M_OpenRecording"));
    connect(openRecording_, &QAction::triggered, this, [this] { OpenRecordingClicked(); });
    QAction* exit = file->addAction(QStringLiteral("Exit"));
    exit->setObjectName(QStringLiteral("M_Exit"));
    // Exit goes through QWidget::close, so closeEvent still runs and the settings are saved.
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* about = menuBar()->addMenu(QStringLiteral("?"));
    about->addSeparator();
    // The blank, disabled entries only add space between the lines of text.
    Item(about, QStringLiteral(" "), false);
    Item(about, QStringLiteral("      Очередной Falblok-тренажер... "));
    Item(about, QStringLiteral("Написан во время очередной смены хостинга для ZR..."));
    Item(about, QStringLiteral(" "), false);
    Item(about, QStringLiteral("       Версия 1.1b"), true, true);
    Item(about, QStringLiteral(" "), false);
    about->addSeparator();
    QMenu* remarks = about->addMenu(QStringLiteral("  Уже имеются замечания??"));
    // The submenu's own entry is marked checked in the same way as the checked items above it.
    remarks->menuAction()->setCheckable(true);
    remarks->menuAction()->setChecked(true);
    Item(remarks, QStringLiteral("Да у меня самого их - куча! :)"));
    Item(remarks, QStringLiteral("Но если что-то важное, то зайдите на сайт:"));
    QAction* site = Item(remarks, QStringLiteral("zr-club.example.org"), true, true);
    site->setObjectName(QStringLiteral("M_ww"));
    // form_ is created only after BuildMenu returns. The lambda reads form_ only when the entry is
    // triggered, so form_ exists by then.
    connect(site, &QAction::triggered, this, [this] {
        form_->ShowMessage(QStringLiteral("   Н а и в н ы е!   Ж:-)\nЭто в Explorer-е набирать надо..."));
    });
    Item(remarks, QStringLiteral("и спросите там модератора форума"));
    Item(remarks, QStringLiteral(" "), false);
    Item(remarks, QStringLiteral("...всегда найдутся добрые люди,  "));
    Item(remarks, QStringLiteral("которые пошлют вас куда надо!.. ,-)"));
    about->addSeparator();
}

void MainWindow::BuildStatusBar()
{
    // The third panel is added with stretch 1 and takes the width left over. Panels 1 and 2 are
    // passed to WindowForm, and panel 0 keeps the fixed text set below.
    const int widths[3] = {54, 50, 50};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(statusBar());
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setMinimumWidth(widths[i]);
        statusBar()->addWidget(panel, i == 2 ? 1 : 0);
        panels_[static_cast<size_t>(i)] = panel;
    }
    panels_[0]->setText(QStringLiteral(" Ver 1.1b "));
    statusBar()->setSizeGripEnabled(true);
}

}  // namespace falblok
