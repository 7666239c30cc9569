/*
 * Runs the built tool as a separate process on top-table files that the topfile fixture helpers
 * build in a temporary folder, and checks the exit status, standard output and standard error
 * together. top-list prints one '|'-separated line per entry, ending with the entry's record
 * length, and top-record copies one entry's record bytes to the --out file. The tests cover the
 * default table file read relative to the working folder, a table with the header alone, and
 * missing, mis-headed or damaged files. They also check entry numbers outside the table and an
 * --out file that cannot be created: each error is one line naming the file, with no output file
 * left behind.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "tests/records/top_file_fixture.h"
#include "tests/tool/tool_run.h"

namespace falblok::tool {
namespace {

using namespace topfile;

// Two entries: a Cyrillic name, and an entry stored without a record.
std::vector<StoredRow> TwoEntries()
{
    // Two numbered rows; the first gets a non-ASCII name and notes holding the '|' that separates
    // the printed cells.
    std::vector<StoredRow> rows = NumberedRows(2);
    rows[0].name = "\xC8\xE2\xE0\xED";  // Иван
    rows[0].notes = "note|with bar";
    // With its record cleared, the second entry lists a record length of 0 and top-record writes
    // an empty file for it.
    rows[1].record.clear();
    return rows;
}

class TopCommandsTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

TEST_F(TopCommandsTest, topListPrintsTheCellsOfEachEntryAndItsRecordLengthInUtf8)
{
    const std::vector<StoredRow> rows = TwoEntries();
    WriteBytes(Path("top.dat"), FileOfBody(Body(rows)));

    const ToolRun run = RunTool({"top-list", Path("top.dat")}, folder.path());

    EXPECT_EQ(run.status, 0);
    // Cells are padded to fixed widths and each is followed by '|'; the notes are printed as they
    // stand, '|' included, and the record length closes the line.
    EXPECT_EQ(QString::fromUtf8(run.out),
              QStringLiteral("  1|Иван              |05:00 | 100.0| 199.0|    30|    40|  75.0|    60| 120.0|  25.0|"
                             "    10|  12.0|  30.0|26.05.14 13:07    |note|with bar     |%1\n"
                             "  2|entry 2           |05:00 | 100.0| 198.0|    30|    40|  75.0|    60| 120.0|  25.0|"
                             "    10|  12.0|  30.0|26.05.14 13:07    |                  |0\n")
                  .arg(rows[0].record.size()));
    EXPECT_TRUE(run.err.isEmpty());
}

TEST_F(TopCommandsTest, withoutAFileBothCommandsReadTheProgramsOwnFileInAnyCase)
{
    const std::vector<StoredRow> rows = TwoEntries();
    ASSERT_TRUE(QDir(folder.path()).mkdir("DATA"));
    // The default table file, read relative to the working folder when no path is given.
    WriteBytes(Path("DATA/ZRSIM.DAT"), FileOfBody(Body(rows)));

    const ToolRun list = RunTool({"top-list"}, folder.path());
    // The entry is numbered from 1, and the relative --out lands in the working folder.
    const ToolRun record = RunTool({"top-record", "1", "--out", "race.zrs"}, folder.path());

    EXPECT_EQ(list.status, 0);
    // One line per entry.
    EXPECT_EQ(list.out.count('\n'), 2);
    EXPECT_EQ(record.status, 0);
    EXPECT_EQ(ReadBytes(Path("race.zrs")), rows[0].record);
}

TEST_F(TopCommandsTest, aFileOfTheHeaderAloneListsNothing)
{
    // The header with no body holds no entries, which is not an error.
    WriteBytes(Path("top.dat"), Header);

    const ToolRun run = RunTool({"top-list", Path("top.dat")}, folder.path());

    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.isEmpty());
}

TEST_F(TopCommandsTest, aFileWithoutATableIsAnErrorNamingIt)
{
    QByteArray damaged = FileOfBody(Body(NumberedRows(2)));
    // Flipping one bit inside the compressed body makes the file fail with "damaged".
    damaged[50] ^= 0x40;
    const struct {
        const char* file;
        std::optional<QByteArray> bytes;
        const char* reason;
    } cases[] = {
        {"missing", std::nullopt, "no such file"},
        {"wrong header", "Falblok-trainer top-100 data file, v1.0\r\n", "header differs"},
        {"damaged body", damaged, "damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = Path(QStringLiteral("%1.dat").arg(c.file));
        // The missing case writes no file, so the tool meets no file at that path.
        if (c.bytes)
            WriteBytes(path, *c.bytes);
        const QStringList commands[] = {{"top-list", path}, {"top-record", "1", path, "--out", Path("out.zrs")}};
        for (const QStringList& arguments : commands) {
            const ToolRun run = RunTool(arguments, folder.path());

            // Both commands refuse each of these files in the same way.
            EXPECT_EQ(run.status, 1) << arguments.first().toStdString();
            EXPECT_TRUE(run.out.isEmpty());
            EXPECT_EQ(run.err.count('\n'), 1);
            EXPECT_TRUE(run.err.contains(path.toUtf8()));
            EXPECT_TRUE(run.err.contains(c.reason));
            // The failing top-record must not leave an output file behind.
            EXPECT_FALSE(QFile::exists(Path("out.zrs")));
        }
    }
}

TEST_F(TopCommandsTest, topRecordWritesTheEntrysRecordBytesOrRefusesANumberOutsideTheEntries)
{
    const std::vector<StoredRow> rows = TwoEntries();
    WriteBytes(Path("top.dat"), FileOfBody(Body(rows)));
    const struct {
        const char* number;
        int status;
        std::optional<QByteArray> written;
    } cases[] = {
        {"1", 0, rows[0].record},
        {"2", 0, QByteArray()},  // an entry stored without a record
        {"0", 1, std::nullopt},
        {"3", 1, std::nullopt},
        {"-1", 1, std::nullopt},
        {"one", 2, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // Removed before each case so the existence check below reflects only this run.
        QFile::remove(Path("out.zrs"));

        const ToolRun run = RunTool({"top-record", c.number, Path("top.dat"), "--out", Path("out.zrs")}, folder.path());

        EXPECT_EQ(run.status, c.status);
        // The file exists exactly when the case expects bytes, which are empty for entry 2.
        EXPECT_EQ(QFile::exists(Path("out.zrs")), c.written.has_value());
        if (c.written) {
            EXPECT_EQ(ReadBytes(Path("out.zrs")), *c.written);
        }
    }
    // top-record without --out is a usage error.
    EXPECT_EQ(RunTool({"top-record", "1", Path("top.dat")}, folder.path()).status, 2);  // no --out
}

// Writing the record out fails (the folder is missing, or a file stands where the
// folder should be): exit status 1, one line naming the file, and nothing written.
TEST_F(TopCommandsTest, aRecordThatCannotBeWrittenIsAnErrorNamingTheFile)
{
    WriteBytes(Path("top.dat"), FileOfBody(Body(TwoEntries())));
    WriteBytes(Path("plain-file"), "not a folder");
    for (const QString& out : {Path("missing-folder/out.zrs"), Path("plain-file/out.zrs")}) {
        SCOPED_TRACE(out.toStdString());
        // top-record and play report the unwritable file with the same message.
        const QStringList commands[] = {
            {"top-record", "1", Path("top.dat"), "--out", out},
            {"play", "--seed", "5", "--keys", "C G C", "--out", out},
        };
        for (const QStringList& arguments : commands) {
            const ToolRun run = RunTool(arguments, folder.path());

            EXPECT_EQ(run.status, 1) << arguments.first().toStdString();
            EXPECT_EQ(run.err.count('\n'), 1);
            EXPECT_TRUE(run.err.contains((out + ": cannot be written").toUtf8())) << run.err.toStdString();
            EXPECT_FALSE(QFile::exists(out));
        }
    }
}

}  // namespace
}  // namespace falblok::tool
