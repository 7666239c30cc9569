// The trainer as a player uses it: the real window on the offscreen platform.
#include <gtest/gtest.h>

#include <map>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "headless/memory_form.h"
#include "headless/replay_alone.h"
#include "ports/control_defaults.h"
#include "tests/support/record_codes.h"
#include "records/data_path.h"
#include "render/game_over_text.h"
#include "ui/main_window.h"
#include "ui/settings_storage.h"

namespace falblok {
namespace {

// A key as the keyboard gives it: to the control with the focus, else the window.
void Press(MainWindow& window, Qt::Key key)
{
    // Falls back to the window itself when no widget has focus, as just after the window is shown,
    // so the key still reaches the window's own handling.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &window, key);
}

// Each test gets a fresh temporary folder holding Data/Save and the two skin bitmaps copied from
// the source tree, so every window opened in it starts with no top list, history or settings file.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        // mkpath makes Data and Data/Save in one call; the archive tests write their .zrs
        // recordings into Save.
        ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("Data/Save")));
        // Both skins must be present for a start-up without a message box; the missing-skin test
        // deletes one of them afterwards.
        for (const char* skin : {"ZR_skin.bmp", "TN_skin.bmp"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(FALBLOK_SOURCE_DIR "/Data/") + skin,
                                    folder_.filePath(QStringLiteral("Data/") + skin)));
    }

    // The window working in the fixture's folder, with its Data/.
    std::unique_ptr<MainWindow> OpenWindow() { return OpenWindow(DataFolders(folder_.path(), QString(), QString())); }

    // Every window opened in one test reads and writes the same settings.ini in the fixture
    // folder, which is what the tests with a second window rely on. EXPECT is used rather than
    // ASSERT because gtest's ASSERT macros can only be used in functions returning void; waiting
    // for the exposure means key clicks and grabs meet a laid-out window.
    std::unique_ptr<MainWindow> OpenWindow(const DataFolders& folders)
    {
        auto settings = std::make_unique<QSettings>(folder_.filePath("settings.ini"), QSettings::IniFormat);
        auto window = std::make_unique<MainWindow>(folders, std::move(settings));
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // Static shortcut to the live game state behind the window's game control; references taken
    // from it follow the game as keys are pressed.
    static GameState& State(MainWindow& window) { return window.GameControl().State(); }
    // Goes through ResolveDataPath rather than a plain join, so expected paths follow that
    // function's mapping of a relative name onto the fixture folder.
    QString Path(const QString& relative) const { return ResolveDataPath(folder_.path(), relative); }

    // Removed with the fixture, taking every file a test wrote along with it.
    QTemporaryDir folder_;
};

// Counts the pixels of `image` inside `area` whose colour `matches`.
template <typename Match>
int CountPixels(const QImage& image, const QRect& area, Match matches)
{
    int count = 0;
    // The area is clamped to the image, and QRect's bottom and right are inclusive. For a
    // 160-pixel-wide image and an area spanning x 100 to 227, x runs only from 100 to 159.
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), image.height() - 1); ++y)
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), image.width() - 1); ++x)
            count += matches(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

TEST_F(MainWindowTest, f2StartsAGameAndArrowsMoveThePieceInTheWellsPicture)
{
    auto window = OpenWindow();
    Press(*window, Qt::Key_F2);
    // Status panel 1 carries the game state's text.
    EXPECT_EQ(window->StatusPanel(1).text(), "Game");
    // While a game runs the tab bar is disabled and the game page is the current one.
    EXPECT_FALSE(window->PageControl().tabBar()->isEnabled());
    EXPECT_EQ(window->PageControl().currentWidget(), &window->GamePage());

    const GameState& state = State(*window);
    const WellState& well = state.WellOf(Well::Player);
    const int block = state.BlockSize;
    // copy() makes a deep copy, so this picture stays as it was when the renderer later draws into
    // its buffer.
    const QImage before = window->Renderer().WellBuffer(Well::Player).copy();
    // pieceX is in pixels, so the column is pieceX divided by the block size. With pieceX 64 and
    // block 16 that is column 4, and after Left it must be 3.
    const int column = well.pieceX / block;
    Press(*window, Qt::Key_Left);
    ASSERT_EQ(well.pieceX / block, column - 1);
    const QImage after = window->Renderer().WellBuffer(Well::Player);
    // Every block of the piece moved one cell to the left in the picture.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // The piece is a 4x4 grid stored row by row, so i * 4 + j is row i, column j; empty
            // cells are skipped.
            if (well.piece[static_cast<size_t>(i * 4 + j)] == 0)
                continue;
            // The centre of each filled cell is sampled, so anything drawn at a block's edges
            // cannot affect the comparison.
            const int x = well.pieceX + j * block + block / 2;
            const int y = well.pieceY + i * block + block / 2;
            // Cells still above the top of the well have a negative y and lie outside the buffer.
            if (y < 0)
                continue;
            // A block now at x must show what the old picture had one cell to its right, at x +
            // block.
            EXPECT_EQ(after.pixel(x, y), before.pixel(x + block, y));
        }
    }
    // Guards against the loop proving nothing, for example if every filled cell had been skipped.
    EXPECT_NE(after, before);
}

