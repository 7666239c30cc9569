// The end of a game hands it on for real: indicators, the top-100 table, the statistics.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "headless/memory_chart.h"
#include "records/admission.h"
#include "records/top_list.h"
#include "stats/indicators.h"
#include "stats/statistics.h"
#include "tests/support/game_bench.h"

namespace falblok::test {
namespace {

// What the window wires behind GameResults, on in-memory ports.
class ResultsHub final : public GameResults {
public:
    void Wire(HeadlessSession& session, const QString& workingFolder)
    {
        Game& game = session.game;
        indicators_ = std::make_unique<Indicators>(game.State(), game, session.form, session.clock, QLocale::c());
        admission_ = std::make_unique<TopAdmission>(tops, game.State(), game.PlayerRecord(), game.OpponentRecord(),
                                                    session.form, session.clock,
                                                    DataFolders(workingFolder, QString(), QString()), QLocale::c());
        statistics_ = std::make_unique<StatisticsTab>(game.State(), session.form, chart, QLocale::c());
    }
    void RefreshIndicators() override { indicators_->RefreshIndicators(); }
    void AddToTopList() override { admission_->AddToTopList(); }
    void AppendStatistics() override { statistics_->AppendGame(); }

    TopList tops;
    MemoryChart chart;
    [[nodiscard]] const StatisticsTab& Statistics() const { return *statistics_; }

private:
    std::unique_ptr<Indicators> indicators_;
    std::unique_ptr<TopAdmission> admission_;
    std::unique_ptr<StatisticsTab> statistics_;
};

class GameOverResultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Data")));
        hub.Wire(session, folder.path());
        session.form.SetChecked(CheckBox::CB_Rubb, false);
        session.form.dialogName = QStringLiteral("Tester");
        session.form.nameDialogAnswers = {true};
        session.game.M_NewClick();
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
    session.game.State().Well(1).rowsSent = 16;
    session.ApplyToken('E');
    ASSERT_EQ(hub.tops.EntryCount(), 1);
    EXPECT_EQ(hub.tops.FG().CellText(1, 1), "Tester            ");
    EXPECT_EQ(hub.tops.FG().CellText(5, 1), "    16");
    EXPECT_TRUE(QFile::exists(TopFilePath(folder.path())));
    EXPECT_EQ(session.form.messages, QStringList{"игра добавлена в топ-100"});
    // The statistics row takes the final indicator texts.
    const QString dropSpeed = session.form.LabelText(Label::L_KeySpd);
    EXPECT_EQ(hub.Statistics().StatFG().CellText(0, 1), dropSpeed.rightJustified(6, ' '));
    EXPECT_EQ(hub.chart.Points(ChartPort::DropSpeedSeries).size(), 1u);
    EXPECT_EQ(session.form.verdicts, std::vector<bool>{true});
}

TEST_F(GameOverResultsTest, fewerRowsSkipTheTableButNotTheStatistics)
{
    Play(5);
    session.game.State().Well(1).rowsSent = 3;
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
}

}  // namespace
}  // namespace falblok::test
