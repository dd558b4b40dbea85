#pragma once

#include "platform/core/value.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace vashtel {

// The points a player could press now: the centre of every shown graphic that the pointer hits there
// and that leads to a handler of presses (buttons, toggles, list cells), in canvas units.
std::vector<Vec2> PressablePoints();

// The random player's choice of what to do next, apart from doing it, so that a seed gives the same
// run again. Each kind has a weight; presses on what can be pressed are by far the most common.
class MonkeyChoices {
public:
    enum class Act { Press, TapAnywhere, Drag, Type, Back, Pause, Background, Restart };

    explicit MonkeyChoices(std::uint64_t seed) : random_(seed) {}

    Act Next(bool restartsAllowed);
    std::size_t Index(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }
    double Between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    // Text a player might type, from plain names to what a form should refuse.
    std::string Text();

private:
    std::mt19937_64 random_;
};

}  // namespace vashtel