TEST_F(MainWindowTest, pPausesAndResumesAndEscWritesTheVerdictsOverBothWells)
{
    auto window = OpenWindow();
    Press(*window, Qt::Key_F2);
    Press(*window, Qt::Key_P);
    EXPECT_EQ(window->StatusPanel(1).text(), "Pause");
    EXPECT_EQ(window->GameControl().Status(), GameStatus::Paused);
    Press(*window, Qt::Key_P);
    EXPECT_EQ(window->StatusPanel(1).text(), "Game");

    // Escape ends a running game with status Over.
    Press(*window, Qt::Key_Escape);
    EXPECT_EQ(window->GameControl().Status(), GameStatus::Over);
    const QPoint at = GameOverTextPosition(State(*window));
    // A 128 by 40 box at the point GameOverTextPosition gives for the state; both wells are
    // checked in this same box.
    const QRect text(at, QSize(8 * 16, 40));
    // grab() renders the widget as it is presented on screen, so the verdicts are checked in what
    // the player sees, not in the renderer's buffer.
    const QImage player = window->GamePage().WellArea(Well::Player)->grab().toImage();
    const QImage opponent = window->GamePage().WellArea(Well::Opponent)->grab().toImage();
    // Loose thresholds, so the test accepts any strongly yellow or strongly red pixel rather than
    // one exact colour.
    auto yellow = [](const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 100; };
    auto red = [](const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
    EXPECT_GT(CountPixels(player, text, yellow), 30);  // " LOOSER " in yellow on the player's well
    EXPECT_GT(CountPixels(opponent, text, red), 30);   // " WINNER " in red on the opponent's
    // The next presentation shows the well alone.
    const QImage again = window->GamePage().WellArea(Well::Player)->grab().toImage();
    // A second grab must hold exactly as many yellow pixels as the renderer's buffer, so the
    // verdict is not presented again over the well on later paints.
    EXPECT_EQ(CountPixels(again, text, yellow), CountPixels(window->Renderer().WellBuffer(Well::Player), text, yellow));
}

// Answers the window's modal dialogs as the player would, while it lives: the name
// dialog with "Игрок", message boxes with OK (keeping their texts), file dialogs with
// Cancel (keeping the folder each opened in).
class ModalAnswers {
public:
    // Modal dialogs run their own event loop, which still delivers timer events, so Answer runs
    // every 20 ms while the window is blocked in a dialog's exec().
    ModalAnswers()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start(20);
    }

    // Texts of the message boxes in the order they appeared; tests compare whole lists, so an
    // unexpected box makes them fail.
    QStringList boxes;
    QStringList fileDialogFolders;

private:
    void Answer()
    {
        // Only the topmost modal widget is handled on each tick; a dialog opened from another is
        // answered on a later tick.
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<NameDialog*>(modal)) {
            dialog->E_PName->setText(QStringLiteral("Игрок"));
            dialog->OkButton->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes << box->text();
            // Yes is clicked where the box offers it, so confirmations such as deleting a history
            // game go ahead; boxes without Yes are simply accepted.
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            // The folder is read before reject(), while the dialog is still open.
            fileDialogFolders << files->directory().absolutePath();
            files->reject();
        }
    }

    // A member, so polling stops when the answers object is destroyed at the end of its scope.
    QTimer timer_;
};

// Ends a game that sent 16 rows: it enters the top-100 table through the name dialog.
void EndAGameThatEntersTheTopList(MainWindow& window)
{
    Press(window, Qt::Key_F2);
    // rowsSent is set directly to 16 instead of being played for, which gives a score that enters
    // the table; Escape then ends the game through the normal end-of-game path.
    window.GameControl().State().WellOf(Well::Player).rowsSent = 16;
    Press(window, Qt::Key_Escape);
}

TEST_F(MainWindowTest, aGameWithSixteenRowsSentEntersTheTopListThroughTheNameDialog)
{
    auto window = OpenWindow();
    ModalAnswers answers;
    EndAGameThatEntersTheTopList(*window);
    // Exactly one box, with this text, confirms the entry; the name dialog itself is answered
    // without a box.
    EXPECT_EQ(answers.boxes, QStringList{"игра добавлена в топ-100"});
    EXPECT_EQ(window->Tops().EntryCount(), 1);
    // The name is stored padded with spaces out to its column's width.
    EXPECT_EQ(window->Tops().Entries()[0].cells[1], "Игрок             ");
    // The grid shows it in column 1 of row 1, the first entry's row.
    EXPECT_EQ(window->TopsGrid().FG().CellText(1, 1), "Игрок             ");
    // The table is written to the data folder when the entry is added.
    EXPECT_TRUE(QFile::exists(Path("data/zrsim.dat")));
}

TEST_F(MainWindowTest, aFinishedGameIsKeptInTheHistoryBesideTheTopListAndANewGameStartsAtOnce)
{
    auto window = OpenWindow();
    ModalAnswers answers;
    Press(*window, Qt::Key_F2);
    // Each Control press drops one piece, giving the three pieces checked in the stored game.
    for (int piece = 0; piece < 3; ++piece)
        Press(*window, Qt::Key_Control);
    Press(*window, Qt::Key_Escape);
    // F2 right after Escape must start the next game at once, with no box in between.
    Press(*window, Qt::Key_F2);
    EXPECT_EQ(window->GameControl().Status(), GameStatus::Running);
    EXPECT_TRUE(answers.boxes.isEmpty());

    // A separate store is opened for reading, so the check sees what actually reached the file.
    HistoryStore history(Path("data/history.sqlite"));
    ASSERT_TRUE(history.Open(HistoryStore::Purpose::Reading).Opened());
    const auto games = history.Games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].second.pieces, 3);
    EXPECT_EQ(games[0].second.reason, EndReason::Escape);
}

