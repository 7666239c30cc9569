// The trainer as a player uses it: the real window on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "headless/memory_form.h"
#include "records/data_path.h"
#include "render/game_over_text.h"
#include "ui/main_window.h"

namespace falblok {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("Data/Save")));
        for (const char* skin : {"ZR_skin.bmp", "TN_skin.bmp"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(FALBLOK_SOURCE_DIR "/Data/") + skin,
                                    folder_.filePath(QStringLiteral("Data/") + skin)));
    }

    std::unique_ptr<ZEZUriViv> OpenWindow()
    {
        auto settings = std::make_unique<QSettings>(folder_.filePath("settings.ini"), QSettings::IniFormat);
        auto window = std::make_unique<ZEZUriViv>(folder_.path(), std::move(settings));
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // A key as the keyboard gives it: to the control with the focus, else the window.
    static void Press(ZEZUriViv& window, Qt::Key key)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &window, key);
    }

    static GameState& State(ZEZUriViv& window) { return window.GameControl().State(); }
    QString Path(const QString& relative) const { return ResolveDataPath(folder_.path(), relative); }

    QTemporaryDir folder_;
};

// Counts the pixels of `image` inside `area` whose colour `matches`.
template <typename Match>
int CountPixels(const QImage& image, const QRect& area, Match matches)
{
    int count = 0;
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), image.height() - 1); ++y)
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), image.width() - 1); ++x)
            count += matches(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

TEST_F(MainWindowTest, f2StartsAGameAndArrowsMoveThePieceInTheWellsPicture)
{
    auto window = OpenWindow();
    Press(*window, Qt::Key_F2);
    EXPECT_EQ(window->StatusPanel(1).text(), "Game");
    EXPECT_FALSE(window->GameControl().Ports().form.IsEnabled(Control::PageCtrl));
    EXPECT_EQ(window->PageControl().currentWidget(), &window->GamePage());

    const GameState& state = State(*window);
    const WellState& well = state.Well(1);
    const int block = state.BlockSize;
    const QImage before = window->Renderer().WellBuffer(1).copy();
    const int column = well.pieceX / block;
    Press(*window, Qt::Key_Left);
    ASSERT_EQ(well.pieceX / block, column - 1);
    const QImage after = window->Renderer().WellBuffer(1);
    // Every block of the piece moved one cell to the left in the picture.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (well.piece[static_cast<size_t>(i * 4 + j)] == 0)
                continue;
            const int x = well.pieceX + j * block + block / 2;
            const int y = well.pieceY + i * block + block / 2;
            if (y < 0)
                continue;
            EXPECT_EQ(after.pixel(x, y), before.pixel(x + block, y));
        }
    }
    EXPECT_NE(after, before);
}

TEST_F(MainWindowTest, pPausesAndResumesAndEscWritesTheVerdictsOverBothWells)
{
    auto window = OpenWindow();
    Press(*window, Qt::Key_F2);
    Press(*window, Qt::Key_P);
    EXPECT_EQ(window->StatusPanel(1).text(), "Pause");
    EXPECT_EQ(State(*window).gameStatus, GameStatus::Paused);
    Press(*window, Qt::Key_P);
    EXPECT_EQ(window->StatusPanel(1).text(), "Game");

    Press(*window, Qt::Key_Escape);
    EXPECT_EQ(State(*window).gameStatus, GameStatus::Over);
    const QPoint at = GameOverTextPosition(State(*window));
    const QRect text(at, QSize(8 * 16, 40));
    const QImage player = window->GamePage().WellArea(1)->grab().toImage();
    const QImage opponent = window->GamePage().WellArea(2)->grab().toImage();
    auto yellow = [](const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 100; };
    auto red = [](const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
    EXPECT_GT(CountPixels(player, text, yellow), 30);  // " LOOSER " in yellow on the player's well
    EXPECT_GT(CountPixels(opponent, text, red), 30);   // " WINNER " in red on the opponent's
    // The next presentation shows the well alone.
    const QImage again = window->GamePage().WellArea(1)->grab().toImage();
    EXPECT_EQ(CountPixels(again, text, yellow), CountPixels(window->Renderer().WellBuffer(1), text, yellow));
}

TEST_F(MainWindowTest, aGameWithSixteenRowsSentEntersTheTopListThroughTheNameDialog)
{
    auto window = OpenWindow();
    Press(*window, Qt::Key_F2);
    State(*window).Well(1).rowsSent = 16;
    // Answers the name dialog, then the confirmation, as the player would.
    QTimer answer;
    QStringList seen;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<TF_PName*>(modal)) {
            dialog->E_PName->setText(QStringLiteral("Игрок"));
            dialog->OkButton->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen << box->text();
            box->accept();
        }
    });
    answer.start(20);
    Press(*window, Qt::Key_Escape);
    answer.stop();
    EXPECT_EQ(seen, QStringList{"игра добавлена в топ-100"});
    EXPECT_EQ(window->Tops().EntryCount(), 1);
    EXPECT_EQ(window->Tops().FG().CellText(1, 1), "Игрок             ");
    EXPECT_TRUE(QFile::exists(Path("data/zrsim.dat")));
}

