/*
 * Derives the visible count from the total time elapsed; both ways of ending go through Finish.
 */
#include "platform/graphics/typewriter.h"

#include <algorithm>
#include <cmath>

namespace vashtel {

void Typewriter::Start(std::size_t characters) {
    total_ = characters;
    visible_ = 0;
    elapsed_ = 0;
    running_ = true;
    if (total_ == 0) Finish();
}

void Typewriter::Advance(double seconds) {
    if (!running_) return;
    elapsed_ += std::max(0.0, seconds);
    auto typed = static_cast<std::size_t>(std::floor(elapsed_ * charactersPerSecond));
    visible_ = std::min(total_, typed);
    if (visible_ >= total_) Finish();
}

void Typewriter::Complete() {
    if (running_) Finish();
}

void Typewriter::Finish() {
    visible_ = total_;
    // Cleared before the signal, so a handler sees typing as over and can call Start again.
    running_ = false;
    Finished.Emit();
}

}  // namespace vashtel
