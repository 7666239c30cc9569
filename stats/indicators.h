#pragma once

#include <QLocale>
#include <cstdint>

#include "engine/game_state.h"
#include "engine/game_status.h"
#include "ports/clock_port.h"
#include "ports/controls.h"
#include "ports/form_port.h"

namespace falblok {

// The live figures of the game tab: playing time, counters, presses per piece, drop
// and send speed with their gauges and per-game maxima, and the sending efficiency of
// both wells. Keeps no state of its own: everything is recomputed from the wells'
// counters and the playing time, and the maxima live in the wells.
class Indicators {
public:
    // All references must outlive this object. `locale` gives the decimal separator of
    // the one-decimal texts.
    Indicators(GameState& state, const GameStatusSource& status, FormPort& form, ClockPort& clock,
               QLocale locale = QLocale::system());

    // While a game runs, advances `elapsedTime` to the clock; then, once some playing
    // time has passed, rewrites every label and gauge. With no playing time yet it
    // changes nothing. Reads the thresholds, colours and garbage settings anew each time.
    void RefreshIndicators();

private:
    // Kind of speed: selects the thresholds and the gauge maximum.
    enum class SpeedKind { Drop = 1, Send = 2 };

    void RefreshReplayedOpponent();
    void RefreshGeneratorOpponent();
    // Turns `count` into a rate per minute of playing time, shows it on `gauge` and
    // `speedLabel`, and records it in maxValue / maxTime (seconds) when it beats the
    // maximum after the first 3 seconds.
    void UpdateSpeedGauge(SpeedKind kind, Gauge gauge, int32_t count, Label timeLabel, Label maxLabel,
                          Label speedLabel, double& maxTime, double& maxValue);
    // Rows sent in percent of the most that `possibleRows` cleared rows could send.
    void UpdateEfficiency(Label label, int32_t sent, int32_t possibleRows);
    void SetOneDecimal(Label label, long double value);

    GameState& state_;
    const GameStatusSource& status_;
    FormPort& form_;
    ClockPort& clock_;
    QLocale locale_;
};

}  // namespace falblok
