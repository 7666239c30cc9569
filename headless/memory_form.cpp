#include "headless/memory_form.h"

#include "ports/key_codes.h"

namespace falblok {

MemoryForm::MemoryForm()
    : checks_{{CheckBox::CB_ZRSkin, false}, {CheckBox::CB_3DBlk, true},   {CheckBox::CB_Color, true},
              {CheckBox::CB_Rubb, true},    {CheckBox::CB_LastG, false},  {CheckBox::CB_Send16, false},
              {CheckBox::CB_ArcGame, false}},
      numbers_{{NumEdit::E_BlkSize, 16}, {NumEdit::E_GHgt, 20},  {NumEdit::E_GWdt, 10},    {NumEdit::E_Spd1, 100},
               {NumEdit::E_Spd2, 120},   {NumEdit::E_Snd1, 22},  {NumEdit::E_Snd2, 28},    {NumEdit::E_AddRub, 60},
               {NumEdit::E_GSeed, 0},    {NumEdit::E_Interval, 1000}, {NumEdit::GNum, 1}},
      colours_{{ColourSetting::CB_Spd1, 8388608}, {ColourSetting::CB_Spd2, 255}, {ColourSetting::CB_Spd3, 65535}},
      labels_{{Label::L_Time, "00:00:00"},  {Label::L_Sended, "000"},    {Label::L_Sended2, "000"},
              {Label::L_Cleared, "000"},    {Label::L_Cleared2, "000"},  {Label::L_KeysPrs, "0"},
              {Label::L_DropCnt, "0"},      {Label::L_Pres2Drop, "0.0"}, {Label::L_Pres2Drop2, "0.0"},
              {Label::L_KeySpd, "000.0"},   {Label::L_KeySpd2, "000.0"}, {Label::L_MaxSpd, "000.0"},
              {Label::L_MaxSpd2, "000.0"},  {Label::L_MaxTm, "000.0"},   {Label::L_MaxTm2, "000.0"},
              {Label::L_SendSpd, "00.0"},   {Label::L_SendSpd2, "00.0"}, {Label::L_MaxSend, "000.0"},
              {Label::L_MaxSend2, "000.0"}, {Label::L_MaxSendTm, "000.0"}, {Label::L_MaxSendTm2, "000.0"},
              {Label::L_PerCent, "000.0"},  {Label::L_PerCent2, "000.0"}},
      gauges_{{Gauge::DropedBar, 0}, {Gauge::InsteadBar, 0}, {Gauge::DropedBar2, 0}, {Gauge::EnemyInsteadBar, 0}},
      gaugeColours_{{Gauge::DropedBar, 0}, {Gauge::InsteadBar, 0}, {Gauge::DropedBar2, 0}, {Gauge::EnemyInsteadBar, 0}},
      enabled_{{Control::PageCtrl, true}, {Control::Button1, false}, {Control::E_ArcName, true}}
{
    for (const KeyFieldDefault& start : KeyFieldDefaults)
        Key(start.field) = {start.key, QString::fromUtf8(start.keyName), QString::fromUtf8(start.hint)};
}

void MemoryForm::ShowStatusText(const QString& text)
{
    statusText_ = text;
    statusTexts.push_back(text);
}

bool MemoryForm::AskPlayerName(QString& name, QString& notes)
{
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
