/*
 * Tests the statistics indicators, which turn the two wells' counters and the playing time into
 * label texts, gauge positions and gauge colours on a form. GameTab wires an Indicators object to
 * an in-memory form, a manually driven clock, and the game state and setup. A test sets counters
 * and calls Start to stamp the start time and mark the game running, then advances the clock and
 * refreshes. Speeds are per minute and the playing time is kept in days. The opponent's figures
 * come from a replay or from the generator that CB_Rubb switches on, and results, race standings
 * and recorded moments are read from the same indicators.
 */
#include "stats/indicators.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "headless/manual_timers.h"
#include "headless/memory_form.h"
#include "headless/stored_status.h"
#include "ports/control_defaults.h"

namespace falblok {
namespace {

// The gauge colour shown when a speed is above the gauge maximum, as the speed cases show; it is
// not one of the form's colour settings.
constexpr uint32_t PureGreen = 65280;
// 90 minutes is 1/16 day, and 84.375 s is 1/1024 day: exact in binary, so speeds
// taken at these times are exact and can sit right on a threshold.
constexpr double NinetyMinutes = 90 * 60;
constexpr double BinarySeconds = 84.375;

// The game tab with its indicators, and a clock at a date-time of today.
struct GameTab {
    // CB_Rubb switches the generator opponent on; it starts off here, and a test that needs it
    // turns it on itself.
    GameTab() { form.SetChecked(CheckBox::CB_Rubb, false); }

    // The game control's part: the status.
    void Start()
    {
        status.status = GameStatus::Running;
        // Playing time is measured from this stamp, so Start must come before the first refresh
        // that is meant to count time.
        state.startTime = clock.now;
    }
    void Stop() { status.status = GameStatus::Over; }
    void RefreshAfter(double seconds)
    {
        // The clock moves before the refresh, so the refresh sees the new time; a negative value
        // sets the clock back.
        clock.AdvanceMilliseconds(seconds * 1000);
        indicators.RefreshIndicators();
    }
    [[nodiscard]] std::string Text(Label label) const { return form.LabelText(label).toStdString(); }

    GameState state;
    GameSetup setup;
    StoredStatus status;
    MemoryForm form;
    ManualClock clock;
    // The form is passed in two of the indicators' roles, and the C locale makes every decimal
    // separator a point.
    Indicators indicators{state, setup, status, form, form, clock, QLocale::c()};
    // References into the state's wells; `state` is declared first, so it is constructed before
    // these bind to it.
    WellState& player = state.WellOf(Well::Player);
    WellState& opponent = state.WellOf(Well::Opponent);
};

// Everything the indicators can write.
struct Screen {
    std::vector<QString> labels;
    std::vector<int32_t> progress;
    std::vector<uint32_t> colours;

