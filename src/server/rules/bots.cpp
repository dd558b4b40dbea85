/*
 * Fills the world with computer-run houses and grows fighters to a given level. SeedHouses creates
 * a player, grows its fighters through GrowFighter and saves the whole at the end of each round.
 * GrowFighter starts from MakeFighter and then adds XP, stats, weapons and a spirit in that order.
 * Chance comes from the Random passed in, so the order of the draws shapes the result: a new draw
 * in the middle changes what a fixed seed produces after it.
 */
#include "server/rules/bots.h"

#include "server/rules/endpoints.h"
#include "server/rules/names.h"
#include "server/rules/progression.h"

namespace vashtel::server::bots {

namespace {

const char* kLanguages[] = {"en", "es", "fr"};

// A row without Active counts as active and one without Rarity as 0. The species filter in
// GrowFighter is stricter: there a missing Active excludes the row.
std::vector<std::string> RowsOf(const GameTables& tables, const char* table, int rarity) {
    std::vector<std::string> ids;
    for (const auto& row : tables.Table(table)["data"])
        if (row.value("Active", true) && row.value("Rarity", 0) == rarity) ids.push_back(row["ID"]);
    return ids;
}

}  // namespace

Json GrowFighter(Context& ctx, int level, int slot, int classType) {
    int cls = classType >= 0 ? classType : ctx.random.Between(0, 3);
    std::vector<int> species;
    for (const auto& row : ctx.tables.Table("Species")["data"])
        if (row.value("ClassType", -1) == cls && row.value("Active", false)) species.push_back(row["Idx"]);
    Json look = {{"Color1Idx", static_cast<double>(ctx.random.Between(0, 15))},
                 {"Color2Idx", static_cast<double>(ctx.random.Between(0, 15))},
                 {"EditablePartIdx", static_cast<double>(ctx.random.Between(0, 3))},
                 {"EquippedSkin", nullptr}};
    Json fighter = MakeFighter(ctx, names::Fighter(kLanguages[ctx.random.Between(0, 2)], ctx.random), cls,
                               species[ctx.random.Between(0, static_cast<int>(species.size()) - 1)], look,
                               ctx.random.Between(1, 999999999), slot);
    fighter["Level"] = level;
    // Row level - 2 holds the XP that leads into this level: level 5 reads row 3, and
    // FighterLevelForXp gives 5 for exactly that value.
    fighter["XP"] = level > 1 ? ctx.tables.Table("LevelUpRewards")["data"][level - 2]["FighterNextXP"].get<int>() : 0;
    // One rolled point per level, spread over the six stats as a player would.
    for (int point = 1; point < level; ++point) {
        int stat = ctx.random.Between(0, 5);
        int tier = std::clamp(fighter["Tiers"][stat].get<int>(), 1, 5);
        const Json& range = ctx.Statics()["TierUpgradeRanges"][tier - 1];
        fighter["Stats"][stat] =
            fighter["Stats"][stat].get<int>() + ctx.random.Between(range["min"], range["max"]) * (stat == 0 ? 7 : 1);
    }
    // Twenty levels share a rarity, and every four of them raise the item level. Level 47 gives
    // rarity 46 / 20 = 2 and item level 2 + 1 + 6 / 4 = 4.
    int rarity = std::min(4, (level - 1) / 20);
    int itemLevel = std::min(10, rarity + 1 + ((level - 1) % 20) / 4);
    Json weapons = Json::array();
    double mastery = 0;
    auto pool = RowsOf(ctx.tables, "Weapons", rarity);
    // Picked weapons leave the pool, so no row is drawn twice; the first that would exceed the
    // mastery of the level ends the fitting.
    for (int i = 0; i < 3 && !pool.empty(); ++i) {
        std::size_t pick = ctx.random.Between(0, static_cast<int>(pool.size()) - 1);
        double cost = progression::WeaponMastery(ctx.tables, pool[pick], itemLevel);
        if (mastery + cost > progression::Mastery(level)) break;
        mastery += cost;
        weapons.push_back(records::LeveledItem(pool[pick], itemLevel));
        pool.erase(pool.begin() + static_cast<long>(pick));
    }
    if (!weapons.empty()) {
        fighter["Weapons"] = weapons;
        fighter["EquippedWeapons"] = weapons;
    }
    if (level >= 6) {
        auto spirits = RowsOf(ctx.tables, "Spirits", std::min(rarity, 2));
        if (spirits.empty()) spirits = RowsOf(ctx.tables, "Spirits", 0);
        Json spirit =
            records::LeveledItem(spirits[ctx.random.Between(0, static_cast<int>(spirits.size()) - 1)], itemLevel);
        fighter["Spirits"] = Json::array({spirit});
        fighter["EquippedSpirit"] = spirit;
    }
    fighter["Power"] = progression::Power(ctx.tables, fighter);
    return fighter;
}

void SeedHouses(const GameTables& tables, const Clock& clock, Random& random, World& world, int houses) {
    int nextLevel = 1;
    for (int i = 0; i < houses; ++i) {
        PlayerState state;
        state.playerId = world.CreatePlayer(true);
        state.isBot = true;
        Context ctx{tables, clock, random, world, state};
        Json dojo = records::Dojo();
        dojo["Name"] = names::House(kLanguages[i % 3], random);
        Json banner = Json::array();
        for (int part = 0; part < 6; ++part) banner.push_back(random.Between(0, 9));
        dojo["Banner"] = banner;
        // Houses hold 1, 2, 3, 4 fighters in turn, ten per four houses, so a full run through 100
        // levels takes 40 houses.
        int count = 1 + i % 4;
        int top = 1;
        for (int slot = 0; slot < count; ++slot) {
            state.fighters.push_back(GrowFighter(ctx, nextLevel, slot));
            top = std::max(top, nextLevel);
            // Wraps after the top level: 37 gives 38, 100 gives 1.
            nextLevel = nextLevel % tables.MaxFighterLevel() + 1;
        }
        // Half the strongest fighter's level, kept within 1 to 50: 1 gives 1, 10 gives 5.
        dojo["Level"] = std::max(1, std::min(50, top / 2));
        dojo["ClaimedLevel"] = dojo["Level"];
        state.dojo = dojo;
        world.SavePlayer(state);
    }
}

}  // namespace vashtel::server::bots