TEST_F(MainWindowTest, aWellSizeTypedDuringAPauseWaitsForTheNextGame)
{
    auto window = OpenWindow();
    Press(*window, Qt::Key_F2);
    Press(*window, Qt::Key_P);
    TQmrNumEdit* width = window->SettingsPage().Edit(NumEdit::E_GWdt);
    width->SetIntVal(99);
    emit width->Exited();
    EXPECT_EQ(width->IntVal(), 64);  // brought into its limits at once
    EXPECT_EQ(State(*window).WellWidth, 10);  // the paused game keeps its well
    Press(*window, Qt::Key_P);
    Press(*window, Qt::Key_Escape);
    Press(*window, Qt::Key_F2);
    EXPECT_EQ(State(*window).WellWidth, 64);
    EXPECT_EQ(window->GamePage().WellArea(1)->width(), 64 * 16);
}

TEST_F(MainWindowTest, settingsSurviveASecondWindow)
{
    {
        auto window = OpenWindow();
        SettingsTab& settings = window->SettingsPage();
        settings.Edit(NumEdit::E_Spd1)->SetIntVal(111);
        settings.Box(CheckBox::CB_Rubb)->setChecked(false);
        settings.Field(KeyField::L_Key_Drop)->setText(QStringLiteral("#116"));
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
    EXPECT_FALSE(settings.Box(CheckBox::CB_LastG)->isChecked());  // never stored
}

TEST_F(MainWindowTest, keyCaptureTakesF5AsNumber116)
{
    auto window = OpenWindow();
    window->PageControl().setCurrentWidget(&window->SettingsPage());
    KeyFieldLabel* field = window->SettingsPage().Field(KeyField::L_Key_Drop);
    QTimer::singleShot(50, [&] {
        EXPECT_EQ(field->text(), "..жмите..");
        EXPECT_EQ(window->StatusPanel(2).text(), "выберите клавишу \"быстрое бросание\"");
        Press(*window, Qt::Key_F5);
    });
    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_EQ(field->text(), "#116");
    EXPECT_EQ(field->Tag(), 116);
    EXPECT_EQ(window->StatusPanel(2).text(), "");
}

TEST_F(MainWindowTest, typingIntoTheWidthColumnOfTheTopListReLaysItsRows)
{
    auto window = OpenWindow();
    TopList& tops = window->Tops();
    for (const char* width : {"    10", "     8", "    12"}) {
        QStringList row;
        for (int column = 0; column < TopColumnCount; ++column)
            row << TopCellText(column, column == 11 ? QString::fromUtf8(width) : QStringLiteral("x"));
        tops.FG().AppendRow(tops.EntryCount() + 1, row);
        tops.Records().push_back(QByteArray());
    }
    TQmrFindObjectGrid* grid = window->findChild<TQmrFindObjectGrid*>(QStringLiteral("FG"));
    ASSERT_NE(grid, nullptr);
    window->PageControl().setCurrentWidget(grid->parentWidget());
    tops.FG().SetCurrentCell(11, 1);
    grid->ModelChanged();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_1);
    EXPECT_EQ(tops.FG().CellText(11, 1), "    12");  // widest first
    EXPECT_EQ(tops.FG().CellText(11, 3), "     8");
    QLineEdit* search = grid->InternalEdit();
    EXPECT_EQ(search->objectName(), "InternalGridEdit");
    EXPECT_TRUE(search->isVisible());
    EXPECT_EQ(search->text(), "1");
}

TEST_F(MainWindowTest, aReplayedArchiveMovesTheOpponentsWell)
{
    THistory race;
    race.SetSeed(3);
    for (uint8_t code : {7, 7, 3, 1, 6, 7, 2, 6})
        race.AppendCode(code);
    MemoryForm messages;
    ASSERT_TRUE(race.SaveToFile(Path("Data/Save/race.zrs"), messages));

    auto window = OpenWindow();
    window->GamePage().E_ArcName->setText(Path("Data/Save/race.zrs"));
    window->GamePage().CB_ArcGame->setChecked(true);
    const QImage before = window->Renderer().WellBuffer(2).copy();
    Press(*window, Qt::Key_F2);
    EXPECT_TRUE(State(*window).replayRunning);
    QTest::qWaitFor([&] { return State(*window).Well(2).keyPresses >= 3; }, 3000);
    EXPECT_GE(State(*window).Well(2).keyPresses, 3);
    EXPECT_NE(window->Renderer().WellBuffer(2), before);
}

}  // namespace
}  // namespace falblok
