#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"

#include <memory>
#include <string_view>

namespace vashtel {

namespace detail {
struct SourceState;
}

// A player of one clip at a time in a mixer group, with its own volume, pitch and looping. One-shots
// play beside the clip on the same source and share its pitch; stopping the source cuts them all.
class AudioSource {
public:
    // Throws std::invalid_argument for a group the mixer does not have.
    AudioSource(Mixer& mixer, std::string_view group);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // A new clip stops the old one.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    std::shared_ptr<const AudioClip> Clip() const;
    // Starts the clip from its beginning.
    void Play();
    void Stop();
    // Whether the clip is playing; one-shots do not count.
    bool IsPlaying() const;
    // Seconds into the clip.
    double Time() const;
    // Plays a clip once over whatever the source plays; nothing for no clip.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    std::size_t OneShotCount() const;

    void SetVolume(float volume);
    float Volume() const;
    // 1 plays at the clip's speed, 2 twice as fast and an octave up; 0 or less holds the sound.
    void SetPitch(float pitch);
    float Pitch() const;
    void SetLoop(bool loop);
    bool Loop() const;

private:
    std::shared_ptr<detail::MixerState> mixer_;
    std::shared_ptr<detail::SourceState> state_;
};

}  // namespace vashtel
