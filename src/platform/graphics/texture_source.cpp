/*
 * Opens a picture by its size alone and decodes it when its pixels are wanted. Open files the path
 * under the new texture's id; Read finds it by that id and returns freshly decoded pixels each
 * time, storing none of them in the texture.
 */
#include "platform/graphics/texture_source.h"

#include <stb/stb_image.h>

#include <map>
#include <mutex>
#include <stdexcept>

namespace vashtel {
namespace {

struct Source {
    std::filesystem::path path;
    bool premultiplied = false;
    int width = 0, height = 0;
};

struct Sources {
    // By texture id. Ids are never given twice, so the entry of a page that has gone is never read.
    std::map<std::uint32_t, Source> files;
    std::mutex lock;
};
// Created at first use and never destroyed, so the table and its lock remain usable while other
// statics are torn down.
Sources& State() {
    static auto* sources = new Sources();
    return *sources;
}

TextureSource::Pixels Decode(const Source& source) {
    int width = 0, height = 0, channels = 0;
    // Owned from the start, so the throw below on a changed size still frees the pixels.
    TextureSource::Pixels pixels(stbi_load(source.path.string().c_str(), &width, &height, &channels, 4),
                                 stbi_image_free);
    if (!pixels) throw std::runtime_error("cannot read " + source.path.string());
    // The texture's width and height were fixed by Open, and a buffer of another size would not
    // match them.
    if (width != source.width || height != source.height)
        throw std::runtime_error(source.path.string() + " changed its size while the game ran");
    if (!source.premultiplied) {
        std::uint8_t* p = pixels.get();
        for (std::size_t i = 0, n = std::size_t(width) * height * 4; i < n; i += 4) {
            unsigned alpha = p[i + 3];
            for (std::size_t c = 0; c < 3; ++c) p[i + c] = static_cast<std::uint8_t>((p[i + c] * alpha + 127) / 255);
        }
    }
    return pixels;
}

}  // namespace

std::shared_ptr<Texture> TextureSource::Open(const std::filesystem::path& path, bool premultiplied) {
    int width = 0, height = 0, channels = 0;
    if (!stbi_info(path.string().c_str(), &width, &height, &channels))
        throw std::runtime_error("cannot read " + path.string() + ": " + stbi_failure_reason());
    // The size is the file's; the pixels wait for a device.
    auto texture = Texture::Unfilled(width, height);
    Sources& state = State();
    std::scoped_lock hold(state.lock);
    state.files[texture->Id()] = Source{path, premultiplied, width, height};
    return texture;
}

TextureSource::Pixels TextureSource::Read(const Texture& texture) {
    Source source;
    {
        Sources& state = State();
        std::scoped_lock hold(state.lock);
        auto found = state.files.find(texture.Id());
        if (found == state.files.end()) return {nullptr, stbi_image_free};
        // Copied out so that the lock is released before the slow file read and decode.
        source = found->second;
    }
    return Decode(source);
}

}  // namespace vashtel
