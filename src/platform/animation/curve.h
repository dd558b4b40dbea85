#pragma once

#include <string_view>
#include <vector>

namespace vashtel {

// A curve given as data: keys with a time, a value and the slopes on either side, joined by cubic
// Hermite segments. It serves as an ease (from 0 at time 0 to 1 at time 1) and as a plain function.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    // The straight line from (0, 0) to (1, 1).
    static Curve Linear();
    // Reads "time value [inSlope outSlope]; ..." as content writes it; throws on a malformed text.
    static Curve Parse(std::string_view text);

    float Evaluate(float time) const;
    bool Empty() const { return keys_.empty(); }
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace vashtel
