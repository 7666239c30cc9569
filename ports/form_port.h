#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "ports/controls.h"

namespace falblok {

// The settings are the controls: the game reads them when it needs them.
class SettingsPort {
public:
    [[nodiscard]] virtual bool Checked(CheckBox box) const = 0;
    [[nodiscard]] virtual int32_t IntValue(NumEdit edit) const = 0;
    virtual void SetIntValue(NumEdit edit, int32_t value) = 0;
    [[nodiscard]] virtual QString Text(TextEdit edit) const = 0;
    virtual void SetText(TextEdit edit, const QString& text) = 0;
    // Colour number with red in the low byte, green next, blue in the third byte.
    [[nodiscard]] virtual uint32_t Colour(ColourSetting setting) const = 0;
    [[nodiscard]] virtual KeyLayout ActiveKeyLayout() const = 0;
    [[nodiscard]] virtual uint16_t KeyTag(KeyField field) const = 0;
    virtual void SetKeyTag(KeyField field, uint16_t code) = 0;
    [[nodiscard]] virtual QString KeyCaption(KeyField field) const = 0;
    virtual void SetKeyCaption(KeyField field, const QString& caption) = 0;
    [[nodiscard]] virtual QString KeyHint(KeyField field) const = 0;

protected:
    ~SettingsPort() = default;
};

// Labels and gauges of the game tab: shown, never read back.
class IndicatorPort {
public:
    virtual void SetLabelText(Label label, const QString& text) = 0;
    // `progress` lies in 0..GaugeMaximum(gauge) (GaugeProgressOf).
    virtual void SetGaugeProgress(Gauge gauge, int32_t progress) = 0;
    virtual void SetGaugeColour(Gauge gauge, uint32_t colour) = 0;
    // The label by the opponent's well that tells how far the player is ahead of a raced
    // recording; empty when none is raced. `colour` (red in the low byte) or, without
    // one, the label's own colour.
    virtual void ShowRaceStanding(const QString& text, std::optional<uint32_t> colour) = 0;

protected:
    ~IndicatorPort() = default;
};

// A text for the one-line status-bar panel: the characters NUL, tab, LF and CR left out.
[[nodiscard]] inline QString StatusLineText(QString text)
{
    return text.remove(QChar(0)).remove(QChar(9)).remove(QChar(10)).remove(QChar(13));
}

// Everything the game tells the player.
class MessagePort {
public:
    // The plain message box: no icon, one OK button, the application's title as caption.
    virtual void ShowMessage(const QString& text) = 0;
    // An error box with the given caption; used for write failures.
    virtual void ShowErrorBox(const QString& text, const QString& caption) = 0;
    // The last status-bar panel shows `text` as given (a single line: StatusLineText).
    virtual void ShowStatusText(const QString& text) = 0;
    // Status-bar panel 1: "Game", "Pause" or empty.
    [[nodiscard]] virtual QString StatusPanel1() const = 0;
    virtual void SetStatusPanel1(const QString& text) = 0;

protected:
    ~MessagePort() = default;
};

// Modal dialogs and the window-level operations of the game control.
class WindowPort {
public:
    virtual void SetEnabled(Control control, bool enabled) = 0;
    [[nodiscard]] virtual bool IsEnabled(Control control) const = 0;
    // Makes the tab Game the active page.
    virtual void ShowGamePage() = 0;
    // " WINNER " on the winner's well and " LOOSER " on the other, on the screen only.
    virtual void DrawGameOverTexts(bool playerWins) = 0;
    // Save / open dialogs for archive files; nothing when the user cancels.
    [[nodiscard]] virtual std::optional<QString> AskSaveFileName() = 0;
    [[nodiscard]] virtual std::optional<QString> AskOpenFileName() = 0;
    // A question with the buttons Yes and No; whether Yes was chosen.
    [[nodiscard]] virtual bool AskYesNo(const QString& question) = 0;
    // The name dialog; false when cancelled. Both texts are kept between uses.
    [[nodiscard]] virtual bool AskPlayerName(QString& name, QString& notes) = 0;
    // Key capture: focus to the one-character edit, then a modal wait that keeps
    // delivering window events until `waiting` returns false.
    virtual void FocusCaptureEdit() = 0;
    virtual void WaitForKeyCapture(const std::function<bool()>& waiting) = 0;

protected:
    ~WindowPort() = default;
};

// The whole form as the game logic sees it.
class FormPort : public SettingsPort, public IndicatorPort, public MessagePort, public WindowPort {
protected:
    ~FormPort() = default;
};

}  // namespace falblok
