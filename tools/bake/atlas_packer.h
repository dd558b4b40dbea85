#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vashtel::bake {

// Pixels each sprite is padded by on every side, filled by repeating its edge.
inline constexpr int kPadding = 2;
// The largest page a device must accept.
inline constexpr int kMaxPage = 4096;

// One rasterised sprite with premultiplied RGBA pixels and the layout its SVG gave.
struct Sprite {
    std::string name;
    int width = 0, height = 0;  // pixels
    std::vector<std::uint8_t> rgba;
    std::array<double, 2> size{};  // canvas pixels
    std::array<double, 2> pivot{};
    std::optional<std::array<double, 4>> slice;
};

// Where a sprite went: its page and the top-left corner of its unpadded pixels.
struct Placement {
    int page = 0, x = 0, y = 0;
};

// One page's pixel size.
struct PageSize {
    int width = 0, height = 0;
};

// Reads a layout written by the sprite tool and the picture it names.
Sprite LoadSprite(const std::filesystem::path& layout);

// Places the sprites (padded) on as few pages as possible, each page as small as fits.
std::vector<Placement> Pack(const std::vector<Sprite>& sprites, std::vector<PageSize>& pages);

// Packs the sprites and writes the pages and the atlas description, removing pages left over from a
// larger earlier bake.
void WriteAtlas(const std::string& atlas, std::vector<Sprite> sprites, const std::filesystem::path& outDir);

}  // namespace vashtel::bake
