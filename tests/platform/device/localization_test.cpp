#include "platform/device/localization.h"

#include "platform/core/file_io.h"
#include "platform/core/log.h"
#include "platform/core/text_format.h"
#include "test_folder.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

struct LocalizationTest : testing::Test {
    TestFolder folder{"text"};
    void SetUp() override {
        Log::SetConsole(false);
        Localization::Clear();
        WriteFileWhole(folder.path / "en.json", R"({"name": "English", "texts": {"UI_General_Accept": "Accept",
            "Time_minutes": "{0}m {1}s", "Culture": "en-US"}})");
        WriteFileWhole(folder.path / "es.json", R"({"name": "Español", "texts": {"UI_General_Accept": "Aceptar",
            "Time_minutes": "{0} min {1} s"}})");
        WriteFileWhole(folder.path / "fr.json", R"({"name": "Français", "texts": {"UI_General_Accept": "Accepter"}})");
        WriteFileWhole(folder.path / "notes.txt", "not a table");
        Localization::LoadFolder(folder.path);
    }
};

TEST_F(LocalizationTest, TranslatesInTheChosenLanguageAndShowsUnknownKeys) {
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "Español", "Français"}));
    EXPECT_EQ(Localization::Language(), "English");
    EXPECT_EQ(Localization::Get("UI_General_Accept"), "Accept");
    int changes = 0;
    Connection connection = Localization::LanguageChanged.Connect([&] { ++changes; });
    EXPECT_TRUE(Localization::SetLanguage("es"));
    EXPECT_EQ(Localization::Get("UI_General_Accept"), "Aceptar");
    EXPECT_EQ(FormatText(Localization::CurrentCulture(), Localization::Get("Time_minutes"), 4, 5), "4 min 5 s");
    EXPECT_TRUE(Localization::SetLanguage("Français"));
    EXPECT_EQ(Localization::LanguageCode(), "fr");
    // French lacks this text: the key shows, not another language's text.
    EXPECT_EQ(Localization::Get("Time_minutes"), "Time_minutes");
    EXPECT_FALSE(Localization::Has("Time_minutes"));
    EXPECT_EQ(Localization::Get("No_Such_Key"), "No_Such_Key");
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(Localization::SetLanguage("fr"));
    EXPECT_EQ(changes, 2);
}

TEST_F(LocalizationTest, AnUnknownOrEmptyLanguageKeepsTheCurrentOne) {
    ASSERT_TRUE(Localization::SetLanguage("es"));
    EXPECT_FALSE(Localization::SetLanguage(""));
    EXPECT_FALSE(Localization::SetLanguage("Klingon"));
    EXPECT_EQ(Localization::LanguageCode(), "es");
    // The culture comes from the "Culture" text, else from the language's code.
    EXPECT_EQ(FormatText(Localization::CurrentCulture(), "{0:N0}", 1000), "1.000");
    Localization::SetLanguage("en");
    EXPECT_EQ(FormatText(Localization::CurrentCulture(), "{0:N0}", 1000), "1,000");
    // Reloading a table keeps the language chosen.
    Localization::LoadTable("fr", R"({"name": "Français", "texts": {}})", "fr.json");
    EXPECT_EQ(Localization::LanguageCode(), "en");
}

TEST_F(LocalizationTest, ADamagedTableNamesItsFileAndLine) {
    auto message = [](std::string_view json) {
        try {
            Localization::LoadTable("de", json, "text/de.json");
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message("{\"name\": \"Deutsch\",\n \"texts\": {\n \"A\": \"a\",\n \"B\": }}").substr(0, 15),
              "text/de.json:4:");
    EXPECT_EQ(message("{\"name\": \"Deutsch\",\n \"texts\": {\n \"A\": 5}}").substr(0, 15), "text/de.json:3:");
    EXPECT_EQ(message("[]").substr(0, 15), "text/de.json:1:");
    EXPECT_EQ(Localization::Languages().size(), 3u);
}

}  // namespace
}  // namespace vashtel
