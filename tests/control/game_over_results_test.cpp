// The end of a game hands it on for real: indicators, the top-100 table, the statistics.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "headless/replay_alone.h"
#include "tests/support/game_bench.h"
#include "tests/support/results_hub.h"

namespace falblok::test {
namespace {

TEST(NewGameIndicators, showQuestionMarksUntilTheFirstRefreshAndTheGeneratorsRateForTheOpponent)
{
    QTemporaryDir folder;
    ResultsHub hub;
    HeadlessSession session{nullptr, &hub};
    hub.Wire(session, folder.path());
    MemoryForm& form = session.form;
    const auto newGame = [&](bool generator) {
        form.SetChecked(CheckBox::CB_Rubb, generator);
        session.game.NewGameClicked();
    };

    newGame(true);
    for (Label label : {Label::L_MaxSpd, Label::L_MaxTm, Label::L_KeySpd, Label::L_Sended, Label::L_MaxSend,
                        Label::L_MaxSendTm})
        EXPECT_EQ(form.LabelText(label), "?");
    // The generator is the opponent: its speed shows in the opponent's labels and gauge.
    EXPECT_EQ(form.LabelText(Label::L_KeySpd2), "60");
    EXPECT_EQ(form.LabelText(Label::L_MaxSpd2), "60");
    EXPECT_EQ(form.GaugeProgress(Gauge::DropedBar2), 60);

    newGame(false);
    EXPECT_EQ(form.LabelText(Label::L_KeySpd2), "0.0");
    EXPECT_EQ(form.GaugeProgress(Gauge::DropedBar2), 0);

    // A generator faster than the gauge's scale fills the gauge; the labels tell the rate.
    form.SetIntValue(NumEdit::E_AddRub, 300);
    newGame(true);
    EXPECT_EQ(form.LabelText(Label::L_KeySpd2), "300");
    EXPECT_EQ(form.GaugeProgress(Gauge::DropedBar2), 170);
}

class GameOverResultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Data")));
        hub.Wire(session, folder.path());
        session.form.SetChecked(CheckBox::CB_Rubb, false);
        session.form.dialogName = QStringLiteral("Tester");
        session.form.nameDialogAnswers = {true};
        session.game.NewGameClicked();
    }
    // Plays `seconds` of hard drops, one a second.
    void Play(int seconds)
    {
        for (int i = 0; i < seconds && session.game.Running(); ++i) {
            session.clock.AdvanceMilliseconds(1000);
            session.ApplyToken(i % 2 ? 'L' : 'R');
            session.ApplyToken('C');
        }
    }

    QTemporaryDir folder;
    ResultsHub hub;
    HeadlessSession session{nullptr, &hub};
};

TEST_F(GameOverResultsTest, aGameThatSentSixteenRowsEntersTheTableAndTheStatistics)
{
    Play(5);
    session.game.State().WellOf(Well::Player).rowsSent = 16;
    session.ApplyToken('E');
    ASSERT_EQ(hub.tops.EntryCount(), 1);
    EXPECT_EQ(hub.tops.Entries()[0].cells[1], "Tester            ");
    EXPECT_EQ(hub.tops.Entries()[0].cells[5], "    16");
    EXPECT_TRUE(QFile::exists(TopFilePath(folder.path())));
    EXPECT_EQ(session.form.messages, QStringList{"игра добавлена в топ-100"});
    // The statistics row takes the final indicator texts.
    const QString dropSpeed = session.form.LabelText(Label::L_KeySpd);
    EXPECT_EQ(hub.Statistics().StatFG().CellText(0, 1), dropSpeed.rightJustified(6, ' '));
    EXPECT_EQ(hub.chart.Points(ChartPort::DropSpeedSeries).size(), 1u);
    EXPECT_EQ(session.form.verdicts, std::vector<bool>{true});
}

TEST_F(GameOverResultsTest, aFinishedGameIsKeptInTheHistoryWithTheFiguresTheIndicatorsShowed)
{
    Play(7);
    session.ApplyToken('E');

    const auto games = hub.history->Games();
    ASSERT_EQ(games.size(), 1u);
    const StoredGame& game = games[0].second;
    const MemoryForm& form = session.form;
    EXPECT_EQ(game.dropSpeed, form.LabelText(Label::L_KeySpd).toDouble());
    EXPECT_EQ(game.maxDropSpeed, form.LabelText(Label::L_MaxSpd).toDouble());
    EXPECT_EQ(game.keysPerPiece, form.LabelText(Label::L_Pres2Drop).toDouble());
    EXPECT_EQ(game.pieces, session.game.State().WellOf(Well::Player).piecesDropped);
    EXPECT_EQ(game.keys, session.game.State().WellOf(Well::Player).keyPresses);
    EXPECT_EQ(game.playingMs, 7000);
    EXPECT_EQ(game.reason, EndReason::Escape);
    EXPECT_FALSE(game.won);
    EXPECT_EQ(game.opponent, OpponentKind::Generator);
    EXPECT_FALSE(game.generatorOn);
    EXPECT_EQ(game.seed, static_cast<uint32_t>(session.game.PlayerRecord().Seed()));
    QByteArray recording;
    session.game.PlayerRecord().SaveToStream(recording);
    EXPECT_EQ(game.recording, recording);
    EXPECT_TRUE(game.opponentRecording.isEmpty());
}

