/*
 * Calls the tool's command functions in process, each with an ArgumentList and a QTextStream that
 * writes into a string, then checks the printed well dumps, the record written and what info and
 * codes report about it. Errors in the data come out as a thrown DataError, which one test catches
 * to read its message. The last test starts the built program as a separate process and checks the
 * exit status for each argument list, along with the usage text on standard error.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "records/game_record.h"
#include "tool/commands.h"

namespace falblok::tool {
namespace {

// Runs a command in process; returns its output.
QString RunCommand(int (*command)(ArgumentList&, QTextStream&), const QStringList& arguments)
{
    QString output;
    QTextStream out(&output);
    ArgumentList list(arguments);
    // EXPECT rather than ASSERT, so the output is still returned when the status is not 0.
    EXPECT_EQ(command(list, out), 0);
    // Flushes the stream so its buffered text is in `output` before it is returned.
    out.flush();
    return output;
}

QStringList Lines(const QString& output)
{
    // Empty parts are dropped, so the final newline does not count as a line.
    return output.split('\n', Qt::SkipEmptyParts);
}

class ToolTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

TEST_F(ToolTest, playPrintsBothWellsTheReplayFiguresAndWritesTheRecord)
{
    const QString out = Path("game.zrs");
    const QStringList lines =
        Lines(RunCommand(PlayCommand, {"--seed", "5", "--keys", "S L G C U R R C D M E G", "--out", out}));
    // Each well prints a heading, 20 grid rows and 11 counters, and 9 replay figures follow: 2 *
    // 32 + 9 = 73 lines.
    ASSERT_EQ(lines.size(), 2 * (1 + 20 + 11) + 9);
    EXPECT_EQ(lines[0], "well 1");
    EXPECT_EQ(lines[1], "..........");
    // Index 21 is the first counter line, after the heading at 0 and the grid rows at 1..20.
    EXPECT_EQ(lines[21], "pieceKind 3");  // kinds dealt by game 5: 1, 3, 1, 3, 4, ...
    // The second well begins at 1 + 20 + 11 = 32.
    EXPECT_EQ(lines[32], "well 2");
    EXPECT_EQ(lines.mid(lines.size() - 9),
              (QStringList{"receivedByReplay 0", "marksWritten 0", "marksRead 0", "actionsDecoded 0", "queueIndex -1",
                           "tempoFactor 0.83999999999999997", "timer3 off", "timer3Interval 20", "ended well 1"}));
    GameRecord record;
    ASSERT_TRUE(record.LoadFromFile(out));
    EXPECT_EQ(record.Seed(), 5);
    EXPECT_EQ(Lines(RunCommand(CodesCommand, {out})), QStringList{"5 7 6 1 2 2 6 7 0"});  // nothing after Esc
}

TEST_F(ToolTest, replayOfAPlayedGameRebuildsItsWellAndInfoCountsItsCodes)
{
    const QString out = Path("played.zrs");
    const QStringList played = Lines(RunCommand(PlayCommand, {"--seed", "-3", "--width", "8", "--height", "12", "--mono",
                                                       "--keys", "LLC RRRC UC SL G M RRC D D", "--out", out}));
    // The replay is given the same width, height and --mono as the game it rebuilds.
    const QStringList replayed = Lines(RunCommand(ReplayCommand, {out, "--width", "8", "--height", "12", "--mono"}));
    ASSERT_EQ(replayed[0], "well 2");
    // The grid rows match; the counters of the replayed well follow them.
    EXPECT_EQ(replayed.mid(1, 12), played.mid(1, 12));
    EXPECT_EQ(replayed.last(), "ended none");

    const QStringList info = Lines(RunCommand(InfoCommand, {out}));
    EXPECT_EQ(info[0], "seed -3");
    EXPECT_EQ(info[1], "pages 1");
    EXPECT_EQ(info[4], "timeMarks 1");
}

TEST_F(ToolTest, raceAgainstAnArchiveReplaysItOnTheReplayTicks)
{
    const QString race = Path("race.zrs");
    RunCommand(PlayCommand, {"--seed", "9", "--keys", "CCCC", "--out", race});
    const QStringList lines = Lines(RunCommand(PlayCommand, {"--seed", "1", "--opponent", race, "--keys", "OOOOO", "--out",
                                                      Path("mine.zrs")}));
    EXPECT_TRUE(lines.contains("actionsDecoded 4"));
    EXPECT_TRUE(lines.contains("timer3 off"));  // the record ran out
    EXPECT_TRUE(lines.contains("timer3Interval 629"));
}

TEST_F(ToolTest, dataProblemsNameTheFile)
{
    QFile empty(Path("empty.zrs"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile noGame(Path("nogame.zrs"));
    ASSERT_TRUE(noGame.open(QIODevice::WriteOnly));
    noGame.write(QByteArray(12, '\0'));
    noGame.close();

    // Returns the message of a DataError thrown by the command, or an empty string when nothing is
    // thrown; unlike RunCommand, the status is not checked.
    auto fails = [](int (*command)(ArgumentList&, QTextStream&), const QStringList& arguments) {
        QString output;
        QTextStream out(&output);
        ArgumentList list(arguments);
        try {
            command(list, out);
        } catch (const DataError& error) {
            return QString::fromUtf8(error.what());
        }
        return QString();
    };
    EXPECT_TRUE(fails(InfoCommand, {Path("empty.zrs")}).contains("empty.zrs"));
    EXPECT_TRUE(fails(CodesCommand, {Path("missing.zrs")}).contains("missing.zrs"));
    EXPECT_EQ(fails(ReplayCommand, {Path("nogame.zrs")}), "no game in " + Path("nogame.zrs"));
    // info reads the same all-zero file without throwing and reports no codes, where replay
    // refuses it.
    EXPECT_EQ(Lines(RunCommand(InfoCommand, {Path("nogame.zrs")})).at(3), "codes 0");
}

TEST_F(ToolTest, exitStatusesOfTheCommandLine)
{
    // arguments -> exit status
    const std::vector<std::pair<QStringList, int>> cases = {
        {{"--help"}, 0},
        {{}, 2},
        {{"dance"}, 2},
        {{"play", "--seed", "1", "--width", "65", "--keys", "C", "--out", Path("a.zrs")}, 2},
        {{"play", "--seed", "1", "--keys", "CQ", "--out", Path("a.zrs")}, 2},
        {{"play", "--seed", "1", "--opponent", Path("x.zrs"), "--keys", "2", "--out", Path("a.zrs")}, 2},
        {{"play", "--seed", "1", "--keys", "C"}, 2},
        {{"info", Path("missing.zrs")}, 1},
        {{"play", "--seed", "4294967295", "--keys", "123", "--out", Path("a.zrs")}, 0},
        {{"codes", Path("a.zrs")}, 0},
    };
    for (const auto& [arguments, status] : cases) {
        QProcess tool;
        // Started without a working folder, unlike RunTool; the file paths are absolute.
        tool.start(QStringLiteral(FALBLOK_TOOL_PATH), arguments);
        ASSERT_TRUE(tool.waitForFinished(10000));
        EXPECT_EQ(tool.exitCode(), status) << arguments.join(' ').toStdString();
        if (status == 2) {
            EXPECT_TRUE(tool.readAllStandardError().contains("usage:"));
        }
    }
}

}  // namespace
}  // namespace falblok::tool
