/*
 * Checks the rules of the shared models and the table lookups without any backend. Much of the
 * state lives in static instances that outlast a test, so each test first sets the values it is
 * going to read. The model tests look at what a reset, override or clear leaves in place, while
 * the Lookups fixture fills the tables in memory and checks prices, table bounds, level progress
 * and news windows.
 */
#include "backend/models/scene_manager.h"
#include "backend/models/shared_models.h"
#include "backend/models/table_lookups.h"

#include <gtest/gtest.h>

#include <random>

namespace vashtel {
namespace {

MatchMakingResponse Answer(int items) {
    MatchMakingResponse response;
    response.hasData = true;
    response.items = std::vector<MatchMakingItem>(static_cast<std::size_t>(items));
    return response;
}

TEST(OpponentSlots, EachFighterSlotKeepsItsOwnSearch) {
    SharedFighter().Idx = 2;
    OpponetsListData::SetResponse(2, Answer(4));
    OpponetsListData::SetResponse(0, Answer(1));
    // Slot 0 was answered last, yet slot 2 still has its own answer: storing fills one slot and
    // also replaces the shared list.
    EXPECT_TRUE(OpponetsListData::IsResponse(2));
    EXPECT_EQ(OpponetsListData::Instance().items->size(), 1u) << "the shared list shows the last answer";

    OpponetsListData::SelectResponse(3);
    EXPECT_FALSE(OpponetsListData::Instance().hasData);
    EXPECT_EQ(OpponetsListData::Instance().items->size(), 1u) << "an empty slot keeps the items, marked empty";

    OpponetsListData::SelectResponse(2);
    OpponetsListData::ResetResponse(0);
    EXPECT_TRUE(OpponetsListData::Instance().hasData) << "another slot's reset leaves the shared list";
    // Slot 2 is the one selected just above and also the shared fighter's slot, so its reset
    // empties the shared list as well, which the reset of slot 0 did not.
    OpponetsListData::ResetResponse(2);
    EXPECT_FALSE(OpponetsListData::Instance().hasData);
    // Fills the shared list again, so the next lines can show that the reset of all slots touches
    // the slots and not this copy.
    OpponetsListData::SetResponse(1, Answer(2));
    OpponetsListData::ResetAllResponse();
    EXPECT_FALSE(OpponetsListData::IsResponse(1));
    EXPECT_TRUE(OpponetsListData::Instance().hasData) << "resetting all slots leaves the shared list";
}

TEST(DojosCache, KeepsElevenHousesDroppingTheOldest) {
    DojosCachedData cache;
    for (int i = 0; i < 11; ++i) cache.Add({fmt::format("p{}", i), std::nullopt});
    cache.Add({std::string("new"), std::nullopt});
    EXPECT_EQ(cache.cached.size(), 11u);
    // The cache is full with p0 to p10, so adding "new" pushes out p0 and leaves p1 in front.
    EXPECT_EQ(cache.cached.front().playerId, "p1");
    // Eleven entries lose the oldest, p1, and p5 adds nothing new, which leaves ten.
    cache.Add({std::string("p5"), std::nullopt});
    EXPECT_EQ(cache.cached.size(), 10u) << "the oldest goes even when the newcomer is cached already";
}

TEST(BattleLog, AnOverrideReplacesTheRowsKeepsTheModeAndTellsTheViews) {
    BattleLogData source;
    source.items.resize(2);
    source.items[1].battleId = "b2";
    source.items[1].opponentCharacterData.SpecieIdx = 3;
    source.selectedGamemode = GameMode::LeagueMatch;
    auto& log = BattleLogDataModel::Instance();
    log.items.resize(5);
    log.selectedGamemode = GameMode::FriendlyMatch;
    int raised = 0;
    // Only the address of this static matters; together with &raised it identifies the listener.
    static const char key = 0;
    Listener listener = Listener::Of(&raised, &key, [&] { ++raised; });
    log.RegisterListener(listener);
    // Starts the count after registering, so a call made by the registration itself would not be
    // mistaken for the override's.
    raised = 0;
    log.Override(source);
    ASSERT_EQ(log.items.size(), 2u);
    EXPECT_EQ(log.items[1].battleId, "b2");
    EXPECT_EQ(log.items[1].opponentCharacterData.SpecieIdx, 3);
    EXPECT_EQ(log.selectedGamemode, GameMode::FriendlyMatch);
    EXPECT_EQ(raised, 1);
    // The log outlives the test while the callback refers to a local counter, so the listener must
    // be taken off here.
    log.UnregisterListener(listener);
}

TEST(LastCombat, ClearingKeepsTheLootbox) {
    auto& result = LastCombatResult::Instance();
    result.hasData = true;
    result.lootbox = std::vector<Reward>(1);
    result.rewards = std::vector<Reward>(2);
    result.fighter = FighterData{};
    LastCombatResult::Clear();
    EXPECT_FALSE(result.hasData);
    // True if either is still set, so the one check demands that both are gone.
    EXPECT_FALSE(result.rewards || result.fighter);
    EXPECT_EQ(result.lootbox->size(), 1u);
}

// Tables filled in memory; no file is read.
struct Lookups : ::testing::Test {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("vashtel-lookups-{:x}", std::random_device()());
    void SetUp() override {
        // Points the tables at a folder of this test's own, so no table files from elsewhere are
        // picked up.
        TableFolder::Set(folder);
        auto& weapons = CacheableData<Weapons>::Instance();
        weapons.data = {{.ID = "w", .Rarity = Rarity::Rare, .Levels = std::vector<Weapons::Weapon::Level>(3)}};
        auto& spirits = CacheableData<Spirits>::Instance();
        spirits.data.resize(1);
        spirits.data[0].ID = "s";
        spirits.data[0].Rarity = Rarity::Common;
        UpgradeWeapons::Level weaponCosts;
        // All ten levels and all five entries cost the same, so the upgrade tests depend on the
        // comparison with the house's stock and not on which entry is picked.
        weaponCosts.Costs = std::vector<UpgradeWeapons::Level::Cost>(5, {1000, 50});
        CacheableData<UpgradeWeapons>::Instance().data = std::vector(10, weaponCosts);
        UpgradeSpirits::Level spiritCosts;
        spiritCosts.Costs = std::vector<UpgradeSpirits::Level::Cost>(5, {1000, 50});
        CacheableData<UpgradeSpirits>::Instance().data = std::vector(10, spiritCosts);
        SharedSelected().Weapons = {{std::string("w"), 2}};
        // Exactly the price of 1000 and 50, which makes these tests catch a "greater than" used
        // where "at least" is meant.
        SharedDojo().Coins = 1000;
        SharedDojo().Metals = 50;
        SharedDojo().Prisms = 50;
    }
    // remove_all accepts a folder that does not exist, so tests that write no file need no special
    // case.
    void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(Lookups, AHouseHoldingExactlyThePriceCanUpgradeWeaponsAndSpirits) {
    FighterData fighter;
    fighter.Spirits = {{std::string("s"), 4}};
    EXPECT_TRUE(UpgradeWeapons::CanUpgrade("w"));
    EXPECT_TRUE(UpgradeSpirits::CanUpgrade(fighter, "s"));
    // One below the price of 50, with the coins still sufficient.
    SharedDojo().Metals = 49;
    SharedDojo().Prisms = 49;
    EXPECT_FALSE(UpgradeWeapons::CanUpgrade("w"));
    EXPECT_FALSE(UpgradeSpirits::CanUpgrade(fighter, "s"));
    // Far more than any price here, so the level limit alone can be what refuses the upgrade.
    SharedDojo().Metals = SharedDojo().Prisms = 1 << 20;
    SharedSelected().Weapons[0].lvl = 10;
    EXPECT_FALSE(UpgradeWeapons::CanUpgrade("w")) << "level 10 is the last";
    EXPECT_FALSE(UpgradeWeapons::CanUpgrade("unknown"));
    EXPECT_FALSE(UpgradeSpirits::CanUpgrade(FighterData{}, "s")) << "a spirit the fighter does not own";
}

TEST_F(Lookups, PositionsOutsideATableGiveNothing) {
    const auto& weapons = CacheableData<Weapons>::Instance();
    // Levels count from 1, so a weapon with three levels answers for 1 to 3, while species
    // positions count from 0. Both return null outside their range, and callers must check.
    EXPECT_EQ(weapons.GetLevelByIdAndLvl("w", 0), nullptr);
    EXPECT_NE(weapons.GetLevelByIdAndLvl("w", 3), nullptr);
    EXPECT_EQ(weapons.GetLevelByIdAndLvl("w", 4), nullptr);
    CacheableData<Species>::Instance().data.resize(2);
    EXPECT_EQ(Species::GetByIdx(-1), nullptr);
    EXPECT_NE(Species::GetByIdx(1), nullptr);
    EXPECT_EQ(Species::GetByIdx(2), nullptr);
    // With no rows this lookup still gives an entry that can be read, with Amount 0, instead of a
    // null pointer.
    EXPECT_EQ(DojoLevelUpRewards::GetLevel(1).Amount, 0);
}

TEST_F(Lookups, LevelProgressRunsBetweenTheSteps) {
    // The first number of each row is total experience, not the amount per level. At level 1
    // progress is 40 / 100 = 0.4; at level 2 it is (250 - 100) / (300 - 100) = 0.75. The house,
    // whose table has no rows, gets 0 rather than a division by nothing.
    CacheableData<LevelUpRewards>::Instance().data = {{100, 0}, {300, 0}};
    FighterData fighter;
    fighter.Level = 1;
    fighter.XP = 40;
    EXPECT_FLOAT_EQ(LevelUpRewards::GetFighterLevelProgress(fighter), 0.4f);
    fighter.Level = 2;
    fighter.XP = 250;
    EXPECT_FLOAT_EQ(LevelUpRewards::GetFighterLevelProgress(fighter), 0.75f);
    DojoData house;
    house.Level = 1;
    EXPECT_FLOAT_EQ(DojoLevelUpRewards::GetDojoLevelProgress(house), 0.0f);
}

TEST_F(Lookups, NewsShowInTheirWindowAndAReadItemIsMarkedOnce) {
    CacheableData<News>::Instance().data = {
        {.ID = "a", .Starts = "2026-03-01T00:00:00.000Z", .Ends = "2026-03-02T10:00:00.000Z"},
        {.ID = "b", .Starts = "2026-03-02T10:00:00.001Z", .Ends = "2026-03-09T00:00:00.000Z"}};
    // Exactly the end of "a" and one millisecond before the start of "b", so just one item can be
    // showing.
    DateTime now = MakeDateTime(2026, 3, 2, 10, 0, 0);
    auto shown = News::GetByDate(now);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->ID, "a") << "the end of the window is still inside";
    Preferences preferences(folder / "prefs.json");
    EXPECT_EQ(News::GetUnreadedByDate(now, preferences).size(), 1u);
    News::AddReadedNew("a", preferences);
    News::AddReadedNew("a", preferences);
    News::AddReadedNew("c", preferences);
    // Read items are kept as one comma-separated string in reading order. The second "a" is
    // dropped, and "c" is recorded although no such news exists in the table.
    EXPECT_EQ(preferences.GetString("NewsReaded"), "a,c");
    EXPECT_TRUE(News::GetUnreadedByDate(now, preferences).empty());
}

}  // namespace
}  // namespace vashtel

namespace vashtel {
namespace {

// The domain needs a dot but may hold letters outside ASCII; a second @ or a space anywhere makes
// the address invalid.
TEST(Utilities, EmailNeedsOneAtADottedDomainAndNoSpaces) {
    struct Case {
        const char* email;
        bool valid;
    } cases[] = {{"ana@house.example", true}, {"ana@house", false},         {"an a@house.example", false},
                 {"a@b@c.example", false},    {"ana@bücher.example", true}, {"   ", false}};
    for (const auto& c : cases) EXPECT_EQ(Utilities::IsValidEmail(c.email), c.valid) << c.email;
}

}  // namespace
}  // namespace vashtel
