/*
 * Tests how TopList loads and saves the top-100 table file. Each test builds rows with the fixture
 * helpers (NumberedRows, Body, FileOfBody) and writes them into a temporary folder. It then loads
 * them with LoadTopList and checks the status, the error report, the entry texts and the records.
 * Saves go through SaveTopList with a MemoryForm that collects status texts, messages and errors,
 * so the tests see what the player would be told. Several tests check two rules: a file that was
 * not loaded whole is copied or renamed aside once before the first save replaces it, and a failed
 * save keeps the table for the next try.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "headless/memory_form.h"
#include "records/top_list.h"
#include "tests/records/top_file_fixture.h"

namespace falblok {
namespace {

using namespace topfile;

// The exact error text a failed save must hand to the form; the failed-save test compares the
// form's errors with it whole.
const QString WriteErrorText = QStringLiteral("Ошибка!|Ошибка записи в файл...\n(проверьте атрибуты файла \"zrsim.dat\")");

// Names carry every byte value 0..255 between them: every byte of a stored text must
// come back from the grid unchanged.
std::vector<StoredRow> RowsWithEveryByte()
{
    // Starts from numbered rows so every other field keeps its fixture value; only the names are
    // then blanked to 18 spaces.
    std::vector<StoredRow> rows = NumberedRows(15);
    for (StoredRow& row : rows)
        row.name = QByteArray(18, ' ');
    // 15 names of 18 bytes give 270 slots, enough for all 256 values: byte b goes to row b / 18,
    // position b % 18, so 255 lands in row 14 at position 3 and the slots after it stay spaces.
    for (int byte = 0; byte < 256; ++byte)
        rows[static_cast<size_t>(byte / 18)].name[byte % 18] = static_cast<char>(byte);
    rows[3].notes = "\xD4\xB8\xE4\xEE\xF0";  // Фёдор
    rows[4].record.clear();                 // an entry stored without a record
    return rows;
}

// Adds an entry below the others.
void AddEntry(TopList& list, const QString& name, const QByteArray& record)
{
    // The number in column 0 is one past the current count, so entries added to an empty list read
    // 1, 2, 3 and so on.
    const int entry = list.EntryCount() + 1;
    QStringList cells;
    for (int column = 0; column < TopColumnCount; ++column)
        cells.append(TopCellText(column, column == 0 ? QString::number(entry) : column == 1 ? name : QString()));
    // Inserting at EntryCount() puts the entry after the last one.
    list.Insert(list.EntryCount(), {cells, record});
}

// Each test gets a fresh temporary folder and form, so files and collected texts never carry over
// between tests.
class TopListTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return folder.filePath(name); }
    QString TopFile() const { return Path("zrsim.dat"); }
    // The name a table file that was not taken whole is expected to be kept under.
    QString Backup() const { return Path("zrsim.dat.bak"); }

    QTemporaryDir folder;
    MemoryForm form;
};

// Without it (a Qt built without ICU) every stored text would be lost.
TEST(TopListCodePage, isProvidedByQt)
{
    EXPECT_TRUE(QStringEncoder("windows-1251").isValid());
    EXPECT_TRUE(QStringDecoder("windows-1251").isValid());
}

TEST_F(TopListTest, loadsEveryRowOfTheFileNumberedFromOne)
{
    // Row 1 gets a name in code page 1251 bytes and some notes, so decoding is checked on a loaded
    // row.
    std::vector<StoredRow> rows = NumberedRows(3);
    rows[1].name = "\xC8\xE2\xE0\xED";  // Иван
    rows[1].notes = "first try";
    WriteBytes(TopFile(), FileOfBody(Body(rows)));

    TopList list;
    const TopLoadResult result = list.LoadTopList(TopFile());

    EXPECT_EQ(result.status, TopLoadStatus::Loaded);
    EXPECT_TRUE(result.errorReport.isEmpty());
    ASSERT_EQ(list.EntryCount(), 3);
    QStringList second = CellsOf(rows[1], 2);
    // The loaded name cell is the four decoded letters padded with 14 spaces to the full
    // 18-character field.
    second[1] = QStringLiteral("Иван              ");
    EXPECT_EQ(EntryRows(list), (std::vector<QStringList>{CellsOf(rows[0], 1), second, CellsOf(rows[2], 3)}));
    // Entries are numbered from 1 while Records is indexed from 0.
    for (int entry = 1; entry <= 3; ++entry)
        EXPECT_EQ(Records(list)[entry - 1], rows[entry - 1].record);
}

TEST_F(TopListTest, saveWritesTheLayoutByteForByteAndAReloadSavesTheSameFile)
{
    const std::vector<StoredRow> rows = RowsWithEveryByte();
    WriteBytes(TopFile(), FileOfBody(Body(rows)));
    TopList list;
    ASSERT_EQ(list.LoadTopList(TopFile()).status, TopLoadStatus::Loaded);

    // The first save starts from a loaded file; its bytes must begin with the header and its
    // unpacked body must equal the body that was loaded.
    EXPECT_EQ(list.SaveTopList(Path("first.dat"), form), TopSaveOutcome::Saved);
    const QByteArray first = ReadBytes(Path("first.dat"));
    EXPECT_TRUE(first.startsWith(Header));
    EXPECT_EQ(StoredBody(Path("first.dat")), Body(rows));

    TopList reloaded;
    ASSERT_EQ(reloaded.LoadTopList(Path("first.dat")).status, TopLoadStatus::Loaded);
    EXPECT_EQ(EntryRows(reloaded), EntryRows(list));
    EXPECT_EQ(Records(reloaded), Records(list));
    // A second load and save must give the same bytes again, so neither step loses or adds
    // anything.
    ASSERT_EQ(reloaded.SaveTopList(Path("second.dat"), form), TopSaveOutcome::Saved);
    EXPECT_EQ(ReadBytes(Path("second.dat")), first);

    // Each successful save sets one status text and adds one message; two saves give two of each.
    EXPECT_EQ(form.statusTexts, (QStringList{"Запись игры в топ-100", "Запись игры в топ-100"}));
    EXPECT_EQ(form.messages, (QStringList{"игра добавлена в топ-100", "игра добавлена в топ-100"}));
    EXPECT_TRUE(form.errors.isEmpty());
    // The file is replaced through a temporary file that never stays behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{"first.dat", "second.dat", "zrsim.dat"}));
}

TEST_F(TopListTest, eachKindOfFileLoadsAsItsSoundRows)
{
    const std::vector<StoredRow> three = NumberedRows(3);
    const QByteArray sound = Body(three);
    QByteArray otherVersion = FileOfBody(sound);
    // Changing byte 39 must make the header check fail, as the WrongHeader case for this file
    // expects.
    otherVersion[39] = 'c';
    QByteArray damagedZlib = FileOfBody(sound);
    // Flipping bits at offset 60 spoils the compressed data after the header, so the body cannot
    // be unpacked.
    damagedZlib[60] ^= 0x5A;
    QByteArray wrongCheck = FileOfBody(sound);
    // Flipping the lowest bit of the last byte spoils the stored check value only.
    wrongCheck.back() ^= 0x01;
    std::vector<StoredRow> withoutRecords = three;
    // A length of 0 with no record bytes is a sound row whose record is empty.
    withoutRecords[1].lengthField = 0;
    withoutRecords[1].record.clear();
    std::vector<StoredRow> negativeLength = three;
    // A negative length makes the load Incomplete, yet the expected sizes keep all three rows, the
    // middle one with an empty record.
    negativeLength[1].lengthField = -7;
    negativeLength[1].record.clear();

    struct Case {
        const char* file;
        std::optional<QByteArray> bytes;  // none: no file
        TopLoadStatus status;
        std::vector<qsizetype> recordSizes;
        // Defaults to false, so only the Damaged cases below expect an error report.
        bool reported = false;
    };
    // The size of one fixture record; the expected sizes below are written in terms of it.
    const qsizetype r = three[0].record.size();
    // Rows read whole before a fault are kept and later ones dropped. Cutting 1 byte loses the
    // third record and with it the third row, giving {r, r}. Cutting r + 10 bytes also cuts into
    // the third row's texts and again gives {r, r}. Too many announced rows or extra bytes after
    // the last row keep all three rows but mark the load Incomplete.
    const Case cases[] = {
        {"no file", std::nullopt, TopLoadStatus::Missing, {}},
        {"an empty file", QByteArray(), TopLoadStatus::WrongHeader, {}},
        {"41 bytes of the header", Header.left(41), TopLoadStatus::WrongHeader, {}},
        {"another version", otherVersion, TopLoadStatus::WrongHeader, {}},
        {"the header alone", Header, TopLoadStatus::Loaded, {}},
        {"damaged zlib data", damagedZlib, TopLoadStatus::Damaged, {}, true},
        {"a wrong check value", wrongCheck, TopLoadStatus::Damaged, {}, true},
        {"a container shorter than its length", FileOfBody(sound).chopped(8), TopLoadStatus::Damaged, {}, true},
        {"a container of 3 bytes", Header + QByteArray("\x10\x00\x00", 3), TopLoadStatus::Damaged, {}, true},
        {"no rows", FileOfBody(Body({})), TopLoadStatus::Loaded, {}},
        {"a negative row count", FileOfBody(Body(three, -3)), TopLoadStatus::Incomplete, {}},
        {"a record length of 0", FileOfBody(Body(withoutRecords)), TopLoadStatus::Loaded, {r, 0, r}},
        {"a negative record length", FileOfBody(Body(negativeLength)), TopLoadStatus::Incomplete, {r, 0, r}},
        {"a body cut inside a record", FileOfBody(sound.chopped(1)), TopLoadStatus::Incomplete, {r, r}},
        {"a body cut inside the texts", FileOfBody(sound.chopped(r + 10)), TopLoadStatus::Incomplete, {r, r}},
        {"more rows announced than held", FileOfBody(Body(three, 0x7FFFFFFF)), TopLoadStatus::Incomplete, {r, r, r}},
        {"bytes after the last row", FileOfBody(sound + "extra"), TopLoadStatus::Incomplete, {r, r, r}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Removed first, because an earlier case may have written the file that the "no file" case
        // must not find.
        QFile::remove(TopFile());
        if (c.bytes)
            WriteBytes(TopFile(), *c.bytes);
        TopList list;
        // No expected size list includes this entry, so every load, even of a missing or bad file,
        // replaces what the list held.
        AddEntry(list, "left from before", {});

        const TopLoadResult result = list.LoadTopList(TopFile());

        EXPECT_EQ(result.status, c.status);
        // Only the Damaged cases produce a report; a wrong header, a missing file or an incomplete
        // body are loaded silently.
        EXPECT_EQ(!result.errorReport.isEmpty(), c.reported);
        std::vector<qsizetype> recordSizes;
        for (const QByteArray& record : Records(list))
            recordSizes.push_back(record.size());
        EXPECT_EQ(recordSizes, c.recordSizes);
        // Texts and records stay in step: entry 3 has its own texts.
        for (int entry = 1; entry <= list.EntryCount(); ++entry)
            EXPECT_EQ(EntryRows(list)[entry - 1], CellsOf(three[entry - 1], entry));
    }
}

TEST_F(TopListTest, theDamagedBodyReportNamesTheFileAndItsBackup)
{
    QByteArray damaged = FileOfBody(Body(NumberedRows(2)));
    // The same change at offset 60 as in the table above, so the body fails to unpack and the
    // status is Damaged.
    damaged[60] ^= 0x33;
    WriteBytes(TopFile(), damaged);
    TopList list;

    const TopLoadResult result = list.LoadTopList(TopFile());

    EXPECT_EQ(result.status, TopLoadStatus::Damaged);
    EXPECT_EQ(result.errorReport, QStringLiteral("Файл \"%1\" повреждён, таблица топ-100 не загружена.\n"
                                                 "Перед первой записью в топ-100 он будет сохранён как \"zrsim.dat.bak\".")
                                      .arg(QDir::toNativeSeparators(TopFile())));
}

// Builds the kept-aside message for a given backup path, with native separators like the load's
// report.
QString KeptAsideText(const QString& backupPath)
{
    return QStringLiteral("Прежний файл топ-100 не был прочитан целиком и сохранён как \"%1\".")
        .arg(QDir::toNativeSeparators(backupPath));
}

// For each way a load can fail, the first save must copy the original bytes to the backup and tell
// the player before the new table is written.
TEST_F(TopListTest, aFileNotTakenWholeIsKeptAsideOnceBeforeItIsFirstReplaced)
{
    QByteArray damaged = FileOfBody(Body(NumberedRows(2)));
    damaged[60] ^= 0x33;
    const struct {
        const char* file;
        QByteArray bytes;
    } cases[] = {
        {"wrong header", Header.left(20) + "something else entirely"},
        {"damaged body", damaged},
        {"body cut inside a row", FileOfBody(Body(NumberedRows(3)).chopped(1))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QFile::remove(Backup());
        WriteBytes(TopFile(), c.bytes);
        TopList list;
        (void)list.LoadTopList(TopFile());
        AddEntry(list, "new", RecordStream(1, {6}));
        MemoryForm messages;

        ASSERT_EQ(list.SaveTopList(TopFile(), messages), TopSaveOutcome::Saved);
        EXPECT_EQ(ReadBytes(Backup()), c.bytes);
        // The kept-aside message comes before the usual message that the game was added.
        EXPECT_EQ(messages.messages, (QStringList{KeptAsideText(Backup()), "игра добавлена в топ-100"}));
        TopList saved;
        // The file written after the backup is sound again.
        EXPECT_EQ(saved.LoadTopList(TopFile()).status, TopLoadStatus::Loaded);

        // The backup keeps the file as it was found, not the table written since, and
        // the player is told only once.
        ASSERT_EQ(list.SaveTopList(TopFile(), messages), TopSaveOutcome::Saved);
        EXPECT_EQ(ReadBytes(Backup()), c.bytes);
        EXPECT_EQ(messages.messages.count(KeptAsideText(Backup())), 1);
    }
}

// An earlier backup holds a file the player may still want: only a copy of the same
// file replaces it; another file goes beside it under the next free name.
TEST_F(TopListTest, anEarlierBackupIsReplacedOnlyByACopyOfTheSameFile)
{
    // The header followed by bytes that are no container, so the load fails and a backup is due.
    const QByteArray damaged = Header + "not a container";
    const struct {
        const char* backups;
        std::vector<QByteArray> existing;  // .bak, .2.bak, ...
        QString keptAs;
    } cases[] = {
        {"a backup of the same file", {damaged}, "zrsim.dat.bak"},
        {"an older backup of another file", {"an older backup"}, "zrsim.dat.2.bak"},
        {"two older backups", {"first", "second"}, "zrsim.dat.3.bak"},
        {"an older one and one of the same file", {"first", damaged}, "zrsim.dat.2.bak"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.backups);
        // Each case has its own folder so that backups left by earlier cases cannot change which
        // name is free.
        QTemporaryDir work;
        const QString topFile = work.filePath("zrsim.dat");
        WriteBytes(topFile, damaged);
        std::vector<QString> backups;
        for (size_t i = 0; i < c.existing.size(); ++i) {
            // The first backup is .bak and the i-th one after it is .(i + 1).bak, the same names
            // the list chooses from.
            backups.push_back(work.filePath(i == 0 ? QStringLiteral("zrsim.dat.bak")
                                                   : QStringLiteral("zrsim.dat.%1.bak").arg(i + 1)));
            WriteBytes(backups.back(), c.existing[i]);
        }
        TopList list;
        // The load's report already ends with the quoted backup name, so the name is chosen when
        // the file is read.
        EXPECT_TRUE(list.LoadTopList(topFile).errorReport.endsWith("\"" + c.keptAs + "\"."));
        AddEntry(list, "new", RecordStream(1, {6}));
        MemoryForm messages;

        ASSERT_EQ(list.SaveTopList(topFile, messages), TopSaveOutcome::Saved);

        EXPECT_EQ(ReadBytes(work.filePath(c.keptAs)), damaged);
        EXPECT_EQ(messages.messages.value(0), KeptAsideText(work.filePath(c.keptAs)));
        // Earlier backups must keep their own bytes whether or not one of them was reused.
        for (size_t i = 0; i < backups.size(); ++i)
            EXPECT_EQ(ReadBytes(backups[i]), c.existing[i]) << "backup " << i + 1;
    }
}

// A file that cannot even be read (here a folder stands in its place, as file
// permissions do not stop root) cannot be copied aside: it is renamed instead, and the
// new table is written all the same.
TEST_F(TopListTest, aFileThatCannotBeCopiedIsRenamedAsideAndTheTableStillWritten)
{
    // A folder named like the table file, with something inside it, makes the load report
    // Unreadable.
    ASSERT_TRUE(QDir(folder.path()).mkpath("zrsim.dat/the player's things"));
    TopList list;
    EXPECT_EQ(list.LoadTopList(TopFile()).status, TopLoadStatus::Unreadable);
    AddEntry(list, "new", RecordStream(1, {6}));
    MemoryForm messages;

    ASSERT_EQ(list.SaveTopList(TopFile(), messages), TopSaveOutcome::Saved);

    // The folder was renamed to the backup name whole, with its contents.
    EXPECT_TRUE(QFileInfo::exists(Backup() + "/the player's things"));
    EXPECT_TRUE(messages.errors.isEmpty());
    EXPECT_EQ(messages.messages, (QStringList{KeptAsideText(Backup()), "игра добавлена в топ-100"}));
    TopList saved;
    EXPECT_EQ(saved.LoadTopList(TopFile()).status, TopLoadStatus::Loaded);
    // The new file holds only the entry added after the failed load.
    EXPECT_EQ(saved.EntryCount(), 1);
}

TEST_F(TopListTest, aSoundFileOrNoFileIsReplacedWithoutBackup)
{
    // Both a missing file and a sound file must be replaced without leaving a backup.
    for (const bool fileExists : {false, true}) {
        SCOPED_TRACE(fileExists ? "sound file" : "no file");
        QFile::remove(TopFile());
        if (fileExists)
            WriteBytes(TopFile(), FileOfBody(Body(NumberedRows(2))));
        TopList list;
        (void)list.LoadTopList(TopFile());
        AddEntry(list, "new", RecordStream(1, {6}));

        ASSERT_EQ(list.SaveTopList(TopFile(), form), TopSaveOutcome::Saved);

        EXPECT_FALSE(QFile::exists(Backup()));
    }
}

TEST_F(TopListTest, aFailedSaveIsReportedKeepsTheTableAndTheNextSaveWritesIt)
{
    // A plain file where a folder is expected makes the second path impossible to create.
    WriteBytes(Path("plain-file"), "not a folder");
    const QString failingPaths[] = {Path("missing-folder/zrsim.dat"), Path("plain-file/zrsim.dat")};
    for (const QString& failing : failingPaths) {
        SCOPED_TRACE(failing.toStdString());
        MemoryForm failedForm;
        TopList list;
        AddEntry(list, "kept", RecordStream(9, {7, 7}));
        const std::vector<QStringList> before = EntryRows(list);

        EXPECT_EQ(list.SaveTopList(failing, failedForm), TopSaveOutcome::Failed);

        // The failed save shows its status text and the write error but no success message, keeps
        // the entries and leaves no file at the failing path.
        EXPECT_EQ(failedForm.statusTexts, QStringList{"Запись игры в топ-100"});
        EXPECT_EQ(failedForm.errors, QStringList{WriteErrorText});
        EXPECT_TRUE(failedForm.messages.isEmpty());
        EXPECT_EQ(EntryRows(list), before);
        EXPECT_FALSE(QFile::exists(failing));

        // The same list, saved to a good path, writes the entry it kept.
        ASSERT_EQ(list.SaveTopList(TopFile(), failedForm), TopSaveOutcome::Saved);
        TopList saved;
        ASSERT_EQ(saved.LoadTopList(TopFile()).status, TopLoadStatus::Loaded);
        EXPECT_EQ(EntryRows(saved), before);
        EXPECT_EQ(Records(saved), Records(list));
    }
}

TEST_F(TopListTest, anEmptyTableWritesNothing)
{
    TopList list;

    // An empty table gives NothingToSave: no file is written and the form gets no status text and
    // no message.
    EXPECT_EQ(list.SaveTopList(TopFile(), form), TopSaveOutcome::NothingToSave);

    EXPECT_FALSE(QFile::exists(TopFile()));
    EXPECT_TRUE(form.statusTexts.isEmpty());
    EXPECT_TRUE(form.messages.isEmpty());
}

TEST_F(TopListTest, textsAreStoredAsOneByteOfCodePage1251PerCharacter)
{
    // Each name is saved alone in the first row. Shorter names come back padded with spaces and
    // longer ones cut to 18 bytes; each character that code page 1251 lacks becomes one '?'.
    const struct {
        QString name;
        QByteArray stored;
    } cases[] = {
        {QStringLiteral("Фёдор №1"), "\xD4\xB8\xE4\xEE\xF0 \xB9" "1          "},
        {QStringLiteral("Ǆ名x"), "??x               "},           // no such letters in 1251
        {QStringLiteral("a😀b"), "a?b               "},           // one code point, one "?"
        {QStringLiteral("twenty characters!!"), "twenty character"  "s!"},  // cut to 18
        {QStringLiteral("tab\there\x1A"), "tab\there\x1A         "},  // control characters are kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        TopList list;
        AddEntry(list, c.name, {});

        ASSERT_EQ(list.SaveTopList(TopFile(), form), TopSaveOutcome::Saved);

        // The first row's name field is the 18 bytes from offset 4 of the stored body.
        EXPECT_EQ(StoredBody(TopFile()).mid(4, 18), c.stored);
    }
}

}  // namespace
}  // namespace falblok
