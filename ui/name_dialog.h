#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace falblok {

// The dialog that asks a player who entered the top 100 for a name and notes. It is
// made once and its edits are never cleared, so the texts typed last time are offered
// again.
class NameDialog final : public QDialog {
    Q_OBJECT

public:
    explicit NameDialog(QWidget* parent = nullptr);

    // Shows the dialog modally in the middle of the screen. On "ОК" (or Enter) returns
    // true with the two texts; on "Отмена" or Esc returns false and leaves name and
    // notes as they were.
    [[nodiscard]] bool AskPlayerName(QString& name, QString& notes);

    // At most 18 characters each, the width of their columns in the top list.
    QLineEdit* const E_PName;
    QLineEdit* const E_Notes;
    QPushButton* const OkButton;
    QPushButton* const CancelButton;
};

}  // namespace falblok
