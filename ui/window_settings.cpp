// The window's settings: which control properties are stored, and the handlers that
// run when a setting is left or clicked.
#include <QCheckBox>

#include "ui/main_window.h"

namespace falblok {
namespace {

// Pairs a numeric edit with the name its stored key is built from, so the name "E_AddRub" becomes
// the key "E_AddRub.IntVal".
struct NamedEdit {
    NumEdit edit;
    const char* name;
};

// Each edit listed here is stored as an integer whose stored value is bounded by SettingLimits for
// that edit; an edit left out of this list is neither saved nor restored.
constexpr NamedEdit StoredEdits[] = {
    {NumEdit::E_AddRub, "E_AddRub"}, {NumEdit::E_BlkSize, "E_BlkSize"}, {NumEdit::E_GHgt, "E_GHgt"},
    {NumEdit::E_GSeed, "E_GSeed"},   {NumEdit::E_GWdt, "E_GWdt"},       {NumEdit::E_Interval, "E_Interval"},
    {NumEdit::E_Snd1, "E_Snd1"},     {NumEdit::E_Snd2, "E_Snd2"},       {NumEdit::E_Spd1, "E_Spd1"},
    {NumEdit::E_Spd2, "E_Spd2"},
};

struct NamedBox {
    CheckBox box;
    const char* name;
};

// Each box listed here is stored as "<name>.Checked"; the getter and setter simply read and set
// the box's checked state.
constexpr NamedBox StoredBoxes[] = {
    {CheckBox::CB_3DBlk, "CB_3DBlk"}, {CheckBox::CB_Color, "CB_Color"},   {CheckBox::CB_Rubb, "CB_Rubb"},
    {CheckBox::CB_Send16, "CB_Send16"}, {CheckBox::CB_ZRSkin, "CB_ZRSkin"},
};

struct NamedField {
    KeyField field;
    const char* name;
};

// This table is used twice: RegisterStoredSettings stores each field's caption and tag, and
// ConnectControls routes each field's click to key capture, so a field added here is both stored
// and clickable.
constexpr NamedField KeyFields[] = {
    {KeyField::L_Key_Down, "L_Key_Down"},   {KeyField::L_Key_Drop, "L_Key_Drop"},
    {KeyField::L_Key_Left, "L_Key_Left"},   {KeyField::L_Key_Right, "L_Key_Right"},
    {KeyField::L_Key_Rotate, "L_Key_Rotate"}, {KeyField::L_Key_Space, "L_Key_Space"},
};

}  // namespace

// Registers a getter and setter pair per stored property; the lambdas hold raw widget pointers, so
// the registry may only call them while those widgets exist.
void MainWindow::RegisterStoredSettings()
{
    SettingsTab* settings = settingsTab_;
    for (const NamedBox& named : StoredBoxes) {
        QCheckBox* box = settings->Box(named.box);
        registry_.AddBoolean(QString::fromUtf8(named.name) + ".Checked", [box] { return box->isChecked(); },
                             [box](bool checked) { box->setChecked(checked); });
    }
    // The colour keys come from each picker's objectName rather than a fixed string, so renaming a
    // picker changes the key it is stored under.
    for (ColourSetting setting : {ColourSetting::CB_Spd1, ColourSetting::CB_Spd2, ColourSetting::CB_Spd3}) {
        ColourPicker* picker = settings->Picker(setting);
        registry_.AddColour(picker->objectName() + ".ColorValue", [picker] { return picker->ColourValue(); },
                            [picker](uint32_t colour) { picker->SetColourValue(colour); });
    }
    for (const NamedEdit& named : StoredEdits) {
        NumberEdit* edit = settings->Edit(named.edit);
        registry_.AddInteger(QString::fromUtf8(named.name) + ".IntVal", [edit] { return edit->IntVal(); },
                             [edit](int32_t value) { edit->SetIntVal(value); }, SettingLimits(named.edit));
    }
    QLineEdit* archive = gameTab_->E_ArcName;
    registry_.AddText(QStringLiteral("E_ArcName.Text"), [archive] { return archive->text(); },
                      [archive](const QString& text) { archive->setText(text); });
    // Each key field gets two entries, "<name>.Caption" for its shown text and "<name>.Tag" for
    // its key code.
    for (const NamedField& named : KeyFields) {
        KeyFieldLabel* field = settings->Field(named.field);
        const QString name = QString::fromUtf8(named.name);
        registry_.AddText(name + ".Caption", [field] { return field->text(); },
                          [field](const QString& caption) { field->setText(caption); });
        // The limits 0 to 65535 span exactly the uint16_t range that the setter casts into.
        registry_.AddInteger(name + ".Tag", [field] { return static_cast<int32_t>(field->Tag()); },
                             [field](int32_t tag) { field->SetTag(static_cast<uint16_t>(tag)); }, IntLimits{0, 65535});
    }
    GameTab* game = gameTab_;
    registry_.AddInteger(QStringLiteral("Panel1.Height"), [game] { return game->Panel1Height(); },
                         [game](int32_t height) { game->SetPanel1Height(height); }, IntLimits{0, 4000});
    registry_.AddInteger(QStringLiteral("Panel2.Width"), [game] { return game->Panel2Width(); },
                         [game](int32_t width) { game->SetPanel2Width(width); }, IntLimits{0, 4000});
    // The layout is stored as its enum index, and the limits 0 to 1 bound the value that is cast
    // back to KeyLayout.
    registry_.AddInteger(QStringLiteral("RG_KeyBrd.ItemIndex"),
                         [settings] { return static_cast<int32_t>(settings->ActiveKeyLayout()); },
                         [settings](int32_t item) { settings->SetKeyLayout(static_cast<KeyLayout>(item)); },
                         IntLimits{0, 1});
}

void MainWindow::ConnectControls()
{
    SettingsTab* settings = settingsTab_;
    // The three size edits share one handler, each passing its own NumEdit so SizeEditExit knows
    // which game-state value to compare against.
    for (NumEdit size : {NumEdit::E_BlkSize, NumEdit::E_GHgt, NumEdit::E_GWdt})
        connect(settings->Edit(size), &NumberEdit::Exited, this, [this, size] { SizeEditExit(size); });
    connect(settings->Edit(NumEdit::E_Interval), &NumberEdit::Exited, this, [this] { IntervalEditExit(); });
    connect(settings->Box(CheckBox::CB_ZRSkin), &QCheckBox::clicked, this, [this] { LoadSkin(); });
    connect(settings->Box(CheckBox::CB_3DBlk), &QCheckBox::clicked, this, [this] { BuildTiles(); });
    for (const NamedField& named : KeyFields) {
        const KeyField field = named.field;
        connect(settings->Field(field), &KeyFieldLabel::Clicked, this, [this, field] { game_->CaptureKeyClicked(field); });
    }
    connect(gameTab_->Button1, &QPushButton::clicked, this, [this] { game_->SaveRecordClicked(); });
    connect(gameTab_->ArcNameButton, &QToolButton::clicked, this, [this] { game_->BrowseArchiveClicked(); });
    // A rejected or cancelled load returns an empty optional, and in that case the opponent is
    // left unchanged.
    connect(topListTab_->Button3, &QPushButton::clicked, this, [this] {
        if (auto loaded = admission_->LoadEntryClicked())
            game_->NoteLoadedOpponent(std::move(*loaded));
    });
    // The statistics are cleared first so that ModelChanged makes the grid redraw from the emptied
    // data.
    connect(statsPage_->Button2, &QPushButton::clicked, this, [this] {
        statistics_->Clear();
        statsPage_->StatFG->ModelChanged();
    });
    connect(historyTab_->LoadButton, &QPushButton::clicked, this, [this] {
        if (auto loaded = historyActions_->LoadGameClicked())
            game_->NoteLoadedOpponent(std::move(*loaded));
    });
    connect(historyTab_->SaveButton, &QPushButton::clicked, this, [this] { historyActions_->SaveGameClicked(); });
    connect(historyTab_->DeleteButton, &QPushButton::clicked, this, [this] { DeleteHistoryGameClicked(); });
    connect(historyTab_->Progress, &ProgressChart::PeriodChanged, this, [this] { ShowProgress(); });
    // currentChanged fires on every page switch; only showing the history page runs
    // HistoryPageShown.
    connect(pages_, &QTabWidget::currentChanged, this, [this] {
        if (pages_->currentWidget() == historyTab_)
            HistoryPageShown();
    });
}

// Clamps the typed value in place, then rebuilds the tiles only when the clamped value differs
// from the game's current one, so leaving a size edit unchanged costs no rebuild.
void MainWindow::SizeEditExit(NumEdit edit)
{
    NumberEdit* widget = settingsTab_->Edit(edit);
    widget->SetIntVal(SettingLimits(edit).Clamp(widget->IntVal()));
    const GameState& state = game_->State();
    // Any edit other than E_BlkSize or E_GHgt is compared with WellWidth, so this handler is meant
    // only for the three size edits.
    const int32_t current = edit == NumEdit::E_BlkSize ? state.BlockSize
        : edit == NumEdit::E_GHgt                       ? state.WellHeight
                                                        : state.WellWidth;
    if (widget->IntVal() != current)
        BuildTiles();
}

// Only clamps the interval into its limits; unlike the size edits it never rebuilds the tiles.
void MainWindow::IntervalEditExit()
{
    NumberEdit* widget = settingsTab_->Edit(NumEdit::E_Interval);
    widget->SetIntVal(SettingLimits(NumEdit::E_Interval).Clamp(widget->IntVal()));
}

}  // namespace falblok
