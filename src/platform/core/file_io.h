#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vashtel {

// Replaces a file's contents whole: the bytes go to a temporary file beside it, reach the disk, and
// then take the file's name in one step, so a crash leaves either the old contents or the new ones.
// The new file gets the given permission bits from its creation on. Throws std::system_error.
void WriteFileWhole(const std::filesystem::path& path, std::string_view contents, mode_t mode = 0644);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFileWhole(const std::filesystem::path& path);

}  // namespace vashtel
