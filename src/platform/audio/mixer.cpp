/*
 * Renders sources into groups and groups into one clamped stereo buffer. Each render clears the
 * group buffers, adds every source's voices to its group, then shifts, scales and sums the groups.
 * All of this happens under the lock of the shared state, the same one that parameter changes
 * take, so a change lands between two renders and never inside one. Groups must exist before
 * parameters are exposed on them.
 */
#include "platform/audio/mixer.h"

#include "platform/audio/mixer_state.h"

#include <soundtouch/SoundTouch.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vashtel {
namespace detail {

GroupState::GroupState(std::string name) : name(std::move(name)) {}
// The destructor and the moves are defined here because the header only declares SoundTouch, and
// unique_ptr needs the complete type to delete it.
GroupState::~GroupState() = default;
GroupState::GroupState(GroupState&&) noexcept = default;
GroupState& GroupState::operator=(GroupState&&) noexcept = default;

namespace {

// Adds one voice into a stereo buffer; false once a voice that does not loop has run out.
bool Mix(Voice& voice, float* out, std::size_t frames, double step, bool loop, float gain) {
    // Position counts clip frames and moves by step for each output frame. A 24000 Hz clip in a
    // 48000 Hz mixer at pitch 1 has step 0.5, so every second output frame lies halfway between
    // two samples.
    const AudioClip& clip = *voice.clip;
    const std::size_t length = clip.Frames();
    // An empty clip ends even when looping; past this point a frame 0 must exist and fmod needs a
    // length above zero.
    if (length == 0) return false;
    // A held voice adds nothing and keeps its position, but stays alive to go on later.
    if (step <= 0) return true;
    for (std::size_t i = 0; i < frames; ++i) {
        std::size_t at = static_cast<std::size_t>(voice.position);
        float t = static_cast<float>(voice.position - static_cast<double>(at));
        // After the last frame a loop blends into frame 0, so the seam is smooth, while a voice
        // that ends holds its last sample.
        std::size_t next = at + 1 < length ? at + 1 : loop ? 0 : at;
        for (int channel = 0; channel < 2; ++channel) {
            float a = clip.Sample(at, channel), b = clip.Sample(next, channel);
            out[i * 2 + channel] += (a + (b - a) * t) * gain;
        }
        voice.position += step;
        if (voice.position >= static_cast<double>(length)) {
            if (!loop) return false;
            // The overshoot is kept so that the loop stays in time: with 100 frames, 100.5 becomes
            // 0.5, and a large step to 250.5 becomes 50.5.
            voice.position = std::fmod(voice.position, static_cast<double>(length));
        }
    }
    return true;
}

// Shifts a group's sound by its factor. The shifter lags by a few milliseconds, so it fills in with
// silence while it starts, and it is cleared when the shift goes back to 1 so no old sound lingers.
// A factor that only rounding keeps from 1 (a speed less its offset) is 1: nobody hears a thousandth.
void Shift(GroupState& group, int rate, std::size_t frames) {
    if (std::abs(group.pitchShift - 1.0f) < 1e-3f) {
        if (group.shifter) group.shifter->clear();
        return;
    }
    if (!group.shifter) {
        group.shifter = std::make_unique<soundtouch::SoundTouch>();
        group.shifter->setSampleRate(static_cast<unsigned>(rate));
        group.shifter->setChannels(2);
    }
    group.shifter->setPitch(group.pitchShift);
    group.shifter->putSamples(group.buffer.data(), static_cast<unsigned>(frames));
    unsigned received = group.shifter->receiveSamples(group.buffer.data(), static_cast<unsigned>(frames));
    // Received counts stereo frames, hence the doubling: 400 of 512 frames leave floats 800 to
    // 1023 to silence.
    std::fill(group.buffer.begin() + received * 2, group.buffer.begin() + frames * 2, 0.0f);
}

}  // namespace
}  // namespace detail

