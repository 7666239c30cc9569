#pragma once

#include <QDate>
#include <cstdint>

namespace falblok {

// The speed figures of one day's games in the history: how many; the means over the
// playing time, the day's pieces and rows sent over its playing minutes, of the games
// with a playing time; and the best drop and send speeds as the indicators showed them,
// of the games of a minute or more (the means when the day had none), so that a short
// or empty game neither skews the day nor makes its best.
struct DayFigures {
    QDate day;
    int games = 0;
    double meanDropSpeed = 0;
    double bestDropSpeed = 0;
    double meanSendSpeed = 0;
    double bestSendSpeed = 0;
    int64_t timedMs = 0;  // the playing time the means are over; 0: the day has no speeds

    bool operator==(const DayFigures&) const = default;
};

}  // namespace falblok
