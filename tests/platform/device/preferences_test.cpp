#include "platform/device/preferences.h"

#include "platform/core/file_io.h"
#include "platform/core/log.h"
#include "test_folder.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

TEST(Preferences, KeepEachKindAcrossRuns) {
    TestFolder folder("prefs");
    auto file = folder.path / "nested" / "preferences.json";
    {
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("Settings"));
        prefs.SetString("Settings", "{\"MusicVolume\":0.5}");
        prefs.SetInt("VideoSeen_intro", 1);
        prefs.SetFloat("Volume", 0.25f);
        prefs.SetString("Gone", "x");
        prefs.DeleteKey("Gone");
        EXPECT_EQ(prefs.GetInt("VideoSeen_intro"), 1);
        ASSERT_TRUE(prefs.Save());
    }
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetString("Settings"), "{\"MusicVolume\":0.5}");
    EXPECT_EQ(prefs.GetInt("VideoSeen_intro"), 1);
    EXPECT_FLOAT_EQ(prefs.GetFloat("Volume"), 0.25f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("VideoSeen_intro"), 1.0f);
    EXPECT_FALSE(prefs.HasKey("Gone"));
    // A key read as another kind gives the fallback, not a converted value.
    EXPECT_EQ(prefs.GetInt("Volume", -1), -1);
    EXPECT_EQ(prefs.GetString("VideoSeen_intro", "none"), "none");
    EXPECT_EQ(prefs.GetInt("Settings", 7), 7);
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("Settings"));
}

TEST(Preferences, ADamagedFileGivesTheDefaultsAndIsReplacedOnSave) {
    TestFolder folder("damaged");
    auto file = folder.path / "preferences.json";
    std::vector<std::string> warnings;
    Log::SetConsole(false);
    Log::SetListener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    for (const char* damaged : {"{\"Settings\": \"abc", "[1, 2]", "\x01\x02garbage", "null"}) {
        WriteFileWhole(file, damaged);
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("Settings")) << damaged;
        prefs.SetInt("Fresh", 3);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(file).GetInt("Fresh"), 3) << damaged;
    }
    EXPECT_EQ(warnings.size(), 4u);
    // Values of kinds the store never writes are dropped, the others kept.
    WriteFileWhole(file, R"({"a": [1], "b": {"c": 1}, "d": true, "e": "kept"})");
    Preferences mixed(file);
    EXPECT_FALSE(mixed.HasKey("a"));
    EXPECT_FALSE(mixed.HasKey("d"));
    EXPECT_EQ(mixed.GetString("e"), "kept");
    Log::SetListener(nullptr);
}

}  // namespace
}  // namespace vashtel
