#include "platform/audio/audio_clip.h"

#include "platform/core/file_io.h"

#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>

namespace vashtel {
namespace {

// The decoder reads from memory through these callbacks.
struct MemoryStream {
    std::string_view bytes;
    std::size_t offset = 0;

    static std::size_t Read(void* out, std::size_t size, std::size_t count, void* self) {
        auto& stream = *static_cast<MemoryStream*>(self);
        std::size_t wanted = size * count;
        std::size_t given = std::min(wanted, stream.bytes.size() - stream.offset);
        std::memcpy(out, stream.bytes.data() + stream.offset, given);
        stream.offset += given;
        return size ? given / size : 0;
    }
    static int Seek(void* self, ogg_int64_t offset, int whence) {
        auto& stream = *static_cast<MemoryStream*>(self);
        ogg_int64_t base = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? ogg_int64_t(stream.offset)
                                                : ogg_int64_t(stream.bytes.size());
        ogg_int64_t target = base + offset;
        if (target < 0 || target > ogg_int64_t(stream.bytes.size())) return -1;
        stream.offset = static_cast<std::size_t>(target);
        return 0;
    }
    static long Tell(void* self) { return static_cast<long>(static_cast<MemoryStream*>(self)->offset); }
};

// Hands the stream's samples to `take` in the pieces the decoder gives, until the end or until
// `take` declines more. False when the data is damaged.
template <typename Take>
bool ReadSamples(OggVorbis_File& file, Take take) {
    std::int16_t buffer[8192];
    for (;;) {
        int section = 0;
        long read = ov_read(&file, reinterpret_cast<char*>(buffer), sizeof buffer, 0, 2, 1, &section);
        if (read == 0) return true;
        if (read < 0) {
            // A hole in the stream is skipped; the decoder picks up at the next page.
            if (read == OV_HOLE) continue;
            return false;
        }
        if (!take(buffer, static_cast<std::size_t>(read) / 2)) return true;
    }
}

}  // namespace

// A streamed clip's file and decoder, and the worker that fills the rest of its samples.
struct AudioClip::Streaming {
    std::string bytes;
    MemoryStream stream;
    OggVorbis_File file{};
    std::atomic<bool> stop = false;
    std::future<void> worker;

    ~Streaming() {
        stop = true;
        if (worker.valid()) worker.wait();
        ov_clear(&file);  // after the worker's own clearing this finds nothing left to free
    }
};

AudioClip::AudioClip(std::string name, int channels, int rate, std::vector<std::int16_t> samples)
    : name_(std::move(name)), channels_(channels), rate_(rate), samples_(std::move(samples)) {
    ready_ = Frames();
}

AudioClip::~AudioClip() = default;

std::shared_ptr<const AudioClip> AudioClip::Stream(const std::filesystem::path& path) {
    auto bytes = ReadFileWhole(path);
    if (!bytes) throw AudioError(fmt::format("{}: cannot be read", path.string()));
    auto streaming = std::make_unique<Streaming>();
    streaming->bytes = std::move(*bytes);
    streaming->stream.bytes = streaming->bytes;
    ov_callbacks callbacks{&MemoryStream::Read, &MemoryStream::Seek, nullptr, &MemoryStream::Tell};
    if (ov_open_callbacks(&streaming->stream, &streaming->file, nullptr, 0, callbacks) != 0) {
        streaming->file = {};
        throw AudioError(fmt::format("{}: not an Ogg Vorbis stream", path.string()));
    }
    vorbis_info* info = ov_info(&streaming->file, -1);
    const int channels = info->channels, rate = static_cast<int>(info->rate);
    const ogg_int64_t total = ov_pcm_total(&streaming->file, -1);
    // Without a known length, or too short to be worth a worker, the clip decodes at once.
    if (channels < 1 || channels > 2 || total <= rate) return Decode(streaming->bytes, path.string());
    std::vector<std::int16_t> samples(static_cast<std::size_t>(total) * channels);
    std::shared_ptr<AudioClip> clip(new AudioClip(path.string(), channels, rate, std::move(samples)));
    // Fills the samples from `from` on, a whole piece of the decoder's at a time, until `until` is
    // reached, and publishes each piece once it is written. A stream that gives fewer samples than it
    // announced leaves the rest silent.
    const std::size_t all = clip->samples_.size();
    auto fill = [clip = clip.get(), channels, all](OggVorbis_File& file, std::size_t from, std::size_t until,
                                                   const std::atomic<bool>& stop) {
        std::size_t at = from;
        ReadSamples(file, [&](const std::int16_t* read, std::size_t count) {
            count = std::min(count, all - at);
            std::copy_n(read, count, clip->samples_.data() + at);
            at += count;
            clip->ready_.store(at / std::size_t(channels), std::memory_order_release);
            return at < until && !stop;
        });
        return at;
    };
    clip->ready_ = 0;
    const std::size_t first = fill(streaming->file, 0, std::size_t(rate) * channels, streaming->stop);
    if (first < all) {
        streaming->worker = std::async(std::launch::async, [fill, &state = *streaming, first, all] {
            fill(state.file, first, all, state.stop);
            // The file and the decoder are needed no more; the clip may stay loaded for the whole run.
            ov_clear(&state.file);
            std::string().swap(state.bytes);
        });
    }
    clip->streaming_ = std::move(streaming);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string_view bytes, std::string name) {
    MemoryStream stream{bytes};
    OggVorbis_File file;
    ov_callbacks callbacks{&MemoryStream::Read, &MemoryStream::Seek, nullptr, &MemoryStream::Tell};
    if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0)
        throw AudioError(fmt::format("{}: not an Ogg Vorbis stream", name));
    vorbis_info* info = ov_info(&file, -1);
    int channels = info->channels;
    int rate = static_cast<int>(info->rate);
    if (channels < 1 || channels > 2) {
        ov_clear(&file);
        throw AudioError(fmt::format("{}: {} channels; a sound has one or two", name, channels));
    }
    std::vector<std::int16_t> samples;
    if (ogg_int64_t total = ov_pcm_total(&file, -1); total > 0)
        samples.reserve(static_cast<std::size_t>(total) * channels);
    bool damaged = !ReadSamples(file, [&](const std::int16_t* read, std::size_t count) {
        samples.insert(samples.end(), read, read + count);
        return true;
    });
    ov_clear(&file);
    if (damaged) throw AudioError(fmt::format("{}: damaged Ogg Vorbis data", name));
    if (samples.empty()) throw AudioError(fmt::format("{}: no sound in the stream", name));
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), channels, rate, std::move(samples)));
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& path) {
    auto bytes = ReadFileWhole(path);
    if (!bytes) throw AudioError(fmt::format("{}: cannot be read", path.string()));
    return Decode(*bytes, path.string());
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(const std::vector<float>& samples, int channels, int rate,
                                                        std::string name) {
    std::vector<std::int16_t> converted(samples.size());
    std::transform(samples.begin(), samples.end(), converted.begin(), [](float s) {
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), channels, rate, std::move(converted)));
}

}  // namespace vashtel
