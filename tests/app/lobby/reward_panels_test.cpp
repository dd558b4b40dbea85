/*
 * Checks what the reward panels tell about the item that came out of a chest. Chest stores the
 * contents in LastLootbox, and a panel controller takes its texts and icons from there when Raise
 * is called. Most tests build the controllers directly, without a screen; the skill test goes
 * through the level-up scene to see which labels are on show. A repeated item is followed in the
 * chest by a second entry for what was paid in its place.
 */
#include "lobby/rewards/reward_panels.h"
#include "backend/gateway/gateway_hooks.h"
#include "lobby/rewards/reward_names.h"
#include "lobby_scene.h"

namespace vashtel::testing {
namespace {

using RewardPanels = LobbyScene;

// The fighter is optional: the stats panel needs one to find the level owned, while the other
// tests leave it out.
void Chest(std::vector<Reward> lootbox, std::optional<FighterData> fighter = std::nullopt) {
    LastLootbox::Instance().Override(std::vector<Reward>{{.type = RewardType::Lootbox, .amount = 5}}, lootbox, fighter,
                                     std::nullopt);
}

TEST_F(RewardPanels, ADuplicateShowsTheItemAndWhatWasPaidForIt) {
    std::vector<std::string> events;
    // The hook keeps a reference to the local list, so it has to be cleared before the test
    // returns.
    GatewayHooks::analytics = [&](const std::string& name, const nlohmann::ordered_json&) { events.push_back(name); };

    // The payment carries the id of the item it stands for. Its amount and currency become the
    // panel's repeat text and icon, here +50 and the coin.
    Chest({{.type = RewardType::Weapon, .id = "kris", .rarity = Rarity::Epic, .amount = 1, .repeated = true},
           {.type = RewardType::RepeatedCoins, .id = "kris", .amount = 50, .repeated = true}});
    UIRewardWeaponPanelController weapon;
    weapon.Raise();
    EXPECT_TRUE(weapon.IsRepeat);
    EXPECT_EQ(weapon.RepeatAmount, "+50");
    EXPECT_EQ(weapon.RepeatIcon, "ui/currency/coin");
    // The level shown is the rarity counted from 1: Epic is 3 counted from 0, which gives 4.
    EXPECT_EQ(weapon.Level(), "4");
    // The event is reported at each Raise, not once per chest, so a second call adds a second
    // entry.
    weapon.Raise();
    EXPECT_EQ(events, (std::vector<std::string>{"RepeatedWeapon", "RepeatedWeapon"}));

    Chest({{.type = RewardType::Spirit, .id = "sp_harpy", .rarity = Rarity::Uncommon, .amount = 1, .repeated = true},
           {.type = RewardType::RepeatedPrisms, .id = "sp_harpy", .amount = 20, .repeated = true}});
    UIRewardSpiritsPanelController spirit;
    spirit.Raise();
    EXPECT_TRUE(spirit.IsRepeat);
    EXPECT_EQ(spirit.RepeatAmount, "+20");
    EXPECT_EQ(spirit.RepeatIcon, "ui/currency/prism");

    Chest({{.type = RewardType::SkillGral, .id = "Beverage", .amount = 1, .repeated = true},
           {.type = RewardType::RepeatedCoins, .id = "Beverage", .amount = 100, .repeated = true}});
    UIRewardSkillPanelController skill;
    skill.Raise();
    EXPECT_TRUE(skill.IsRepeat);
    // The skill panel knows that the skill is a repeat but gives no amount, although the chest
    // holds a payment of 100.
    EXPECT_EQ(skill.RepeatAmount, "");
    EXPECT_EQ(skill.Name(), Localization::Get("Skill_Beverage"));
    GatewayHooks::analytics = nullptr;
}

// The chest's skill panel names its skill and tells what it does through the skill's text block, and
// says it once: the panel's own name line stays hidden.
TEST_F(RewardPanels, TheSkillPanelTellsItsSkillThroughTheSkillsTextBlock) {
    Chest({{.type = RewardType::SkillGral, .id = "Beverage", .rarity = Rarity::Rare, .amount = 1}});
    // The chest comes in first, then its skill comes out of it.
    Show("LevelUp");
    Show("LevelUp.Step3");
    Show("LevelUp.Step3.Skill");
    Seconds(1);
    const std::string panel = "Screens/Root/LevelUp/Step3/Skill/";
    EXPECT_EQ(Control<UIRewardSkillsController>(panel + "Skill").skillID, "Beverage");
    EXPECT_EQ(TextOf(panel + "Skill/Name"), Localization::Get("Skill_Beverage"));
    EXPECT_EQ(TextOf(panel + "Skill/Description"), Localization::Get("Skill_Beverage_Desc"));
    EXPECT_FALSE(Find(panel + "Name").IsActiveSelf());

    // A later chest of another skill is told by the same block.
    Chest({{.type = RewardType::SkillClass, .id = "PerfectGuard", .rarity = Rarity::Epic, .amount = 1}});
    // Neither a Show nor a Raise comes in between: the open panel picks up the new chest by itself
    // within two frames. The second skill is also of another reward type, so both types are told
    // by this block.
    Frames(2);
    EXPECT_EQ(TextOf(panel + "Skill/Name"), Localization::Get("Skill_PerfectGuard"));
}

TEST_F(RewardPanels, ANewItemShowsAtTheLevelOfItsRarityWithoutAPrice) {
    Chest({{.type = RewardType::Weapon, .id = "kris", .rarity = Rarity::Epic, .amount = 1}});
    UIRewardWeaponPanelController weapon;
    weapon.Raise();
    EXPECT_FALSE(weapon.IsRepeat);
    EXPECT_EQ(weapon.RepeatAmount, "");
    // The same level as for the repeated kris, so it follows from the rarity and not from whether
    // the item was owned before.
    EXPECT_EQ(weapon.Level(), "4");
    EXPECT_EQ(weapon.Rarity(), Localization::Get("UI_Rarity_Epic"));
    EXPECT_EQ(weapon.RarityFront(), "ui/rarity/epic/front");
}

TEST_F(RewardPanels, CurrencyShowsAsItsOwnKindWhetherWonOrPaid) {
    // Coins won and coins paid for a duplicate differ in reward type only, and the player has to
    // see the same icon and text for both.
    for (RewardType type : {RewardType::Coins, RewardType::RepeatedCoins}) {
        Chest({{.type = type, .amount = 120}});
        UIRewardResourcesPanelController resources;
        resources.Raise();
        EXPECT_EQ(resources.Icon, "ui/currency/coin");
        EXPECT_EQ(resources.Amount, "+120 coins");
    }
    // A chest that rose to Epic for its metals shows them at Epic, in its colours.
    Chest({{.type = RewardType::Metals, .rarity = Rarity::Epic, .amount = 300}});
    UIRewardResourcesPanelController metals;
    metals.Raise();
    EXPECT_EQ(metals.Rarity(), Localization::Get("UI_Rarity_Epic"));
    EXPECT_EQ(metals.RarityColor(), RarityBaseColor(3));
}

TEST_F(RewardPanels, TheStatsOfTheItemReceivedAreThoseOfTheLevelOwned) {
    FighterData fighter;
    // The owned level 5 is chosen to differ from the level 4 that an Epic item shows, so the two
    // sources cannot be mistaken for each other.
    fighter.Weapons = {{.id = "kris", .lvl = 5}};
    Chest({{.type = RewardType::Weapon, .id = "kris", .rarity = Rarity::Epic, .amount = 1}}, fighter);
    UIRewardWeaponStatsController stats;
    stats.Raise();
    const auto* row = CacheableData<Weapons>::Instance().GetById("kris");
    ASSERT_NE(row, nullptr);
    // Levels count from 1 and the table's rows from 0, so level 5 is found at index 4. Taking the
    // level from the rarity would read index 3.
    EXPECT_EQ(stats.Damage(), std::to_string(row->Levels[4].Damage));

    // A chest without a weapon leaves the figures as they were.
    Chest({{.type = RewardType::Coins, .amount = 5}}, fighter);
    // Raise finds no weapon in this chest and keeps the earlier damage instead of clearing it.
    stats.Raise();
    EXPECT_EQ(stats.Damage(), std::to_string(row->Levels[4].Damage));
}

}  // namespace
}  // namespace vashtel::testing
