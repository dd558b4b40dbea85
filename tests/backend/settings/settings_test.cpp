/*
 * Checks how the shared Settings record is stored, reloaded, reset and announced to its listeners.
 * The fixture points the static store at a preferences file of its own, and reading that file
 * through a second Preferences object shows what really reached the disk. Settings::Instance()
 * outlives a single test, so the store and the music hook are set before each one and cleared
 * after it.
 */
#include "backend/settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace vashtel {
namespace {

// The shared settings over a preferences file of their own.
struct SettingsTest : ::testing::Test {
    // Must stay above store: members are initialised in the order they are declared, and store is
    // built from this path.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("vashtel-settings-{:x}.json", std::random_device()());
    Preferences store{file};
    std::vector<float> music;

    void SetUp() override {
        // The store and the hook have to be in place before Load(), which reads the one and passes
        // the loaded volume to the other.
        Settings::SetStore(&store);
        Settings::applyMusicVolume = [this](float volume) { music.push_back(volume); };
        Settings::Instance().Load();
    }
    void TearDown() override {
        // The store and the hook both refer to this fixture, which is destroyed after the test, so
        // leaving them set would leave dangling references.
        Settings::SetStore(nullptr);
        Settings::applyMusicVolume = nullptr;
        std::filesystem::remove(file);
    }
    // What a later run of the game reads back.
    Settings::SettingsData Reloaded() {
        // A new object reads the file afresh, so changes held only in memory do not appear.
        // Loading also overwrites the shared record, which means unsaved changes are gone after
        // this call.
        Preferences again(file);
        Settings::SetStore(&again);
        Settings::Instance().Load();
        // The static store must leave the local object before it goes out of scope.
        Settings::SetStore(&store);
        return Settings::Instance().settingsData;
    }
};

TEST_F(SettingsTest, TheStoredTextHasNineKeysInOrderWithUnsetTextsEmpty) {
    Settings::Instance().Save();
    // The exact text pins the spelling of the keys. A renamed key would count as missing in a
    // stored text, and its value would fall back to the default.
    EXPECT_EQ(store.GetString("Settings"),
              R"({"MusicVolume":1.0,"SfxVolume":1.0,"Language":"","Notifications":"","GameMode":0,)"
              R"("TextInConmbat":0,"GameSpeed":1.0,"IdentityProvider":0,"showAttributePointsWarning":true})");
}

TEST_F(SettingsTest, SavingSettersLastAndVolumesWaitForASave) {
    auto& settings = Settings::Instance();
    settings.GameMode(GameMode::LeagueMatch);
    settings.TextInCombat(TextInConmbat::None);
    settings.IdentityProvider(IdentityProviders::Provider);
    // Set last on purpose: the settings are stored together as one text, so a saving setter after
    // this line would write the new volume too.
    settings.MusicVolume(0.25f);
    auto read = Reloaded();
    EXPECT_EQ(read.GameMode, GameMode::LeagueMatch);
    EXPECT_EQ(read.TextInConmbat, TextInConmbat::None);
    EXPECT_EQ(read.IdentityProvider, IdentityProviders::Provider);
    EXPECT_EQ(read.MusicVolume, 1.0f) << "a volume change without a save is lost";
    EXPECT_EQ(music.back(), 1.0f) << "loading applies the stored volume";
}

TEST_F(SettingsTest, MissingKeysKeepTheDefaultsAndUnreadableTextGivesThemAll) {
    // A missing key costs only its own value, but one value of the wrong kind discards the whole
    // text: with GameSpeed as "fast", the readable MusicVolume of 0.5 comes back as 1 too.
    struct Case {
        const char* stored;
        float gameSpeed;
        bool warning;
        float musicVolume;
    } cases[] = {
        {R"({"MusicVolume":0.5})", 1, true, 0.5f},
        {R"({"GameSpeed":2,"showAttributePointsWarning":false})", 2, false, 1},
        {R"({"MusicVolume":0.5,"GameSpeed":"fast"})", 1, true, 1},
        {"not json at all", 1, true, 1},
        {R"([1,2,3])", 1, true, 1},
    };
    for (const auto& c : cases) {
        store.SetString("Settings", c.stored);
        // Reloaded() looks at the file, so the text has to be written out first.
        store.Save();
        auto read = Reloaded();
        EXPECT_EQ(read.GameSpeed, c.gameSpeed) << c.stored;
        EXPECT_EQ(read.showAttributePointsWarning, c.warning) << c.stored;
        EXPECT_EQ(read.MusicVolume, c.musicVolume) << c.stored;
    }
}

TEST_F(SettingsTest, FlushForgetsTheAccountAndMarkersButKeepsTheChoices) {
    auto& settings = Settings::Instance();
    settings.MusicVolume(0.3f);
    settings.Language(std::string("nonexistent"));
    settings.GameMode(GameMode::FriendlyMatch);
    settings.GameSpeed(2);
    settings.Notifications(std::string(R"({"fighters":[]})"));
    settings.IdentityProvider(IdentityProviders::Provider);
    // No Save() follows, so Flush() has to write the record itself.
    settings.Flush();
    auto read = Reloaded();
    EXPECT_EQ(read.IdentityProvider, IdentityProviders::Anonymous);
    // An unset text is stored as "", so it reads back as an empty text and not as nullopt.
    EXPECT_EQ(read.Notifications, std::optional<std::string>(""));
    EXPECT_EQ(read.GameSpeed, 1);
    EXPECT_EQ(read.GameMode, GameMode::FriendlyMatch);
    EXPECT_FLOAT_EQ(read.MusicVolume, 0.3f);
    EXPECT_EQ(read.Language, std::optional<std::string>("nonexistent"));
}

TEST_F(SettingsTest, SettersThatRaiseTwiceCallTheirListenersTwice) {
    int calls = 0;
    Listener listener = Listener::Of(&calls, &calls, [&] { ++calls; });
    Settings::Instance().RegisterListener(listener);
    // Restarts the count so that a call made while registering would not be included.
    calls = 0;
    Settings::Instance().TextInCombat(TextInConmbat::JustDamage);
    EXPECT_EQ(calls, 2);
    Settings::Instance().GameSpeed(1.5f);
    EXPECT_EQ(calls, 3);
    // The listener refers to the local counter and the settings outlive this test, so it has to be
    // removed before returning.
    Settings::Instance().UnregisterListener(listener);
}

// Screens bind to the type's shared model; a save through Instance() must reach them, so the two are
// one record.
TEST_F(SettingsTest, ScreensBoundToTheSharedModelHearSavesThroughInstance) {
    EXPECT_EQ(&SingletonDataModel<Settings>::Instance(), &Settings::Instance());
    int calls = 0;
    Listener listener = Listener::Of(&calls, &calls, [&] { ++calls; });
    SingletonDataModel<Settings>::Instance().RegisterListener(listener);
    calls = 0;
    Settings::Instance().MusicVolume(0.4f);
    Settings::Instance().Save();
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(SingletonDataModel<Settings>::Instance().MusicVolume(), 0.4f);
    SingletonDataModel<Settings>::Instance().UnregisterListener(listener);
}

}  // namespace
}  // namespace vashtel
