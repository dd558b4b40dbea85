#pragma once

#include <filesystem>

namespace vashtel {

// Where the game keeps its files: data that must last (preferences, credentials, the stand-in
// backend's database) and a cache that may be thrown away (static tables, downloads).
struct Folders {
    std::filesystem::path data;
    std::filesystem::path cache;

    // The player's own folders, made when missing.
    static Folders ForUser();
    // Both folders under one root, for tests and the driver's fresh runs.
    static Folders Under(const std::filesystem::path& root);
};

}  // namespace vashtel
