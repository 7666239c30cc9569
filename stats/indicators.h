#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "engine/game_state.h"
#include "engine/game_status.h"
#include "ports/clock_port.h"
#include "ports/controls.h"
#include "ports/form_port.h"
#include "stats/game_result.h"
#include "stats/game_setup.h"
#include "stats/recorded_pace.h"

namespace falblok {

// The live figures of the game tab: playing time, counters, presses per piece, drop
// and send speed with their gauges and per-game maxima, the sending efficiency of
// both wells, and in a race against a recording how far the player is ahead of it. The figures are recomputed from the wells' counters and the playing
// time, and the maxima live in the wells; what it keeps is the text of every label as
// it last wrote it, so that a finished game is handed on exactly as it was shown.
class Indicators {
public:
    // All references must outlive this object. `locale` gives the decimal separator of
    // the one-decimal texts. The labels are taken to show their starting texts.
    Indicators(GameState& state, const GameSetup& setup, const GameStatusSource& status,
               const SettingsPort& settings, IndicatorPort& labels, ClockPort& clock,
               QLocale locale = QLocale::system());

    // The start of a new game: the opponent's drop speed shows the generator's rate
    // (the speed credited to the opponent) or "0.0" for a replay or no opponent, and
    // the player's speeds, maxima and rows sent show "?" until the first refresh.
    // `raced`: the pace of the recording the player races, when one is raced; the
    // standing against it is empty until the first refresh, and stays empty without one.
    void ResetForNewGame(std::optional<RecordedPace> raced = std::nullopt);

    // While a game runs, advances `elapsedTime` to the clock; then, once some playing
    // time has passed, rewrites every label and gauge. With no playing time yet it
    // changes nothing. Reads the thresholds, colours and garbage settings anew each time.
    void RefreshIndicators();
    // A recorded moment in the player's well (status Viewing): every label from its
    // start text, the recording's maxima so far, then the player's figures at the
    // moment's playing time; the opponent's figures stay blank and no race is shown.
    void ShowRecordedMoment();

    // The game as the labels show it now, finished at the clock's present time.
    [[nodiscard]] GameResult Result() const;

private:
    // Kind of speed: selects the thresholds and the gauge maximum.
    enum class SpeedKind { Drop = 1, Send = 2 };

    void RefreshReplayedOpponent();
    void RefreshGeneratorOpponent();
    // The player's figures against the raced recording's at the same playing time.
    void RefreshRaceStanding(const WellState& player);
    // Turns `count` into a rate per minute of playing time, shows it on `gauge` and
    // `speedLabel`, and records it in maxValue / maxTime (seconds) when it beats the
    // maximum after the first 3 seconds.
    void UpdateSpeedGauge(SpeedKind kind, Gauge gauge, int32_t count, Label timeLabel, Label maxLabel,
                          Label speedLabel, double& maxTime, double& maxValue);
    void SetOneDecimal(Label label, long double value);
    void Show(Label label, const QString& text);

    GameState& state_;
    const GameSetup& setup_;
    const GameStatusSource& status_;
    const SettingsPort& settings_;
    IndicatorPort& labels_;
    ClockPort& clock_;
    QLocale locale_;
    std::array<QString, LabelCount> texts_;
    // While set, Show only notes the text: a recorded moment sends each label its
    // final text once.
    bool holdLabels_ = false;
    std::optional<RecordedPace> raced_;
    // The lead the race standing last showed; none since the game's start.
    std::optional<PaceFigures> shownLead_;
};

}  // namespace falblok
