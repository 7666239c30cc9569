/*
 * Tests TopAdmission, which decides whether a finished game enters the top-100 table, asks for a
 * name through the dialog, inserts the entry, refreshes the grid and saves the table file. Each
 * case builds a fresh Desk in a temporary folder. The table is loaded from fixture bytes, ranking
 * texts are written into the GameResult labels, and dialog answers are queued in the MemoryForm
 * before AddToTopList consumes them. Further cases cover loading an entry as the opponent through
 * GNum, watching an entry, and formatting the date column for each locale.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QTime>

#include "control/top_admission.h"
#include "control/top_list_grid.h"
#include "headless/memory_form.h"
#include "records/top_list.h"
#include "stats/game_result.h"
#include "tests/records/top_file_fixture.h"

namespace falblok {
namespace {

using namespace topfile;

const QString Admitted = QStringLiteral("игра добавлена в топ-100");
const QString RepeatTickedNow =
    QStringLiteral("  Неплохо! А без включенного \"Повтора игры\"\nсумеете показать такой же результат? ;-)");
const QString StartedWithRepeat = QStringLiteral(
    "   Ха! Да вы, батенька, авантюрист!\nВидно по всему - ZRщик: азартный и изворотливый! :-)\n"
    "Как-нибудь в другой раз, вы обязательно попадете в ТОП-100!");

// Counts days from a fixed epoch, with the time as a fraction of a day, so noon adds 0.5 (43200000
// / 86400000). This is the form that GameResult::finishedAt and GameDateText take.
double DaysOf(QDate date, QTime time)
{
    return QDate(1899, 12, 30).daysTo(date) + time.msecsSinceStartOfDay() / 86400000.0;
}

// Ranking texts of a game, as the labels show them.
struct Result {
    QString sendSpeed;
    QString rowsSent;
    QString dropSpeed;
};

// A game that has just ended, the table, and the admission between them. The working
// folder has a data folder unless told otherwise; without one the table goes to the
// user's folder, which cannot be made while a file named "blocked" is in its way.
struct Desk {
    enum class DataFolder { Made, Missing };

    // work is declared before folders, so the temporary folder exists when FoldersIn runs. The
    // player record gets seed 500 and four codes; 500 is the seed ExpectConsistent looks for.
    explicit Desk(DataFolder dataFolder = DataFolder::Made) : folders(FoldersIn(work, dataFolder))
    {
        form.dialogName = QStringLiteral("new");
        player.SetSeed(500);
        for (const uint8_t code : {7, 6, 0, 10})
            player.AppendCode(code);
    }

    static DataFolders FoldersIn(const QTemporaryDir& work, DataFolder dataFolder)
    {
        if (dataFolder == DataFolder::Made)
            QDir(work.path()).mkpath("Data/Save");  // the trainer's own data folder
        else
            WriteBytes(work.filePath("blocked"), "a file where the user's folder would go");
        return DataFolders(work.path(), QString(), work.filePath("blocked/user"));
    }

    [[nodiscard]] QString TopFile() const { return work.filePath("Data/zrsim.dat"); }

    void LoadTable(const std::vector<StoredRow>& rows)
    {
        // The fixture builds the body from the rows and wraps it as a file. The load must succeed
        // before the grid shows the entries.
        WriteBytes(TopFile(), FileOfBody(Body(rows)));
        ASSERT_EQ(list.LoadTopList(TopFile()).status, TopLoadStatus::Loaded);
        grid.ShowEntries();
    }

    // Finishes a game with these ranking texts; the player confirms the dialog.
    void Admit(const Result& result)
    {
        Show(Label::L_SendSpd, result.sendSpeed);
        Show(Label::L_Sended, result.rowsSent);
        Show(Label::L_KeySpd, result.dropSpeed);
        // One true answer is queued; cases that refuse before the dialog leave it unconsumed.
        form.nameDialogAnswers.push_back(true);
        admission.AddToTopList(game);
    }

    void Show(Label label, const QString& text) { game.texts[static_cast<size_t>(label)] = text; }

    [[nodiscard]] QStringList Names() const
    {
        QStringList names;
        for (const TopEntry& entry : list.Entries())
            names.append(entry.cells[1].trimmed());
        return names;
    }

    // The grid shows the table in entry order, and every entry's number, tag and
    // record agree with its place; records carry the entry's original number as seed
    // (the new game's is 500).
    void ExpectConsistent(const std::vector<int32_t>& seeds) const
    {
        ASSERT_EQ(list.EntryCount(), static_cast<int>(seeds.size()));
        ASSERT_EQ(ShownRows(grid.FG()), EntryRows(list));
        for (int entry = 1; entry <= list.EntryCount(); ++entry) {
            // Column 0 is the number right-justified to three characters; for example, entry 7
            // reads "  7".
            EXPECT_EQ(list.Entries()[entry - 1].cells[0], QString::number(entry).rightJustified(3)) << entry;
            EXPECT_EQ(grid.FG().RowTag(entry), entry);
            GameRecord record;
            record.LoadFromStream(list.Entries()[entry - 1].record);
            EXPECT_EQ(record.Seed(), seeds[entry - 1]) << entry;
        }
    }

    QTemporaryDir work;
    DataFolders folders;
    TopList list;
    TopListGrid grid{list};
    GameResult game;
    GameRecord player;
    GameRecord opponent;
    MemoryForm form;
    // Declared last, so every member it binds by reference is already built. The form is passed
    // for three parameters, and the Russian locale fixes the date column.
    TopAdmission admission{list, grid, player, opponent, form, form, form, folders, QLocale(QLocale::Russian, QLocale::Russia)};
};

StoredRow Entry(const QByteArray& name, const QByteArray& sendSpeed, const QByteArray& rowsSent,
                const QByteArray& dropSpeed, int32_t seed)
{
    StoredRow row;
    row.name = name;
    row.sendSpeed = sendSpeed;
    row.rowsSent = rowsSent;
    row.dropSpeed = dropSpeed;
    row.record = RecordStream(seed, {7});
    return row;
}

TEST(Admission, aGameEntersAnEmptyTableAsEntry1WithEveryColumnTakenFromTheGame)
{
    Desk desk;
    // Labels other than the three ranking texts still land in their own columns.
    const std::pair<Label, QString> labels[] = {
        {Label::L_Time, "03:25"},    {Label::L_Cleared, "95"},     {Label::L_PerCent, "81.2"},
        {Label::L_KeySpd2, "99.9"},  {Label::L_MaxSpd, "140.0"},   {Label::L_MaxSend, "30.5"},
        {Label::L_MaxTm, "12.0"},    {Label::L_MaxSendTm, "33.0"},
    };
    for (const auto& [label, text] : labels)
        desk.Show(label, text);
    desk.game.opponentSpeed = "60";
    desk.game.gameWidth = 12;
    desk.game.finishedAt = DaysOf(QDate(2026, 5, 14), QTime(13, 7, 59));
    desk.form.dialogName = QStringLiteral("Иван Петрович Сидоров");
    desk.form.dialogNotes = QStringLiteral("первая 😀");

    desk.Admit({"21.3", "73", "112.4"});

    // Text columns are cut or padded to a width. The name keeps its first 18 characters, numbers
    // are right-justified to six, drop speed precedes send speed, and game width 12 appears in
    // column 11.
    const QStringList expected{"  1", "Иван Петрович Сидо", "03:25 ", " 112.4", "  21.3", "    73", "    95",
                               "  81.2", "    60", " 140.0", "  30.5", "    12", "  12.0", "  33.0",
                               "26.05.14 13:07    ", QStringLiteral("первая 😀         ")};
    EXPECT_EQ(ShownRows(desk.grid.FG()), std::vector<QStringList>{expected});
    desk.ExpectConsistent({500});
    QByteArray playerStream;
    desk.player.SaveToStream(playerStream);
    EXPECT_EQ(Records(desk.list)[0], playerStream);
    // GNum follows row 1, which is made current after saving, not the new entry's place; the
    // ranking cases below keep 1 even when the game lands last.
    EXPECT_EQ(desk.form.IntValue(NumEdit::GNum), 1);
    EXPECT_EQ(desk.form.statusTexts, QStringList{"Запись игры в топ-100"});
    EXPECT_EQ(desk.form.messages, QStringList{Admitted});

    // Stored one byte per letter; the character outside code page 1251 as "?".
    const QByteArray body = StoredBody(desk.TopFile());
    // Offset 4 skips the entry count at the head of the body; the name field is 18 bytes.
    EXPECT_EQ(body.mid(4, 18), "\xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2\xE8\xF7 \xD1\xE8\xE4\xEE");
    // The notes field starts 108 bytes into the entry.
    EXPECT_EQ(body.mid(4 + 108, 18), "\xEF\xE5\xF0\xE2\xE0\xFF ?          ");
    TopList reloaded;
    ASSERT_EQ(reloaded.LoadTopList(desk.TopFile()).status, TopLoadStatus::Loaded);
    EXPECT_EQ(Records(reloaded), Records(desk.list));
    // Only the first 15 columns are compared, since the notes reload with "?" where the emoji was.
    EXPECT_EQ(EntryRows(reloaded)[0].mid(0, 15), expected.mid(0, 15));
}

TEST(Admission, aGameRanksBySendSpeedThenRowsSentThenDropSpeedAndGoesBelowItsEquals)
{
    const std::vector<StoredRow> table{
        Entry("A", "25.0", "40", "120.0", 1), Entry("B", "22.0", "50", "110.0", 2),
        Entry("C", "22.0", "50", "105.0", 3), Entry("D", "22.0", "30", "130.0", 4),
        Entry("E", "9.5", "20", "90.0", 5),
    };
    struct Case {
        const char* game;
        std::vector<StoredRow> table;
        Result result;
        QStringList names;
        std::vector<int32_t> seeds;
    };
    // Ties on all three texts go below the equal entry (C, and the last entry E). Sending decides
    // first, so 23.0 with 16 rows passes B's 50 rows. Rows decide within 22.0, and drop speed
    // 107.5 falls between B's 110.0 and C's 105.0. Also, 10.0 ranks above 9.5, which a
    // first-character text comparison would not give.
    const Case cases[] = {
        {"equal to C", table, {"22.0", "50", "105.0"}, {"A", "B", "C", "new", "D", "E"}, {1, 2, 3, 500, 4, 5}},
        {"faster sending, fewer rows", table, {"23.0", "16", "60.0"}, {"A", "new", "B", "C", "D", "E"}, {1, 500, 2, 3, 4, 5}},
        {"equal sending, rows between", table, {"22.0", "45", "200.0"}, {"A", "B", "C", "new", "D", "E"}, {1, 2, 3, 500, 4, 5}},
        {"equal sending and rows, faster dropping", table, {"22.0", "50", "107.5"}, {"A", "B", "new", "C", "D", "E"}, {1, 2, 500, 3, 4, 5}},
        {"ten against nine and a half", table, {"10.0", "16", "50.0"}, {"A", "B", "C", "D", "new", "E"}, {1, 2, 3, 4, 500, 5}},
        {"equal to the last", table, {"9.5", "20", "90.0"}, {"A", "B", "C", "D", "E", "new"}, {1, 2, 3, 4, 5, 500}},
        {"best of all", table, {"30.0", "16", "50.0"}, {"new", "A", "B", "C", "D", "E"}, {500, 1, 2, 3, 4, 5}},
        // Bytes compare unsigned: a letter of the upper half outranks every digit.
        {"against letters", {Entry("Z", "\xDF\xDF\xDF\xDF\xDF\xDF", "1", "1", 7)}, {"99.9", "99", "999.9"}, {"Z", "new"}, {7, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        Desk desk;
        desk.LoadTable(c.table);

        desk.Admit(c.result);

        EXPECT_EQ(desk.Names(), c.names);
        desk.ExpectConsistent(c.seeds);
        EXPECT_EQ(desk.form.messages, QStringList{Admitted});
        // Saving leaves the grid in entry order with row 1 current.
        EXPECT_EQ(desk.form.IntValue(NumEdit::GNum), 1);
        // Reloading the file shows the saved rows match those in memory.
        TopList saved;
        ASSERT_EQ(saved.LoadTopList(desk.TopFile()).status, TopLoadStatus::Loaded);
        EXPECT_EQ(EntryRows(saved), EntryRows(desk.list));
    }
}

TEST(Admission, aFullTableGivesItsLastPlaceOnlyToABetterGame)
{
    // Entries 1..n send 199.0, 198.0, ... rows a second apart, all else equal.
    struct Case {
        const char* game;
        int entries;
        QString sendSpeed;
        int place;  // 0: refused
        QString lastName;
    };
    // With 100 entries sending 199.0 down to 100.0, a game at 100.5 takes place 100 and drops the
    // old entry 100. An equal 100.0 is refused, since equals rank below. A game at 250.0 goes
    // first and pushes entry 100 out. Of 120 entries, 195.5 beats entry 5 (195.0), so entry 120 is
    // lost.
    const Case cases[] = {
        {"better than entry 100 only", 100, "100.5", 100, "new"},
        {"equal to entry 100", 100, "100.0", 0, "entry 100"},
        {"best of all", 100, "250.0", 1, "entry 99"},
        // A longer table from elsewhere loses only its last entry.
        {"into 120 entries", 120, "195.5", 5, "entry 119"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        Desk desk;
        desk.LoadTable(NumberedRows(c.entries));
        const QByteArray fileBefore = ReadBytes(desk.TopFile());

        desk.Admit({c.sendSpeed, "30", "100.0"});

        EXPECT_EQ(desk.list.EntryCount(), c.entries);
        EXPECT_EQ(desk.Names().last(), c.lastName);
        if (c.place == 0) {
            EXPECT_TRUE(desk.form.messages.isEmpty());
            EXPECT_EQ(desk.form.nameDialogAnswers.size(), 1u);  // never asked
            EXPECT_EQ(ReadBytes(desk.TopFile()), fileBefore);
            continue;
        }
        // Seeds follow entry numbers, so the expected order is entries 1 to n−1 with 500 at the
        // new place. For place 100 of 100, the 500 ends the list.
        std::vector<int32_t> seeds;
        for (int entry = 1; entry < c.entries; ++entry)
            seeds.push_back(entry);
        seeds.insert(seeds.begin() + (c.place - 1), 500);
        desk.ExpectConsistent(seeds);
        // The count stored at offset 0 stays at the table's length.
        EXPECT_EQ(ReadInt32(StoredBody(desk.TopFile()), 0), c.entries);
    }
}

TEST(Admission, aRefusedGameLeavesTheTableAndTheFileAsTheyWere)
{
    struct Case {
        const char* refusal;
        bool repeatTickedNow;
        bool startedWithRepeat;
        bool confirmsDialog;
        QStringList messages;
        size_t answersLeft;
    };
    // Ticking "Повтор игры" now refuses the game before the dialog, so its answer stays queued.
    // Starting with it ticked is refused only after the dialog, which consumes the answer. A
    // cancelled dialog adds no message.
    const Case cases[] = {
        {"\"Повтор игры\" ticked now", true, false, true, {RepeatTickedNow}, 1},
        {"started with \"Повтор игры\" ticked", false, true, true, {StartedWithRepeat}, 0},
        {"dialog cancelled", false, false, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        Desk desk;
        desk.LoadTable(NumberedRows(3));
        const QByteArray fileBefore = ReadBytes(desk.TopFile());
        const std::vector<QStringList> rowsBefore = ShownRows(desk.grid.FG());
        const std::vector<QByteArray> recordsBefore = Records(desk.list);
        desk.form.SetChecked(CheckBox::CB_LastG, c.repeatTickedNow);
        desk.game.seedRepeated = c.startedWithRepeat;
        // 250.0 would top the three-entry table, so only the refusal keeps the game out.
        desk.Show(Label::L_SendSpd, "250.0");
        desk.form.nameDialogAnswers.push_back(c.confirmsDialog);

        desk.admission.AddToTopList(desk.game);

        EXPECT_EQ(desk.form.messages, c.messages);
        EXPECT_EQ(desk.form.nameDialogAnswers.size(), c.answersLeft);
        EXPECT_TRUE(desk.form.statusTexts.isEmpty());
        EXPECT_EQ(ShownRows(desk.grid.FG()), rowsBefore);
        EXPECT_EQ(Records(desk.list), recordsBefore);
        EXPECT_EQ(ReadBytes(desk.TopFile()), fileBefore);
    }
}

TEST(Admission, anEntryWhoseSaveFailedIsWrittenWithTheNextOne)
{
    Desk desk(Desk::DataFolder::Missing);

    // The first save fails: the entry stays in memory, but an error is shown instead of the
    // admission message.
    desk.Admit({"20.0", "16", "90.0"});

    EXPECT_EQ(desk.form.errors,
              QStringList{"Ошибка!|Ошибка записи в файл...\n(проверьте атрибуты файла \"zrsim.dat\")"});
    EXPECT_TRUE(desk.form.messages.isEmpty());
    EXPECT_EQ(desk.Names(), QStringList{"new"});

    // Once the user's folder can be made, the next save makes it and writes both entries.
    ASSERT_TRUE(QFile::remove(desk.work.filePath("blocked")));
    // A new seed and name tell the second entry apart, and 30.0 ranks it above the first.
    desk.player.SetSeed(501);
    desk.form.dialogName = QStringLiteral("second");
    desk.Admit({"30.0", "16", "90.0"});

    EXPECT_EQ(desk.form.messages, QStringList{Admitted});
    TopList saved;
    // The file made in the user's folder holds both entries, including the one whose save failed.
    ASSERT_EQ(saved.LoadTopList(desk.work.filePath("blocked/user/zrsim.dat")).status, TopLoadStatus::Loaded);
    EXPECT_EQ(EntryRows(saved), EntryRows(desk.list));
    EXPECT_EQ(Records(saved), Records(desk.list));
    EXPECT_EQ(desk.Names(), (QStringList{"second", "new"}));
}

TEST(Admission, selectingARowSetsGNumAndLoadTakesThatEntryAsTheOpponent)
{
    Desk desk;
    desk.LoadTable(NumberedRows(3));
    (void)desk.grid.FG().Search(1, "e");  // the user typed into the names: laid out descending
    ASSERT_EQ(desk.grid.FG().CellText(1, 1), "entry 3           ");

    // Row 1 now shows entry 3, so choosing a cell in row 1 loads entry 3, the one shown there, not
    // the third row.
    desk.grid.FG().SetCurrentCell(6, 1);
    desk.admission.LoadEntryClicked();

    EXPECT_EQ(desk.form.IntValue(NumEdit::GNum), 3);
    EXPECT_EQ(desk.form.Text(TextEdit::E_ArcName), QStringLiteral("№ 3"));
    EXPECT_EQ(desk.opponent.Seed(), 3);
    // Fixture records carry the entry number as seed and three codes.
    EXPECT_EQ(desk.opponent.CodeCount(), 3);
}

TEST(Admission, loadOutsideTheEntriesDoesNothing)
{
    // 0 and -2 lie below the entries and 4 lies past the three. Each leaves the entry name and the
    // opponent record untouched.
    for (const int32_t number : {0, 4, -2}) {
        SCOPED_TRACE(number);
        Desk desk;
        desk.LoadTable(NumberedRows(3));
        desk.form.SetText(TextEdit::E_ArcName, "Data/Save/race.zrs");
        desk.opponent.SetSeed(41);
        desk.opponent.AppendCode(7);
        desk.form.SetIntValue(NumEdit::GNum, number);

        desk.admission.LoadEntryClicked();

        EXPECT_EQ(desk.form.Text(TextEdit::E_ArcName), "Data/Save/race.zrs");
        EXPECT_EQ(desk.opponent.Seed(), 41);
        EXPECT_EQ(desk.opponent.CodeCount(), 1);
    }
}

TEST(Admission, watchTakesTheEntryGNumNamesInItsStoredWidthAndNothingOutsideTheEntries)
{
    Desk desk;
    desk.LoadTable(NumberedRows(3));
    desk.form.SetIntValue(NumEdit::GNum, 2);
    const auto watched = desk.admission.EntryToWatch();
    ASSERT_TRUE(watched.has_value());
    EXPECT_EQ(watched->recording.Seed(), 2);
    EXPECT_EQ(watched->recording.CodeCount(), 3);
    // The width is taken from the stored entry.
    EXPECT_EQ(watched->width, 10);
    EXPECT_FALSE(watched->height.has_value()) << "the table keeps no height";
    EXPECT_EQ(watched->source, "топ-100 № 2 (entry 2)");
    // Numbers outside 1..3 give no value.
    for (const int32_t number : {0, 4}) {
        desk.form.SetIntValue(NumEdit::GNum, number);
        EXPECT_FALSE(desk.admission.EntryToWatch().has_value()) << number;
    }
}

TEST(Admission, selectingThePlaceholderRowOfAnEmptyTableKeepsGNum)
{
    Desk desk;
    desk.form.SetIntValue(NumEdit::GNum, 7);

    // An empty table still shows one placeholder row; choosing it must not change GNum or the
    // entry name.
    desk.grid.FG().SetCurrentRow(1);
    desk.admission.LoadEntryClicked();

    EXPECT_EQ(desk.form.IntValue(NumEdit::GNum), 7);
    EXPECT_EQ(desk.form.Text(TextEdit::E_ArcName), "");
}

TEST(Admission, theDateColumnTakesTheLocalesDateAndTimeSeparators)
{
    // The seconds and the 900 ms are dropped: 09:05:59.900 shows as 09:05, not rounded up.
    const double afternoon = DaysOf(QDate(2026, 5, 14), QTime(9, 5, 59, 900));
    struct Case {
        QLocale locale;
        double days;
        QString text;
    };
    // The text is a two-digit year, month and day, then hours and minutes, with the separators
    // taken from each locale's formats. The last case checks that 23:59 stays within its own day.
    const Case cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), afternoon, "26.05.14 09:05"},
        {QLocale(QLocale::English, QLocale::UnitedStates), afternoon, "26/05/14 09:05"},
        {QLocale(QLocale::Finnish, QLocale::Finland), afternoon, "26.05.14 09.05"},
        {QLocale(QLocale::Bulgarian, QLocale::Bulgaria), afternoon, "26.05.14 09:05"},  // quoted text skipped
        {QLocale::c(), afternoon, "26/05/14 09:05"},  // no separator in "d MMM yyyy"
        {QLocale(QLocale::German, QLocale::Germany), DaysOf(QDate(2000, 1, 2), QTime(23, 59)), "00.01.02 23:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        EXPECT_EQ(GameDateText(c.days, c.locale), c.text);
    }
}

}  // namespace
}  // namespace falblok
