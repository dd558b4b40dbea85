#pragma once

#include <filesystem>
#include <string>

namespace vashtel {

// The repository the tests were built from: VASHTEL_ROOT when it is set (CTest sets it), else the
// source folder the build was configured from, so that a test program runs from any folder.
std::filesystem::path ProjectRoot();

// A file of the repository as text, by its path from the root; empty when it is missing.
std::string ReadProjectFile(const std::filesystem::path& relative);

}  // namespace vashtel
