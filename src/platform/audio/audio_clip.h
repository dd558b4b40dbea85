#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vashtel {

// A sound that cannot be read; the message names its file.
struct AudioError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A decoded sound: 16-bit samples, one or two channels interleaved, at the rate it was made at.
class AudioClip {
public:
    // Decodes an Ogg Vorbis stream; `name` stands for it in errors and in the log.
    static std::shared_ptr<const AudioClip> Decode(std::string_view bytes, std::string name);
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& path);
    // Like Load, for long tracks: the first second is decoded at once and the rest on a worker while
    // the clip plays, so that starting a track never holds up a frame. The clip has its whole length
    // from the start; what is not decoded yet sounds as silence, and a fault further on in the file
    // leaves the rest silent.
    static std::shared_ptr<const AudioClip> Stream(const std::filesystem::path& path);
    // A clip from samples in [-1, 1], for sounds made in code.
    static std::shared_ptr<const AudioClip> FromSamples(const std::vector<float>& samples, int channels, int rate,
                                                        std::string name);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int Rate() const { return rate_; }
    std::size_t Frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    double Length() const { return static_cast<double>(Frames()) / rate_; }

    // One sample in [-1, 1]; a mono clip gives its one channel for both.
    float Sample(std::size_t frame, int channel) const {
        if (frame >= ready_.load(std::memory_order_acquire)) return 0;
        return samples_[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel % channels_)] *
               (1.0f / 32768.0f);
    }

    ~AudioClip();
    // Whether every frame is decoded (a streamed clip's worker is done).
    bool Complete() const { return ready_.load(std::memory_order_acquire) == Frames(); }

private:
    struct Streaming;
    AudioClip(std::string name, int channels, int rate, std::vector<std::int16_t> samples);

    std::string name_;
    int channels_ = 1;
    int rate_ = 48000;
    std::vector<std::int16_t> samples_;
    // The frames that may be read: all of them, except while a streamed clip decodes.
    std::atomic<std::size_t> ready_ = 0;
    std::unique_ptr<Streaming> streaming_;
};

}  // namespace vashtel
