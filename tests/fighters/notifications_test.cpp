/*
 * Checks the marks that flag new items per fighter, and that they last in the stored settings. A
 * mark travels from a controller into the JSON text held by Settings, on through the store to a
 * preferences file, and back when another controller is constructed over loaded settings. Settings
 * and FighterData::fighters are shared by the whole process, so the fixture attaches a store
 * before a test and detaches it afterwards.
 */
#include "fighters/notifications.h"

#include "backend/records/fighter_data.h"
#include "backend/settings/settings.h"
#include "platform/device/preferences.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace vashtel {
namespace {

// The marks over a preferences file of their own, as a first start finds them.
struct NotificationsTest : ::testing::Test {
    // The random number in the name keeps runs side by side from sharing one file.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("vashtel-marks-{:x}.json", std::random_device()());
    Preferences store{file};
    NotificationsController marks;

    void SetUp() override {
        Settings::SetStore(&store);
        Settings::Instance().settingsData.Notifications.reset();
        // marks is constructed before SetUp runs, when this store is not yet attached, so it is
        // emptied here in case construction picked up marks from earlier settings.
        marks.notifications = {};
    }
    void TearDown() override {
        // Settings outlives the fixture, so its pointer to store is dropped before store is
        // destroyed.
        Settings::SetStore(nullptr);
        std::filesystem::remove(file);
    }
};

TEST_F(NotificationsTest, AMarkIsKeptOnceAndStoredAtOnce) {
    marks.AddWeaponNotification("f1", "sai");
    std::string stored = Settings::Instance().Notifications().value_or("");
    EXPECT_EQ(stored, R"({"fighters":[{"id":"f1","weapons":["sai"],"spirits":[],"skills":[],"wardrobe":[]}]})");
    // The sentinel replaces the stored text behind the controller's back: a save would overwrite
    // it, so finding it intact shows that nothing was written.
    Settings::Instance().settingsData.Notifications = "untouched";
    marks.AddWeaponNotification("f1", "sai");
    EXPECT_EQ(Settings::Instance().Notifications(), "untouched") << "a mark already there stores nothing";
    EXPECT_FALSE(marks.ResetWeaponNotification("f1", "kunai"));
    EXPECT_EQ(Settings::Instance().Notifications(), "untouched");
    EXPECT_TRUE(marks.ResetWeaponNotification("f1", "sai"));
    EXPECT_FALSE(marks.GetWeaponsNotification("f1"));
    EXPECT_FALSE(marks.GetFighterNotification("never"));
}

TEST_F(NotificationsTest, RewardsMarkOnlyNewItems) {
    RewardList rewards = std::vector<Reward>{{.type = RewardType::Weapon, .id = "sai", .repeated = true},
                                             {.type = RewardType::Spirit, .id = "oni"},
                                             {.type = RewardType::SkillGral, .id = "Theft"},
                                             {.type = RewardType::AttirePremium, .id = "robe"},
                                             {.type = RewardType::Coins, .id = "x", .amount = 50},
                                             {.type = RewardType::Lootbox, .id = "box"}};
    marks.CheckRewards("f1", &rewards);
    EXPECT_FALSE(marks.GetWeaponsNotification("f1"));
    EXPECT_TRUE(marks.GetSpiritNotification("f1", "oni"));
    EXPECT_TRUE(marks.GetSkillNotification("f1", "Theft"));
    EXPECT_TRUE(marks.GetWardrobeNotification("f1", "robe"));
    // The three new items share the one entry of f1 instead of adding an entry apiece.
    EXPECT_EQ(marks.notifications.fighters.size(), 1u);
}

TEST_F(NotificationsTest, ReleasedFightersStayGoneAfterARestartAndUnknownOnesLightNoBadge) {
    marks.AddSpiritNotification("gone", "oni");
    marks.AddSkillNotification("kept", "Theft");
    marks.RemoveFighterNotifications("gone");
    // A later run reads the marks back from the preferences file.
    Preferences again(file);
    Settings::SetStore(&again);
    // Load has to come before the controller is built, because the constructor takes its marks
    // from the loaded settings.
    Settings::Instance().Load();
    NotificationsController restarted;
    EXPECT_FALSE(restarted.GetFighterNotification("gone"));
    EXPECT_TRUE(restarted.GetFighterNotification("kept"));

    FighterData::fighters.clear();
    EXPECT_FALSE(restarted.GetFightersNotification()) << "kept is no fighter of the player";
    auto fighter = std::make_shared<FighterData>();
    fighter->Id = "kept";
    FighterData::fighters = {fighter};
    EXPECT_TRUE(restarted.GetFightersNotification());
    // The list is static, so it is emptied again for the tests that follow.
    FighterData::fighters.clear();

    // An empty stored text leaves the marks in memory as they are.
    Settings::Instance().settingsData.Notifications = "";
    restarted.Load();
    EXPECT_TRUE(restarted.GetFighterNotification("kept"));
}

}  // namespace
}  // namespace vashtel
