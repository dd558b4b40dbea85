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
};

// By texture id. Ids are never given twice, so the entry of a page that has gone is never read.
std::map<std::uint32_t, Source>& Sources() {
    static auto* sources = new std::map<std::uint32_t, Source>();
    return *sources;
}
std::mutex& SourcesLock() {
    static auto* lock = new std::mutex();
    return *lock;
}

}  // namespace

std::shared_ptr<Texture> TextureSource::Open(const std::filesystem::path& path, bool premultiplied) {
    int width = 0, height = 0, channels = 0;
    if (!stbi_info(path.string().c_str(), &width, &height, &channels))
        throw std::runtime_error("cannot read " + path.string() + ": " + stbi_failure_reason());
    auto texture = std::make_shared<Texture>(0, 0, true);
    // The size is the file's; the pixels wait for a device.
    texture->Resize(width, height);
    Drop(*texture);
    std::scoped_lock hold(SourcesLock());
    Sources()[texture->Id()] = Source{path, premultiplied};
    return texture;
}

bool TextureSource::HasSource(const Texture& texture) {
    std::scoped_lock hold(SourcesLock());
    return Sources().contains(texture.Id());
}

bool TextureSource::Restore(Texture& texture) {
    Source source;
    {
        std::scoped_lock hold(SourcesLock());
        auto found = Sources().find(texture.Id());
        if (found == Sources().end()) return false;
        source = found->second;
    }
    if (!texture.Pixels().empty()) return true;
    auto read = Texture::Load(source.path, source.premultiplied);
    if (read->Width() != texture.Width() || read->Height() != texture.Height())
        throw std::runtime_error(source.path.string() + " changed its size while the game ran");
    texture.Pixels() = std::move(read->Pixels());
    return true;
}

void TextureSource::Drop(Texture& texture) {
    std::vector<std::uint8_t> none;
    texture.Pixels().swap(none);
}

}  // namespace vashtel
