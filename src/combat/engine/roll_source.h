#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

namespace vashtel {

// A source of independent whole numbers from 1 to 100. The fight draws from two of them, one for the
// equations' rolls and one for the engine's own draws; tests hand in scripted ones.
class RollSource {
public:
    virtual ~RollSource() = default;
    virtual int Next() = 0;
    // A whole number from low to high, both included; the generator of the bench draws with it.
    virtual int Range(int low, int high) = 0;
};

// A small, fast generator (xoshiro128**) seeded from one number.
class SeededRolls final : public RollSource {
public:
    explicit SeededRolls(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }

    void Seed(std::uint64_t seed) {
        for (auto& word : state_) {
            seed += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = static_cast<std::uint32_t>(z ^ (z >> 31));
        }
    }

    int Next() override { return Range(1, 100); }
    int Range(int low, int high) override {
        auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
        return low + static_cast<int>((static_cast<std::uint64_t>(Bits()) * span) >> 32);
    }

private:
    std::uint32_t Bits() {
        std::uint32_t result = Rotate(state_[1] * 5, 7) * 9;
        std::uint32_t t = state_[1] << 9;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = Rotate(state_[3], 11);
        return result;
    }
    static std::uint32_t Rotate(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    std::uint32_t state_[4];
};

// Gives the numbers it was handed, in order, then a fixed value; it counts what was drawn.
class ScriptedRolls final : public RollSource {
public:
    ScriptedRolls(std::initializer_list<int> values = {}, int then = 100) : values_(values), then_(then) {}

    void Push(int value) { values_.push_back(value); }
    int Next() override {
        ++draws_;
        if (values_.empty()) return then_;
        int value = values_.front();
        values_.pop_front();
        return value;
    }
    int Range(int low, int high) override {
        int value = Next();
        return value < low ? low : value > high ? high : value;
    }
    int Draws() const { return draws_; }
    std::size_t Left() const { return values_.size(); }

private:
    std::deque<int> values_;
    int then_;
    int draws_ = 0;
};

}  // namespace vashtel