    bool operator==(const Screen&) const = default;
};

// Reads the given labels, then the four gauges in a fixed order: player drop, player send,
// opponent drop, opponent send, so progress[2] and progress[3] belong to the opponent.
Screen Look(const MemoryForm& form, std::initializer_list<Label> labels)
{
    Screen screen;
    for (Label label : labels)
        screen.labels.push_back(form.LabelText(label));
    for (Gauge gauge : {Gauge::DropedBar, Gauge::InsteadBar, Gauge::DropedBar2, Gauge::EnemyInsteadBar}) {
        screen.progress.push_back(form.GaugeProgress(gauge));
        screen.colours.push_back(form.GaugeColour(gauge));
    }
    return screen;
}

Screen LookAtAll(const MemoryForm& form)
{
    return Look(form, {Label::L_Time,      Label::L_Sended,     Label::L_Sended2,   Label::L_Cleared,
                       Label::L_Cleared2,  Label::L_KeysPrs,    Label::L_DropCnt,   Label::L_Pres2Drop,
                       Label::L_Pres2Drop2, Label::L_KeySpd,    Label::L_KeySpd2,   Label::L_MaxSpd,
                       Label::L_MaxSpd2,   Label::L_MaxTm,      Label::L_MaxTm2,    Label::L_SendSpd,
                       Label::L_SendSpd2,  Label::L_MaxSend,    Label::L_MaxSend2,  Label::L_MaxSendTm,
                       Label::L_MaxSendTm2, Label::L_PerCent,   Label::L_PerCent2});
}

void FillCounters(WellState& well)
{
    well.piecesDropped = 40;
    well.rowsCleared = 12;
    well.rowsSent = 6;
    well.keyPresses = 90;
}

TEST(Indicators, nothingChangesWhileNoPlayingTimeHasPassed)
{
    struct Situation {
        const char* what;
        bool running;
        double clockMovedSeconds;
    };
    const Situation situations[] = {
        {"a game that has just started", true, 0},
        {"no game yet, however late it is", false, 30},
        {"a clock set back during the game", true, -5},
    };
    // Each situation fills both wells and turns on both sources of opponent figures, so any write
    // would show; none may change a label, a gauge or a maximum while the playing time has not
    // grown.
    for (const Situation& s : situations) {
        GameTab tab;
        tab.form.SetChecked(CheckBox::CB_Rubb, true);
        tab.setup.replayRunning = true;
        FillCounters(tab.player);
        FillCounters(tab.opponent);
        if (s.running)
            tab.Start();
        const Screen before = LookAtAll(tab.form);

        tab.RefreshAfter(s.clockMovedSeconds);

        EXPECT_EQ(LookAtAll(tab.form), before) << s.what;
        EXPECT_EQ(tab.player.maxDropSpeed, 0) << s.what;
    }
}

TEST(Indicators, countersAndPlayingTimeShowAsTheyStand)
{
    GameTab tab;
    tab.player.rowsCleared = 40;
    tab.player.rowsSent = 31;
    tab.player.keyPresses = 520;
    tab.player.piecesDropped = 200;
    tab.Start();

    tab.RefreshAfter(10);
    EXPECT_EQ(tab.Text(Label::L_Time), "00:10");

    // Brings the total to 75 minutes; presses per piece are 520 / 200 = 2.6.
    tab.RefreshAfter(75 * 60 - 10);
    EXPECT_EQ(tab.Text(Label::L_Time), "15:00");  // hours are not shown
    EXPECT_EQ(tab.Text(Label::L_Cleared), "40");
    EXPECT_EQ(tab.Text(Label::L_Sended), "31");
    EXPECT_EQ(tab.Text(Label::L_KeysPrs), "520");
    EXPECT_EQ(tab.Text(Label::L_DropCnt), "200");
    EXPECT_EQ(tab.Text(Label::L_Pres2Drop), "2.6");
}

TEST(Indicators, pressesPerPieceWaitForTheFirstPieceOfEachWell)
{
    GameTab tab;  // no opponent at all: its presses per piece show all the same
    tab.player.keyPresses = 7;
    tab.opponent.keyPresses = 10;
    tab.opponent.piecesDropped = 3;
    tab.Start();

    tab.RefreshAfter(10);

    // With no pieces yet, the player's ratio shows 0.0; the opponent's 10 / 3 = 3.33 shows as 3.3.
    EXPECT_EQ(tab.Text(Label::L_Pres2Drop), "0.0");
    EXPECT_EQ(tab.Text(Label::L_Pres2Drop2), "3.3");
}

enum class Shade { Spd1, Spd2, Spd3, Green };

// Maps a band to the colour the form holds for it, so the expected colours follow the form's
// settings; Green is the fixed above-maximum colour.
uint32_t ColourOf(const MemoryForm& form, Shade shade)
{
    switch (shade) {
    case Shade::Spd1: return form.Colour(ColourSetting::CB_Spd1);
    case Shade::Spd2: return form.Colour(ColourSetting::CB_Spd2);
    case Shade::Spd3: return form.Colour(ColourSetting::CB_Spd3);
    case Shade::Green: return PureGreen;
    }
    // Reached by no shade; it gives every path a return value.
    return 0;
}

struct SpeedCase {
    bool sendSpeed;  // rows sent against E_Snd1/E_Snd2 and 50, else pieces against E_Spd1/E_Spd2 and 170
    int32_t count;
    double seconds;
    const char* shown;
    // Gauge position: the speed rounded half to even and capped at the gauge maximum, 170 for
    // pieces and 50 for rows.
    int32_t progress;
    Shade shade;
};

TEST(Indicators, speedGaugesShowTheRateAndItsBandWithTheDefaultThresholds)
{
    // Worked rates: 9000 pieces over 90 minutes is 100 per minute, 10800 is 120 and 15300 is 170;
    // for rows, 1980, 2520 and 4500 over 90 minutes are 22, 28 and 50 per minute. Above the
    // maximum, as with 200 pieces or 51 rows in one minute, the gauge stops at its maximum and
    // turns green.
    const SpeedCase cases[] = {
        {false, 0, 10, ".0", 0, Shade::Spd1},
        {false, 200, 60, "200.0", 170, Shade::Green},
        {false, 9000, NinetyMinutes, "100.0", 100, Shade::Spd2},  // threshold 1 is not above 100
        {false, 10800, NinetyMinutes, "120.0", 120, Shade::Spd3},
        {false, 15300, NinetyMinutes, "170.0", 170, Shade::Spd3},  // at the gauge maximum, not above
        {false, 225, NinetyMinutes, "2.5", 2, Shade::Spd1},        // halves to even
        {false, 315, NinetyMinutes, "3.5", 4, Shade::Spd1},
        {true, 21, 60, "21.0", 21, Shade::Spd1},
        {true, 1980, NinetyMinutes, "22.0", 22, Shade::Spd2},
        {true, 2520, NinetyMinutes, "28.0", 28, Shade::Spd3},
        {true, 4500, NinetyMinutes, "50.0", 50, Shade::Spd3},
        {true, 51, 60, "51.0", 50, Shade::Green},
    };
    for (const SpeedCase& c : cases) {
        GameTab tab;
        (c.sendSpeed ? tab.player.rowsSent : tab.player.piecesDropped) = c.count;
        tab.Start();

        tab.RefreshAfter(c.seconds);

        const Gauge gauge = c.sendSpeed ? Gauge::InsteadBar : Gauge::DropedBar;
        const std::string context = std::to_string(c.count) + (c.sendSpeed ? " rows" : " pieces");
        EXPECT_EQ(tab.Text(c.sendSpeed ? Label::L_SendSpd : Label::L_KeySpd), c.shown) << context;
        EXPECT_EQ(tab.form.GaugeProgress(gauge), c.progress) << context;
        EXPECT_EQ(tab.form.GaugeColour(gauge), ColourOf(tab.form, c.shade)) << context;
    }
}

TEST(Indicators, theResultIsTheGameAsTheLabelsShowItWithTheSpeedsReadBack)
{
    GameTab tab;
    tab.player.piecesDropped = 95;
    tab.player.rowsSent = 17;
    tab.opponent.piecesDropped = 50;
    tab.setup.gameWidth = 12;
    tab.setup.seedRepeated = true;
    tab.setup.opponentSpeed = 45;
    tab.Start();
    tab.RefreshAfter(BinarySeconds);
    tab.Stop();

    // Taken after Stop. 95 pieces in 84.375 s, which is 1.40625 minutes, give 67.56, shown as
    // 67.6, and 17 rows give 12.09, shown as 12.1.
    const GameResult result = tab.indicators.Result();
    // Every label's text is copied into the result exactly as the form shows it.
    for (int label = 0; label < LabelCount; ++label)
        EXPECT_EQ(result.texts[static_cast<size_t>(label)], tab.form.LabelText(static_cast<Label>(label))) << label;
    EXPECT_EQ(result.Text(Label::L_KeySpd), "67.6");
    EXPECT_EQ(result.Number(Label::L_KeySpd), 67.6);
    EXPECT_EQ(result.Number(Label::L_SendSpd), 12.1);
    EXPECT_EQ(result.Number(Label::L_DropCnt), 95);
    // The playing time reads as minutes and seconds, which Number does not take as a number.
    EXPECT_FALSE(result.Number(Label::L_Time));
    EXPECT_EQ(result.gameWidth, 12);
    EXPECT_TRUE(result.seedRepeated);
    EXPECT_EQ(result.finishedAt, tab.clock.now);
    // The opponent's speed column: the generator's credited rate, or the replay's label.
    EXPECT_EQ(result.opponentSpeed, "45");
    // With a replay running, the opponent speed column follows the replayed opponent's drop-speed
    // label, refreshed here, instead of the set-up rate.
    tab.setup.replayRunning = true;
    tab.indicators.RefreshIndicators();
    EXPECT_EQ(tab.indicators.Result().opponentSpeed, tab.form.LabelText(Label::L_KeySpd2));
    EXPECT_NE(tab.form.LabelText(Label::L_KeySpd2), "45");

    // A new game shows "?" until its first refresh, and "?" is no number.
    tab.indicators.ResetForNewGame();
    EXPECT_EQ(tab.indicators.Result().Text(Label::L_KeySpd), "?");
    EXPECT_FALSE(tab.indicators.Result().Number(Label::L_KeySpd));
}

TEST(Indicators, thresholdsAreReadAtEveryRefreshAndTheirOrderIsNotEnforced)
{
    GameTab tab;
    tab.player.piecesDropped = 9000;
    tab.Start();
    tab.RefreshAfter(NinetyMinutes);
    // 9000 pieces over 90 minutes is 100 per minute, which the default thresholds put in the
    // second band.
    ASSERT_EQ(tab.form.GaugeColour(Gauge::DropedBar), ColourOf(tab.form, Shade::Spd2));

    // The first threshold is now above the second; the new values take effect at the next refresh
    // without being put back in order.
    tab.form.SetIntValue(NumEdit::E_Spd1, 130);
    tab.form.SetIntValue(NumEdit::E_Spd2, 110);
    tab.indicators.RefreshIndicators();
    // 100 is below the new first threshold of 130, so the first band shows.
    EXPECT_EQ(tab.form.GaugeColour(Gauge::DropedBar), ColourOf(tab.form, Shade::Spd1));

    tab.player.piecesDropped = 10800;  // 120 per minute, between the two: the second colour never shows
    tab.indicators.RefreshIndicators();
    EXPECT_EQ(tab.form.GaugeColour(Gauge::DropedBar), ColourOf(tab.form, Shade::Spd1));

    tab.player.piecesDropped = 11700;  // 130 per minute: neither threshold is above it
    tab.indicators.RefreshIndicators();
    // A speed goes to the first band whose threshold is above it, else to the second, else to the
    // third, so 130 falls through to the third.
    EXPECT_EQ(tab.form.GaugeColour(Gauge::DropedBar), ColourOf(tab.form, Shade::Spd3));
}

TEST(Indicators, maximaAreTakenOnlyAfterTheFirstThreeSeconds)
{
    GameTab tab;
    tab.player.piecesDropped = 2;
    tab.player.rowsSent = 1;
    tab.Start();

    // At 2 s the current speed shows (2 pieces in 1/30 minute is 60 per minute), but no maximum is
    // kept: the label keeps its start text and the stored maximum stays 0.
    tab.RefreshAfter(2);
    EXPECT_EQ(tab.Text(Label::L_KeySpd), "60.0");
    EXPECT_EQ(tab.Text(Label::L_MaxSpd), "000.0");
    EXPECT_EQ(tab.player.maxDropSpeed, 0);

    // At 3.5 s the maxima are taken: 2 pieces in 3.5/60 minute is 34.29, shown as 34.3, and 1 row
    // gives 17.14, shown as 17.1, each stamped with the playing time in seconds.
    tab.RefreshAfter(1.5);
    EXPECT_EQ(tab.Text(Label::L_MaxSpd), "34.3");
    EXPECT_EQ(tab.Text(Label::L_MaxTm), "3.5");
    EXPECT_NEAR(tab.player.maxDropSpeed, 2 / (3.5 / 60), 1e-4);
    EXPECT_NEAR(tab.player.maxDropSpeedTime, 3.5, 1e-4);
    EXPECT_EQ(tab.Text(Label::L_MaxSend), "17.1");
    EXPECT_EQ(tab.Text(Label::L_MaxSendTm), "3.5");
    EXPECT_NEAR(tab.player.maxSendSpeedTime, 3.5, 1e-4);
}

TEST(Indicators, aMaximumGivesWayOnlyToAStrictlyHigherSpeed)
{
    GameTab tab;
    tab.Start();
    tab.player.piecesDropped = 100;
    // 100 pieces in 84.375 s is about 71.1 per minute, and its time shows with one decimal as
    // 84.4.
    tab.RefreshAfter(BinarySeconds);
    ASSERT_EQ(tab.Text(Label::L_MaxTm), "84.4");
    const double firstMaximum = tab.player.maxDropSpeed;

    tab.player.piecesDropped = 200;  // the same speed, twice the time
    tab.RefreshAfter(BinarySeconds);
    EXPECT_EQ(tab.Text(Label::L_MaxTm), "84.4");
    // An equal speed does not replace the maximum, so its time stays exactly the first refresh's
    // 84.375 s.
    EXPECT_EQ(tab.player.maxDropSpeedTime, BinarySeconds);

    tab.player.piecesDropped = 250;  // slower
    tab.RefreshAfter(BinarySeconds);
    EXPECT_EQ(tab.Text(Label::L_MaxTm), "84.4");
    EXPECT_EQ(tab.player.maxDropSpeed, firstMaximum);

    // 401 pieces in 337.5 s is about 71.29 per minute, just above the first maximum, so the speed
    // and its time replace it.
    tab.player.piecesDropped = 401;
    tab.RefreshAfter(BinarySeconds);
    EXPECT_EQ(tab.Text(Label::L_MaxTm), "337.5");
    EXPECT_EQ(tab.Text(Label::L_MaxSpd), "71.3");
}

TEST(Indicators, efficiencyComparesRowsSentWithTheBestThePiecesAllowed)
{
    struct EfficiencyCase {
        int32_t pieces;  // in a well 10 wide: pieces * 4 / 10 rows could be cleared
        int32_t sent;
        const char* shown;
    };
    // The shown percentage is rows sent times 100 over the best count the comments give: 1 of 3 is
    // 33.3, 5 of 7 is 71.4 and 8 of 7 is 114.3.
    const EfficiencyCase cases[] = {
        {0, 0, "000.0"},  // no pieces: the label keeps its text
        {3, 5, ".0"},     // 1 row possible sends nothing
        {5, 1, "100.0"},  // 2 rows possible: 1 at best
        {10, 1, "33.3"},  // 4: 3
        {13, 1, "33.3"},  // 5: 3
        {15, 1, "25.0"},  // 6: 4
        {25, 5, "71.4"},  // 10: 7
        {25, 8, "114.3"},
        {25, 21474837, "-306783370.9"},  // rows sent times 100 is a 32-bit product and wraps
    };
    for (const EfficiencyCase& c : cases) {
        GameTab tab;
        tab.player.piecesDropped = c.pieces;
        tab.player.rowsSent = c.sent;
        tab.Start();

        // A minute of play, so the refresh runs with time passed; without it nothing would change,
        // as the first test shows.
        tab.RefreshAfter(60);

        EXPECT_EQ(tab.Text(Label::L_PerCent), c.shown) << c.pieces << " pieces, " << c.sent << " sent";
    }
}

TEST(Indicators, replayedOpponentShowsItsOwnFiguresBeforeTheGenerator)
{
    GameTab tab;
    tab.form.SetChecked(CheckBox::CB_Rubb, true);
    // A running replay supplies the opponent's own counters ahead of the generator, though CB_Rubb
    // is on.
    tab.setup.replayRunning = true;
    tab.Start();

    tab.RefreshAfter(10);
    // Before any opponent piece, its speed and efficiency show .0 and its cleared rows show 0.
    EXPECT_EQ(tab.Text(Label::L_KeySpd2), ".0");
    EXPECT_EQ(tab.Text(Label::L_PerCent2), ".0");  // also before the opponent's first piece
    EXPECT_EQ(tab.Text(Label::L_Cleared2), "0");

    tab.opponent.piecesDropped = 150;
    tab.opponent.rowsCleared = 45;
    tab.opponent.rowsSent = 20;
    // At 60 s, 150 pieces in one minute is 150 per minute, in the third band. It is kept as the
    // maximum at 60.0 s, being past the first three seconds, and the 150 pieces could fill 60
    // rows.
    tab.RefreshAfter(50);
    EXPECT_EQ(tab.Text(Label::L_KeySpd2), "150.0");
    EXPECT_EQ(tab.form.GaugeProgress(Gauge::DropedBar2), 150);
    EXPECT_EQ(tab.form.GaugeColour(Gauge::DropedBar2), ColourOf(tab.form, Shade::Spd3));
    EXPECT_EQ(tab.Text(Label::L_MaxSpd2), "150.0");
    EXPECT_EQ(tab.Text(Label::L_MaxTm2), "60.0");
    EXPECT_EQ(tab.Text(Label::L_Sended2), "20");
    EXPECT_EQ(tab.Text(Label::L_Cleared2), "45");
    EXPECT_EQ(tab.Text(Label::L_SendSpd2), "20.0");
    EXPECT_EQ(tab.form.GaugeProgress(Gauge::EnemyInsteadBar), 20);
    EXPECT_EQ(tab.Text(Label::L_MaxSend2), "20.0");
    EXPECT_EQ(tab.Text(Label::L_MaxSendTm2), "60.0");
    EXPECT_EQ(tab.Text(Label::L_PerCent2), "44.4");  // 60 rows possible: 45 at best
    // The replayed opponent's maxima go to its own well; the player dropped nothing, so its
    // maximum stays 0.
    EXPECT_EQ(tab.player.maxDropSpeed, 0);
}

TEST(Indicators, generatorOpponentIsMeasuredAgainstTheRowsItsPiecesWouldFill)
{
    GameTab tab;
    tab.form.SetChecked(CheckBox::CB_Rubb, true);
    tab.form.SetLabelText(Label::L_KeySpd2, QStringLiteral("60"));  // as the game's start sets them
    tab.form.SetLabelText(Label::L_MaxSpd2, QStringLiteral("60"));
    tab.form.SetGaugeProgress(Gauge::DropedBar2, 60);
    // The generator counts its own pieces and cleared rows, so these two counters are ignored;
    // rows sent still come from the well.
    tab.opponent.piecesDropped = 5;
    tab.opponent.rowsCleared = 3;
    tab.opponent.rowsSent = 18;
    tab.Start();

    tab.RefreshAfter(60);

    EXPECT_EQ(tab.Text(Label::L_Cleared2), "24");  // 60 pieces * 4 cells / 10 wide
    EXPECT_EQ(tab.Text(Label::L_Sended2), "18");
    EXPECT_EQ(tab.Text(Label::L_SendSpd2), "18.0");
    EXPECT_EQ(tab.form.GaugeProgress(Gauge::EnemyInsteadBar), 18);
    EXPECT_EQ(tab.Text(Label::L_MaxSend2), "18.0");
    EXPECT_EQ(tab.Text(Label::L_PerCent2), "100.0");  // 24 rows: 18 at best
    // The generator leaves its drop-speed labels, gauge and maximum time as the start set them.
    EXPECT_EQ(tab.Text(Label::L_KeySpd2), "60");
    EXPECT_EQ(tab.Text(Label::L_MaxSpd2), "60");
    EXPECT_EQ(tab.Text(Label::L_MaxTm2), "000.0");
    EXPECT_EQ(tab.form.GaugeProgress(Gauge::DropedBar2), 60);
}

TEST(Indicators, generatorRowsAreRoundedHalfToEven)
{
    struct GeneratorCase {
        int32_t rate;  // pieces per minute
        int32_t width;
        double seconds;
        const char* rows;
    };
    // Rows are rate x minutes x 4 / width. One piece a minute for 675 s is 11.25 pieces, or 45
    // cells: 4.5 rows at width 10, rounded to 4, and 7.5 rows at width 6, rounded to 8.
    const GeneratorCase cases[] = {
        {60, 10, 60, "24"},
        {1, 10, 675, "4"},  // 4.5 rows
        {1, 6, 675, "8"},   // 7.5 rows
    };
    for (const GeneratorCase& c : cases) {
        GameTab tab;
        tab.form.SetChecked(CheckBox::CB_Rubb, true);
        tab.form.SetIntValue(NumEdit::E_AddRub, c.rate);
        // The generator's width is read from the game state at each refresh.
        tab.state.WellWidth = c.width;
        tab.Start();

        tab.RefreshAfter(c.seconds);

        EXPECT_EQ(tab.Text(Label::L_Cleared2), c.rows) << c.rate << " per minute, " << c.width << " wide";
    }
}

TEST(Indicators, withoutAnOpponentItsFiguresStayAsTheyAre)
{
    GameTab tab;  // neither a replay nor the generator
    FillCounters(tab.opponent);
    tab.Start();
    const auto opponentLabels = {Label::L_Sended2, Label::L_Cleared2, Label::L_KeySpd2,    Label::L_MaxSpd2,
                                 Label::L_MaxTm2,  Label::L_SendSpd2, Label::L_MaxSend2,   Label::L_MaxSendTm2,
                                 Label::L_PerCent2};
    const Screen before = Look(tab.form, opponentLabels);

    tab.RefreshAfter(60);

    const Screen after = Look(tab.form, opponentLabels);
    EXPECT_EQ(after.labels, before.labels);
    // Indices 2 and 3 are the opponent's gauges in Look's order; their colours are not compared.
    EXPECT_EQ(after.progress[2], before.progress[2]);
    EXPECT_EQ(after.progress[3], before.progress[3]);
    // With no opponent source, no maximum is taken for the opponent, though its counters are
    // filled.
    EXPECT_EQ(tab.opponent.maxSendSpeed, 0);
}

TEST(Indicators, afterTheGameThePlayingTimeStandsStill)
{
    GameTab tab;
    tab.player.piecesDropped = 30;
    tab.Start();
    tab.RefreshAfter(30);
    // Playing time as the indicators store it, in days.
    const double elapsed = tab.state.elapsedTime;

    tab.Stop();
    tab.player.piecesDropped = 31;
    // Ten minutes after the game, the time stays at 30 s while the counters still refresh, so 31
    // pieces over half a minute show 62.0.
    tab.RefreshAfter(600);

    EXPECT_EQ(tab.state.elapsedTime, elapsed);
    EXPECT_EQ(tab.Text(Label::L_Time), "00:30");
    EXPECT_EQ(tab.Text(Label::L_DropCnt), "31");
    EXPECT_EQ(tab.Text(Label::L_KeySpd), "62.0");
}

// The standing compares the player with the recording at the playing time, not the
// clock: after the game it stays as the game ended. Only a race shows one.
TEST(Indicators, aRaceShowsHowFarThePlayerIsAheadOfTheRecordingAtTheSamePlayingTime)
{
    GameTab tab;
    tab.setup.replayRunning = true;
    tab.form.ShowRaceStanding(QStringLiteral("the last game's"), 1);
    // Each recorded entry pairs milliseconds of playing time with the recording's pieces and rows
    // sent; the reset also empties the standing text the form showed before.
    tab.indicators.ResetForNewGame(RecordedPace({{1000, {1, 0}}, {4000, {3, 1}}, {60000, {9, 5}}}));
    EXPECT_EQ(tab.form.RaceStandingText(), "");
    tab.Start();
    // Each lead is the player's figures minus the last recorded entry the playing time has
    // reached. At 0.5 s no entry is reached, so the lead is the player's own single piece. At 4.5
    // s the 4000 ms entry (3, 1) gives -2 pieces and -1 row, red. After Stop the time stays at 4.5
    // s, so (3, 2) gives 0 and +1, green.
    const struct {
        double seconds;  // after the previous refresh
        bool over;
        PaceFigures player;
        const char* text;
        std::optional<uint32_t> colour;
    } steps[] = {
        {0.5, false, {1, 0}, "+1 фиг.\n0 ряд.", std::nullopt},
        {4, false, {1, 0}, "−2 фиг.\n−1 ряд.", 0x0000FF},
        {0, true, {3, 2}, "0 фиг.\n+1 ряд.", 0x008000},
        {600, true, {3, 2}, "0 фиг.\n+1 ряд.", 0x008000},  // not yet the recording's 60 s
    };
    for (const auto& step : steps) {
        // Stopping before the refresh freezes the playing time, so every later step compares
        // against the same moment.
        if (step.over)
            tab.Stop();
        tab.player.piecesDropped = step.player.pieces;
        tab.player.rowsSent = step.player.rowsSent;
        tab.RefreshAfter(step.seconds);
        EXPECT_EQ(tab.form.RaceStandingText(), QString::fromUtf8(step.text)) << step.text;
        EXPECT_EQ(tab.form.RaceStandingColour(), step.colour) << step.text;
    }

    tab.setup.replayRunning = false;
    tab.indicators.ResetForNewGame();
    tab.Start();
    // Without a replay the new game shows no standing: the text is empty and there is no colour.
    tab.RefreshAfter(5);
    EXPECT_EQ(tab.form.RaceStandingText(), "");
    EXPECT_EQ(tab.form.RaceStandingColour(), std::nullopt);
}

TEST(Indicators, aRecordedMomentShowsItsFiguresAndMaximaAtItsTimeAndBlanksTheOpponent)
{
    GameTab tab;
    tab.setup.replayRunning = true;
    tab.Start();
    // A running game with a replayed opponent writes the opponent's figures, so the blanking below
    // has something to undo.
    tab.opponent.rowsSent = 20;
    tab.RefreshAfter(10);
    ASSERT_EQ(tab.Text(Label::L_Sended2), "20");

    tab.Stop();
    tab.status.status = GameStatus::Viewing;
    // ShowRecordedMoment reads the counters, stored maxima and elapsed time set here by hand; 30
    // pieces in 30 s is 60.0 per minute.
    tab.player.piecesDropped = 30;
    tab.player.rowsSent = 4;
    tab.player.maxDropSpeed = 75.5;
    tab.player.maxDropSpeedTime = 20.5;
    // Elapsed time is in days: 30 s is 30/86400.
    tab.state.elapsedTime = 30.0 / 86400;
    tab.indicators.ShowRecordedMoment();
    EXPECT_EQ(tab.Text(Label::L_DropCnt), "30");
    EXPECT_EQ(tab.Text(Label::L_KeySpd), "60.0");
    EXPECT_EQ(tab.Text(Label::L_Sended), "4");
    EXPECT_EQ(tab.Text(Label::L_MaxSpd), "75.5");
    EXPECT_EQ(tab.Text(Label::L_MaxTm), "20.5");
    // 4 rows in half a minute is 8.0 per minute.
    EXPECT_EQ(tab.Text(Label::L_MaxSend), "8.0") << "none so far: the speed at the moment is the highest";
    // The opponent labels go back to their start texts, whatever the replay wrote earlier.
    for (const Label blank : {Label::L_Sended2, Label::L_KeySpd2, Label::L_PerCent2})
        EXPECT_EQ(tab.Text(blank), StartText(blank));

    // The start of the recording: every label as at the start.
    tab.player = WellState{};
    tab.state.elapsedTime = 0;
    tab.indicators.ShowRecordedMoment();
    // With zero counters and zero time, each label on the tab is back at its start text, the
    // maxima included.
    for (int label = 0; label < LabelCount; ++label)
        EXPECT_EQ(tab.Text(static_cast<Label>(label)), StartText(static_cast<Label>(label))) << label;
}

}  // namespace
}  // namespace falblok