float LinearToDecibels(float volume) { return 20.0f * std::log10(std::clamp(volume, 0.0001f, 1.0f)); }
// Undoes LinearToDecibels within its range: 0.5 gives about -6 dB and back. -80 dB comes back as
// 0.0001, not as zero.
float DecibelsToLinear(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

Mixer::Mixer(int rate) : state_(std::make_shared<detail::MixerState>()) { state_->rate = rate; }
Mixer::~Mixer() = default;

std::unique_ptr<Mixer> Mixer::WithGameGroups(int rate) {
    auto mixer = std::make_unique<Mixer>(rate);
    for (const char* group : {"Music", "SFX", "Ambience"}) mixer->AddGroup(group);
    mixer->Expose("MusicVolume", "Music", Parameter::Volume);
    mixer->Expose("SFXVolume", "SFX", Parameter::Volume);
    mixer->Expose("AmbienceVolume", "Ambience", Parameter::Volume);
    mixer->Expose("PitchShift", "SFX", Parameter::PitchShift);
    return mixer;
}

int Mixer::Rate() const { return state_->rate; }

void Mixer::AddGroup(std::string name) {
    std::lock_guard guard(state_->lock);
    state_->groups.emplace_back(std::move(name));
}

void Mixer::Expose(std::string parameter, std::string_view group, Parameter kind) {
    std::lock_guard guard(state_->lock);
    auto it =
        std::find_if(state_->groups.begin(), state_->groups.end(), [&](const auto& g) { return g.name == group; });
    if (it == state_->groups.end()) throw std::invalid_argument("no mixer group " + std::string(group));
    // The group is kept as an index, since adding groups can move them in memory. Among groups of
    // the same name the first is taken.
    state_->parameters.push_back({std::move(parameter), static_cast<std::size_t>(it - state_->groups.begin()), kind});
}

bool Mixer::SetFloat(std::string_view name, float value) {
    std::lock_guard guard(state_->lock);
    for (const auto& parameter : state_->parameters) {
        if (parameter.name != name) continue;
        auto& group = state_->groups[parameter.group];
        if (parameter.kind == Parameter::Volume)
            group.decibels = std::min(value, 20.0f);
        else
            group.pitchShift = std::clamp(value, 0.5f, 2.0f);
        return true;
    }
    return false;
}

// Gives the value as it was stored, after the limits: a pitch shift set to 3 reads back as 2. An
// unknown name leaves the output argument untouched.
bool Mixer::GetFloat(std::string_view name, float& value) const {
    std::lock_guard guard(state_->lock);
    for (const auto& parameter : state_->parameters) {
        if (parameter.name != name) continue;
        const auto& group = state_->groups[parameter.group];
        value = parameter.kind == Parameter::Volume ? group.decibels : group.pitchShift;
        return true;
    }
    return false;
}

void Mixer::Render(float* out, std::size_t frames) {
    std::fill(out, out + frames * 2, 0.0f);
    std::lock_guard guard(state_->lock);
    for (auto& group : state_->groups) {
        // Voices add to what is there, so the last render's sound must be cleared first.
        group.buffer.assign(frames * 2, 0.0f);
    }
    for (auto& source : state_->sources) {
        auto& group = state_->groups[source->group];
        auto stepOf = [&](const AudioClip& clip) { return double(clip.Rate()) / state_->rate * source->pitch; };
        if (source->playing && source->main.clip)
            source->playing = detail::Mix(source->main, group.buffer.data(), frames, stepOf(*source->main.clip),
                                          source->loop, source->volume);
        // The predicate itself does the mixing: it runs once for each one-shot, and those that ran
        // out are removed.
        std::erase_if(source->oneShots, [&](detail::Voice& voice) {
            return !detail::Mix(voice, group.buffer.data(), frames, stepOf(*voice.clip), false,
                                source->volume * voice.volume);
        });
    }
    for (auto& group : state_->groups) {
        detail::Shift(group, state_->rate, frames);
        float gain = DecibelsToLinear(group.decibels);
        for (std::size_t i = 0; i < frames * 2; ++i) out[i] += group.buffer[i] * gain;
    }
    // Groups can add up beyond full scale, as 0.8 and 0.8 to 1.6, so only the final sum is
    // limited.
    for (std::size_t i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace vashtel
