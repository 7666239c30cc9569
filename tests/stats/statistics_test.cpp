/*
 * Tests the statistics tab, which lists each finished game as a row of a five-column grid and
 * plots its drop and send speeds on a chart. StatisticsPage builds a game result from label texts
 * written in its locale and appends it, then reads cells back from the grid and points from an
 * in-memory chart. A row holds the game's drop speed, send speed and rows sent, plus running
 * averages of both speeds that the tab keeps as sums. The locale decides which decimal separator
 * the speeds are read with.
 */
#include "stats/statistics.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "headless/memory_chart.h"

namespace falblok {
namespace {

const QLocale PointLocale(QLocale::English, QLocale::UnitedStates);
const QLocale CommaLocale(QLocale::Russian, QLocale::Russia);

// A text written with "." as it reads in `locale`.
QString InLocale(const char* text, const QLocale& locale)
{
    // Only the decimal point is swapped, so the texts here must not contain grouping.
    return QString::fromUtf8(text).replace(u'.', locale.decimalPoint());
}

QStringList InLocale(std::initializer_list<const char*> texts, const QLocale& locale)
{
    QStringList result;
    for (const char* text : texts)
        result.append(InLocale(text, locale));
    return result;
}

struct StatisticsPage {
    explicit StatisticsPage(const QLocale& locale) : locale(locale) {}

    // Game over with these label texts (written with ".") and the statistics step.
    void FinishGame(const char* dropSpeed, const char* sendSpeed, const char* rowsSent)
    {
        // Rows sent is an integer, so it is passed without a separator swap.
        FinishGameShowing(InLocale(dropSpeed, locale), InLocale(sendSpeed, locale), QString::fromUtf8(rowsSent));
    }
    // The same with the texts as given.
    void FinishGameShowing(const QString& dropSpeed, const QString& sendSpeed, const QString& rowsSent)
    {
        // Labels not set stay empty strings; the step reads only the three set here.
        std::array<QString, LabelCount> texts;
        texts[static_cast<size_t>(Label::L_KeySpd)] = dropSpeed;
        texts[static_cast<size_t>(Label::L_SendSpd)] = sendSpeed;
        texts[static_cast<size_t>(Label::L_Sended)] = rowsSent;
        tab.AppendGame(ResultOfTexts(texts, locale));
    }
    [[nodiscard]] QStringList Row(int row) const
    {
        QStringList cells;
        // Reads the five cells of one grid row; row 0 is the title row, so game rows start at 1.
        for (int column = 0; column < 5; ++column)
            cells.append(tab.StatFG().CellText(column, row));
        return cells;
    }
    [[nodiscard]] const std::vector<double>& DropPoints() const { return chart.Points(ChartPort::DropSpeedSeries); }
    [[nodiscard]] const std::vector<double>& SendPoints() const { return chart.Points(ChartPort::SendSpeedSeries); }

