#include "fighters/character_stat.h"
#include "fighters/fighter_stats.h"

#include "backend/catalogs/catalogs.h"
#include "backend/tables/progression_tables.h"
#include "backend/tables/table_cache.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// A stat row as content builds it: the bound value goes in by its key, through the description,
// and lands in the row's value text; a row whose text path names nothing says so.
TEST(CharacterStat, TheBoundValueLandsInTheRowsText) {
    Types::Register<Component>("Component");
    RegisterInterfaceTypes();
    Types::Register<UICharacterStat, Component>("UICharacterStat");
    const PropertyInfo* value = Types::Of<UICharacterStat>().FindProperty("value");
    const PropertyInfo* path = Types::Of<UICharacterStat>().FindProperty("valueStat");
    ASSERT_TRUE(value && value->set && path && path->parse);

    Object& row = Engine::ActiveScene().CreateObject("Stat");
    Label& text = row.CreateChild("Value").AddComponent<Label>();
    auto& stat = row.AddComponent<UICharacterStat>();
    ASSERT_TRUE(path->parse(stat, "Value"));
    ASSERT_TRUE(value->set(stat, Value(std::string("130"))));
    EXPECT_EQ(text.Text(), "130");
    ASSERT_TRUE(value->set(stat, Value(std::string("131"))));
    EXPECT_EQ(text.Text(), "131") << "each raise writes the row again";

    std::vector<std::string> warnings;
    Log::SetListener([&](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Warning) warnings.emplace_back(line);
    });
    auto& lost = Engine::ActiveScene().CreateObject("Lost").AddComponent<UICharacterStat>();
    ASSERT_TRUE(path->parse(lost, "Nowhere"));
    value->set(lost, Value(std::string("7")));
    Log::SetListener(nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Nowhere"), std::string::npos) << warnings[0];
}

// The active fighter's panels read the active record, never the one open in the fighter screens,
// and offer only their own keys: no boosts, points or class name on the current panel, and the
// class icon under its own spelling on each.
TEST(CurrentFighterStats, ReadTheActiveFighterWithTheirOwnKeys) {
    auto catalog = std::make_shared<WeaponsScriptableData>();
    catalog->AddWeapon({.weaponID = "club", .weaponIcon = "icons/club"});
    catalog->AddWeapon({.weaponID = "dao", .weaponIcon = "icons/dao"});
    WeaponManager::Instance().SetAsset(catalog);
    CacheableData<LevelUpRewards>::Instance().data = {{.FighterNextXP = 200}, {.FighterNextXP = 400}};

    FighterData& active = CurrentFighterData::Instance();
    active.Name = "Nadia";
    active.Level = 1;
    active.XP = 150;
    active.EquippedWeapons = {{"club", 1}, {"dao", 2}};
    SelectedFighterData::Instance().Name = "Tovrin";
    SelectedFighterData::Instance().EquippedWeapons = {};

    FighterDataController name;
    EXPECT_EQ(name.Name(), "Nadia");
    UICurrentFighterStatsController panel;
    EXPECT_EQ(panel.FighterName(), "Nadia");
    EXPECT_EQ(panel.WeaponIcon<0>(), "icons/club");
    EXPECT_EQ(panel.WeaponIcon<1>(), "icons/dao");
    EXPECT_EQ(panel.WeaponIcon<2>(), "") << "a third slot without a weapon shows none";
    EXPECT_EQ(panel.CurrentXpProgress(), "150/200");
    EXPECT_FLOAT_EQ(panel.XpProgressNormalized(), 0.75f);

    const TypeInfo& current =
        Types::Register<UICurrentFighterStatsController, BaseControlModel<>>("UICurrentFighterStatsController");
    const TypeInfo& selected =
        Types::Register<UISelectedFighterStatsController, BaseControlModel<>>("UISelectedFighterStatsController");
    for (const char* key : {"isHPBoosted", "SPEBoostedValue", "attributePoints", "classTypeString", "classType"}) {
        EXPECT_EQ(current.FindProperty(key), nullptr) << key;
    }
    EXPECT_NE(current.FindProperty("classsType"), nullptr);
    EXPECT_NE(selected.FindProperty("classType"), nullptr);
    EXPECT_EQ(selected.FindProperty("classsType"), nullptr);
    WeaponManager::Instance().SetAsset(nullptr);
}

}  // namespace
}  // namespace vashtel
