/*
 * Checks the small helpers around the settings: encrypted preferences, the camera angle fit, the
 * reversible text encoding, the bad-word list and the debug log. The preferences and the log use
 * real files in the temporary folder, with random names to keep runs apart, and their tests remove
 * them at the end.
 */
#include "backend/settings/app_utilities.h"
#include "backend/settings/secure_preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace vashtel {
namespace {

TEST(SecurePreferences, ValuesComeBackAndEachWriteHasItsOwnVector) {
    auto file =
        std::filesystem::temp_directory_path() / fmt::format("vashtel-secure-{:x}.json", std::random_device()());
    Preferences store(file);
    SecurePreferences secure(store, "r5Tq8Wm2Zx7Lc4Nv");
    // The lengths matter for padding: empty, one byte, exactly sixteen bytes, and a longer text
    // that has two-byte UTF-8 letters.
    for (std::string value : {"", "a", "exactly sixteen!", "ñandú and more than one block of text"}) {
        secure.SetString("k", value);
        if (value.empty()) {
            EXPECT_NE(store.GetString("k"), "") << "an empty text still gets a block";
        }
        EXPECT_EQ(secure.Decrypt(store.GetString("k")), value);
    }
    EXPECT_NE(secure.Encrypt("same"), secure.Encrypt("same"));
    // A missing key gives an empty optional, whereas a stored text that was not encrypted throws,
    // so callers can tell the two apart.
    EXPECT_FALSE(secure.GetString("missing"));
    store.SetString("plain", "not written here");
    EXPECT_THROW(secure.GetString("plain"), std::runtime_error);
    SecurePreferences other(store, "0000000000000000");
    secure.SetString("k", "secret");
    EXPECT_THROW(other.GetString("k"), std::runtime_error);
    EXPECT_THROW(SecurePreferences(store, "short"), std::invalid_argument);
    std::filesystem::remove(file);
}

TEST(AppUtilities, FieldOfViewKeepsTheReferenceWidth) {
    EXPECT_NEAR(FitVerticalFov(1920, 1080, 60, 1920, 1080, false), 60, 1e-4);
    // 1024x768 is narrower than 16:9, so holding the horizontal angle opens the vertical one, from
    // 60 to about 75 degrees. 2520x1080 is wider and closes it to about 47, unless the last
    // argument asks to keep 60.
    EXPECT_GT(FitVerticalFov(1920, 1080, 60, 1024, 768, false), 60);
    EXPECT_NEAR(FitVerticalFov(1920, 1080, 60, 2520, 1080, true), 60, 1e-6);
    EXPECT_LT(FitVerticalFov(1920, 1080, 60, 2520, 1080, false), 60);
}

TEST(AppUtilities, ObfuscationRoundTripsAndBadWordsIgnoreCase) {
    for (std::string text : {"", "Vashtel", "ñ and \x7f"})
        EXPECT_EQ(StringObfuscator::Deobfuscate(StringObfuscator::Obfuscate(text)), text);
    BadWordsManager::Initialize(R"({"words": ["rude"]})");
    EXPECT_TRUE(BadWordsManager::IsBadWord("RUDE"));
    EXPECT_FALSE(BadWordsManager::IsBadWord("polite"));
}

}  // namespace
}  // namespace vashtel

namespace vashtel {
namespace {

TEST(AppUtilities, TheDebugFileStartsEmptyForEachRun) {
    auto folder = std::filesystem::temp_directory_path() / fmt::format("vashtel-debug-{:x}", std::random_device()());
    std::filesystem::create_directories(folder);
    CustomDebug::Start(folder.string());
    CustomDebug::WriteLine(CustomDebug::LogLevel::Warning, "first run");
    CustomDebug::Start(folder.string());
    CustomDebug::WriteLine(CustomDebug::LogLevel::Error, "second run");
    // Logging has not been stopped here, so a line must have reached the file by the time
    // WriteLine returns.
    std::ifstream file(folder / "debug_log.txt");
    std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.find("first run"), std::string::npos);
    EXPECT_NE(all.find("[Error] second run"), std::string::npos);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vashtel
