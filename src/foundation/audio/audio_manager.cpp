/*
 * Plays music, ambience and effects through one mixer. Music and ambience each have a track with a
 * queue of waiting clips: Queue adds a clip and starts a routine, FadeOut lowers and stops what
 * plays and then starts FadeIn, and FadeIn takes the next clip from the queue. Effects share one
 * source, so a pitch set there holds for later sounds too. Awake builds the mixer and the sources
 * before Start sets the volumes, and Update ties the effects' pitch to the time scale until Reset.
 */
#include "foundation/audio/audio_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vashtel {
namespace {

float Decibels(float v) { return LinearToDecibels(v); }

bool ApproximatelyEqual(float a, float b) {
    // The tolerance grows with the values: near 1 it is about 0.000001. The tiny floor lets two
    // zeros compare as equal under the strict "<".
    float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min() * 8);
    return std::abs(b - a) < tolerance;
}

}  // namespace

void AudioManager::Awake() {
    // A second service destroys its own object and returns before it makes any source, which is
    // one reason the other methods test their sources for null.
    if (AudioManager* other = instance_.Get(); other && other != this) {
        GetObject().Destroy();
        return;
    }
    instance_ = this;
    // The sources below are built on this mixer, so it has to be settled first.
    if (!audioMixer) {
        ownMixer_ = Mixer::WithGameGroups();
        audioMixer = ownMixer_.get();
    }
    music_.source = std::make_unique<AudioSource>(*audioMixer, "Music");
    music_.parameter = "MusicVolume";
    ambience_.source = std::make_unique<AudioSource>(*audioMixer, "Ambience");
    ambience_.parameter = "AmbienceVolume";
    sfx_ = std::make_unique<AudioSource>(*audioMixer, "SFX");
    if (soundLibrary.Sounds.empty() && soundLibrary.tracks.empty()) soundLibrary = SoundLibrary::FromContent();
    // Effects end with a scene change while music and ambience play on. The handler captures this,
    // so OnDestroy must disconnect it.
    sceneLoaded_ = Engine::SceneLoaded.Connect([this](Scene&) {
        if (sfx_) sfx_->Stop();
    });
}

void AudioManager::Start() {
    auto [music, effects] = StartingVolumes ? StartingVolumes() : std::pair{1.0f, 1.0f};
    SetMusicVolume(music);
    SetSFXVolume(effects);
    SetAmbienceVolume(effects);
}

void AudioManager::OnDestroy() { sceneLoaded_.Disconnect(); }

void AudioManager::SetMusicVolume(float v) {
    // Kept in linear form as the target of FadeIn, which reads it each frame, so a change in the
    // middle of a fade takes effect.
    music_.volume = v;
    if (audioMixer) audioMixer->SetFloat("MusicVolume", Decibels(v));
}

void AudioManager::SetSFXVolume(float v) {
    if (audioMixer) audioMixer->SetFloat("SFXVolume", Decibels(v));
}

void AudioManager::SetAmbienceVolume(float v) {
    ambience_.volume = v;
    if (audioMixer) audioMixer->SetFloat("AmbienceVolume", Decibels(v));
}

void AudioManager::PlaySound(SoundType type) { PlaySFX(soundLibrary.GetAudioClip(type)); }

void AudioManager::PlayRandomSound(SoundType type) { PlaySFX(soundLibrary.GetRandomAudioClip(type)); }

void AudioManager::PlaySFX(std::shared_ptr<const AudioClip> clip) {
    if (clip && sfx_) sfx_->PlayOneShot(std::move(clip));
}

void AudioManager::PlaySoundWithPitch(SoundType type, float pitch) {
    if (sfx_) sfx_->SetPitch(pitch);
    PlaySound(type);
}

void AudioManager::PlaySoundWithRandomPitch(SoundType type, float min, float max) {
    PlaySoundWithPitch(type, Random::Range(min, max));
}

void AudioManager::StopAllSFX() {
    if (sfx_) sfx_->Stop();
}

void AudioManager::PlayMusic(std::shared_ptr<const AudioClip> clip) { Queue(music_, std::move(clip)); }

void AudioManager::PlayAmbience(std::shared_ptr<const AudioClip> clip) { Queue(ambience_, std::move(clip)); }

void AudioManager::PlayVictoryMusic() {
    StopAmbienceWithFade(kTrackFade);
    PlayMusic(soundLibrary.Track("VictoryMusic"));
}

void AudioManager::PlayDefeatMusic() {
    StopAmbienceWithFade(kTrackFade);
    PlayMusic(soundLibrary.Track("DefeatMusic"));
}

