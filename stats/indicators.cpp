/*
 * Drives the game tab's labels and gauges from the game state, the game setup and the clock.
 * RefreshIndicators advances the playing time and recomputes every figure through the rate
 * functions. texts_ remembers each label's last text, so Show sends only changes and Result can
 * hand on exactly what was shown. ResetForNewGame sets the start-of-game texts and the raced
 * recording. ShowRecordedMoment rebuilds every label with sending held back, then sends only the
 * texts that differ. The opponent's figures come either from its replayed well or from the garbage
 * generator's rate.
 */
#include "stats/indicators.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/time_units.h"
#include "ports/control_defaults.h"
#include "ports/control_limits.h"
#include "stats/game_rates.h"
#include "stats/number_format.h"
#include "stats/race_standing.h"

namespace falblok {

namespace {

// Red in the low byte: red 0, green 255, blue 0.
constexpr uint32_t PureGreen = 0x0000FF00;

// These are the two settings whose values split one kind of speed into the three gauge colours.
struct SpeedScale {
    NumEdit threshold1;
    NumEdit threshold2;
};

// Nearest integer, halves to even (the default rounding mode), kept within int32.
int32_t RoundHalfEven(long double value)
{
    // nearbyint follows the current rounding mode, which rounds halves to even by default: 2.5
    // gives 2 and 3.5 gives 4.
    const long double rounded = std::nearbyint(value);
    // The value is clamped before the cast, so a huge rate converts to the nearest int32 bound.
    return static_cast<int32_t>(std::clamp<long double>(rounded, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
}

}  // namespace

Indicators::Indicators(GameState& state, const GameSetup& setup, const GameStatusSource& status,
                       const SettingsPort& settings, IndicatorPort& labels, ClockPort& clock, QLocale locale)
    : state_(state), setup_(setup), status_(status), settings_(settings), labels_(labels), clock_(clock), locale_(std::move(locale))
{
    // texts_ starts as the texts the labels are taken to show, so a later Show of an equal text
    // sends nothing.
    for (int label = 0; label < LabelCount; ++label)
        texts_[static_cast<std::size_t>(label)] = QString::fromLatin1(StartText(static_cast<Label>(label)));
}

void Indicators::ResetForNewGame(std::optional<RecordedPace> raced)
{
    // This replaces any race from the previous game. With shownLead_ empty, the first standing
    // that is worked out always differs from it and is sent.
    raced_ = std::move(raced);
    shownLead_.reset();
    labels_.ShowRaceStanding(QString(), std::nullopt);
    // With the garbage generator on and no replay, both of the opponent's drop speed labels show
    // the credited speed as an integer, for example "30", and its gauge reflects that speed.
    if (settings_.Checked(CheckBox::CB_Rubb) && !setup_.replayRunning) {
        const QString speed = QString::number(setup_.opponentSpeed);
        Show(Label::L_KeySpd2, speed);
        Show(Label::L_MaxSpd2, speed);
        labels_.SetGaugeProgress(Gauge::DropedBar2, GaugeProgressOf(Gauge::DropedBar2, setup_.opponentSpeed));
    } else {
        Show(Label::L_KeySpd2, QStringLiteral("0.0"));
        Show(Label::L_MaxSpd2, QStringLiteral("0.0"));
        labels_.SetGaugeProgress(Gauge::DropedBar2, 0);
    }
    // The maxima here change only when RaiseMaximum succeeds, so they can keep "?" through the
    // first 3 seconds of a game.
    for (Label label : {Label::L_MaxSpd, Label::L_MaxTm, Label::L_KeySpd, Label::L_Sended, Label::L_MaxSend,
                        Label::L_MaxSendTm})
        Show(label, QStringLiteral("?"));
}

void Indicators::ShowRecordedMoment()
{
    // The standing is cleared only when one may be on screen, that is, when a race was set or a
    // lead was sent.
    if (raced_ || shownLead_)
        labels_.ShowRaceStanding(QString(), std::nullopt);
    raced_.reset();
    shownLead_.reset();
    // This copy of what the labels show now is compared at the end, so only labels that end up
    // different are sent.
    const std::array<QString, LabelCount> shown = texts_;
    // While held, the start texts and the refresh below update only texts_, and the labels receive
    // just their final texts.
    holdLabels_ = true;
    for (int label = 0; label < LabelCount; ++label)
        Show(static_cast<Label>(label), QString::fromLatin1(StartText(static_cast<Label>(label))));
    for (const Gauge gauge : {Gauge::DropedBar, Gauge::InsteadBar, Gauge::DropedBar2, Gauge::EnemyInsteadBar})
        labels_.SetGaugeProgress(gauge, 0);
    // The recording's highest speeds up to this moment, as they stand.
    const WellState& player = state_.WellOf(Well::Player);
    // A maximum of 0 means none was reached yet, and its labels keep their start texts.
    if (player.maxDropSpeed > 0) {
        SetOneDecimal(Label::L_MaxSpd, player.maxDropSpeed);
        SetOneDecimal(Label::L_MaxTm, player.maxDropSpeedTime);
    }
    if (player.maxSendSpeed > 0) {
        SetOneDecimal(Label::L_MaxSend, player.maxSendSpeed);
        SetOneDecimal(Label::L_MaxSendTm, player.maxSendSpeedTime);
    }
    // Under status Viewing the refresh stops before the opponent's figures, and raced_ is already
    // empty, so no race is shown. With no playing time yet, the start texts remain.
    RefreshIndicators();
    holdLabels_ = false;
    // Each label whose final text differs from what it showed before gets exactly one
    // SetLabelText.
    for (int label = 0; label < LabelCount; ++label) {
        const auto index = static_cast<std::size_t>(label);
        if (texts_[index] != shown[index])
            labels_.SetLabelText(static_cast<Label>(label), texts_[index]);
    }
}

GameResult Indicators::Result() const
{
    // The numbers are parsed from the shown texts, so they carry the one-decimal rounding.
    GameResult result = ResultOfTexts(texts_, locale_);
    // For a replay, the opponent's speed is the shown L_KeySpd2 text. Otherwise it is the credited
    // generator speed written as an integer.
    result.opponentSpeed =
        setup_.replayRunning ? result.Text(Label::L_KeySpd2) : QString::number(setup_.opponentSpeed);
    result.gameWidth = setup_.gameWidth;
    result.seedRepeated = setup_.seedRepeated;
    // The finish time is read from the clock when Result is called.
    result.finishedAt = clock_.NowDays();
    return result;
}

// The playing time is clock minus startTime in days, computed in long double. Outside Running it
// is left as it was, so a pause freezes every rate.
void Indicators::RefreshIndicators()
{
    // In a pause and after the game the playing time keeps its last value.
    if (status_.Status() == GameStatus::Running)
        state_.elapsedTime = static_cast<double>(static_cast<long double>(clock_.NowDays()) - state_.startTime);
    // Not above 0: no playing time yet, or a clock set back since the start.
    if (!(state_.elapsedTime > 0))
        return;

    WellState& player = state_.WellOf(Well::Player);
    const WellState& opponent = state_.WellOf(Well::Opponent);
    Show(Label::L_Time, FormatMinutesSeconds(state_.elapsedTime));
    Show(Label::L_Cleared, QString::number(player.rowsCleared));
    Show(Label::L_Sended, QString::number(player.rowsSent));
    Show(Label::L_KeysPrs, QString::number(player.keyPresses));
    Show(Label::L_DropCnt, QString::number(player.piecesDropped));
    // For example, 45 presses over 10 pieces show "4.5". Before the first piece the label keeps
    // its previous text.
    if (player.piecesDropped > 0)
        SetOneDecimal(Label::L_Pres2Drop, static_cast<long double>(player.keyPresses) / player.piecesDropped);
    if (opponent.piecesDropped > 0)
        SetOneDecimal(Label::L_Pres2Drop2, static_cast<long double>(opponent.keyPresses) / opponent.piecesDropped);

    // The player's maxima live in its well state and are raised through these references.
    UpdateSpeedGauge(SpeedKind::Drop, Gauge::DropedBar, player.piecesDropped, Label::L_MaxTm, Label::L_MaxSpd,
                     Label::L_KeySpd, player.maxDropSpeedTime, player.maxDropSpeed);
    UpdateSpeedGauge(SpeedKind::Send, Gauge::InsteadBar, player.rowsSent, Label::L_MaxSendTm, Label::L_MaxSend,
                     Label::L_SendSpd, player.maxSendSpeedTime, player.maxSendSpeed);
    // For example, 12 pieces in a 10-wide well give 48 / 10 = 4 possible rows and a best of 3, so
    // 3 rows sent show 100.0.
    if (player.piecesDropped > 0)
        SetOneDecimal(Label::L_PerCent,
                      EfficiencyPercent(player.rowsSent, PossibleRows(player.piecesDropped, state_.WellWidth)));

    if (status_.Status() == GameStatus::Viewing)
        return;  // a recorded moment: no opponent, no race
    // A replay takes precedence over the generator setting. With neither, the opponent's labels
    // are not touched.
    if (setup_.replayRunning)
        RefreshReplayedOpponent();
    else if (settings_.Checked(CheckBox::CB_Rubb))
        RefreshGeneratorOpponent();
    if (raced_)
        RefreshRaceStanding(player);
}

void Indicators::RefreshRaceStanding(const WellState& player)
{
    // The recording is looked up at the same playing time, converted from days to milliseconds;
    // for example, 0.001 days becomes 86 400 ms.
    const PaceFigures recorded = raced_->At(state_.elapsedTime * static_cast<double>(MillisecondsPerDay));
    // The lead is the player's figure minus the recording's, so it is negative when the player is
    // behind: 20 pieces against 23 recorded is a lead of -3.
    const PaceFigures lead{player.piecesDropped - recorded.pieces, player.rowsSent - recorded.rowsSent};
    // An unchanged lead sends nothing, so the standing is rewritten only when either figure moves.
    if (lead == shownLead_)
        return;
    shownLead_ = lead;
    const RaceStanding standing = RaceStandingOf(lead);
    labels_.ShowRaceStanding(standing.text, standing.colour);
}

void Indicators::RefreshReplayedOpponent()
{
    // The replayed opponent has a real well, so it gets the same drop and send figures as the
    // player, with its maxima kept in its own well state.
    WellState& opponent = state_.WellOf(Well::Opponent);
    UpdateSpeedGauge(SpeedKind::Drop, Gauge::DropedBar2, opponent.piecesDropped, Label::L_MaxTm2, Label::L_MaxSpd2,
                     Label::L_KeySpd2, opponent.maxDropSpeedTime, opponent.maxDropSpeed);
    Show(Label::L_Sended2, QString::number(opponent.rowsSent));
    Show(Label::L_Cleared2, QString::number(opponent.rowsCleared));
    UpdateSpeedGauge(SpeedKind::Send, Gauge::EnemyInsteadBar, opponent.rowsSent, Label::L_MaxSendTm2,
                     Label::L_MaxSend2, Label::L_SendSpd2, opponent.maxSendSpeedTime, opponent.maxSendSpeed);
    // Also before the opponent's first piece: a base of 0 shows 0 percent.
    SetOneDecimal(Label::L_PerCent2,
                  EfficiencyPercent(opponent.rowsSent, PossibleRows(opponent.piecesDropped, state_.WellWidth)));
}

void Indicators::RefreshGeneratorOpponent()
{
    // The rows that the generator's imaginary pieces (E_AddRub per minute) would have
    // filled by now. The opponent's drop speed stays as the game's start set it.
    WellState& opponent = state_.WellOf(Well::Opponent);
    // Each generated piece counts as 4 blocks, and the product wraps as the counters do.
    const int32_t fourRate = Product32(settings_.IntValue(NumEdit::E_AddRub), 4);
    // Minutes played times blocks per minute, divided by the width and rounded half to even. For
    // example, a rate of 30 over 2 minutes in a 10-wide well gives 120 * 2 / 10 = 24 rows.
    const int32_t expected = RoundHalfEven(static_cast<long double>(fourRate) * state_.elapsedTime * HoursPerDay * MinutesPerHour
                                           / state_.WellWidth);
    Show(Label::L_Cleared2, QString::number(expected));
    // Rows sent come from the opponent well's counter, and the efficiency below measures them
    // against the expected rows.
    Show(Label::L_Sended2, QString::number(opponent.rowsSent));
    UpdateSpeedGauge(SpeedKind::Send, Gauge::EnemyInsteadBar, opponent.rowsSent, Label::L_MaxSendTm2,
                     Label::L_MaxSend2, Label::L_SendSpd2, opponent.maxSendSpeedTime, opponent.maxSendSpeed);
    SetOneDecimal(Label::L_PerCent2, EfficiencyPercent(opponent.rowsSent, expected));
}

void Indicators::UpdateSpeedGauge(SpeedKind kind, Gauge gauge, int32_t count, Label timeLabel, Label maxLabel,
                                  Label speedLabel, double& maxTime, double& maxValue)
{
    // Only the settings' names are fixed here. Their values are read at every call, so an edited
    // threshold takes effect at the next refresh.
    static constexpr SpeedScale DropScale{NumEdit::E_Spd1, NumEdit::E_Spd2};
    static constexpr SpeedScale SendScale{NumEdit::E_Snd1, NumEdit::E_Snd2};
    const SpeedScale& scale = kind == SpeedKind::Drop ? DropScale : SendScale;

    // For example, 50 pieces in 0.005 days (7.2 minutes) give a speed of about 6.94 per minute.
    const double speed = RatePerMinute(count, state_.elapsedTime);
    // The gauge gets the rate rounded to an integer, here 7, while the label gets one decimal.
    labels_.SetGaugeProgress(gauge, GaugeProgressOf(gauge, RoundHalfEven(speed)));
    SetOneDecimal(speedLabel, speed);
    // RaiseMaximum writes maxTime in seconds, and the time label shows those seconds with one
    // decimal.
    if (RaiseMaximum(speed, state_.elapsedTime, maxValue, maxTime)) {
        SetOneDecimal(maxLabel, maxValue);
        SetOneDecimal(timeLabel, maxTime);
    }

    // The thresholds' order is not enforced: with threshold 1 not below threshold 2
    // the second colour never shows.
    uint32_t colour = 0;
    // The first match wins: above the gauge's maximum the gauge is green, below threshold 1 it
    // takes the first colour, below threshold 2 the second, otherwise the third. With thresholds
    // 40 and 80, a speed of 50 takes the second colour.
    if (static_cast<double>(GaugeMaximum(gauge)) < speed)
        colour = PureGreen;
    else if (static_cast<double>(settings_.IntValue(scale.threshold1)) > speed)
        colour = settings_.Colour(ColourSetting::CB_Spd1);
    else if (static_cast<double>(settings_.IntValue(scale.threshold2)) > speed)
        colour = settings_.Colour(ColourSetting::CB_Spd2);
    else
        colour = settings_.Colour(ColourSetting::CB_Spd3);
    // The colour is sent at every refresh, even when it is unchanged.
    labels_.SetGaugeColour(gauge, colour);
}

void Indicators::SetOneDecimal(Label label, long double value)
{
    // The value is narrowed to double and formatted with the locale's decimal separator.
    Show(label, FormatOneDecimal(static_cast<double>(value), locale_));
}

void Indicators::Show(Label label, const QString& text)
{
    // The labels show only what this object wrote: a text already shown is not sent again.
    QString& shown = texts_[static_cast<std::size_t>(label)];
    if (shown == text)
        return;
    // texts_ is updated even while the labels are held, so Result and ShowRecordedMoment's final
    // comparison both see the new text.
    shown = text;
    if (!holdLabels_)
        labels_.SetLabelText(label, text);
}

}  // namespace falblok
