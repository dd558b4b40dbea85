#include "app/drive/frame_times.h"

#include <algorithm>
#include <cmath>

namespace vashtel {

void FrameTimes::Add(double ms) {
    ++count_;
    auto step = std::size_t(std::max(0.0, std::floor(ms / kStepMs)));
    if (step < kSteps) {
        ++counts_[step];
    } else {
        longer_.push_back(ms);
    }
}

double FrameTimes::Quantile(double fraction) const {
    if (count_ == 0) return 0;
    // The same frame as in the sorted list of every duration: the one at that fraction of its last index.
    auto wanted = std::size_t(std::clamp(fraction, 0.0, 1.0) * double(count_ - 1));
    std::size_t seen = 0;
    for (std::size_t step = 0; step < kSteps; ++step) {
        seen += counts_[step];
        if (seen > wanted) return (double(step) + 0.5) * kStepMs;
    }
    std::sort(longer_.begin(), longer_.end());
    return longer_[wanted - seen];
}

}  // namespace vashtel
