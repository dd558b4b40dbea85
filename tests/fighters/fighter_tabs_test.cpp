/*
 * Drives the controllers behind the fighter's wardrobe, weapon, spirit, upgrade and comparison
 * panels. A test fills the shared tables, sets up the shared selected fighter, then calls a
 * controller as the interface would and reads the texts, colours and flags it offers. Tables,
 * fighter, viewed weapon ids and the waiting weapon are static or singletons and outlive a test,
 * so a test has to set what it relies on. Several tests call Raise between a change and the read,
 * since the panel refreshes there.
 */
#include "fighters/equipped_weapons.h"
#include "fighters/fighter_panels.h"
#include "fighters/item_lists.h"
#include "fighters/item_upgrades.h"
#include "fighters/spirits_panel.h"
#include "fighters/weapon_comparator.h"
#include "fighters/weapons_panel.h"

#include "backend/catalogs/catalogs.h"
#include "backend/tables/table_cache.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// A random source whose integer draw is set by the test. The value is held between min and max -
// 1, so 2 in a range of 0 to 2 gives 1. The range must hold at least one number, since std::clamp
// needs ordered bounds.
struct FixedRandom : RandomSource {
    int value = 0;
    int Range(int min, int max) override { return std::clamp(value, min, max - 1); }
    float Range(float min, float) override { return min; }
    double Unit() override { return 0; }
};

TEST(RandomSkin, NeverTheWornOneAndNothingWhenThereIsNoOther) {
    FighterData fighter;
    fighter.Wardrobe = {"robe", "lantern"};
    fighter.CharacterData.EquippedSkin = "robe";
    FixedRandom random;
    // A draw past the last candidate is clamped to it, so three draws cover a list of up to three
    // candidates, and the worn skin must turn up at none of them.
    for (int draw = 0; draw < 3; ++draw) {
        random.value = draw;
        auto skin = UIFighterWardrobePanelController::RandomOtherSkin(fighter, random);
        ASSERT_TRUE(skin);
        EXPECT_NE(*skin, "robe");
    }
    fighter.Wardrobe = {"Base"};
    fighter.CharacterData.EquippedSkin = "Base";
    EXPECT_FALSE(UIFighterWardrobePanelController::RandomOtherSkin(fighter, random));
}

// The wardrobe offers "Take off" only for a worn skin other than the base one, and a fighter that
// wears nothing wears the base skin.
TEST(Wardrobe, OnlyAWornSkinOtherThanTheBaseOneCanBeTakenOff) {
    // Only the robe is in the wardrobe. The base skin can still be put on without being listed
    // there, while the lantern, not owned, offers neither button.
    struct Case {
        std::optional<std::string> worn;
        const char* viewed;
        bool equipped, canRemove, canEquip;
    } cases[] = {{"Base", "Base", true, false, false},       {"robe", "robe", true, true, false},
                 {"robe", "Base", false, false, true},       {std::nullopt, "Base", true, false, false},
                 {std::nullopt, "robe", false, false, true}, {"robe", "lantern", false, false, false}};
    for (const Case& c : cases) {
        auto& fighter = SelectedFighterData::Instance();
        fighter.Wardrobe = {"robe"};
        fighter.CharacterData.EquippedSkin = c.worn;
        UIFighterWardrobePanelController panel;
        panel.characterData.emplace();
        panel.skinID = c.viewed;
        panel.Raise();
        const std::string label = c.worn.value_or("nothing") + " worn, " + c.viewed + " viewed";
        EXPECT_EQ(panel.Equipped(), c.equipped) << label;
        EXPECT_EQ(panel.CanRemove(), c.canRemove) << label;
        EXPECT_EQ(panel.CanEquip(), c.canEquip) << label;
    }
}

