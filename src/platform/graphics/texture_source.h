#pragma once

#include "platform/graphics/texture.h"

#include <filesystem>
#include <memory>

namespace vashtel {

// The atlas pages are the bulk of the game's pixels. They stay in their files until a device needs
// them, and the decoded pixels go to the device without a copy on the CPU side, so the program never
// keeps a second set.
class TextureSource {
public:
    // Decoded pixels, freed with the decoder's own allocator.
    using Pixels = std::unique_ptr<std::uint8_t, void (*)(void*)>;

    // A texture of the file's size without its pixels, read from the file when a device asks.
    static std::shared_ptr<Texture> Open(const std::filesystem::path& path, bool premultiplied);
    // The texture's pixels from its file; null when it has no file. A file that is gone or changed
    // its size throws.
    static Pixels Read(const Texture& texture);
};

}  // namespace vashtel
