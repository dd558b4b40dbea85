#pragma once

#include "platform/core/record.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vashtel {

// The camera's vertical field of view that keeps the reference width in sight on any screen; with
// the flag set, screens wider than the reference keep the reference's vertical angle instead.
float FitVerticalFov(float referenceWidth, float referenceHeight, float referenceVerticalFov, float screenWidth,
                     float screenHeight, bool preserveVerticalFovOnWiderScreens);

// Hides text from a casual look by XOR of each character's low byte; applying it twice gives the text back.
struct StringObfuscator {
    static constexpr unsigned char XOR_KEY = 0x5A;
    static std::string Obfuscate(std::string_view input);
    static std::string Deobfuscate(std::string_view input) { return Obfuscate(input); }
};

// A list of words players may not use, from a JSON text {"words": [...]} of lower-case words.
class BadWordsManager {
public:
    // The word list as its text holds it.
    struct BadWordsList {
        std::vector<std::string> words;
        static constexpr auto Fields() { return std::tuple{Field("words", &BadWordsList::words)}; }
    };

    static void Initialize(std::string_view json);
    static bool IsBadWord(std::string_view word);

private:
    static inline std::set<std::string> badWords;
};

// The developer log of the game: its calls keep their place in the code but write nothing, while
// WriteLine appends to a file of the run, which the first use of the facade empties.
class CustomDebug {
public:
    enum class LogLevel { Verbose, Info, Warning, Error };
    static inline LogLevel CurrentLogLevel = LogLevel::Info;

    static void Log(std::string_view) {}
    static void LogVerbose(std::string_view) {}
    static void LogWarning(std::string_view) {}
    static void LogError(std::string_view) {}
    // Starts the run's file in the data folder, deleting the one of an earlier run.
    static void Start(const std::string& dataFolder);
    static void WriteLine(LogLevel level, std::string_view message);

private:
    static inline std::string logFilePath;
};

// Localisation keys the stat and result texts use.
struct StringConstants {
    static constexpr const char* WinnerKey = "Victory";
    static constexpr const char* DefeatKey = "Defeat";
    static constexpr const char* HPKey = "Stats_Info_HP";
    static constexpr const char* StrKey = "Stats_Info_STR";
    static constexpr const char* AgiKey = "Stats_Info_AGI";
    static constexpr const char* HrdKey = "Stats_Info_HRD";
    static constexpr const char* AccKey = "Stats_Info_ACC";
    static constexpr const char* SpeKey = "Stats_Info_SPE";
};

}  // namespace vashtel