// A level-1 fighter (cap 20) wearing one weapon of power 16 or 17 at level 1.
TEST(WeaponUpgrade, WarnsOnlyWhenTheUpgradedLoadoutPassesTheCap) {
    CacheableData<Weapons>::Instance().data = {
        {.ID = "p16", .Power = 16}, {.ID = "p17", .Power = 17}, {.ID = "spare", .Power = 30}};
    auto& fighter = SelectedFighterData::Instance();
    fighter.Level = 1;
    fighter.Weapons = {{"p16", 1}, {"p17", 1}, {"spare", 1}};
    UIWeaponUpgradeController upgrade;
    // Each level past the first adds a quarter of the power, and the result is cut to a whole
    // number. At level 2, power 16 gives 20, which just meets the cap, and 17 gives 21.25, cut to
    // 21. The spare is not worn, so its upgrade leaves the worn total at 16.
    struct Case {
        const char* equipped;
        const char* viewed;
        int after;
    } cases[] = {{"p16", "p16", 20}, {"p17", "p17", 21}, {"p16", "spare", 16}};
    for (const Case& c : cases) {
        fighter.EquippedWeapons = {{c.equipped, 1}};
        SelectedFighterData::currentWeaponID = c.viewed;
        EXPECT_EQ(upgrade.MasteryAfterUpgrade(), c.after) << c.equipped << " viewing " << c.viewed;
    }
    // GetMastery is the cap that the fighter's level allows, not the sum of what is worn, which is
    // 16 at this point.
    EXPECT_EQ(fighter.GetMastery(), 20);
}

TEST(WeaponUpgrade, ThePowerKeyIsTheMasteryOfTheNextLevel) {
    CacheableData<Weapons>::Instance().data = {
        {.ID = "w", .Power = 10, .Levels = std::vector<Weapons::Weapon::Level>(10)}};
    // Owned at level 3, so the next is level 4, with a factor of 1 + 0.25 * 3 = 1.75.
    SelectedFighterData::Instance().Weapons = {{"w", 3}};
    SelectedFighterData::currentWeaponID = "w";
    UIWeaponUpgradeController upgrade;
    upgrade.Raise();
    EXPECT_EQ(upgrade.Power(), "17") << "1.75 times 10 is truncated";
}

// The upgrade and details popups put the rarity's own back under its frame, as the cells do.
TEST(WeaponUpgrade, PutsTheBackOfItsRarityUnderTheFrame) {
    auto catalog = std::make_shared<WeaponsScriptableData>();
    catalog->frames = {{"Common", "ui/rarity/common/front"}, {"Rare", "ui/rarity/rare/front"}};
    WeaponManager::Instance().SetAsset(catalog);
    CacheableData<Weapons>::Instance().data = {
        {.ID = "r", .Rarity = Rarity::Rare, .Levels = std::vector<Weapons::Weapon::Level>(10)}};
    SelectedFighterData::Instance().Weapons = {{"r", 3}};
    SelectedFighterData::currentWeaponID = "r";
    UIWeaponUpgradeController upgrade;
    upgrade.Raise();
    EXPECT_EQ(upgrade.Back(), "ui/rarity/rare/back");
    // The manager is shared, so this test's catalogue is taken out again and a later test cannot
    // read its frames.
    WeaponManager::Instance().SetAsset(nullptr);
}

TEST(Comparator, ColoursEachValueAgainstTheOtherSide) {
    using Level = Weapons::Weapon::Level;
    std::vector<Level> light(10, Level{.Damage = 10, .Weight = 3}), heavy(10, Level{.Damage = 10, .Weight = 8});
    CacheableData<Weapons>::Instance().data = {{.ID = "light", .Rarity = Rarity::Common, .Power = 10, .Levels = light},
                                               {.ID = "heavy", .Rarity = Rarity::Rare, .Power = 20, .Levels = heavy}};
    SelectedFighterData::Instance().Weapons = {{"light", 4}};
    // The two sides keep their weapon ids in statics; clearing them keeps an earlier choice from
    // reaching this panel.
    ComparatorWeapon1Data::currentWeaponID.clear();
    ComparatorWeapon2Data::currentWeaponID.clear();
    UIWeaponsComparatorPanelController panel;
    UIInventoryDataModel light1, heavy2;
    light1.id = "light";
    heavy2.id = "heavy";
    panel.OnP1WeaponSelectionChange(&light1);
    panel.OnP2WeaponSelectionChange(&heavy2);
    EXPECT_EQ(panel.LevelText<0>(), "4") << "an owned weapon opens at its level";
    EXPECT_EQ(panel.LevelText<1>(), "3") << "a rare one not owned opens at the third";
    EXPECT_FALSE(panel.LeftArrowUsable<1>());
    // The extra brackets keep the commas between template arguments from splitting the macro's
    // arguments. In the weight checks the third template argument, true, reverses the comparison,
    // for a stat where less is better.
    EXPECT_EQ((panel.TextColor<0, &Level::Damage>()), panel.defaultColor);
    EXPECT_EQ((panel.TextColor<0, &Level::Weight, true>()), panel.betterColor) << "lighter is better";
    EXPECT_EQ((panel.TextColor<1, &Level::Weight, true>()), panel.worseColor);
    // Power 10 at level 4 is 17.5, cut to 17; the other side has power 20 at level 3, which is 30.
    EXPECT_EQ(panel.MasteryText<0>(), "17");
    EXPECT_EQ(panel.MasteryTextColor<0>(), panel.betterColor) << "the lower mastery is better";
    // Seven clicks lead from level 3 to 10; the other five must leave it there.
    for (int i = 0; i < 12; ++i) panel.OnRightButtonClick<1>();
    EXPECT_EQ(panel.LevelText<1>(), "10");
    EXPECT_FALSE(panel.RightArrowUsable<1>());
}

