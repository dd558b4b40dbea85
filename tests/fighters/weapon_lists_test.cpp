/*
 * Checks which weapons the owned and not-owned lists show, in what order, and which row is
 * selected. RefreshItems joins the weapon table, the catalog and the selected fighter's weapons
 * into rows, with the filter and sort kept in statics of UIOwnedWeaponListController that the two
 * buttons change. Those statics, the table, the catalog and the selected fighter outlive a test,
 * so the fixture sets them afresh before its tests.
 */
#include "fighters/weapon_lists.h"

#include "backend/catalogs/catalogs.h"
#include "backend/tables/table_cache.h"
#include "fighters/weapon_order.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// Five weapons of the table, four of them in the catalog; the fighter owns four and wears two.
struct WeaponListsTest : ::testing::Test {
    void SetUp() override {
        // Damage comes first, then weight. The position in Levels is the weapon's level counted
        // from 1, so rare has damage 9 at level 1 and 12 at level 2.
        auto level = [](int damage, int weight) { return Weapons::Weapon::Level{.Damage = damage, .Weight = weight}; };
        CacheableData<Weapons>::Instance().data = {
            {.ID = "common",
             .Active = true,
             .Family = Family::Knife,
             .Rarity = Rarity::Common,
             .Levels = {level(3, 1)}},
            {.ID = "rare",
             .Active = true,
             .Family = Family::Sword,
             .Rarity = Rarity::Rare,
             .Levels = {level(9, 5), level(12, 5)}},
            {.ID = "epic", .Active = true, .Family = Family::Axe, .Rarity = Rarity::Epic, .Levels = {level(20, 9)}},
            {.ID = "legend",
             .Active = true,
             .Family = Family::Sword,
             .Rarity = Rarity::Legendary,
             .Levels = {level(30, 2)}},
            {.ID = "hidden", .Active = false, .Rarity = Rarity::Common, .Levels = {level(1, 1)}}};
        WeaponsScriptableData catalog;
        for (const char* id : {"common", "rare", "epic", "legend"}) {
            catalog.AddWeapon({.weaponID = id, .weaponName = std::string("Weapon_") + id, .weaponIcon = id});
        }
        // The manager gets its own copy of the catalog, which may therefore stay a local.
        WeaponManager::Instance().SetAsset(std::make_shared<const WeaponsScriptableData>(catalog));
        auto& fighter = SelectedFighterData::Instance();
        // A pair is the id and the owned level. Epic, common and rare have a table row for theirs,
        // while legend is owned at 7 with a single row in the table.
        fighter.Weapons = {{"epic", 1}, {"common", 1}, {"rare", 2}, {"legend", 7}};
        fighter.EquippedWeapons = {{"epic", 1}, {"common", 1}};
        SelectedFighterData::currentWeaponID.clear();
        // -1 means no filter, and 0 is the first sort order.
        UIOwnedWeaponListController::currentFilter = -1;
        UIOwnedWeaponListController::currentSort = 0;
    }
    template <class List>
    static std::string Ids(List& list) {
        std::string ids;
        // A space follows each id, the last one too, so the expected texts end in a space.
        for (IDataModel* each : list.GetEnumerator()) ids += static_cast<UIInventoryDataModel*>(each)->id + " ";
        return ids;
    }
};

TEST_F(WeaponListsTest, EquippedWeaponsLeadWhateverTheFilterAndTheRestFollowTheOrder) {
    UIOwnedWeaponListController list;
    list.RefreshItems();
    // The legendary one is owned at a level its table lacks, so it is not listed.
    EXPECT_EQ(Ids(list), "epic common rare ");

    UIOwnedWeaponListController::currentFilter = static_cast<int>(WeaponFilter::Rare);
    list.RefreshItems();
    EXPECT_EQ(Ids(list), "epic common rare ") << "equipped ones stay, in slot order";
    // Rare is a sword and drops out; common is a knife and stays because it is worn.
    UIOwnedWeaponListController::currentFilter = static_cast<int>(WeaponFilter::Axe);
    list.RefreshItems();
    EXPECT_EQ(Ids(list), "epic common ");

    UIOwnedWeaponListController::currentFilter = -1;
    // With nothing worn, the sort alone decides the order: damage runs from high to low (20, 12,
    // 3), weight from low to high (1, 5, 9).
    SelectedFighterData::Instance().EquippedWeapons.clear();
    UIOwnedWeaponListController::currentSort = static_cast<int>(WeaponSort::Damage);
    list.RefreshItems();
    EXPECT_EQ(Ids(list), "epic rare common ");
    UIOwnedWeaponListController::currentSort = static_cast<int>(WeaponSort::Weight);
    list.RefreshItems();
    EXPECT_EQ(Ids(list), "common rare epic ");

    // A row holds the stats of the owned level.
    auto* rare = static_cast<UIInventoryDataModel*>(list.GetEnumerator()[1]);
    // The second level in the table gives 12; a 9 would mean that the first one was read.
    EXPECT_EQ(rare->damage, 12);
    EXPECT_EQ(rare->level, 2);
}

TEST_F(WeaponListsTest, TheViewedWeaponIsSelectedAndAFilteredOutOneSelectsNothing) {
    UIOwnedWeaponListController list;
    int announced = 0;
    Connection heard = list.onValueChange.Connect([&](ItemDataModel*) { ++announced; });
    list.RefreshItems();
    EXPECT_EQ(SelectedFighterData::currentWeaponID, "epic") << "with none viewed, the first owned is viewed";
    EXPECT_EQ(announced, 1);

    SelectedFighterData::currentWeaponID = "rare";
    // Worn weapons get past the filter, so they are taken off to leave epic as the one row.
    SelectedFighterData::Instance().EquippedWeapons.clear();
    UIOwnedWeaponListController::currentFilter = static_cast<int>(WeaponFilter::Epic);
    list.RefreshItems();
    EXPECT_EQ(announced, 1) << "the viewed weapon is filtered out";
    for (IDataModel* each : list.GetEnumerator()) EXPECT_FALSE(static_cast<UIInventoryDataModel*>(each)->selected());
}

TEST_F(WeaponListsTest, WeaponsNotOwnedAreListedByRarity) {
    // Epic and common are still in the equipped slots from SetUp, yet slot order plays no part
    // here: they are sorted by rarity along with legend. The hidden weapon is neither active nor
    // in the catalog and stays out.
    SelectedFighterData::Instance().Weapons = {{"rare", 1}};
    UINotOwnedWeaponListController list;
    list.RefreshItems();
    EXPECT_EQ(Ids(list), "common epic legend ");
    auto* first = static_cast<UIInventoryDataModel*>(list.GetEnumerator()[0]);
    EXPECT_FALSE(first->owned);
    EXPECT_EQ(first->image, "common");
}

TEST(WeaponFilterButtons, WrapAround) {
    UIOwnedWeaponListController::currentFilter = static_cast<int>(WeaponFilter::Sabre);
    UIItemsFilter filter;
    // The button writes the static that the list reads. Past the last filter it goes back to -1,
    // the state without a filter, while the sort button goes back to 0.
    filter.OnFilterClick();
    EXPECT_EQ(UIOwnedWeaponListController::currentFilter, -1);
    UIOwnedWeaponListController::currentSort = static_cast<int>(WeaponSort::Weight);
    UIItemsSort sort;
    sort.OnSortClick();
    EXPECT_EQ(UIOwnedWeaponListController::currentSort, 0);
}

}  // namespace
}  // namespace vashtel
