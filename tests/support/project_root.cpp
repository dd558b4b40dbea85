/*
 * Finds the repository folder and reads its files for the tests.
 */
#include "project_root.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vashtel {

std::filesystem::path ProjectRoot() {
    // An empty VASHTEL_ROOT counts as unset.
    if (const char* root = std::getenv("VASHTEL_ROOT"); root && *root) return root;
    return VASHTEL_SOURCE_ROOT;
}

std::string ReadProjectFile(const std::filesystem::path& relative) {
    // Binary mode keeps line endings as they are on disk.
    std::ifstream in(ProjectRoot() / relative, std::ios::binary);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace vashtel