// The weapons and spirits tabs take the item to view through their id keys, as the details tab's
// slots hand it over, and say through "Equipped" whether the fighter wears it.
TEST(ItemTabs, TakeTheViewedItemThroughTheirKeys) {
    CacheableData<Weapons>::Instance().data = {{.ID = "dao", .Levels = std::vector<Weapons::Weapon::Level>(10)},
                                               {.ID = "yari", .Levels = std::vector<Weapons::Weapon::Level>(10)}};
    auto& fighter = SelectedFighterData::Instance();
    fighter.Weapons = {{"dao", 1}, {"yari", 1}};
    fighter.EquippedWeapons = {{"yari", 1}};
    const TypeInfo& weapons =
        Types::Register<UIFighterWeaponsPanelController, BaseControlModel<>>("UIFighterWeaponsPanelController");
    const TypeInfo& spirits =
        Types::Register<UIFighterSpiritsPanelController, BaseControlModel<>>("UIFighterSpiritsPanelController");
    UIFighterWeaponsPanelController tab;
    const PropertyInfo* id = weapons.FindProperty("weaponID");
    const PropertyInfo* equipped = weapons.FindProperty("Equipped");
    ASSERT_TRUE(id && id->set && equipped);
    ASSERT_NE(spirits.FindProperty("spiritID"), nullptr);
    EXPECT_TRUE(spirits.FindProperty("spiritID")->set);

    ASSERT_TRUE(id->set(tab, Value(std::string("yari"))));
    // Setting the key writes to the shared selection, not just to this panel, so any code that
    // reads that id sees the new weapon.
    EXPECT_EQ(SelectedFighterData::currentWeaponID, "yari");
    tab.Raise();
    EXPECT_EQ(equipped->get(tab), Value(true));
    ASSERT_TRUE(id->set(tab, Value(std::string("dao"))));
    tab.Raise();
    EXPECT_EQ(id->get(tab), Value(std::string("dao")));
    EXPECT_EQ(equipped->get(tab), Value(false));
}

TEST(EquippedSlots, ASlotWithoutAWeaponTakesNothingAndTheWeaponKeepsWaiting) {
    CacheableData<Weapons>::Instance().data = {
        {.ID = "a", .Power = 1}, {.ID = "b", .Power = 1}, {.ID = "c", .Power = 1}, {.ID = "d", .Power = 1}};
    auto& fighter = SelectedFighterData::Instance();
    fighter.Level = 10;
    fighter.Weapons = {{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}};
    fighter.EquippedWeapons = {{"a", 1}, {"b", 1}, {"c", 1}};
    UIEquippedWeaponsController strip;
    // All three slots are taken, so the weapon waits for a choice. Only then is the last slot
    // emptied, so the click on slot 2 meets an index past the end of the list.
    strip.SetWeaponToEquip("d");
    EXPECT_TRUE(UIEquippedWeaponsController::IsWaiting());
    fighter.EquippedWeapons.pop_back();
    strip.OnClickSlot(2);
    EXPECT_TRUE(UIEquippedWeaponsController::IsWaiting());
    EXPECT_EQ(fighter.EquippedWeapons.size(), 2u);
    // A filled slot takes the waiting weapon and ends the wait. The wait is static, so leaving it
    // set would carry it over to a later strip.
    strip.OnClickSlot(0);
    EXPECT_FALSE(UIEquippedWeaponsController::IsWaiting());
    EXPECT_EQ(fighter.EquippedWeapons[0].id, "d");
}

