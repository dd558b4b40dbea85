#pragma once

#include "platform/graphics/shader.h"

#include <cstdlib>
#include <filesystem>

namespace vashtel {

// The checkout the tests run from, where content/ and the font packages are.
inline std::filesystem::path ProjectRoot() {
    const char* root = std::getenv("VASHTEL_ROOT");
    return root ? std::filesystem::path(root) : std::filesystem::current_path();
}

inline void UseProjectShaders() { Shader::SetFolder(ProjectRoot() / "content" / "shaders"); }

}  // namespace vashtel

#include "platform/graphics/font.h"

namespace vashtel {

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

}  // namespace vashtel