void AudioManager::PlayLobbyMusic() {
    auto lobby = soundLibrary.Track("LobbyMusic");
    if (!lobby) return;
    // Clips are cached by file name, so the same track gives the same pointer, and asking again
    // does not restart the music.
    if (music_.source && music_.source->Clip() == lobby && music_.source->IsPlaying()) return;
    PlayMusic(std::move(lobby));
}

void AudioManager::Queue(Track& track, std::shared_ptr<const AudioClip> clip) {
    if (!clip || !track.source) return;
    // The clip goes in before the routine starts, since FadeIn takes it from the queue, either
    // directly or after FadeOut.
    track.queue.push_back(std::move(clip));
    if (track.source->IsPlaying()) {
        StartRoutine(FadeOut(track, kTrackFade));
    } else {
        StartRoutine(FadeIn(track, kTrackFade));
    }
}

void AudioManager::StopMusic() {
    if (music_.source) music_.source->Stop();
}

void AudioManager::StopAmbience() {
    if (ambience_.source) ambience_.source->Stop();
}

void AudioManager::PlayMusicWithFade(double t) { StartRoutine(FadeIn(music_, t)); }
void AudioManager::PlayAmbienceWithFade(double t) { StartRoutine(FadeIn(ambience_, t)); }
void AudioManager::StopMusicWithFade(double t) { StartRoutine(FadeOut(music_, t)); }
void AudioManager::StopAmbienceWithFade(double t) { StartRoutine(FadeOut(ambience_, t)); }

Task<> AudioManager::FadeIn(Track& track, double duration) {
    if (track.queue.empty() || !track.source) co_return;
    float w = k_MinVol;
    track.source->SetClip(track.queue.front());
    track.queue.pop_front();
    track.source->Play();
    while (w < track.volume) {
        // The duration is the time for a full sweep of 1: with duration 1 and volume 0.5 the fade
        // takes about half a second. Unscaled time keeps the combat speed out of it.
        w += float(Engine::UnscaledDeltaTime() / duration);
        audioMixer->SetFloat(track.parameter, Decibels(w));
        co_await NextFrame();
    }
    // The last step may overshoot, say from 0.49 to 0.51 for a volume of 0.5, so the exact value
    // is written at the end.
    audioMixer->SetFloat(track.parameter, Decibels(track.volume));
}

Task<> AudioManager::FadeOut(Track& track, double duration) {
    if (!track.source) co_return;
    float decibels = 0;
    // Starts from the mixer's present level, not the track's volume, so a fade-in that is cut
    // short goes down from where it was.
    audioMixer->GetFloat(track.parameter, decibels);
    float w = DecibelsToLinear(decibels);
    while (w > k_MinVol) {
        w -= float(Engine::UnscaledDeltaTime() / duration);
        audioMixer->SetFloat(track.parameter, Decibels(w));
        co_await NextFrame();
    }
    track.source->Stop();
    // Zero is in decibels here, which means full level and not silence, so the source is stopped
    // first.
    audioMixer->SetFloat(track.parameter, 0);
    if (!track.queue.empty()) StartRoutine(FadeIn(track, duration));
}

float AudioManager::musicPitch() const { return music_.source ? music_.source->Pitch() : 1; }

void AudioManager::musicPitch(float pitch) {
    if (music_.source) music_.source->SetPitch(pitch);
}

void AudioManager::Update() {
    float scale = float(Engine::TimeScale());
    // A paused game keeps the last pitch, and lastScale_ stays as it was, so resuming at the same
    // speed changes nothing.
    if (scale <= 0 || ApproximatelyEqual(scale, lastScale_)) return;
    lastScale_ = scale;
    // A time scale of 2.3 gives pitch 2 and a shift of 0.5, whose product of 1 keeps the tone.
    float pitch = scale - kSpeedOffset;
    if (sfx_) sfx_->SetPitch(pitch);
    if (audioMixer) audioMixer->SetFloat("PitchShift", 1 / pitch);
}

void AudioManager::Reset() {
    // With 1 as the last scale, Update leaves the pitch alone at normal time but applies it again
    // if a combat speed still runs.
    lastScale_ = 1;
    if (!sfx_) return;
    sfx_->SetPitch(1);
    if (audioMixer) audioMixer->SetFloat("PitchShift", 1);
}

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Method("PlayLobbyMusic", &AudioManager::PlayLobbyMusic)
        .Method("PlayBattleMusic", &AudioManager::PlayBattleMusic)
        .Method("PlayAmbienceRain", &AudioManager::PlayAmbienceRain)
        .Method("StopMusic", &AudioManager::StopMusic)
        .Method("Reset", &AudioManager::Reset);
}

void RegisterAudioTypes() {
    Types::Register<Component>("Component");
    Types::Register<AudioManager, Component>("AudioManager");
}

}  // namespace vashtel
