#pragma once

#include "platform/core/signal.h"

#include <cstddef>

namespace vashtel {

// Reveals a text a few characters at a time, as if typed, and can be completed at once.
class Typewriter {
public:
    float charactersPerSecond = 40;

    // Starts again from nothing for a text of this many characters.
    void Start(std::size_t characters);
    // Moves on by a frame; raises Finished once, when the last character shows.
    void Advance(double seconds);
    // Shows everything now.
    void Complete();

    std::size_t Visible() const { return visible_; }
    bool IsTyping() const { return running_; }
    Signal<> Finished;

private:
    void Finish();

    std::size_t total_ = 0, visible_ = 0;
    double elapsed_ = 0;
    bool running_ = false;
};

}  // namespace vashtel
