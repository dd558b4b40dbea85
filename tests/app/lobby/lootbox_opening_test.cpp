/*
 * Plays the level-up screen's chest the way a player does and checks what each tap changes.
 * FillChest puts a chest into the LastLootbox singleton, Open shows the screen and its third step,
 * and taps then raise the chest until the panel of its first item takes its place. The tests fill
 * the chest before they open the step, and they let scene time pass after a tap, because the
 * results appear as the effects run.
 */
#include "lobby/rewards/lootbox_opening.h"
#include "lobby/rewards/lootbox_chest.h"
#include "lobby/rewards/reward_names.h"
#include "lobby_scene.h"

namespace vashtel::testing {
namespace {

constexpr const char* kStep3 = "Screens/Root/LevelUp/Step3";

// A chest as a level-up brings it: its announcing line and its contents, the first item first.
void FillChest(int box, RewardType first, int rarity, bool repeated = false) {
    // The amount of the announcing line is the box number, from which the chest's skin is chosen,
    // not a count. Its rarity stays Common whatever the item is, so the number of taps needed has
    // to come from the contents.
    std::vector<Reward> rewards{{.type = RewardType::Lootbox, .rarity = Rarity::Common, .amount = box}};
    std::vector<Reward> lootbox{
        {.type = first, .id = "c8ypqtrk", .rarity = static_cast<Rarity>(rarity), .amount = 1, .repeated = repeated},
        {.type = RewardType::Coins, .amount = 50}};
    LastLootbox::Instance().Override(rewards, lootbox, std::nullopt, std::nullopt);
}

class LootboxOpening : public LobbyScene {
protected:
    OpenLootboxController& Opening() { return Control<OpenLootboxController>(kStep3); }
    void Open() {
        Show("LevelUp");
        Show("LevelUp.Step3");
        Seconds(1.2);
    }
    void TapChest() { Tap(std::string(kStep3) + "/Tap"); }
    std::string Caption() { return TextOf(std::string(kStep3) + "/LootBox/Rarity"); }
    Color CaptionColor() { return Find(std::string(kStep3) + "/LootBox/Rarity").GetComponent<Label>()->color; }
};

// A chest of rarity r takes r taps to rise and one more to open. With rarity 2, two taps bring the
// counter and the background to 2, and the third shows the Skill panel.
TEST_F(LootboxOpening, EachTapRaisesTheChestOneRarityUntilItBreaksOpenOnItsFirstItem) {
    struct Case {
        int rarity;
        RewardType type;
        const char* panel;
    } cases[] = {{0, RewardType::Weapon, "Weapon"},
                 {1, RewardType::Spirit, "Spirit"},
                 {2, RewardType::SkillGral, "Skill"},
                 {3, RewardType::AttireBasic, "Attire"},
                 {4, RewardType::Metals, "Resources"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        FillChest(6 + c.rarity, c.type, c.rarity);
        Open();
        ASSERT_TRUE(Shown("LevelUp.Step3.LootBox"));
        EXPECT_EQ(Opening().clicksNeeded, c.rarity);
        for (int tap = 1; tap <= c.rarity; ++tap) {
            TapChest();
            // The next tap has to wait for the upgrade to end, since a tap that falls into it is
            // not counted.
            Seconds(1.3);
            EXPECT_EQ(Opening().clicksCounter, tap);
            EXPECT_EQ(Opening().background, tap);
        }
        EXPECT_FALSE(Shown(std::string("LevelUp.Step3.") + c.panel));
        TapChest();
        Seconds(1.8);
        EXPECT_TRUE(Shown(std::string("LevelUp.Step3.") + c.panel));
        EXPECT_FALSE(Shown("LevelUp.Step3.LootBox"));
        EXPECT_TRUE(Find(std::string(kStep3) + "/Continue").IsActiveSelf());
        // Leaving the step lets the next case enter it afresh with its own chest.
        Show("LevelUp.Step1");
    }
}

TEST_F(LootboxOpening, TapsDuringAnUpgradeOnlyShakeAndTheCaptionsClimbWithTheirEffects) {
    FillChest(10, RewardType::Weapon, 4);
    Open();
    EXPECT_EQ(Caption(), "Common");
    EXPECT_EQ(CaptionColor(), RarityBaseColor(0));
    TapChest();
    // No scene time passes between these three taps, so the last two fall into the first one's
    // upgrade. They are dropped, not queued: the counter stands at 1 afterwards.
    TapChest();
    TapChest();
    Seconds(1.3);
    EXPECT_EQ(Opening().clicksCounter, 1);
    EXPECT_EQ(Caption(), "<shake>Uncommon</shake>");
    EXPECT_EQ(CaptionColor(), RarityBaseColor(1));
    // Each tier's caption takes its own colour, none of them the plain white of other texts.
    int tier = 1;
    for (const char* caption :
         {"<wave>Rare</wave>", "<bounce>Epic</bounce>", "<shake><bounce>Legendary</bounce></shake>"}) {
        TapChest();
        Seconds(1.3);
        EXPECT_EQ(Caption(), caption);
        // The tier is raised before it is used, so Rare is compared with colour 2 and Legendary
        // with colour 4.
        EXPECT_EQ(CaptionColor(), RarityBaseColor(++tier));
        EXPECT_NE(CaptionColor(), Color{});
    }
    EXPECT_EQ(Opening().clicksCounter, 4);

    // A second chest in the same scene starts again from the bottom.
    FillChest(6, RewardType::Weapon, 0);
    Show("LevelUp.Step1");
    Open();
    EXPECT_EQ(Opening().clicksCounter, 0);
    EXPECT_EQ(Caption(), "Common");
    EXPECT_EQ(CaptionColor(), RarityBaseColor(0));
}

TEST_F(LootboxOpening, TheChestWearsTheSkinOfItsKind) {
    struct Case {
        int box;
        const char* skin;
    } cases[] = {{0, "Icon_Anvil"},    {19, "Icon_Anvil"},   {1, "Icon_Fragment"},      {22, "Icon_Default"},
                 {2, "Icon_Ability1"}, {3, "Icon_Ability2"}, {14, "Icon_CombatReward"}, {8, "Icon_GeneralReward"},
                 {11, "Icon_Skin"},    {20, "Icon_Pickaxe"}, {-1, "Icon_Default"}};
    for (const auto& c : cases) EXPECT_EQ(ChestKindSkin(c.box), c.skin) << c.box;

    FillChest(7, RewardType::Weapon, 1);
    Open();
    // Box 7 is not among the cases above. Reading the skin from the control in the scene shows
    // that the number has travelled from the announcing line to the chest on show.
    EXPECT_EQ(Control<LootboxController>(std::string(kStep3) + "/LootBox/Chest/Box").KindSkin(), "Icon_GeneralReward");
}

}  // namespace
}  // namespace vashtel::testing
