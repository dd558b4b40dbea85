/*
 * Holds small helpers: a camera angle calculation, a reversible text mask, a word filter and a log
 * file writer. The first two are pure functions. The filter and the log keep static state, so
 * Initialize must run before IsBadWord can match anything, and Start must set the path before
 * WriteLine has a file to append to.
 */
#include "backend/settings/app_utilities.h"

#include "platform/core/culture.h"
#include "platform/core/date_time.h"
#include "platform/core/log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include <cmath>
#include <numbers>

namespace vashtel {

// Fixes the horizontal angle and solves for the vertical one: a reference of 1920x1080 at 60
// degrees gives about 75.2 on a 4:3 screen. Neither height may be zero, since both aspects divide
// by them.
float FitVerticalFov(float referenceWidth, float referenceHeight, float referenceVerticalFov, float screenWidth,
                     float screenHeight, bool preserveVerticalFovOnWiderScreens) {
    double referenceAspect = referenceWidth / referenceHeight;
    double screenAspect = screenWidth / screenHeight;
    if (preserveVerticalFovOnWiderScreens && referenceAspect <= screenAspect) return referenceVerticalFov;
    double toRadians = std::numbers::pi / 180.0;
    double halfHorizontal = std::atan(referenceAspect * std::tan(referenceVerticalFov * toRadians / 2));
    return static_cast<float>(2 * std::atan(std::tan(halfHorizontal) / screenAspect) / toRadians);
}

std::string StringObfuscator::Obfuscate(std::string_view input) {
    std::string output(input);
    for (char& c : output) c = static_cast<char>(static_cast<unsigned char>(c) ^ XOR_KEY);
    return output;
}

void BadWordsManager::Initialize(std::string_view json) {
    auto list = nlohmann::json::parse(json).get<BadWordsList>();
    // Bad text throws before this line, so the earlier list stays; a good one replaces it whole.
    badWords = std::set<std::string>(list.words.begin(), list.words.end());
}

bool BadWordsManager::IsBadWord(std::string_view word) { return badWords.count(ToLower(word)) > 0; }

void CustomDebug::Start(const std::string& dataFolder) {
    CurrentLogLevel = LogLevel::Info;
    logFilePath = (std::filesystem::path(dataFolder) / "debug_log.txt").string();
    std::error_code ignored;
    std::filesystem::remove(logFilePath, ignored);
}

void CustomDebug::WriteLine(LogLevel level, std::string_view message) {
    static constexpr const char* kNames[] = {"Verbose", "Info", "Warning", "Error"};
    // Opened anew for each line, so the text has left the stream's buffer once the call returns.
    std::ofstream file(logFilePath, std::ios::app);
    if (!file) {
        vashtel::Log::Error("Failed to write log to file: cannot open {}", logFilePath);
        return;
    }
    file << FormatDate(WallClock::Now(), "yyyy-MM-dd HH:mm:ss") << " [" << kNames[static_cast<int>(level)] << "] "
         << message << "\n";
}

}  // namespace vashtel
