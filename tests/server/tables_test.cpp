/*
 * Parses the JSON tables under content/tables into their records and checks sizes, ids and order.
 * Read does the loading for the single test, which then walks the tables one after another. Exact
 * counts pin a table's size, while lower bounds let it grow.
 */
#include "backend/tables/content_tables.h"
#include "backend/tables/progression_tables.h"
#include "backend/tables/spirits.h"
#include "backend/tables/statics.h"
#include "backend/tables/weapons.h"
#include "server_fixture.h"

#include <fstream>
#include <set>

namespace vashtel::server::testing {
namespace {

template <class T>
T Read(const std::string& name) {
    // A missing file leaves the stream failed, so the parse throws and the test fails instead of
    // checking an empty table.
    std::ifstream file(ProjectRoot() / "content/tables" / (name + ".json"));
    T table;
    FromJson(Json::parse(file), table);
    return table;
}

// The tables the backend plays by are the ones the client reads: every file parses into its table
// record and holds what the game's lookups index.
TEST(TablesTest, EveryTableReadsAsTheClientsRecordAndCoversTheGame) {
    auto weapons = Read<Weapons>("Weapons");
    std::set<int> families, rarities;
    for (const auto& weapon : weapons.data) {
        EXPECT_EQ(weapon.Levels.size(), 10u) << weapon.ID;
        // This weapon's family is not counted, so the other weapons alone must make up the 8
        // families; its rarity still counts.
        if (weapon.ID != "wzaD7wB1qy") families.insert(static_cast<int>(weapon.Family));
        rarities.insert(static_cast<int>(weapon.Rarity));
    }
    EXPECT_GE(weapons.data.size(), 32u);
    EXPECT_EQ(families.size(), 8u);
    EXPECT_EQ(rarities.size(), 5u);
    for (const char* id :
         {"wzaD7wB1qy", "m85qfguw", "m85qfrok", "m85qfvz7", "m85qfylb", "m85qg0uz", "m7yqgcpp", "m85qg3ff", "m85qfyzi"})
        EXPECT_NE(weapons.GetById(id), nullptr) << id;

    EXPECT_EQ(Read<Spirits>("Spirits").data.size(), 7u);
    EXPECT_EQ(Read<Skills>("Skills").data.size(), 47u);
    auto species = Read<Species>("Species");
    // Asserted, because the loop below indexes nine entries.
    ASSERT_EQ(species.data.size(), 9u);
    const int classes[] = {0, 0, 0, 1, 1, 2, 3, 3, 2};
    for (int i = 0; i < 9; ++i) {
        // An entry's Idx must equal its position, so reordering the file fails here; the entry at
        // 5, for one, must have class 2.
        EXPECT_EQ(species.data[i].Idx, i);
        EXPECT_EQ(static_cast<int>(species.data[i].ClassType), classes[i]) << species.data[i].Name;
    }
    EXPECT_EQ(Read<Attires>("Attires").data.size(), 18u);
    EXPECT_EQ(Read<Leagues>("Leagues").data.size(), 30u);
    EXPECT_EQ(Read<LevelUpRewards>("LevelUpRewards").data.size(), 100u);
    EXPECT_GE(Read<DojoLevelUpRewards>("DojoLevelUpRewards").data.size(), 20u);
    EXPECT_GE(Read<UpgradeWeapons>("UpgradeWeapons").data.size(), 9u);
    EXPECT_GE(Read<UpgradeSpirits>("UpgradeSpirits").data.size(), 9u);
    auto statics = Read<Statics>("Statics");
    EXPECT_EQ(statics.Slots.size(), 4u);
    EXPECT_EQ(statics.TierUpgradeRanges.size(), 5u);
    auto news = Read<News>("News");
    // With no news the loop below would pass without checking anything.
    ASSERT_FALSE(news.data.empty());
    for (const auto& item : news.data) EXPECT_FALSE(item.Title_fr.empty() || item.Body_es.empty()) << item.ID;
}

}  // namespace
}  // namespace vashtel::server::testing
