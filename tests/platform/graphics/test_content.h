#pragma once

#include "platform/graphics/font.h"
#include "platform/graphics/shader.h"
#include "project_root.h"

#include <stb/stb_image_write.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace vashtel {

inline void UseProjectShaders() { Shader::SetFolder(ProjectRoot() / "content" / "shaders"); }

// The body font as the bake ships it: the Latin file and, for the rarer letters, the extended one.
inline std::shared_ptr<Font> BodyFont() {
    static std::shared_ptr<Font> font = [] {
        auto files = ProjectRoot() / "node_modules" / "@fontsource" / "nunito" / "files";
        return Font::Load({files / "nunito-latin-700-normal.woff2", files / "nunito-latin-ext-700-normal.woff2"});
    }();
    return font;
}

inline std::shared_ptr<Font> HeadingFont() {
    static std::shared_ptr<Font> font = [] {
        auto files = ProjectRoot() / "node_modules" / "@fontsource" / "lilita-one" / "files";
        return Font::Load({files / "lilita-one-latin-400-normal.woff2"});
    }();
    return font;
}

// Writes a baked atlas description and a one-page picture of coloured blocks into a temporary
// folder, as the content bake lays them out. Each block is {x, y, w, h, 0xRRGGBB} in page pixels.
inline std::filesystem::path WriteTestAtlas(const std::string& name, const std::string& json,
                                            std::initializer_list<std::array<int, 5>> blocks = {}) {
    auto folder = std::filesystem::temp_directory_path() / ("vashtel-atlas-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::vector<std::uint8_t> pixels(64 * 32 * 4, 255);
    for (const auto& [x0, y0, w, h, rgb] : blocks) {
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                std::uint8_t* p = &pixels[(std::size_t(y) * 64 + x) * 4];
                p[0] = std::uint8_t(rgb >> 16), p[1] = std::uint8_t(rgb >> 8), p[2] = std::uint8_t(rgb), p[3] = 255;
            }
        }
    }
    stbi_write_png((folder / (name + ".png")).string().c_str(), 64, 32, 4, pixels.data(), 64 * 4);
    std::ofstream(folder / (name + ".json")) << json;
    return folder / (name + ".json");
}

}  // namespace vashtel
