#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vashtel {

// The frames' durations of a run, kept as counts per hundredth of a millisecond, so that a run of
// hours holds as little as a run of seconds; the rare frame past the counts is kept as it is.
class FrameTimes {
public:
    void Add(double ms);
    // The duration at that fraction of the sorted frames (0.5 the median), to a hundredth of a
    // millisecond; 0 without frames.
    double Quantile(double fraction) const;
    std::size_t Count() const { return count_; }

private:
    static constexpr double kStepMs = 0.01;
    static constexpr std::size_t kSteps = 20000;  // up to 200 ms

    std::array<std::uint32_t, kSteps> counts_{};
    mutable std::vector<double> longer_;
    std::size_t count_ = 0;
};

}  // namespace vashtel