// Whom a game raced is fixed when it starts: a race against a top-100 entry that ends
// above it names the raced player, not whoever holds the entry's number afterwards, and
// the archive box edited during the game changes nothing.
TEST_F(GameOverResultsTest, aRaceAgainstATopEntryThatFinishesAboveItKeepsTheRacedPlayersName)
{
    Play(5);
    session.game.State().WellOf(Well::Player).rowsSent = 16;
    session.ApplyToken('E');
    ASSERT_EQ(hub.tops.EntryCount(), 1);

    session.form.SetIntValue(NumEdit::GNum, 1);
    const auto loaded = hub.Admission().LoadEntryClicked();
    ASSERT_TRUE(loaded);
    session.game.NoteLoadedOpponent(*loaded);
    session.form.SetChecked(CheckBox::CB_ArcGame, true);
    session.form.dialogName = QStringLiteral("Winner");
    session.form.nameDialogAnswers = {true};
    session.game.NewGameClicked();
    ASSERT_TRUE(session.game.Setup().replayRunning);
    session.form.SetText(TextEdit::E_ArcName, QStringLiteral("edited.zrs"));
    Play(5);
    session.game.State().WellOf(Well::Player).rowsSent = 40;
    session.ApplyToken('E');
    ASSERT_EQ(hub.tops.EntryCount(), 2);
    ASSERT_EQ(hub.tops.Entries()[0].cells[1].trimmed(), "Winner");  // entry 1 now

    const auto games = hub.history->Games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[1].second.opponent, OpponentKind::TopEntry);
    EXPECT_EQ(games[1].second.topEntry, 1);
    EXPECT_EQ(games[1].second.opponentName, "Tester");
}

// A game played on from a recorded moment: its pieces are known, so the top-100 table
// refuses it as a repeated game; it keeps the rows its recording had received, so that
// its figures agree with its recording; and the generator, credited with those rows,
// goes on at its pace instead of sending them again at once.
TEST_F(GameOverResultsTest, aGamePlayedOnFromARecordingIsRefusedFromTheTableAndKeepsTheRowsItHadReceived)
{
    session.form.SetChecked(CheckBox::CB_Rubb, true);
    session.form.SetIntValue(NumEdit::E_AddRub, 60);
    session.game.NewGameClicked();
    for (int second = 1; second <= 20; ++second) {
        session.clock.AdvanceMilliseconds(1000);
        session.WholeGravityTick();  // with the generator
        if (second % 3 == 0)
            session.ApplyToken('M');
    }
    session.ApplyToken('C');
    session.ApplyToken('E');
    const GameRecord recorded = session.game.PlayerRecord();
    const int64_t received = RowsReceivedIn(recorded);
    ASSERT_GT(received, 3);  // more than one step of the generator

    session.form.messages.clear();
    session.game.NewGameClicked();
    session.game.GoOnFrom(PositionAfter(recorded, CodeCount(recorded), Geometry{}));
    EXPECT_EQ(session.game.State().WellOf(Well::Opponent).rowsSent, received);
    session.clock.AdvanceMilliseconds(1000);
    session.WholeGravityTick();
    EXPECT_EQ(RowsReceivedIn(session.game.PlayerRecord()), received);  // nothing new due yet

    session.ApplyToken('C');
    session.game.State().WellOf(Well::Player).rowsSent = 16;
    session.ApplyToken('E');
    EXPECT_EQ(hub.tops.EntryCount(), 0);
    ASSERT_FALSE(session.form.messages.isEmpty());
    EXPECT_TRUE(session.form.messages[0].contains("авантюрист")) << session.form.messages[0].toStdString();
    const auto games = hub.history->Games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[1].second.rowsReceived, RowsReceivedIn(session.game.PlayerRecord()));
    EXPECT_GE(games[1].second.rowsReceived, received);
}

TEST_F(GameOverResultsTest, fewerRowsSkipTheTableButNotTheStatistics)
{
    Play(5);
    session.game.State().WellOf(Well::Player).rowsSent = 3;
    session.ApplyToken('E');
    EXPECT_EQ(hub.tops.EntryCount(), 0);
    EXPECT_FALSE(QFile::exists(TopFilePath(folder.path())));
    EXPECT_EQ(hub.chart.Points(ChartPort::SendSpeedSeries).size(), 1u);
}

TEST_F(GameOverResultsTest, aGameEndedBeforeAnyRefreshAddsNoStatisticsRow)
{
    session.ApplyToken('E');  // no time has passed: the labels still read "?"
    EXPECT_EQ(session.form.LabelText(Label::L_KeySpd), "?");
    EXPECT_TRUE(hub.chart.Points(ChartPort::DropSpeedSeries).empty());
    EXPECT_EQ(hub.Statistics().StatFG().DataRowCount(), 0);
    EXPECT_TRUE(hub.history->Games().empty());  // no piece dropped: nothing to keep
}

}  // namespace
}  // namespace falblok::test
