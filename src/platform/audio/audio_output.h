#pragma once

#include "platform/audio/mixer.h"

#include <cstdint>
#include <vector>

namespace vashtel {

// Plays a mixer through the sound device. Without a device the game goes on in silence: the frame
// loop's Advance then renders and drops the sound, so sources still reach their ends on time.
class AudioOutput {
public:
    // The mixer must outlive the output. `useDevice` false never opens one (tests, the driver).
    explicit AudioOutput(Mixer& mixer, bool useDevice = true);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool HasDevice() const { return device_ != 0; }
    // Moves the sound on by this much time when there is no device; with one, the device does.
    void Advance(double seconds);

private:
    Mixer& mixer_;
    std::uint32_t device_ = 0;
    double owed_ = 0;
    std::vector<float> scratch_;
};

}  // namespace vashtel
