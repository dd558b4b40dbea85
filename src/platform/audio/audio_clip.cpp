#include "platform/audio/audio_clip.h"

#include "platform/core/file_io.h"

#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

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

}  // namespace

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
    char buffer[16384];
    for (;;) {
        int section = 0;
        long read = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
        if (read == 0) break;
        if (read < 0) {
            // A hole in the stream is skipped; the decoder picks up at the next page.
            if (read == OV_HOLE) continue;
            ov_clear(&file);
            throw AudioError(fmt::format("{}: damaged Ogg Vorbis data", name));
        }
        std::size_t count = static_cast<std::size_t>(read) / 2;
        std::size_t at = samples.size();
        samples.resize(at + count);
        std::memcpy(samples.data() + at, buffer, count * 2);
    }
    ov_clear(&file);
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
