// play --from REC --at N: a game that goes on from a moment of a recording.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/tool/tool_run.h"

namespace falblok::tool {
namespace {

// A well of a dump as its occupied cells ('X') and its counter lines: the colours of the
// replayed well are its own.
struct WellSight {
    // Each grid row of the well, with every character other than '.' turned into 'X'.
    QStringList cells;
    // The lines after the grid, up to the next well heading or the replay figures.
    QStringList counters;
    bool operator==(const WellSight&) const = default;
};

// Finds the line equal to `well`, then reads the grid rows below it and the counter lines after
// them; a dump without that heading gives an empty sight.
WellSight SightOf(const QByteArray& dump, const char* well)
{
    const QStringList lines = QString::fromUtf8(dump).split(u'\n');
    const qsizetype start = lines.indexOf(QString::fromLatin1(well));
    WellSight sight;
    if (start < 0)
        return sight;
    // Grid rows are the non-empty lines without a space right after the heading; the first counter
    // line, such as "pieceKind 3", ends them.
    for (qsizetype i = start + 1; i < lines.size() && !lines[i].isEmpty() && !lines[i].contains(u' '); ++i)
        sight.cells << QString(lines[i]).replace(QRegularExpression(QStringLiteral("[^.]")), QStringLiteral("X"));
    // Counters start on the first line past the grid and stop at the next well heading, so the
    // counters of well 1 never take in well 2.
    for (qsizetype i = start + 1 + sight.cells.size(); i < lines.size() && !lines[i].startsWith(u"well"); ++i) {
        // The replay figures follow the last well; leaving them out keeps the counters of well 1
        // and well 2 comparable.
        if (lines[i].startsWith(u"receivedByReplay"))
            break;
        sight.counters << lines[i];
    }
    return sight;
}

QStringList CodesOf(const ToolRun& run)
{
    // Splits the printed codes on any run of whitespace and drops empty pieces, so a trailing
    // newline adds no element.
    return QString::fromUtf8(run.out).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

class PlayFromTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Moves, drops, slide drops, time marks and garbage rows (codes 9..15).
        const ToolRun made = Run({"play", "--seed", "7", "--keys", "LLCM2RCUCMDDC1SLCXUURCM3LCCULLC", "--out", "rec.zrs"});
        // A failed assertion here stops the test before its body runs.
        ASSERT_EQ(made.status, 0) << made.err.toStdString();
        codes = CodesOf(Run({"codes", "rec.zrs"}));
        // Moment 14, used below, must lie inside the recording.
        ASSERT_GT(codes.size(), 25);
    }

    // Runs the tool in this fixture's folder, so bare names such as rec.zrs are read and written
    // there.
    ToolRun Run(const QStringList& arguments) const { return RunTool(arguments, folder.path()); }

    QTemporaryDir folder;
    QStringList codes;
};

TEST_F(PlayFromTest, withoutKeysWellOneIsTheRecordingReplayedUpToThatCode)
{
    // Every fourth moment from the first: with 30 codes, at takes 1, 5, ..., 29.
    for (int at = 1; at <= codes.size(); at += 4) {
        SCOPED_TRACE(at);
        const ToolRun on = Run({"play", "--from", "rec.zrs", "--at", QString::number(at), "--keys", "", "--out", "on.zrs"});
        ASSERT_EQ(on.status, 0) << on.err.toStdString();
        // The record written is the recording's first codes, which replay to the same well.
        EXPECT_EQ(CodesOf(Run({"codes", "on.zrs"})), codes.mid(0, at));
        const ToolRun cut = Run({"replay", "on.zrs"});
        // replay prints the replayed game under "well 2", so the live well 1 of play is compared
        // with it.
        EXPECT_EQ(SightOf(on.out, "well 1"), SightOf(cut.out, "well 2"));
        // Without this, two dumps that both lack the heading would give equal empty sights and
        // pass.
        EXPECT_FALSE(SightOf(on.out, "well 1").cells.isEmpty());
    }
}

TEST_F(PlayFromTest, aGameGoneOnFromAMomentReplaysFromItsOwnRecord)
{
    const ToolRun on = Run({"play", "--from", "rec.zrs", "--at", "14", "--keys", "RRCMUCLLLCG", "--out", "on.zrs"});
    ASSERT_EQ(on.status, 0) << on.err.toStdString();
    const QStringList written = CodesOf(Run({"codes", "on.zrs"}));
    EXPECT_EQ(written.mid(0, 14), codes.mid(0, 14));
    EXPECT_GT(written.size(), 14);
    // Only the grids are compared here, not the counters.
    EXPECT_EQ(SightOf(on.out, "well 1").cells, SightOf(Run({"replay", "on.zrs"}).out, "well 2").cells);
}

TEST_F(PlayFromTest, theMomentMustLieWithinTheRecording)
{
    const QString all = QString::number(codes.size());
    // At 0 the game is a new game with the recording's number.
    const ToolRun fresh = Run({"play", "--from", "rec.zrs", "--at", "0", "--keys", "LC", "--out", "a.zrs"});
    const ToolRun plain = Run({"play", "--seed", "7", "--keys", "LC", "--out", "b.zrs"});
    EXPECT_EQ(fresh.status, 0);
    EXPECT_EQ(fresh.out, plain.out);

    // The last code is itself an accepted moment; one past it is refused with status 1 and the
    // code count in the message.
    EXPECT_EQ(Run({"play", "--from", "rec.zrs", "--at", all, "--keys", "", "--out", "c.zrs"}).status, 0);
    const ToolRun beyond = Run({"play", "--from", "rec.zrs", "--at", QString::number(codes.size() + 1), "--keys", "", "--out", "c.zrs"});
    EXPECT_EQ(beyond.status, 1);
    EXPECT_TRUE(beyond.err.contains(QStringLiteral("holds %1 codes").arg(all).toUtf8())) << beyond.err.toStdString();

    // Usage errors give status 2: no --at, a negative --at, and --seed together with --from.
    const QStringList usage[] = {
        {"play", "--from", "rec.zrs", "--keys", "", "--out", "c.zrs"},
        {"play", "--from", "rec.zrs", "--at", "-1", "--keys", "", "--out", "c.zrs"},
        {"play", "--seed", "7", "--from", "rec.zrs", "--at", "1", "--keys", "", "--out", "c.zrs"},
    };
    for (const QStringList& arguments : usage)
        EXPECT_EQ(Run(arguments).status, 2) << arguments.join(u' ').toStdString();
}

}  // namespace
}  // namespace falblok::tool
