#include "platform/core/random.h"

namespace vashtel {
namespace {

std::unique_ptr<RandomSource>& SharedSource() {
    static std::unique_ptr<RandomSource> source = std::make_unique<DefaultRandom>();
    return source;
}

std::uint64_t EntropySeed() {
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device();
}

}  // namespace

// The standard fixes mt19937_64's sequence but not its distributions, so the mapping to a range is ours.
int SeededRandom::Range(int min, int max) {
    if (max <= min) return min;
    std::uint64_t span = std::uint64_t(std::int64_t(max) - min);
    // Rejects the top sliver of draws so that every value is equally likely.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do draw = engine_();
    while (draw >= limit);
    return static_cast<int>(min + std::int64_t(draw % span));
}

float SeededRandom::Range(float min, float max) {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 lets the draw reach max itself.
    float t = static_cast<float>(engine_() >> 40) / float((1 << 24) - 1);
    return min + (max - min) * t;
}

double SeededRandom::Unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

DefaultRandom::DefaultRandom() : SeededRandom(EntropySeed()) {}

RandomSource& Random::Shared() { return *SharedSource(); }

void Random::SetShared(std::unique_ptr<RandomSource> source) {
    SharedSource() = source ? std::move(source) : std::make_unique<DefaultRandom>();
}

}  // namespace vashtel
