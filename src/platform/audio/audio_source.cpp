/*
 * Controls one sound source through a state object that it shares with the mixer. The constructor
 * puts the state in the mixer's source list and the destructor takes it out; in between, each
 * method reads or changes it under the mixer's lock. The main clip and the one-shots are kept
 * apart, so they can sound together.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/mixer_state.h"

#include <algorithm>
#include <stdexcept>

namespace vashtel {

AudioSource::AudioSource(Mixer& mixer, std::string_view group)
    : mixer_(mixer.State()), state_(std::make_shared<detail::SourceState>()) {
    std::lock_guard guard(mixer_->lock);
    auto it =
        std::find_if(mixer_->groups.begin(), mixer_->groups.end(), [&](const auto& g) { return g.name == group; });
    // Thrown before the state is listed, so a wrong name leaves nothing behind in the mixer.
    if (it == mixer_->groups.end()) throw std::invalid_argument("no mixer group " + std::string(group));
    // Kept as a position in the group list, so it depends on that list's order.
    state_->group = static_cast<std::size_t>(it - mixer_->groups.begin());
    mixer_->sources.push_back(state_);
}

AudioSource::~AudioSource() {
    std::lock_guard guard(mixer_->lock);
    std::erase(mixer_->sources, state_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    std::lock_guard guard(mixer_->lock);
    state_->clip = std::move(clip);
    state_->playing = false;
    // Drops the old clip's playback as well; one-shots already started are left alone.
    state_->main = {};
}

std::shared_ptr<const AudioClip> AudioSource::Clip() const {
    std::lock_guard guard(mixer_->lock);
    return state_->clip;
}

void AudioSource::Play() {
    std::lock_guard guard(mixer_->lock);
    // Starts from the beginning even when already playing. Without a clip the source stays
    // stopped.
    state_->main = {state_->clip, 0, 1};
    state_->playing = state_->clip != nullptr;
}

void AudioSource::Stop() {
    std::lock_guard guard(mixer_->lock);
    state_->playing = false;
    state_->main.position = 0;
    // Stop ends the one-shots too, while the main clip stays set for the next Play.
    state_->oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    std::lock_guard guard(mixer_->lock);
    return state_->playing;
}

double AudioSource::Time() const {
    std::lock_guard guard(mixer_->lock);
    // The position counts the clip's own frames: 96000 at a rate of 48000 is 2 seconds. Before the
    // first Play there is no main clip and the time is 0.
    return state_->main.clip ? state_->main.position / state_->main.clip->Rate() : 0.0;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return;
    std::lock_guard guard(mixer_->lock);
    // Each call adds another voice and leaves the playing flag alone, so IsPlaying tells only of
    // the main clip.
    state_->oneShots.push_back({std::move(clip), 0, volumeScale});
}

std::size_t AudioSource::OneShotCount() const {
    std::lock_guard guard(mixer_->lock);
    return state_->oneShots.size();
}

void AudioSource::SetVolume(float volume) {
    std::lock_guard guard(mixer_->lock);
    state_->volume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioSource::Volume() const {
    std::lock_guard guard(mixer_->lock);
    return state_->volume;
}

void AudioSource::SetPitch(float pitch) {
    std::lock_guard guard(mixer_->lock);
    state_->pitch = pitch;
}

float AudioSource::Pitch() const {
    std::lock_guard guard(mixer_->lock);
    return state_->pitch;
}

void AudioSource::SetLoop(bool loop) {
    std::lock_guard guard(mixer_->lock);
    // Sets only the flag; it neither starts nor restarts the clip.
    state_->loop = loop;
}

bool AudioSource::Loop() const {
    std::lock_guard guard(mixer_->lock);
    return state_->loop;
}

}  // namespace vashtel
