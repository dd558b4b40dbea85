#pragma once

#include "platform/core/task.h"

#include <string>

namespace vashtel {

// The banner of a test build: stage, app version, backend environment and the player's id, written
// once the backend has started.
struct BuildVersion {
    std::string stageLabel = "ALPHA";
    static std::string Text(const std::string& stageLabel, const std::string& appVersion);
    // Waits for the backend, then gives the banner's text.
    Task<std::string> Compose(std::string appVersion) const;
};

}  // namespace vashtel
