#pragma once

#include "foundation/audio/sound_library.h"
#include "platform/core/task.h"
#include "platform/scene/component.h"

#include <deque>
#include <functional>
#include <memory>

namespace vashtel {

class AudioClip;
class AudioSource;
class Mixer;

// The one audio service of the app: music, effects and ambience through the mixer's groups, at the
// player's volumes in decibels. A new music or ambience track fades the old one out and then fades
// in; effects are chosen by kind from the sound library, and their pitch follows the combat speed
// while the mixer's pitch shifter keeps their tone.
class AudioManager : public Component {
public:
    static constexpr float k_MinVol = 0.0001f;
    // Added to the chosen combat speed to make the combat's time scale.
    static constexpr float kSpeedOffset = 0.3f;
    static constexpr double kTrackFade = 1;

    // The registered service, or null.
    static AudioManager* Instance() { return instance_.Get(); }
    // Where the volumes come from when the service starts: music, then effects, both 0..1. The
    // settings record fills it in; without it both are full.
    static inline std::function<std::pair<float, float>()> StartingVolumes;

    // The mixer to play through, set before the object wakes; the service makes its own without one.
    Mixer* audioMixer = nullptr;
    SoundLibrary soundLibrary;

    void SetMusicVolume(float v);
    void SetSFXVolume(float v);
    void SetAmbienceVolume(float v);

    void PlaySound(SoundType type);
    void PlayRandomSound(SoundType type);
    void PlaySFX(std::shared_ptr<const AudioClip> clip);
    void PlaySoundWithPitch(SoundType type, float pitch);
    void PlaySoundWithRandomPitch(SoundType type, float min, float max);
    void StopAllSFX();

    void PlayMusic(std::shared_ptr<const AudioClip> clip);
    void PlayBattleMusic() { PlayMusic(soundLibrary.Track("BattleMusic")); }
    void PlayBattleLeagueMusic() { PlayMusic(soundLibrary.Track("BattleLeagueMusic")); }
    void PlayVictoryMusic();
    void PlayDefeatMusic();
    void PlayLobbyMusic();
    void PlayAmbience(std::shared_ptr<const AudioClip> clip);
    void PlayAmbienceRain() { PlayAmbience(soundLibrary.Track("RainAmbience")); }
    void StopMusic();
    void StopAmbience();
    void PlayMusicWithFade(double t);
    void PlayAmbienceWithFade(double t);
    void StopMusicWithFade(double t);
    void StopAmbienceWithFade(double t);

    float musicPitch() const;
    void musicPitch(float pitch);
    void Reset();

    AudioSource* MusicSource() const { return music_.source.get(); }
    AudioSource* SfxSource() const { return sfx_.get(); }
    Mixer& GetMixer() const { return *audioMixer; }
    std::size_t QueuedMusic() const { return music_.queue.size(); }

    static void Describe(Type<AudioManager>& type);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A source that plays one track at a time, with the tracks waiting for it.
    struct Track {
        std::unique_ptr<AudioSource> source;
        std::deque<std::shared_ptr<const AudioClip>> queue;
        float volume = 1;
        const char* parameter = "";
    };

    void Queue(Track& track, std::shared_ptr<const AudioClip> clip);
    Task<> FadeIn(Track& track, double duration);
    Task<> FadeOut(Track& track, double duration);

    static inline Handle<AudioManager> instance_;

    std::unique_ptr<Mixer> ownMixer_;
    Track music_, ambience_;
    std::unique_ptr<AudioSource> sfx_;
    float lastScale_ = 1;
    Connection sceneLoaded_;
};

// Registers the audio service for content.
void RegisterAudioTypes();

}  // namespace vashtel
