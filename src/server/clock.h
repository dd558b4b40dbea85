#pragma once

#include <chrono>
#include <cstdint>
#include <random>
#include <string>

namespace vashtel::server {

using TimePoint = std::chrono::sys_seconds;

// The backend's sense of time, handed in so that tests and journeys can move it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimePoint Now() const = 0;
};

// The wall clock in whole seconds of UTC.
class SystemClock : public Clock {
public:
    TimePoint Now() const override;
};

// A clock that stands still until it is told to move.
class ManualClock : public Clock {
public:
    explicit ManualClock(TimePoint start) : now_(start) {}
    TimePoint Now() const override { return now_; }
    void Set(TimePoint now) { now_ = now; }
    void Advance(std::chrono::seconds by) { now_ += by; }

private:
    TimePoint now_;
};

// The random source of the game rules (not of tokens, which always come from the system).
class Random {
public:
    virtual ~Random() = default;
    virtual std::uint64_t Next() = 0;
    // A whole number from low to high, both included.
    int Between(int low, int high);
    // A number in [0, 1).
    double Unit();
};

// A repeatable random source for tests and simulations, or a seeded one for a running server.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    std::uint64_t Next() override { return engine_(); }

private:
    std::mt19937_64 engine_;
};

// "yyyy-MM-ddTHH:mm:ssZ", the form every stored time of the game takes.
std::string FormatTime(TimePoint time);
// "yyyy-MM-dd", the server day.
std::string FormatDay(TimePoint time);
// Reads FormatTime's form; false when the text does not match it.
bool ParseTime(const std::string& text, TimePoint& time);

}  // namespace vashtel::server