TEST_F(MainWindowTest, aHistoryThatCannotBeWrittenIsReportedOnceAndTheGamesGoOn)
{
    // A folder where the history file should be makes each attempt to write the history fail.
    ASSERT_TRUE(QDir(Path("data")).mkdir("history.sqlite"));  // a folder where the file would go
    auto window = OpenWindow();
    ModalAnswers answers;
    for (int game = 0; game < 2; ++game) {
        Press(*window, Qt::Key_F2);
        Press(*window, Qt::Key_Control);
        Press(*window, Qt::Key_Escape);
    }
    // Two games fail to be written, yet only one box is shown.
    ASSERT_EQ(answers.boxes.size(), 1);
    EXPECT_TRUE(answers.boxes[0].startsWith("Игру не удалось записать в историю игр")) << answers.boxes[0].toStdString();
    // The failure does not stop the second game from ending normally.
    EXPECT_EQ(window->GameControl().Status(), GameStatus::Over);
}

TEST_F(MainWindowTest, withoutADataFolderTheSkinsComeFromTheInstalledFolderAndTheFilesGoToTheUsersFolder)
{
    QTemporaryDir home;  // started from the menu: a working folder without Data/
    const QString user = home.filePath(QStringLiteral("user/falblok"));
    ModalAnswers answers;
    // The working folder has no Data/, the installed skins come from the source tree's Data, and
    // the user folder lies under the temporary home.
    auto window = OpenWindow(DataFolders(home.path(), QStringLiteral(FALBLOK_SOURCE_DIR "/Data"), user));
    EXPECT_TRUE(answers.boxes.isEmpty());  // no box about a missing skin
    // The user folder is created only when something is first written to it.
    EXPECT_FALSE(QFileInfo::exists(user));  // nothing is made before it is written

    EndAGameThatEntersTheTopList(*window);
    EXPECT_EQ(answers.boxes, QStringList{"игра добавлена в топ-100"});
    TopList saved;
    EXPECT_EQ(saved.LoadTopList(user + QStringLiteral("/zrsim.dat")).status, TopLoadStatus::Loaded);
    EXPECT_EQ(saved.EntryCount(), 1);

    // Clicking the button creates the user's Save folder and opens a file dialog there, which
    // ModalAnswers cancels.
    window->GamePage().Button1->click();  // "Записать": the save dialog starts in the user's Save/
    EXPECT_EQ(answers.fileDialogFolders, QStringList{user + QStringLiteral("/Save")});
    EXPECT_TRUE(QFileInfo(user + QStringLiteral("/Save")).isDir());
    // Nothing but the user folder appears in the working folder.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"user"});
}

TEST_F(MainWindowTest, aDamagedTopListIsReportedAfterStartUpAndTheTableStartsEmpty)
{
    QFile damaged(Path("Data/zrsim.dat"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The file carries the top-file header followed by bytes that are not a container, so it is
    // recognised as a top list but fails to load.
    damaged.write(QByteArray(TopFileHeader.data(), TopFileHeader.size()) + "not a container");
    damaged.close();
    ModalAnswers answers;
    auto window = OpenWindow();
    // The box comes after start-up rather than while the window is being built, so the test waits
    // up to 3 s for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !answers.boxes.isEmpty(); }, 3000));
    ASSERT_EQ(answers.boxes.size(), 1);
    // The path in the text uses the platform's native separators.
    EXPECT_TRUE(answers.boxes[0].startsWith(
        QStringLiteral("Файл \"%1\" повреждён").arg(QDir::toNativeSeparators(Path("Data/zrsim.dat")))))
        << answers.boxes[0].toStdString();
    EXPECT_EQ(window->Tops().EntryCount(), 0);
}

TEST_F(MainWindowTest, aMissingSkinIsReportedAtStartUpWithThePathItWasLookedFor)
{
    ASSERT_TRUE(QFile::remove(Path("Data/TN_skin.bmp")));
    ModalAnswers answers;
    auto window = OpenWindow(DataFolders(folder_.path(), QString(), QString()));
    // The missing-skin box appears while the window opens, so it is already there with no waiting.
    ASSERT_EQ(answers.boxes.size(), 1);
    EXPECT_TRUE(answers.boxes[0].contains(QDir::toNativeSeparators(Path("Data/TN_skin.bmp")))) << answers.boxes[0].toStdString();
    Press(*window, Qt::Key_F2);  // the game plays on without tiles
    EXPECT_EQ(window->StatusPanel(1).text(), "Game");
}

TEST_F(MainWindowTest, aWellSizeTypedDuringAPauseWaitsForTheNextGame)
{
    auto window = OpenWindow();
    Press(*window, Qt::Key_F2);
    Press(*window, Qt::Key_P);
    NumberEdit* width = window->SettingsPage().Edit(NumEdit::E_GWdt);
    // SetIntVal alone does not commit the value; the Exited signal commits it and brings 99 down
    // to the limit of 64.
    width->SetIntVal(99);
    emit width->Exited();
    EXPECT_EQ(width->IntVal(), 64);  // brought into its limits at once
    // The paused game keeps its width of 10 until the next game starts.
    EXPECT_EQ(State(*window).WellWidth, 10);  // the paused game keeps its well
    Press(*window, Qt::Key_P);
    Press(*window, Qt::Key_Escape);
    Press(*window, Qt::Key_F2);
    EXPECT_EQ(State(*window).WellWidth, 64);
    // The well area is sized for the new width at 16 pixels per cell: 64 * 16 = 1024.
    EXPECT_EQ(window->GamePage().WellArea(Well::Player)->width(), 64 * 16);
}

TEST_F(MainWindowTest, aWellSizeTypedDuringAPauseAndCommittedByF2AppliesToTheGameF2Starts)
{
    auto window = OpenWindow();
    Press(*window, Qt::Key_F2);
    Press(*window, Qt::Key_P);
    window->PageControl().setCurrentWidget(&window->SettingsPage());
    NumberEdit* width = window->SettingsPage().Edit(NumEdit::E_GWdt);
    width->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), width);
    // Selecting all makes the typed "12" replace the value instead of being added to it.
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("12"));
    // F2 arrives while the edit still holds the typed text, so the window commits the edit before
    // the new game reads its size.
    Press(*window, Qt::Key_F2);  // the edit still has the focus
    EXPECT_EQ(window->GameControl().Status(), GameStatus::Running);
    EXPECT_EQ(State(*window).WellWidth, 12);
    EXPECT_EQ(window->GamePage().WellArea(Well::Player)->width(), 12 * 16);
}

