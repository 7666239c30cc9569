/*
 * Builds the in-memory form from the window's start values and scripts its dialogs. Each Ask call
 * takes the next queued answer and falls back to No or cancel once its queue is empty. Status
 * texts are kept both as the current one and in a log.
 */
#include "headless/memory_form.h"

#include "ports/control_defaults.h"
#include "ports/key_codes.h"

namespace falblok {

// Only PageCtrl, Button1, E_ArcName and Viewer are seeded, so IsEnabled on any other control
// throws std::out_of_range through map::at.
MemoryForm::MemoryForm()
    : gauges_{{Gauge::DropedBar, 0}, {Gauge::InsteadBar, 0}, {Gauge::DropedBar2, 0}, {Gauge::EnemyInsteadBar, 0}},
      gaugeColours_{{Gauge::DropedBar, 0}, {Gauge::InsteadBar, 0}, {Gauge::DropedBar2, 0}, {Gauge::EnemyInsteadBar, 0}},
      enabled_{{Control::PageCtrl, true}, {Control::Button1, false}, {Control::E_ArcName, true}, {Control::Viewer, true}}
{
    // Each loop runs from enum value 0 to the named member, so it relies on that member being the
    // last and the values being contiguous.
    for (int box = 0; box <= static_cast<int>(CheckBox::CB_ArcGame); ++box)
        checks_[static_cast<CheckBox>(box)] = StartChecked(static_cast<CheckBox>(box));
    for (int edit = 0; edit <= static_cast<int>(NumEdit::GNum); ++edit)
        numbers_[static_cast<NumEdit>(edit)] = StartValue(static_cast<NumEdit>(edit));
    for (int setting = 0; setting <= static_cast<int>(ColourSetting::CB_Spd3); ++setting)
        colours_[static_cast<ColourSetting>(setting)] = StartColour(static_cast<ColourSetting>(setting));
    for (int label = 0; label < LabelCount; ++label)
        labels_[static_cast<Label>(label)] = QString::fromLatin1(StartText(static_cast<Label>(label)));
    for (const KeyFieldDefault& start : KeyFieldDefaults)
        Key(start.field) = {start.key, QString::fromUtf8(start.keyName), QString::fromUtf8(start.hint)};
}

void MemoryForm::ShowStatusText(const QString& text)
{
    statusText_ = text;
    statusTexts.push_back(text);
}

bool MemoryForm::AskYesNo(const QString& question)
{
    questions.push_back(question);
    if (yesNoAnswers.empty())
        return false;
    const bool yes = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return yes;
}

bool MemoryForm::AskPlayerName(QString& name, QString& notes)
{
    // A missing answer counts as Cancel. Name and notes are overwritten only on OK.
    const bool confirmed = !nameDialogAnswers.empty() && nameDialogAnswers.front();
    if (!nameDialogAnswers.empty())
        nameDialogAnswers.pop_front();
    if (confirmed) {
        name = dialogName;
        notes = dialogNotes;
    }
    return confirmed;
}

void MemoryForm::WaitForKeyCapture(const std::function<bool()>& waiting)
{
    // Bounded: a driver that never ends the capture cannot hang a headless run.
    for (int round = 0; round < 64 && waiting() && whileCapturing; ++round)
        whileCapturing();
}

// With no queued answer this returns nullopt, like a cancelled dialog. swap moves the front answer
// out before it is popped.
std::optional<QString> MemoryForm::TakeAnswer(std::deque<std::optional<QString>>& answers)
{
    std::optional<QString> answer;
    if (!answers.empty()) {
        answer.swap(answers.front());
        answers.pop_front();
    }
    return answer;
}

}  // namespace falblok
