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