TEST_F(MainWindowTest, aControlsHintShowsInTheLastPanelOnOneLine)
{
    auto window = OpenWindow();
    // The tip contains a tab, a carriage return, a line feed and a NUL; all of them are dropped
    // without replacement, joining the words onto one line.
    QStatusTipEvent tip(QStringLiteral("двойной\tклик\r\nи\0всё"));
    QApplication::sendEvent(window.get(), &tip);
    EXPECT_EQ(window->StatusPanel(2).text(), QStringLiteral("двойнойкликивсё"));
}

TEST_F(MainWindowTest, theBlankItemsOfTheAboutMenuAreDisabled)
{
    auto window = OpenWindow();
    QMenu* about = nullptr;
    // The About menu is found by its "?" title in the menu bar.
    for (QAction* action : window->menuBar()->actions())
        if (action->text() == "?")
            about = action->menu();
    ASSERT_NE(about, nullptr);
    int blanks = 0;
    for (QAction* item : about->actions()) {
        // Only items whose whole text is a single space count as blank.
        if (item->isSeparator() || item->text() != " ")
            continue;
        ++blanks;
        EXPECT_FALSE(item->isEnabled()) << "blank item " << blanks;
    }
    EXPECT_EQ(blanks, 3);
}

TEST_F(MainWindowTest, settingsSurviveASecondWindow)
{
    {
        auto window = OpenWindow();
        SettingsTab& settings = window->SettingsPage();
        settings.Edit(NumEdit::E_Spd1)->SetIntVal(111);
        settings.Box(CheckBox::CB_Rubb)->setChecked(false);
        settings.Field(KeyField::L_Key_Drop)->setText(QStringLiteral("#116"));
        // The caption and the tag are set separately because the field keeps both, and each must
        // survive.
        settings.Field(KeyField::L_Key_Drop)->SetTag(116);
        settings.SetKeyLayout(KeyLayout::Remapped);
        window->GamePage().E_ArcName->setText(QStringLiteral("№ 3"));
        window->close();
    }
    auto window = OpenWindow();
    SettingsTab& settings = window->SettingsPage();
    EXPECT_EQ(settings.Edit(NumEdit::E_Spd1)->IntVal(), 111);
    EXPECT_FALSE(settings.Box(CheckBox::CB_Rubb)->isChecked());
    EXPECT_EQ(settings.Field(KeyField::L_Key_Drop)->text(), "#116");
    EXPECT_EQ(settings.Field(KeyField::L_Key_Drop)->Tag(), 116);
    EXPECT_EQ(settings.ActiveKeyLayout(), KeyLayout::Remapped);
    EXPECT_EQ(window->GamePage().E_ArcName->text(), "№ 3");
    // CB_LastG is not ticked in the second window.
    EXPECT_FALSE(settings.Box(CheckBox::CB_LastG)->isChecked());  // never stored
}

