#pragma once

#include "platform/core/log.h"

#include <string>
#include <string_view>
#include <vector>

namespace vashtel {

// Sends the log's lines of `least` and above into `lines` instead of the console, so that a test can
// fail on a warning nobody expected. The listener stays until a test sets another.
inline void CollectLogLines(std::vector<std::string>& lines, LogLevel least = LogLevel::Warning) {
    Log::SetConsole(false);
    Log::SetListener([&lines, least](LogLevel level, std::string_view line) {
        if (level >= least) lines.emplace_back(line);
    });
}

}  // namespace vashtel
