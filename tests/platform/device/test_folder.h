#pragma once

#include <fmt/format.h>

#include <unistd.h>
#include <filesystem>

namespace vashtel {

// A fresh folder for one test, removed when the test ends.
struct TestFolder {
    std::filesystem::path path;
    explicit TestFolder(const char* name)
        : path(std::filesystem::temp_directory_path() / fmt::format("vashtel-{}-{}", name, ::getpid())) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TestFolder() { std::filesystem::remove_all(path); }
};

}  // namespace vashtel