TEST_F(MainWindowTest, theWindowStoresEveryEntryOfTheListItHasAndRestoresEachAsStored)
{
    // Values of the right kind for every entry, none of them a control's starting one.
    const QStringList StartTicked{"CB_3DBlk.Checked", "CB_Color.Checked", "CB_Rubb.Checked"};
    // A std::map keeps the names in sorted order, so failures are reported in a stable order.
    std::map<QString, QString> values;
    // The value is chosen by the entry's kind. Checkboxes get the opposite of their starting
    // state, so the three that start ticked get "0". A caption or text gets "#" plus the first
    // four characters of its name, e.g. "L_Key_Drop.Caption" gives "#L_Ke".
    for (QStringView entry : SettingsSaveList) {
        const QString name = entry.toString();
        if (name.endsWith(u".Checked"))
            values[name] = StartTicked.contains(name) ? "0" : "1";
        else if (name.endsWith(u".ColorValue"))
            values[name] = "4210752";
        else if (name.endsWith(u".Caption") || name.endsWith(u".Text"))
            values[name] = "#" + name.left(4);
        else if (name.endsWith(u".Tag"))
            values[name] = "116";
        else if (name.startsWith(u"RG_"))
            values[name] = "1";
        else if (name.startsWith(u"Panel"))
            values[name] = "150";
        else
            values[name] = "17";
    }
    {
        // The scope ends the QSettings object, which writes the values to the file before the
        // window opens and reads them.
        QSettings store(folder_.filePath("settings.ini"), QSettings::IniFormat);
        store.beginGroup(QStringLiteral("Options"));
        for (const auto& [name, value] : values)
            store.setValue(name, value);
    }
    auto window = OpenWindow();
    // What the window writes when it closes is only what it has registered.
    ASSERT_TRUE(QFile::remove(folder_.filePath("settings.ini")));
    window->close();

    QSettings stored(folder_.filePath("settings.ini"), QSettings::IniFormat);
    stored.beginGroup(QStringLiteral("Options"));
    for (const auto& [name, value] : values) {
        // The window has no speed-period radio group; the panels' sizes follow the layout.
        if (name.startsWith(u"RG_SpdPer")) {
            // Entries starting with RG_SpdPer must be absent from what the window writes.
            EXPECT_FALSE(stored.contains(name));
        } else if (name.startsWith(u"Panel")) {
            // Panel sizes are checked only for presence, because the layout decides their values.
            EXPECT_TRUE(stored.contains(name)) << name.toStdString();
        } else {
            EXPECT_EQ(stored.value(name).toString(), value) << name.toStdString();
        }
    }
    // The window's placement is stored under these four keys alongside the options.
    for (const char* placement : {"X", "Y", "H", "W"})
        EXPECT_TRUE(stored.contains(QString::fromLatin1(placement))) << placement;
}

TEST_F(MainWindowTest, keyCaptureTakesF5AsNumber116)
{
    auto window = OpenWindow();
    window->PageControl().setCurrentWidget(&window->SettingsPage());
    KeyFieldLabel* field = window->SettingsPage().Field(KeyField::L_Key_Drop);
    // The click starts a capture that does not return until a key is taken, so this timer, firing
    // inside the capture, checks the prompt and then presses F5.
    QTimer::singleShot(50, [&] {
        EXPECT_EQ(field->text(), "..жмите..");
        EXPECT_EQ(window->StatusPanel(2).text(), "выберите клавишу \"быстрое бросание\"");
        Press(*window, Qt::Key_F5);
    });
    QTest::mouseClick(field, Qt::LeftButton);
    // The captured F5 is kept as the number 116 and shown as "#116".
    EXPECT_EQ(field->text(), "#116");
    EXPECT_EQ(field->Tag(), 116);
    // The hint in the last panel is cleared once the capture ends.
    EXPECT_EQ(window->StatusPanel(2).text(), "");
}

TEST_F(MainWindowTest, closingTheWindowDuringAKeyCaptureCancelsItAndStoresTheFieldAsItWas)
{
    QString caption;
    uint16_t tag = 0;
    {
        auto window = OpenWindow();
        window->PageControl().setCurrentWidget(&window->SettingsPage());
        KeyFieldLabel* field = window->SettingsPage().Field(KeyField::L_Key_Drop);
        caption = field->text();
        tag = field->Tag();
        QTimer::singleShot(50, [&] {
            ASSERT_EQ(field->text(), "..жмите..");
            // Closing the window while the capture is still waiting for a key.
            window->close();
        });
        QTest::mouseClick(field, Qt::LeftButton);  // returns when the capture ends
        EXPECT_EQ(field->text(), caption);
        EXPECT_EQ(field->Tag(), tag);
        // The key handler's capture flag is cleared again.
        EXPECT_FALSE(window->GameControl().Keys().KeyCapture());
    }
    // What the first window stored on close is the field as it was before the click, not the
    // prompt.
    auto window = OpenWindow();
    EXPECT_EQ(window->SettingsPage().Field(KeyField::L_Key_Drop)->text(), caption);
    EXPECT_EQ(window->SettingsPage().Field(KeyField::L_Key_Drop)->Tag(), tag);
}

