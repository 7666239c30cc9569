#pragma once

#include <QDate>

namespace falblok {

// The speed figures of one day's games in the history: how many, and the mean and best
// drop and send speeds as the indicators showed them.
struct DayFigures {
    QDate day;
    int games = 0;
    double meanDropSpeed = 0;
    double bestDropSpeed = 0;
    double meanSendSpeed = 0;
    double bestSendSpeed = 0;

    bool operator==(const DayFigures&) const = default;
};

}  // namespace falblok
