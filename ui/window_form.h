#pragma once

#include <QAction>
#include <QLabel>
#include <QPoint>
#include <QTabWidget>
#include <functional>
#include <optional>

#include "ports/form_port.h"
#include "records/data_folders.h"
#include "ui/game_tab.h"
#include "ui/name_dialog.h"
#include "ui/settings_tab.h"
#include "ui/top_list_tab.h"

namespace falblok {

// The widgets the form port reaches.
struct WindowWidgets {
    QWidget* window;
    QTabWidget* pageControl;
    GameTab* game;
    SettingsTab* settings;
    TopListTab* topList;
    QLabel* statusPanel1;
    QLabel* statusPanel2;
    NameDialog* nameDialog;
    // "Открыть запись…"; the "Смотреть" buttons follow it.
    QAction* viewerCommands;
};

// The form port on the real widgets: the game reads its settings from the controls and
// writes its labels, gauges, messages and status texts there.
class WindowForm final : public FormPort {
public:
    // The file dialogs start in the Save/ folder of `folders` (made for a save when it
    // is missing); `drawVerdicts` writes the game-over texts over both wells.
    // `folders` must outlive this object.
    WindowForm(const WindowWidgets& widgets, const DataFolders& folders,
               std::function<void(bool playerWins)> drawVerdicts);

    // SettingsPort
    [[nodiscard]] bool Checked(CheckBox box) const override;
    [[nodiscard]] int32_t IntValue(NumEdit edit) const override;
    void SetIntValue(NumEdit edit, int32_t value) override;
    [[nodiscard]] QString Text(TextEdit edit) const override;
    void SetText(TextEdit edit, const QString& text) override;
    [[nodiscard]] uint32_t Colour(ColourSetting setting) const override;
    [[nodiscard]] KeyLayout ActiveKeyLayout() const override;
    [[nodiscard]] uint16_t KeyTag(KeyField field) const override;
    void SetKeyTag(KeyField field, uint16_t code) override;
    [[nodiscard]] QString KeyCaption(KeyField field) const override;
    void SetKeyCaption(KeyField field, const QString& caption) override;
    [[nodiscard]] QString KeyHint(KeyField field) const override;

    // IndicatorPort
    void SetLabelText(Label label, const QString& text) override;
    void SetGaugeProgress(Gauge gauge, int32_t progress) override;
    void SetGaugeColour(Gauge gauge, uint32_t colour) override;
    void ShowRaceStanding(const QString& text, std::optional<uint32_t> colour) override;

    // MessagePort
    void ShowMessage(const QString& text) override;
    void ShowErrorBox(const QString& text, const QString& caption) override;
    void ShowStatusText(const QString& text) override;
    [[nodiscard]] QString StatusPanel1() const override;
    void SetStatusPanel1(const QString& text) override;

    // WindowPort
    void SetEnabled(Control control, bool enabled) override;
    [[nodiscard]] bool IsEnabled(Control control) const override;
    void ShowGamePage() override;
    void DrawGameOverTexts(bool playerWins) override;
    [[nodiscard]] std::optional<QString> AskSaveFileName() override;
    [[nodiscard]] bool AskYesNo(const QString& question) override;
    [[nodiscard]] std::optional<QString> AskOpenFileName() override;
    [[nodiscard]] bool AskPlayerName(QString& name, QString& notes) override;
    void FocusCaptureEdit() override;
    void WaitForKeyCapture(const std::function<bool()>& waiting) override;

private:
    [[nodiscard]] std::optional<QString> AskFileName(bool save);

    WindowWidgets widgets_;
    const DataFolders& folders_;
    std::function<void(bool)> drawVerdicts_;
    bool pageControlEnabled_ = true;
    std::optional<QPoint> errorBoxPosition_;
};

}  // namespace falblok