TEST_F(MainWindowTest, typingIntoTheWidthColumnOfTheTopListReLaysItsRows)
{
    auto window = OpenWindow();
    TopList& tops = window->Tops();
    // Three entries with widths 10, 8 and 12 in column 11 and "x" in every other column;
    // TopCellText formats each value for its column.
    for (const char* width : {"    10", "     8", "    12"}) {
        QStringList row;
        for (int column = 0; column < TopColumnCount; ++column)
            row << TopCellText(column, column == 11 ? QString::fromUtf8(width) : QStringLiteral("x"));
        // Each row is appended at the end of the list, with an empty byte array.
        tops.Insert(tops.EntryCount(), {row, QByteArray()});
    }
    FindGridModel& model = window->TopsGrid().FG();
    // ShowEntries fills the grid's model from the list.
    window->TopsGrid().ShowEntries();
    FindGrid* grid = window->findChild<FindGrid*>(QStringLiteral("FG"));
    ASSERT_NE(grid, nullptr);
    window->PageControl().setCurrentWidget(grid->parentWidget());
    // Column 11, row 1 becomes the current cell; ModelChanged brings the view up to date with the
    // model.
    model.SetCurrentCell(11, 1);
    grid->ModelChanged();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_1);
    // After the typed key, the rows are laid out widest first: 12 in row 1, 10 in row 2, 8 in row
    // 3.
    EXPECT_EQ(model.CellText(11, 1), "    12");  // widest first
    EXPECT_EQ(model.CellText(11, 3), "     8");
    // The same key also opens the grid's internal search edit, which holds the typed "1".
    QLineEdit* search = grid->InternalEdit();
    EXPECT_EQ(search->objectName(), "InternalGridEdit");
    EXPECT_TRUE(search->isVisible());
    EXPECT_EQ(search->text(), "1");
}

TEST_F(MainWindowTest, aReplayedArchiveMovesTheOpponentsWell)
{
    GameRecord race;
    // Seed 3 and eight codes; messages collects anything the save reports.
    race.SetSeed(3);
    for (uint8_t code : {7, 7, 3, 1, 6, 7, 2, 6})
        race.AppendCode(code);
    MemoryForm messages;
    ASSERT_TRUE(race.SaveToFile(Path("Data/Save/race.zrs"), messages));

    auto window = OpenWindow();
    window->GamePage().E_ArcName->setText(Path("Data/Save/race.zrs"));
    // Ticking CB_ArcGame makes the next game a race against the named archive.
    window->GamePage().CB_ArcGame->setChecked(true);
    const QImage before = window->Renderer().WellBuffer(Well::Opponent).copy();
    Press(*window, Qt::Key_F2);
    EXPECT_TRUE(window->GameControl().Setup().replayRunning);
    // The replay advances on timers, so the test waits up to 3 s for the opponent's well to record
    // three key presses.
    EXPECT_TRUE(QTest::qWaitFor([&] { return State(*window).WellOf(Well::Opponent).keyPresses >= 3; }, 3000));
    EXPECT_NE(window->Renderer().WellBuffer(Well::Opponent), before);
}

TEST_F(MainWindowTest, aFinishedGameShowsInTheHistoryTabWhichLoadsItAsTheNextOpponentAndDeletesIt)
{
    auto window = OpenWindow();
    // The window keeps this size; the race test checks it again after the standing label is shown.
    EXPECT_EQ(window->size(), QSize(691, 532));  // no tab widens the window
    ModalAnswers answers;
    Press(*window, Qt::Key_F2);
    // The seed is taken at the start, for comparison with the history's seed column and with the
    // opponent record later.
    const QString seed = QString::number(window->GameControl().PlayerRecord().Seed());
    Press(*window, Qt::Key_Control);
    Press(*window, Qt::Key_Escape);

    HistoryTab& tab = window->HistoryPage();
    window->PageControl().setCurrentWidget(&tab);
    GridContent& grid = tab.Grid->Model();
    // One finished game gives a row count of 2, with its data in row 1.
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.CellText(0, 1), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(grid.CellText(8, 1), "поражение");
    EXPECT_EQ(grid.CellText(9, 1), "генератор");
    EXPECT_EQ(grid.CellText(10, 1), seed);

    // Load names the archive after the history game rather than a file path.
    tab.LoadButton->click();
    EXPECT_EQ(window->GamePage().E_ArcName->text(), "История № 1");
    window->GamePage().CB_ArcGame->setChecked(true);
    Press(*window, Qt::Key_F2);
    EXPECT_TRUE(window->GameControl().Setup().replayRunning);
    // The opponent now replays the first game, so its seed equals the one captured before.
    EXPECT_EQ(window->GameControl().OpponentRecord().Seed(), seed.toInt());
    Press(*window, Qt::Key_Control);
    Press(*window, Qt::Key_Escape);

    window->PageControl().setCurrentWidget(&tab);
    ASSERT_EQ(grid.RowCount(), 3);
    // The newer game, the race against the archive, is listed in row 1, above the older one.
    EXPECT_EQ(grid.CellText(9, 1), "архив История № 1");
    grid.SetCurrentCell(0, 2);
    // Row 2, the older game, is selected and deleted after ModalAnswers clicks Yes in the
    // confirmation box.
    tab.DeleteButton->click();
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.CellText(9, 1), "архив История № 1");
    ASSERT_FALSE(answers.boxes.isEmpty());
    EXPECT_TRUE(answers.boxes.last().startsWith("Удалить из истории игру от")) << answers.boxes.last().toStdString();
}

