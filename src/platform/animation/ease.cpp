/*
 * Evaluate turns linear progress into eased progress, and ParseEase turns a name into an Ease.
 * Both rest on the numeric order of the enum: Evaluate splits a value into family and variant by
 * dividing, and ParseEase casts a position in kNames. A new family therefore needs three
 * neighbouring entries, at the same place in the enum and in kNames, and a case in In.
 */
#include "platform/animation/ease.h"

#include "platform/core/culture.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace vashtel {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

// Each family is written once as its In curve; Out and InOut are made from it.
float In(Ease family, float t) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        // Without the test, t = 0 would give 2^-10, about 0.001, instead of a clean 0.
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::InElastic:
            if (t <= 0 || t >= 1) return t;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        default: return t;
    }
}

constexpr std::array<const char*, 31> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
};

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // The enum lists each family as In, Out, InOut.
    int index = static_cast<int>(ease) - 1;
    // OutCubic is 8, so index is 7: 7 / 3 * 3 + 1 = 7 is InCubic, and 7 % 3 = 1 picks the Out
    // case.
    auto family = static_cast<Ease>(1 + index / 3 * 3);
    switch (index % 3) {
        case 0: return In(family, t);
        case 1: return 1 - In(family, 1 - t);
        // InOutQuad at t = 0.75 takes the second half: In(0.5) = 0.25, so 1 - 0.125 = 0.875.
        default: return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    std::string plain;
    for (char c : name) {
        if (c != '-' && c != '_' && c != ' ') plain += c;
    }
    plain = ToLower(plain);
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (ToLower(kNames[i]) == plain) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace vashtel
