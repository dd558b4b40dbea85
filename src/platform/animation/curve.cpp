/*
 * Builds curves from keys or text and evaluates them by cubic Hermite interpolation. Evaluate
 * relies on the keys being in time order, which the constructor ensures by sorting.
 */
#include "platform/animation/curve.h"

#include "platform/core/value.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vashtel {

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Linear() { return Curve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

Curve Curve::Parse(std::string_view text) {
    std::vector<Key> keys;
    while (!text.empty()) {
        auto semicolon = text.find(';');
        std::string_view entry = text.substr(0, semicolon);
        text = semicolon == std::string_view::npos ? std::string_view{} : text.substr(semicolon + 1);
        auto parsed = ParseNumbers(entry);
        if (!parsed) throw std::invalid_argument("not a number in a curve key: " + std::string(entry));
        const std::vector<float>& numbers = *parsed;
        // An entry that yields no numbers is passed over; a text made only of such entries fails
        // at the check after the loop.
        if (numbers.empty()) continue;
        if (numbers.size() != 2 && numbers.size() != 4) {
            throw std::invalid_argument("a curve key is 'time value' or 'time value in out': " + std::string(entry));
        }
        // Slopes left out become 0, so "0 0; 1 1" eases in and out, unlike Linear, whose slopes
        // are 1.
        keys.push_back(
            {numbers[0], numbers[1], numbers.size() == 4 ? numbers[2] : 0, numbers.size() == 4 ? numbers[3] : 0});
    }
    if (keys.empty()) throw std::invalid_argument("a curve needs at least one key");
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two returns above leave a time strictly between the first and last key, so the key found
    // here exists and has one before it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float t = (time - a.time) / span;
    float t2 = t * t, t3 = t2 * t;
    // Slopes are per unit of time while t runs from 0 to 1, hence the factor span. From (0, 0) to
    // (2, 10) with flat slopes, time 1 gives t = 0.5 and the value 5; an outSlope of 1 on the
    // first key adds 0.125 * 2 * 1 = 0.25.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outSlope + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * span * b.inSlope;
}

}  // namespace vashtel