TEST_F(MainWindowTest, aRaceAgainstAnArchiveShowsTheStandingByTheOpponentsWellAndTheGeneratorNone)
{
    // The recording drops its first piece at 9 s, long after the player's first.
    GameRecord race;
    race.SetSeed(3);
    for (uint8_t code : {0, 0, 6})
        race.AppendCode(code);
    MemoryForm messages;
    ASSERT_TRUE(race.SaveToFile(Path("Data/Save/race.zrs"), messages));

    auto window = OpenWindow();
    QLabel* standing = window->GamePage().L_RaceStanding;
    // The label stays hidden until a race has something to show.
    EXPECT_FALSE(standing->isVisible());
    window->GamePage().E_ArcName->setText(Path("Data/Save/race.zrs"));
    window->GamePage().CB_ArcGame->setChecked(true);
    Press(*window, Qt::Key_F2);
    // Gives the game some running time before the drop.
    QTest::qWait(50);  // some playing time, without which the indicators show nothing
    Press(*window, Qt::Key_Control);
    Press(*window, Qt::Key_Escape);
    QTest::qWait(20);  // the layout, had the label asked for room
    EXPECT_TRUE(standing->isVisible());
    // One piece ahead and no rows, as the player's single drop against the recording produces.
    EXPECT_EQ(standing->text(), "+1 фиг.\n0 ряд.");
    // The standing uses L_Sended2's text colour.
    EXPECT_EQ(standing->palette().color(QPalette::WindowText),
              window->GamePage().LabelOf(Label::L_Sended2)->palette().color(QPalette::WindowText));
    EXPECT_EQ(window->size(), QSize(691, 532));
    // None of the label's siblings may overlap it.
    for (const QWidget* other : standing->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(other == standing || !other->geometry().intersects(standing->geometry())) << other->objectName().toStdString();

    // Unticking the archive box makes the next game an ordinary one, which clears and hides the
    // standing.
    window->GamePage().CB_ArcGame->setChecked(false);
    Press(*window, Qt::Key_F2);
    QTest::qWait(50);
    Press(*window, Qt::Key_Control);
    EXPECT_FALSE(window->GameControl().Setup().replayRunning);
    EXPECT_EQ(standing->text(), "");
    EXPECT_FALSE(standing->isVisible());
}

// The maxima are the viewer's own; the rest of a shown well is the recording's.
WellState WithoutMaxima(WellState well)
{
    // Chained assignment zeroes all four maxima, so == compares only what the recording
    // determines.
    well.maxDropSpeed = well.maxDropSpeedTime = well.maxSendSpeed = well.maxSendSpeedTime = 0;
    return well;
}

TEST_F(MainWindowTest, aHistoryGameIsWatchedSteppedAndPlayedOnFromTheMomentShown)
{
    auto window = OpenWindow();
    window->SettingsPage().Box(CheckBox::CB_Rubb)->setChecked(false);
    Press(*window, Qt::Key_F2);
    // Twelve keys, five of them Control drops, make up the game that the viewer shows afterwards.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Control, Qt::Key_Right, Qt::Key_Right, Qt::Key_Control, Qt::Key_Up,
                        Qt::Key_Control, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Control, Qt::Key_Control})
        Press(*window, key);
    Press(*window, Qt::Key_Escape);
    // A copy is taken, so it stays unchanged when the window moves on to later games.
    const GameRecord played = window->GameControl().PlayerRecord();

    HistoryTab& tab = window->HistoryPage();
    window->PageControl().setCurrentWidget(&tab);
    // Row 1 holds the game just played.
    tab.Grid->Model().SetCurrentCell(0, 1);
    tab.WatchButton->click();
    ASSERT_NE(window->Playback(), nullptr);
    const RecordingViewer& viewer = window->Playback()->Viewer();
    EXPECT_EQ(window->GameControl().Status(), GameStatus::Viewing);
    EXPECT_EQ(window->StatusPanel(1).text(), "Просмотр");
    EXPECT_TRUE(window->GamePage().Viewer->isVisible());
    // The viewer has one position per recorded code.
    EXPECT_EQ(viewer.Length(), played.CodeCount());
    const auto showsTheRecordingCut = [&] {
        // The well shown must equal the recording replayed up to the viewer's position with the
        // viewer's geometry, maxima left out.
        const RecordedPosition cut = PositionAfter(played, viewer.At(), viewer.GeometryUsed());
        EXPECT_TRUE(WithoutMaxima(State(*window).WellOf(Well::Player)) == cut.well) << "at " << viewer.At();
    };
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Left})
        Press(*window, key);
    EXPECT_GT(viewer.At(), 0);
    showsTheRecordingCut();
    Press(*window, Qt::Key_End);
    // End moves to the last position, equal to the length.
    EXPECT_EQ(viewer.At(), viewer.Length());
    showsTheRecordingCut();
    Press(*window, Qt::Key_Home);
    Press(*window, Qt::Key_PageDown);
    // From Home, two PageDown presses reach the position where 2 pieces have dropped.
    Press(*window, Qt::Key_PageDown);
    const int64_t at = viewer.At();
    showsTheRecordingCut();
    EXPECT_EQ(State(*window).WellOf(Well::Player).piecesDropped, 2);

    // Return plays on from the shown position: the viewer closes, the game runs and the 2 dropped
    // pieces are kept.
    Press(*window, Qt::Key_Return);
    EXPECT_EQ(window->Playback(), nullptr);
    EXPECT_FALSE(window->GamePage().Viewer->isVisible());
    EXPECT_EQ(window->GameControl().Status(), GameStatus::Running);
    EXPECT_EQ(State(*window).WellOf(Well::Player).piecesDropped, 2);
    // A paused game cannot be viewed.
    Press(*window, Qt::Key_P);
    EXPECT_FALSE(window->OpenRecordingCommand().isEnabled());
    EXPECT_FALSE(tab.WatchButton->isEnabled());
    Press(*window, Qt::Key_P);
    // Two more drops after resuming make 2 + 2 = 4 pieces.
    Press(*window, Qt::Key_Control);
    Press(*window, Qt::Key_Control);
    Press(*window, Qt::Key_Escape);
    EXPECT_TRUE(tab.WatchButton->isEnabled());

    // The new game's record is the recording's first codes, then its own; it replays
    // as the game went, and the history says where it came from.
    const GameRecord goneOn = window->GameControl().PlayerRecord();
    EXPECT_EQ(goneOn.Seed(), played.Seed());
    // The first at codes match the recording exactly, and the new game's own codes follow them.
    EXPECT_EQ(test::CodesOf(FirstCodes(goneOn, at)), test::CodesOf(FirstCodes(played, at)));
    // Replaying the new record on its own with the default Geometry gives the same 4 pieces.
    EXPECT_EQ(ReplayAlone(goneOn, Geometry{}).pieces, 4);
    HistoryStore store(HistoryFilePath(DataFolders(folder_.path(), QString(), QString())));
    ASSERT_TRUE(store.Open().Opened());
    const auto games = store.Games();
    ASSERT_EQ(games.size(), 2u);
    // wentOnFrom names the history game and the code position the game went on from.
    EXPECT_EQ(games.back().second.wentOnFrom, QStringLiteral("История № 1, с кода %1").arg(at));
    EXPECT_EQ(games.back().second.pieces, 4);
}

