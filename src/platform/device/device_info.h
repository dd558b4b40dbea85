#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vashtel {

// The facts about this install that the backend and the ads ask for.
class DeviceInfo {
public:
    // The app's version, as the version gate compares it ("0.1.0").
    static std::string_view AppVersion();
    // A random id made on first use and kept in the data folder, so it lasts until the game's data is
    // deleted and says nothing about the machine.
    static std::string DeviceId(const std::filesystem::path& dataFolder);
};

}  // namespace vashtel
