#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace vashtel {

// A source of random numbers. The game draws from the shared one; a test hands in a seeded one so that
// a run repeats exactly.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // An integer in [min, max); min when the range is empty.
    virtual int Range(int min, int max) = 0;
    // A float in [min, max], both ends included.
    virtual float Range(float min, float max) = 0;
    // A float in [0, 1).
    virtual double Unit() = 0;
};

// Draws from a fixed generator whose numbers depend only on the seed, on every machine and library.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    int Range(int min, int max) override;
    float Range(float min, float max) override;
    double Unit() override;

private:
    std::mt19937_64 engine_;
};

// Seeded from the system's entropy, so each run differs.
class DefaultRandom : public SeededRandom {
public:
    DefaultRandom();
};

// The source that the game's rolls use.
class Random {
public:
    static RandomSource& Shared();
    // Null puts a fresh default source back.
    static void SetShared(std::unique_ptr<RandomSource> source);
    static int Range(int min, int max) { return Shared().Range(min, max); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
};

}  // namespace vashtel