// A game played on in another well size than the player's: it goes on in the size it
// was shown in, and the player's own sizes stay in the settings for the next game.
TEST_F(MainWindowTest, playingOnInAnotherWidthKeepsThePlayersSizesForTheNextGame)
{
    auto window = OpenWindow();
    window->SettingsPage().Box(CheckBox::CB_Rubb)->setChecked(false);
    // The player's own width, before anything changes it.
    const int32_t width = window->SettingsPage().Edit(NumEdit::E_GWdt)->IntVal();
    Press(*window, Qt::Key_F2);
    Press(*window, Qt::Key_Control);
    Press(*window, Qt::Key_Escape);
    HistoryTab& tab = window->HistoryPage();
    window->PageControl().setCurrentWidget(&tab);
    tab.Grid->Model().SetCurrentCell(0, 1);
    tab.WatchButton->click();
    ASSERT_NE(window->Playback(), nullptr);
    // The viewer's width box is set two above the player's width before playing on.
    window->GamePage().Viewer->WidthBox->setValue(width + 2);

    Press(*window, Qt::Key_Return);
    ASSERT_EQ(window->GameControl().Status(), GameStatus::Running);
    EXPECT_EQ(State(*window).WellWidth, width + 2);
    // The settings edit still holds the player's width.
    EXPECT_EQ(window->SettingsPage().Edit(NumEdit::E_GWdt)->IntVal(), width);
    Press(*window, Qt::Key_Escape);
    Press(*window, Qt::Key_F2);
    // The next game starts in the player's width again.
    EXPECT_EQ(State(*window).WellWidth, width);
}

TEST_F(MainWindowTest, anArchiveOpensInTheViewerAndARecordingWithoutCodesIsRefused)
{
    MemoryForm messages;
    // Five codes with seed 3 are saved, along with a recording of the same seed that has no codes.
    ASSERT_TRUE(test::RecordOf({7, 7, 6, 0, 6}, 3).SaveToFile(Path("Data/Save/race.zrs"), messages));
    ASSERT_TRUE(test::RecordOf({}, 3).SaveToFile(Path("Data/Save/empty.zrs"), messages));

    auto window = OpenWindow();
    ModalAnswers answers;
    // Opens the archive in the viewer on the game page.
    window->Watch(RecordingFileToWatch(Path("Data/Save/race.zrs"), messages));
    ASSERT_NE(window->Playback(), nullptr);
    EXPECT_EQ(window->Playback()->Viewer().Length(), 5);
    EXPECT_EQ(window->PageControl().currentWidget(), &window->GamePage());
    Press(*window, Qt::Key_End);
    EXPECT_EQ(State(*window).WellOf(Well::Player).piecesDropped, 2);
    // Escape closes the viewer and leaves the window idle, with the well, the status panel and
    // L_DropCnt back at their starting state.
    Press(*window, Qt::Key_Escape);
    EXPECT_EQ(window->Playback(), nullptr);
    EXPECT_EQ(window->GameControl().Status(), GameStatus::Idle);
    EXPECT_EQ(window->StatusPanel(1).text(), "");
    EXPECT_EQ(State(*window).WellOf(Well::Player).piecesDropped, 0);
    EXPECT_EQ(window->GamePage().LabelOf(Label::L_DropCnt)->text(), StartText(Label::L_DropCnt));

    // A recording without codes opens no viewer and is refused with a box naming the file.
    window->Watch(RecordingFileToWatch(Path("Data/Save/empty.zrs"), messages));
    EXPECT_EQ(window->Playback(), nullptr);
    EXPECT_EQ(answers.boxes, QStringList{"В записи \"empty.zrs\" нет ни одного хода."});
}

}  // namespace
}  // namespace falblok
