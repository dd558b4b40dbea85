#pragma once

#include "platform/graphics/texture.h"

#include <filesystem>

namespace vashtel {

// The atlas pages are the bulk of the game's pixels. They stay in their files until a device needs
// them, and go again once the device holds its copy, so the program never keeps a second set.
class TextureSource {
public:
    // A texture of the file's size without its pixels, read from the file when a device asks.
    static std::shared_ptr<Texture> Open(const std::filesystem::path& path, bool premultiplied);
    // Whether the texture's pixels come from a file.
    static bool HasSource(const Texture& texture);
    // Reads the pixels back when they are not held; false when there is nothing to read.
    static bool Restore(Texture& texture);
    // Lets a file's pixels go; the texture keeps its size and version.
    static void Drop(Texture& texture);
};

}  // namespace vashtel
