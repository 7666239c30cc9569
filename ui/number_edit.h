#pragma once

#include <QLineEdit>

#include <cstdint>

class QValidator;

namespace falblok {

// The integer edit of the settings (and of the top list's row number). It shows its
// value with digits grouped by thousands with the group separator of its locale()
// ("1 000" with a no-break space in a Russian locale), zero as "0" and a negative
// value with a space and a minus before it (" -1 000").
//
// Typing: a key that would put anything but digits, a minus sign, spaces or the group
// separator into the text is refused, and so is a number outside the 32-bit range;
// after every accepted change the text is grouped anew with the caret kept after the
// same digit. A minus anywhere in the text makes the number negative. A text without
// digits (the user emptied it) counts as 0 and shows "0" once the edit is left.
class NumberEdit final : public QLineEdit {
    Q_OBJECT

public:
    explicit NumberEdit(QWidget* parent = nullptr);

    [[nodiscard]] int32_t IntVal() const;
    void SetIntVal(int32_t value);

signals:
    // The focus went to another control of the window (not to another window), after
    // the text was shown in its final form: the place for the form's exit handlers.
    void Exited();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QValidator* validator_;
};

}  // namespace falblok
