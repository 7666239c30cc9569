#include "ui/number_edit.h"

#include <QFocusEvent>
#include <QLocale>
#include <QValidator>

#include <limits>
#include <optional>

namespace falblok {
namespace {

struct ParsedNumber {
    // Without digits: nullopt.
    std::optional<int64_t> value;
    // Digits before the given text position.
    int digitsBefore = 0;
};

// nullopt when the text holds a character that has no place in the edit's text, or a
// number beyond the 32-bit range.
std::optional<ParsedNumber> Parse(const QString& text, const QLocale& locale, int position = 0)
{
    const QString groupSeparator = locale.groupSeparator();
    int64_t magnitude = 0;
    bool hasDigits = false;
    bool negative = false;
    ParsedNumber parsed;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit()) {
            magnitude = magnitude * 10 + c.digitValue();
            if (magnitude > int64_t{std::numeric_limits<int32_t>::max()} + 1)
                return std::nullopt;
            hasDigits = true;
            if (i < position)
                ++parsed.digitsBefore;
        } else if (c == u'-') {
            negative = true;
        } else if (!c.isSpace() && !groupSeparator.contains(c)) {
            return std::nullopt;
        }
    }
    if (hasDigits) {
        const int64_t value = negative ? -magnitude : magnitude;
        if (value > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        parsed.value = value;
    }
    return parsed;
}

// The display mask ",#; -,#;0".
QString Format(int64_t value, QLocale locale)
{
    // The mask always groups, also in a locale that would leave the separator out.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    if (value < 0)
        return QStringLiteral(" -") + locale.toString(static_cast<qlonglong>(-value));
    return locale.toString(static_cast<qlonglong>(value));
}

// The text position after the given count of digits; before the first digit for 0.
int PositionAfterDigits(const QString& text, int digits)
{
    int position = 0;
    while (position < text.size() && (digits > 0 || !text[position].isDigit())) {
        if (text[position].isDigit())
            --digits;
        ++position;
    }
    return position;
}

// Refuses what has no place in the text and shows every accepted number formatted.
class GroupedIntegerValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override
    {
        const std::optional<ParsedNumber> parsed = Parse(input, locale(), position);
        if (!parsed)
            return Invalid;
        if (!parsed->value)
            return Intermediate;
        input = Format(*parsed->value, locale());
        position = PositionAfterDigits(input, parsed->digitsBefore);
        return Acceptable;
    }
};

}  // namespace

NumberEdit::NumberEdit(QWidget* parent) : QLineEdit(parent), validator_(new GroupedIntegerValidator(this))
{
    validator_->setLocale(locale());
    setValidator(validator_);
    SetIntVal(0);
}

// The validator's locale is the one the text was formatted with; the widget's own may
// have changed just now (changeEvent).
int32_t NumberEdit::IntVal() const
{
    const std::optional<ParsedNumber> parsed = Parse(text(), validator_->locale());
    return parsed && parsed->value ? static_cast<int32_t>(*parsed->value) : 0;
}

void NumberEdit::SetIntVal(int32_t value)
{
    const QString shown = Format(value, validator_->locale());
    if (text() != shown)
        setText(shown);
}

void NumberEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    SetIntVal(IntVal());
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit Exited();
}

void NumberEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) {
        const int32_t value = IntVal();
        validator_->setLocale(locale());
        SetIntVal(value);
    }
}

}  // namespace falblok