    QLocale locale;
    MemoryChart chart;
    StatisticsTab tab{chart, locale};
};

TEST(StatisticsTab, startsWithTheFiveTitlesAndOneEmptyRow)
{
    StatisticsPage page(PointLocale);
    const FindGridModel& grid = page.tab.StatFG();
    EXPECT_EQ(grid.Properties().ColumnTitle,
              QStringList({"скорость", "влив", "влито\\nрядов", "средн.\\nскорость", "средн.\\nвлив"}));
    EXPECT_EQ(grid.Properties().TitleHeight, 40);
    EXPECT_EQ(grid.Properties().RowHeight, 17);
    EXPECT_TRUE(grid.Properties().AutoSort);
    EXPECT_FALSE(grid.Properties().FindEnable);
    EXPECT_TRUE(grid.Properties().EditOnHeader);
    // The title row plus one empty row: two rows, none of them data.
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.DataRowCount(), 0);
}

struct FirstGameCase {
    const char* dropSpeed;
    const char* sendSpeed;
    const char* rowsSent;
    std::initializer_list<const char*> cells;  // written with "."
    double dropPoint;
    double sendPoint;
};

TEST(StatisticsTab, aFirstGameFillsTheEmptyRowWithCellsSixWideAndItsOwnSpeedsAsAverages)
{
    // A first game fills the existing empty row instead of adding one, and its averages are its
    // own speeds; each cell is right-aligned six characters wide.
    const FirstGameCase cases[] = {
        {"95.3", "20.1", "31", {"  95.3", "  20.1", "    31", "  95.3", "  20.1"}, 95.3, 20.1},
        {".0", ".5", "0", {"    .0", "    .5", "     0", "    .0", "    .5"}, 0, 0.5},
        // Six characters stay whole; seven or more are cut to their first six.
        {"12345.6", "1000.0", "1234567", {"12345.", "1000.0", "123456", "12345.", "1000.0"}, 12345.6, 1000},
    };
    // Each case runs in both locales; the expected cells are written with a point and converted.
    for (const QLocale& locale : {PointLocale, CommaLocale}) {
        for (const FirstGameCase& c : cases) {
            SCOPED_TRACE(locale.name().toStdString() + " " + c.dropSpeed);
            StatisticsPage page(locale);
            page.FinishGame(c.dropSpeed, c.sendSpeed, c.rowsSent);
            EXPECT_EQ(page.tab.StatFG().RowCount(), 2);
            EXPECT_EQ(page.tab.StatFG().DataRowCount(), 1);
            EXPECT_EQ(page.Row(1), InLocale(c.cells, locale));
            EXPECT_EQ(page.DropPoints(), std::vector<double>{c.dropPoint});
            EXPECT_EQ(page.SendPoints(), std::vector<double>{c.sendPoint});
        }
    }
}

TEST(StatisticsTab, aLaterGameAddsARowWithTheAveragesOfAllListedGames)
{
    for (const QLocale& locale : {PointLocale, CommaLocale}) {
        SCOPED_TRACE(locale.name().toStdString());
        StatisticsPage page(locale);
        page.FinishGame("95.3", "20.1", "31");
        page.FinishGame("105.1", "24.3", "40");
        page.FinishGame("60.4", "9.0", "12");

        // The title row plus three games. Averages divide the sums by the games listed: (95.3 +
        // 105.1) / 2 = 100.2 and (20.1 + 24.3) / 2 = 22.2, then 260.8 / 3 = 86.93 and 53.4 / 3 =
        // 17.8.
        EXPECT_EQ(page.tab.StatFG().RowCount(), 4);
        // Earlier rows keep the averages of their time.
        EXPECT_EQ(page.Row(1), InLocale({"  95.3", "  20.1", "    31", "  95.3", "  20.1"}, locale));
        EXPECT_EQ(page.Row(2), InLocale({" 105.1", "  24.3", "    40", " 100.2", "  22.2"}, locale));
        EXPECT_EQ(page.Row(3), InLocale({"  60.4", "   9.0", "    12", "  86.9", "  17.8"}, locale));
        EXPECT_DOUBLE_EQ(page.tab.SumDropSpeed(), 260.8);
        EXPECT_DOUBLE_EQ(page.tab.SumSendSpeed(), 53.4);
        EXPECT_EQ(page.DropPoints(), (std::vector<double>{95.3, 105.1, 60.4}));
        EXPECT_EQ(page.SendPoints(), (std::vector<double>{20.1, 24.3, 9.0}));
    }
}

TEST(StatisticsTab, aFirstGameAtDropSpeedZeroLeavesTheNextGameAveragedOverItselfAlone)
{
    // The number of games is taken from the grid only once the drop-speed sum is above
    // 0, so a first game at ".0" leaves the next game averaged over itself alone.
    StatisticsPage page(CommaLocale);
    page.FinishGame(".0", "2.5", "0");
    page.FinishGame("105.1", "24.3", "40");

    EXPECT_EQ(page.tab.StatFG().RowCount(), 3);
    // The send average is the send sum over a count of one: (2.5 + 24.3) / 1 = 26.8.
    EXPECT_EQ(page.Row(2), InLocale({" 105.1", "  24.3", "    40", " 105.1", "  26.8"}, CommaLocale));
    // The zero speed is still plotted.
    EXPECT_EQ(page.DropPoints(), (std::vector<double>{0, 105.1}));
}

TEST(StatisticsTab, clearEmptiesTheGridTheSumsAndTheSeriesAndTheNextGameStartsAfresh)
{
    StatisticsPage page(PointLocale);
    page.FinishGame("95.3", "20.1", "31");
    page.FinishGame("105.1", "24.3", "40");
    ASSERT_TRUE(page.tab.StatFG().Search(2, "    40"));
    // After the search the grid is sorted on column 2, so Clear has a sort to drop.
    ASSERT_EQ(page.tab.StatFG().SortColumn(), 2);

    page.tab.Clear();

    const FindGridModel& grid = page.tab.StatFG();
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.DataRowCount(), 0);
    // The empty row is back with empty cells; the sort, both sums and both series are cleared.
    EXPECT_EQ(page.Row(1), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(grid.SortColumn(), std::nullopt);
    EXPECT_EQ(page.tab.SumDropSpeed(), 0);
    EXPECT_EQ(page.tab.SumSendSpeed(), 0);
    EXPECT_TRUE(page.DropPoints().empty());
    EXPECT_TRUE(page.SendPoints().empty());

    // As after construction, the first game fills the empty row, so the grid stays at two rows.
    page.FinishGame("50.0", "10.0", "7");
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(page.Row(1), QStringList({"  50.0", "  10.0", "     7", "  50.0", "  10.0"}));
    EXPECT_EQ(page.DropPoints(), std::vector<double>{50.0});
    EXPECT_EQ(page.SendPoints(), std::vector<double>{10.0});
}

struct UnreadableCase {
    const char* dropSpeed;
    const char* sendSpeed;
    QLocale locale;
    // The drop speed is read and summed before the send speed is read.
    double sumDropSpeedAfter;
};

TEST(StatisticsTab, aSpeedTextThatIsNoNumberEndsTheStepWhereItIsRead)
{
    // The first game leaves sums of 50 and 10. An unreadable drop speed ends the step before
    // anything is summed, while a readable one is added (50 + 95.3 = 145.3) before the send speed
    // fails. Either way no row or chart point is added and the send sum does not change.
    const UnreadableCase cases[] = {
        {"?", "20.1", PointLocale, 50.0},
        {"?", "?", PointLocale, 50.0},
        {"95.3", "?", PointLocale, 145.3},
        {"", "20.1", PointLocale, 50.0},
        // A point where the locale separates decimals with a comma is no number.
        {"95.3", "20,1", CommaLocale, 50.0},
        {"95,3", "20.1", CommaLocale, 145.3},
    };
    for (const UnreadableCase& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.dropSpeed + " " + c.sendSpeed);
        StatisticsPage page(c.locale);
        // A readable first game gives the failing step a row and sums that it must leave as they
        // are.
        page.FinishGame("50.0", "10.0", "7");
        const QStringList firstRow = page.Row(1);

        page.FinishGameShowing(QString::fromUtf8(c.dropSpeed), QString::fromUtf8(c.sendSpeed), "7");

        EXPECT_DOUBLE_EQ(page.tab.SumDropSpeed(), c.sumDropSpeedAfter);
        EXPECT_DOUBLE_EQ(page.tab.SumSendSpeed(), 10.0);
        EXPECT_EQ(page.tab.StatFG().RowCount(), 2);
        // The first row is unchanged, so the failing game neither fills nor alters it.
        EXPECT_EQ(page.Row(1), firstRow);
        EXPECT_EQ(page.DropPoints().size(), 1u);
        EXPECT_EQ(page.SendPoints().size(), 1u);
    }
}

}  // namespace
}  // namespace falblok
