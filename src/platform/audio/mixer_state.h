#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace soundtouch {
class SoundTouch;
}

namespace vashtel::detail {

// One clip playing from a position, in frames of the clip.
struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double position = 0;
    float volume = 1;
};

// What a source plays; read by the mixer's thread under the mixer's lock.
struct SourceState {
    std::size_t group = 0;
    std::shared_ptr<const AudioClip> clip;
    Voice main;
    bool playing = false;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    std::vector<Voice> oneShots;
};

struct GroupState {
    std::string name;
    float decibels = 0;
    float pitchShift = 1;
    std::unique_ptr<soundtouch::SoundTouch> shifter;
    std::vector<float> buffer;

    GroupState(std::string name);
    ~GroupState();
    GroupState(GroupState&&) noexcept;
    GroupState& operator=(GroupState&&) noexcept;
};

struct ExposedParameter {
    std::string name;
    std::size_t group = 0;
    Mixer::Parameter kind = Mixer::Parameter::Volume;
};

// Everything the mixer and its sources share. Sources hold it too, so either may go first.
struct MixerState {
    mutable std::mutex lock;
    int rate = 48000;
    std::vector<GroupState> groups;
    std::vector<ExposedParameter> parameters;
    std::vector<std::shared_ptr<SourceState>> sources;
};

}  // namespace vashtel::detail
