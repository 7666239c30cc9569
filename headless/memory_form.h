/*
 * Implements FormPort in memory. The settings, indicator, message and window calls read and write
 * private maps and strings that the constructor seeds. Public queues script the dialogs, and
 * public lists record what was shown. A test queues its answers before a run and inspects the
 * lists and accessors afterwards.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "ports/form_port.h"

namespace falblok {

// The form held in memory, with the window's defaults: the headless front end's form,
// and what the tests inspect. Messages and status texts are kept in order.
class MemoryForm final : public FormPort {
public:
    MemoryForm();

    // SettingsPort
    [[nodiscard]] bool Checked(CheckBox box) const override { return checks_.at(box); }
    // at throws for an edit the constructor did not seed, while SetIntValue adds any key.
    [[nodiscard]] int32_t IntValue(NumEdit edit) const override { return numbers_.at(edit); }
    void SetIntValue(NumEdit edit, int32_t value) override { numbers_[edit] = value; }
    // The TextEdit argument is ignored, so every edit shares the one archive name.
    [[nodiscard]] QString Text(TextEdit) const override { return archiveName_; }
    void SetText(TextEdit, const QString& text) override { archiveName_ = text; }
    [[nodiscard]] uint32_t Colour(ColourSetting setting) const override { return colours_.at(setting); }
    [[nodiscard]] KeyLayout ActiveKeyLayout() const override { return keyLayout_; }
    // The field's numeric value indexes the six-element keys_ array, so it must be below 6.
    [[nodiscard]] uint16_t KeyTag(KeyField field) const override { return Key(field).tag; }
    void SetKeyTag(KeyField field, uint16_t code) override { Key(field).tag = code; }
    [[nodiscard]] QString KeyCaption(KeyField field) const override { return Key(field).caption; }
    void SetKeyCaption(KeyField field, const QString& caption) override { Key(field).caption = caption; }
    // Hints come only from the constructor; no setter changes them.
    [[nodiscard]] QString KeyHint(KeyField field) const override { return Key(field).hint; }

    // IndicatorPort
    void SetLabelText(Label label, const QString& text) override { labels_[label] = text; }
    // operator[] adds any gauge. The readers use at, which throws for a gauge that was never set.
    void SetGaugeProgress(Gauge gauge, int32_t progress) override { gauges_[gauge] = progress; }
    void SetGaugeColour(Gauge gauge, uint32_t colour) override { gaugeColours_[gauge] = colour; }
    // Both parts are replaced on each call, so a nullopt colour clears a colour set earlier.
    void ShowRaceStanding(const QString& text, std::optional<uint32_t> colour) override
    {
        raceStanding_ = text;
        raceStandingColour_ = colour;
    }

    // MessagePort
    void ShowMessage(const QString& text) override { messages.push_back(text); }
    // Each error is stored as one string: the caption, a pipe, then the text.
    void ShowErrorBox(const QString& text, const QString& caption) override { errors.push_back(caption + '|' + text); }
    void ShowStatusText(const QString& text) override;
    // Panel 1 is a separate field from the status text that ShowStatusText sets.
    [[nodiscard]] QString StatusPanel1() const override { return statusPanel1_; }
    void SetStatusPanel1(const QString& text) override { statusPanel1_ = text; }

    // WindowPort
    void SetEnabled(Control control, bool enabled) override { enabled_[control] = enabled; }
    [[nodiscard]] bool IsEnabled(Control control) const override { return enabled_.at(control); }
    void ShowGamePage() override { gamePageShown = true; }
    // One entry is added per game over, in order; it is true when the player won.
    void DrawGameOverTexts(bool playerWins) override { verdicts.push_back(playerWins); }
    // Each call consumes one queued answer, and nullopt means the dialog was cancelled.
    [[nodiscard]] std::optional<QString> AskSaveFileName() override { return TakeAnswer(saveAnswers); }
    [[nodiscard]] std::optional<QString> AskOpenFileName() override { return TakeAnswer(openAnswers); }
    [[nodiscard]] bool AskYesNo(const QString& question) override;
    [[nodiscard]] bool AskPlayerName(QString& name, QString& notes) override;
    void FocusCaptureEdit() override { captureEditFocused = true; }
    // Runs `whileCapturing` (a stand-in for the events that arrive during the wait)
    // until the capture ends; without it, or when it stops ending the wait, returns.
    void WaitForKeyCapture(const std::function<bool()>& waiting) override;

    // These setters and readers are for tests only; the ports do not offer them.
    void SetChecked(CheckBox box, bool checked) { checks_[box] = checked; }
    void SetKeyLayout(KeyLayout layout) { keyLayout_ = layout; }
    [[nodiscard]] const QString& LabelText(Label label) const { return labels_.at(label); }
    [[nodiscard]] int32_t GaugeProgress(Gauge gauge) const { return gauges_.at(gauge); }
    [[nodiscard]] uint32_t GaugeColour(Gauge gauge) const { return gaugeColours_.at(gauge); }
    [[nodiscard]] const QString& RaceStandingText() const { return raceStanding_; }
    [[nodiscard]] std::optional<uint32_t> RaceStandingColour() const { return raceStandingColour_; }
    [[nodiscard]] const QString& StatusText() const { return statusText_; }

    // What the player saw and answered.
    QStringList messages;
    QStringList errors;
    QStringList statusTexts;
    std::vector<bool> verdicts;
    bool gamePageShown = false;
    bool captureEditFocused = false;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<QString>> openAnswers;
    // Yes/no questions asked, and the answers given in turn (No once they run out).
    QStringList questions;
    std::deque<bool> yesNoAnswers;
    // Name dialog: the texts it shows (kept between uses) and whether OK is pressed.
    QString dialogName;
    QString dialogNotes;
    std::deque<bool> nameDialogAnswers;
    // Called once per round of WaitForKeyCapture; if it is left empty, the wait returns at once.
    std::function<void()> whileCapturing;

private:
    struct KeyFieldState {
        uint16_t tag;
        QString caption;
        QString hint;
    };
    KeyFieldState& Key(KeyField field) { return keys_[static_cast<size_t>(field)]; }
    [[nodiscard]] const KeyFieldState& Key(KeyField field) const { return keys_[static_cast<size_t>(field)]; }
    static std::optional<QString> TakeAnswer(std::deque<std::optional<QString>>& answers);

    std::map<CheckBox, bool> checks_;
    std::map<NumEdit, int32_t> numbers_;
    std::map<ColourSetting, uint32_t> colours_;
    std::map<Label, QString> labels_;
    std::map<Gauge, int32_t> gauges_;
    std::map<Gauge, uint32_t> gaugeColours_;
    QString raceStanding_;
    std::optional<uint32_t> raceStandingColour_;
    std::map<Control, bool> enabled_;
    // Each entry is filled by the constructor from KeyFieldDefaults.
    std::array<KeyFieldState, 6> keys_;
    // ActiveKeyLayout returns this until SetKeyLayout changes it.
    KeyLayout keyLayout_ = KeyLayout::Default;
    QString archiveName_;
    QString statusPanel1_;
    // Holds only the latest ShowStatusText text; statusTexts keeps all of them.
    QString statusText_;
};

}  // namespace falblok
