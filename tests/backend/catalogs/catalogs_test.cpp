/*
 * Loads the game's own catalogs from the content folder and looks entries up by id and name, then
 * draws random weapons from a small hand-made catalog joined to a rarity table. The managers and
 * the table are reached through process-wide instances, so what a test loads or writes there
 * outlasts it.
 */
#include "backend/catalogs/catalogs.h"

#include "backend/tables/table_cache.h"
#include "project_root.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace vashtel {
namespace {

TEST(Catalogs, TheGamesCatalogsLoadAndFindTheirEntries) {
    LoadCatalogs(ProjectRoot() / "content" / "catalogs");
    const auto& weapons = WeaponManager::Instance().Data();
    ASSERT_FALSE(weapons.GetAllWeapons().empty());
    const auto& first = weapons.GetAllWeapons().front();
    // Comparing addresses shows that a lookup hands out the catalog's own entry and not a copy.
    EXPECT_EQ(weapons.GetWeaponById(first.weaponID), &first);
    EXPECT_EQ(weapons.GetWeaponByName(first.weaponName), &first);
    EXPECT_EQ(first.weaponDescriptionKey(), first.weaponName + "_Desc");
    EXPECT_EQ(weapons.GetWeaponById("no such weapon"), nullptr);
    EXPECT_NE(SpiritsManager::Instance().Data().GetSpiritById("sp_goblin"), nullptr);
    EXPECT_EQ(CharacterManager::Instance().Data().stats.size(), 14u);
    const auto* bull = SpeciesLooks("Bull");
    ASSERT_NE(bull, nullptr);
    EXPECT_NE(bull->GetSkinById("bull_plate"), nullptr);
}

TEST(Catalogs, RandomWeaponsByRarityAreDistinctAndComeOnlyFromTheTable) {
    WeaponsScriptableData catalog;
    // The last id gets no row in the rarity table below, so it has no rarity to be drawn by.
    for (const char* id : {"a", "b", "c", "untabled"}) catalog.AddWeapon({.weaponID = id});
    auto& table = CacheableData<Weapons>::Instance();
    table.data = {
        {.ID = "a", .Rarity = Rarity::Rare}, {.ID = "b", .Rarity = Rarity::Rare}, {.ID = "c", .Rarity = Rarity::Epic}};
    SeededRandom random(7);
    auto drawn = catalog.GetRandomWeaponsByRarity(Rarity::Rare, 5, random);
    ASSERT_EQ(drawn.size(), 2u) << "more than there are gives them all";
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_TRUE(catalog.GetRandomWeaponsByRarity(Rarity::Legendary, 3, random).empty());
    EXPECT_EQ(catalog.GetRandomWeaponsByRarity(Rarity::Rare, 1, random).size(), 1u);
    std::set<std::string> seen;
    // Fifty single draws give both a and b ample chance to appear, and would show c or the
    // untabled weapon if the filter let them in. The fixed seed makes the run repeatable.
    for (int i = 0; i < 50; ++i) seen.insert(catalog.GetRandomWeaponsByRarity(Rarity::Rare, 1, random)[0]->weaponID);
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(WeaponsScriptableData{}.GetRandomWeapon(random), nullptr);
}

}  // namespace
}  // namespace vashtel
