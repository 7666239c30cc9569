/*
 * Asks for a player name and notes in a modal, fixed-size dialog with two 18-character edits and
 * OK and Cancel buttons. AskPlayerName centres the dialog on its screen, puts the focus on the
 * name with its text selected, runs the dialog, and copies the edits' text into the out-parameters
 * only when OK accepts it. The same dialog object can be asked again, and its edits keep their
 * earlier text.
 */
#include "ui/name_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

namespace falblok {
namespace {

constexpr int TextLength = 18;

QLineEdit* NamedEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(TextLength);
    return edit;
}

}  // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar without the system buttons.
NameDialog::NameDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      E_PName(NamedEdit(QStringLiteral("E_PName"), this)),
      E_Notes(NamedEdit(QStringLiteral("E_Notes"), this)),
      OkButton(new QPushButton(QStringLiteral("ОК"), this)),
      CancelButton(new QPushButton(QStringLiteral("Отмена"), this))
{
    setObjectName(QStringLiteral("F_PName"));
    setWindowTitle(QStringLiteral("Записать в Топ100"));
    setModal(true);

    // As the default button, OK is triggered by Enter in either edit.
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Ваше имя: "), this), 0, 0);
    fields->addWidget(E_PName, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Примечания"), this), 1, 0);
    fields->addWidget(E_Notes, 1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // SetFixedSize sizes the dialog to the layout's size hint and keeps it from being resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool NameDialog::AskPlayerName(QString& name, QString& notes)
{
    // The size is adjusted before frameGeometry is read, so the centring uses the dialog's current
    // size.
    adjustSize();
    QRect placed = frameGeometry();
    placed.moveCenter(screen()->availableGeometry().center());
    move(placed.topLeft());
    E_PName->setFocus();
    // The old name is selected, so typing replaces it.
    E_PName->selectAll();

    // On Cancel, name and notes are left unchanged.
    if (exec() != QDialog::Accepted)
        return false;
    name = E_PName->text();
    notes = E_Notes->text();
    return true;
}

}  // namespace falblok
