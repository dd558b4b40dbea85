#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace vashtel {

// A linear volume in [0, 1] as decibels: 20·log10 of it, held at 0.0001 below, so silence is -80 dB.
float LinearToDecibels(float volume);
float DecibelsToLinear(float decibels);

namespace detail {
struct MixerState;
}

// Mixes every playing source into stereo. Sources play into groups; each group sums its sources, may
// shift their pitch without changing their speed, and scales them by its volume in decibels. Named
// parameters reach a group's volume or pitch shift, as the audio service sets them.
class Mixer {
public:
    enum class Parameter { Volume, PitchShift };

    explicit Mixer(int rate = 48000);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // The groups "Music", "SFX" and "Ambience", with the parameters "MusicVolume", "SFXVolume" and
    // "AmbienceVolume" (decibels) and "PitchShift" (the factor that the effects group is shifted by).
    static std::unique_ptr<Mixer> WithGameGroups(int rate = 48000);

    int Rate() const;
    void AddGroup(std::string name);
    // Makes a group's volume or pitch shift settable under a parameter's name.
    void Expose(std::string parameter, std::string_view group, Parameter kind);
    // False for a parameter that is not exposed. A volume is in decibels; a pitch shift is clamped to
    // [0.5, 2], as far as the shifter keeps the sound clean.
    bool SetFloat(std::string_view parameter, float value);
    bool GetFloat(std::string_view parameter, float& value) const;

    // Fills interleaved stereo frames, from the output's thread or, without a device, from the frame.
    void Render(float* out, std::size_t frames);

    const std::shared_ptr<detail::MixerState>& State() const { return state_; }

private:
    std::shared_ptr<detail::MixerState> state_;
};

}  // namespace vashtel
