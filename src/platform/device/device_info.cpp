/*
 * Supplies the build's version string and a persistent install id, which is read from disk or
 * generated.
 */
#include "platform/device/device_info.h"

#include "platform/core/file_io.h"
#include "platform/core/log.h"

#include <fmt/format.h>

#include <random>

namespace vashtel {

std::string_view DeviceInfo::AppVersion() { return VASHTEL_VERSION; }

std::string DeviceInfo::DeviceId(const std::filesystem::path& dataFolder) {
    std::filesystem::path file = dataFolder / "device_id";
    // Anything but 32 lowercase hex digits, even a trailing newline, is replaced by a new id.
    if (auto stored = ReadFileWhole(file);
        stored && stored->size() == 32 && stored->find_first_not_of("0123456789abcdef") == std::string::npos)
        return *stored;
    std::random_device entropy;
    std::string id;
    // Zero padding gives eight digits per draw, 32 in all, as the check above demands.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", entropy());
    // If saving fails, the id is still returned, but a later call may make a different one.
    try {
        std::filesystem::create_directories(dataFolder);
        WriteFileWhole(file, id);
    } catch (const std::exception& failure) {
        Log::Warning("Cannot keep the device id: {}", failure.what());
    }
    return id;
}

}  // namespace vashtel
