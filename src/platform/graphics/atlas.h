#pragma once

#include "platform/graphics/sprite.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vashtel {

// A baked atlas: its pages and the sprites on them, read from the atlas description and its PNG pages.
class Atlas {
public:
    // Reads "<name>.json" and the pages it lists beside it; a broken file throws with its path.
    static std::unique_ptr<Atlas> Load(const std::filesystem::path& description);

    const std::vector<std::shared_ptr<Texture>>& Pages() const { return pages_; }
    const std::unordered_map<std::string, Sprite>& All() const { return sprites_; }
    const Sprite* Find(std::string_view name) const;

private:
    std::vector<std::shared_ptr<Texture>> pages_;
    std::unordered_map<std::string, Sprite> sprites_;
};

// Every loaded sprite by its path ("ui/button/jade/large"), across all atlases.
class Sprites {
public:
    // Loads every atlas description in the folder.
    static void LoadFolder(const std::filesystem::path& folder);
    static const Atlas& Add(std::unique_ptr<Atlas> atlas);
    // Null, with a warning once per name, for a sprite that no atlas holds.
    static const Sprite* Find(std::string_view path);
    // Null without a warning, for content checks that report on their own.
    static const Sprite* TryFind(std::string_view path);
    // A sprite that content names: a check of the content fails on a missing one where it is named
    // (std::invalid_argument), and the game only warns and draws nothing.
    static const Sprite* Resolve(std::string_view path);
    static std::size_t Count();
};

}  // namespace vashtel
