/*
 * Gives a mixer something to render for. With a device, SDL calls Fill whenever it needs sound;
 * without one, device_ stays 0 and Advance renders the elapsed time into a scratch buffer that
 * nobody hears.
 */
#include "platform/audio/audio_output.h"

#include "platform/core/log.h"

#include <SDL.h>

#include <algorithm>

namespace vashtel {
namespace {

void Fill(void* mixer, Uint8* stream, int bytes) {
    // SDL counts bytes and the mixer counts stereo frames of two floats: 8192 bytes are 1024
    // frames.
    static_cast<Mixer*>(mixer)->Render(reinterpret_cast<float*>(stream),
                                       static_cast<std::size_t>(bytes) / (2 * sizeof(float)));
}

}  // namespace

AudioOutput::AudioOutput(Mixer& mixer, bool useDevice) : mixer_(mixer) {
    if (!useDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("No sound device ({}); playing in silence", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = mixer.Rate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Fill;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // SDL converts to whatever the device takes, so the mixer keeps one format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log::Info("No sound device ({}); playing in silence", SDL_GetError());
        // The subsystem did start here, so it is released now; the destructor skips it when
        // device_ is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Log::Debug("Sound on the {} driver at {} Hz", SDL_GetCurrentAudioDriver(), mixer.Rate());
    // SDL opens a device paused; this starts the callbacks.
    SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
    if (device_ == 0) return;
    // Closing ends the callbacks, which use the mixer through a raw pointer.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Advance(double seconds) {
    if (device_ != 0 || seconds <= 0) return;
    owed_ += seconds * mixer_.Rate();
    auto frames = static_cast<std::size_t>(owed_);
    // Keeps the fraction of a frame for the next call. At 48000 Hz, 0.0101 seconds are 484.8
    // frames: 484 are rendered and 0.8 carries over, so short frames don't lose time.
    owed_ -= static_cast<double>(frames);
    while (frames > 0) {
        std::size_t chunk = std::min<std::size_t>(frames, 4096);
        scratch_.resize(chunk * 2);
        mixer_.Render(scratch_.data(), chunk);
        frames -= chunk;
    }
}

}  // namespace vashtel
