#pragma once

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
        return samples_[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel % channels_)] *
               (1.0f / 32768.0f);
    }

private:
    AudioClip(std::string name, int channels, int rate, std::vector<std::int16_t> samples)
        : name_(std::move(name)), channels_(channels), rate_(rate), samples_(std::move(samples)) {}

    std::string name_;
    int channels_ = 1;
    int rate_ = 48000;
    std::vector<std::int16_t> samples_;
};

}  // namespace vashtel