// Each of the seven weapon stats is explained beside its own icon, whatever the texts call it.
TEST(WeaponStatsDescription, EveryStatHasItsIcon) {
    auto catalog = std::make_shared<WeaponsScriptableData>();
    for (const char* stat : {"Damage", "Durability", "CritPercentage", "Disarmament", "Weight", "Handling", "Block"}) {
        catalog->statsIcons[stat] = std::string("icons/") + stat;
    }
    WeaponManager::Instance().SetAsset(catalog);
    UIWeaponStatsDescriptionListController list;
    list.RefreshItems();
    std::vector<std::string> images;
    for (IDataModel* row : list.GetEnumerator())
        images.push_back(dynamic_cast<UIStatDescriptionDataModel&>(*row).Image);
    // The order is part of the check: it is the list's own and differs from the order in which the
    // icons were added above.
    EXPECT_EQ(images, (std::vector<std::string>{"icons/Durability", "icons/Damage", "icons/CritPercentage",
                                                "icons/Disarmament", "icons/Handling", "icons/Block", "icons/Weight"}));
    WeaponManager::Instance().SetAsset(nullptr);
}

// A level-1 fighter (cap 20) with three weapons of mastery 6 and a fourth of 9 waiting for a slot.
TEST(EquippedSlots, AReplacementPastTheCapIsUndoneAndShowsTheRefusedTotal) {
    CacheableData<Weapons>::Instance().data = {
        {.ID = "a", .Power = 6}, {.ID = "b", .Power = 6}, {.ID = "c", .Power = 6}, {.ID = "d", .Power = 9}};
    auto& fighter = SelectedFighterData::Instance();
    fighter.Level = 1;
    fighter.Weapons = {{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}};
    fighter.EquippedWeapons = {{"a", 1}, {"b", 1}, {"c", 1}};
    UIEquippedWeaponsController strip;
    strip.SetWeaponToEquip("d");
    EXPECT_EQ(UIEquippedWeaponsController::GetWeaponsMastery(), 18);
    EXPECT_EQ(UIEquippedWeaponsController::GetWeaponMastery(), 9);
    EXPECT_TRUE(UIEquippedWeaponsController::CheckWeaponPower());
    EXPECT_FALSE(strip.RefusedShown());
    // Putting 9 in place of 6 would give 21, over the cap of 20. The refused text shows 27
    // instead, since it adds the 9 to the full 18 still worn.
    strip.OnClickSlot(0);
    EXPECT_EQ(fighter.EquippedWeapons[0].id, "a") << "the replacement is undone";
    EXPECT_FALSE(UIEquippedWeaponsController::IsWaiting());
    EXPECT_EQ(UIEquippedWeaponsController::GetWeaponMastery(), 0);
    EXPECT_TRUE(strip.RefusedShown());
    EXPECT_EQ(strip.RefusedText(), "<color=#FF0000>27</color>/20");
    fighter.EquippedWeapons.push_back({"d", 1});
    EXPECT_FALSE(UIEquippedWeaponsController::CheckWeaponPower());
    fighter.EquippedWeapons.clear();
    strip.OnHideRefused();
}

TEST(EquippedSlots, OnlyADropThatSwapsTellsTheLesson) {
    CacheableData<Weapons>::Instance().data = {{.ID = "a", .Power = 1}, {.ID = "b", .Power = 1}};
    auto& fighter = SelectedFighterData::Instance();
    fighter.Level = 10;
    fighter.Weapons = {{"a", 1}, {"b", 1}};
    fighter.EquippedWeapons = {{"a", 1}, {"b", 1}};
    int told = 0;
    Connection heard = UIEquippedWeaponsController::onSwapped.Connect([&] { ++told; });
    // A target past the last weapon is lowered to it: with two worn, 2 becomes 1, the slot the
    // drag began at, so nothing moves and the signal stays silent.
    UIEquippedWeaponsController::Swap(1, 2);
    EXPECT_EQ(told, 0) << "the second onto the empty third is the second itself";
    UIEquippedWeaponsController::Swap(0, 1);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(fighter.EquippedWeapons[0].id, "b");
}

}  // namespace
}  // namespace vashtel
