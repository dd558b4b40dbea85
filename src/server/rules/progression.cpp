/*
 * Computes a fighter's stats and power from tables and tuning, and pays rewards by changing the
 * fighter and house records in place. GrantXp is the widest path: it adds the experience, finds
 * the level reached and sends each new level's rewards through GrantItem, DrawSkill, GrantAmount
 * or the lootbox opener, gathering the reward lines in one array. GrantItem itself turns to
 * GrantAmount when the item is already owned. Power is stored on the fighter as a derived value,
 * so a change to level, stats or equipment leaves it stale until it is computed again.
 */
#include "server/rules/progression.h"

#include "server/rules/daily.h"
#include "server/rules/lootboxes.h"

#include <cmath>

namespace vashtel::server::progression {

namespace {

// An id with no row in the tables counts as rarity 0 and is not rejected here.
int Rarity(const Json* row) { return row ? row->value("Rarity", 0) : 0; }

void RecomputePower(Context& ctx, Json& fighter) { fighter["Power"] = Power(ctx.tables, fighter); }

}  // namespace

Json StatOption(const GameTables& tables, int classType, int seed) {
    const Json& tuning = tables.Tuning();
    const Json& cls = tuning["Classes"].at(std::to_string(classType));
    const Json& values = tuning["StatValues"];
    // The class is mixed into the seed so that one seed gives each class its own stream. The draws
    // below are taken in a fixed order; adding, removing or moving one changes the stats that
    // existing seeds produce.
    SeededRandom random(static_cast<std::uint64_t>(seed) * 2654435761ULL + static_cast<std::uint64_t>(classType));
    std::vector<int> tiers = cls["Tiers"].get<std::vector<int>>();
    // At most one tier point moves between two stats, so the class total stays the same and a move
    // never takes a tier below 1 or above 5. Tiers 3 and 2 become 2 and 3; when both draws name
    // the same stat, nothing moves.
    int from = random.Between(0, 5), to = random.Between(0, 5);
    if (from != to && tiers[from] > 1 && tiers[to] < 5) {
        --tiers[from];
        ++tiers[to];
    }
    std::vector<int> stats(records::kStatCount, 0), statTiers(records::kStatCount, 0);
    for (int i = 0; i < records::kUpgradableStats; ++i) {
        // With the fallback tuning, tier 3 gives 8 + 3 * 3 = 17, give or take 1. Stat 0 is hit
        // points and is scaled up from that value: 17 becomes 40 + 5 * 17 = 125.
        int value = values.value("Base", 8) + values.value("PerTier", 3) * tiers[i] + random.Between(-1, 1);
        stats[i] = i == 0 ? values.value("HPBase", 40) + values.value("HPPerPoint", 5) * value : value;
        statTiers[i] = tiers[i];
    }
    const Json& secondary = cls["Secondary"];
    // The secondary stats fill indexes 6 to 13, so kStatCount must be at least 14. A base of 0
    // with a draw of -1 is held at 0.
    for (int i = 0; i < 8; ++i) stats[6 + i] = std::max(0, secondary[i].get<int>() + random.Between(-1, 1));
    return {{"seed", seed}, {"Stats", stats}, {"Tiers", statTiers}};
}

int Power(const GameTables& tables, const Json& fighter) {
    const Json& stats = fighter["Stats"];
    // Hit points are on a larger scale than the other stats, so they are divided down: 125 adds
    // about 17.9, close to the 17 it was made from. Secondary stats count half, and each fighter
    // level adds 3.
    double power = stats[0].get<int>() / 7.0;
    for (int i = 1; i < records::kUpgradableStats; ++i) power += stats[i].get<int>();
    for (int i = records::kUpgradableStats; i < records::kStatCount; ++i) power += stats[i].get<int>() / 2.0;
    power += 3.0 * fighter.value("Level", 1);
    for (const auto& item : fighter["EquippedWeapons"]) {
        // A slot without a string id is empty and adds nothing. The key itself must still be
        // present, because operator[] on a const Json may not be used with a missing key.
        if (!item["id"].is_string()) continue;
        const Json* weapon = tables.Weapon(item["id"]);
        int level = item.value("lvl", 1);
        // Item levels start at 1 and the array at 0. An unknown weapon or a level outside its
        // table adds nothing.
        if (weapon && level >= 1 && level <= static_cast<int>((*weapon)["Levels"].size()))
            power += (*weapon)["Levels"][level - 1]["Damage"].get<int>();
    }
    const Json& spirit = fighter["EquippedSpirit"];
    if (spirit.is_object() && spirit["id"].is_string()) {
        const Json* row = tables.Spirit(spirit["id"]);
        int level = spirit.value("lvl", 1);
        if (row && level >= 1 && level <= static_cast<int>((*row)["Levels"].size()))
            power += (*row)["Levels"][level - 1]["Damage"].get<int>();
    }
    // Rounding once at the end keeps the fractions: two secondary stats of 1 add a full point
    // together.
    return static_cast<int>(std::lround(power));
}

int Mastery(int level) {
    float t = static_cast<float>(level - 1) * -0.017f;
    float normaliser = 1.0f - std::exp(-0.017f * 99.0f);
    // The curve rises fast and then flattens: level 50 already gives 65, where a straight line
    // would give about 52. The normaliser scales it to span 66 points between levels 1 and 100;
    // the level is not clamped to that range.
    float m = 20.0f + 66.0f * (1.0f - std::exp(t)) / normaliser;
    return static_cast<int>(std::floor(m));
}

double WeaponMastery(const GameTables& tables, const std::string& id, int level) {
    const Json* weapon = tables.Weapon(id);
    if (!weapon) return 0;
    // Level 1 gives the weapon's Power unchanged and each further level adds a quarter of it:
    // Power 40 at level 5 gives 80.
    return (level * 0.25 + 0.75) * weapon->value("Power", 0);
}

// Handles both list shapes in a fighter record: plain id strings, as in Skills and Wardrobe, and
// objects with an id, as in Weapons and Spirits.
bool Owns(const Json& list, const std::string& id) {
    for (const auto& entry : list) {
        if (entry.is_string() && entry == id) return true;
        if (entry.is_object() && entry["id"].is_string() && entry["id"] == id) return true;
    }
    return false;
}

Json GrantAmount(Context& ctx, Json& fighter, int type, int amount, int rarity) {
    using namespace records;
    Json& dojo = ctx.player.dojo;
    // A counter that is missing from the record starts at 0.
    auto add = [&](Json& record, const char* key) { record[key] = record.value(key, 0) + amount; };
    switch (type) {
        case kCoins:
        // A repeated type pays into the same balance as the plain one; it differs only in the type
        // shown on the reward line.
        case kRepeatedCoins: add(dojo, "Coins"); break;
        case kGems: add(dojo, "Gems"); break;
        case kMetals:
        case kRepeatedMetals: add(dojo, "Metals"); break;
        case kPrisms:
        case kRepeatedPrisms: add(dojo, "Prisms"); break;
        case kAttributePoints: add(fighter, "AttributePoints"); break;
        case kLeagueTicket: add(fighter["DailyRewards"], "leagueTickets"); break;
        case kEnergy: {
            // The amount is added to the energy as it stands now, so the current value is read
            // first and the sum is stored with the same clock.
            int now = daily::CurrentEnergy(fighter, ctx.Statics(), ctx.Now());
            daily::SetEnergy(fighter, ctx.Statics(), ctx.Now(), now + amount);
            break;
        }
        // An unknown type throws before any balance has changed.
        default: throw RuleError("BadReward", std::to_string(type));
    }
    return Reward(type, "", rarity, amount);
}

Json GrantItem(Context& ctx, Json& fighter, int type, const std::string& id) {
    using namespace records;
    const Json& duplicates = ctx.Tuning()["Duplicates"];
    // An item already owned still shows as itself, marked repeated, followed by the currency paid
    // for it, so the client can show what came out of the box and what it was worth.
    auto duplicate = [&](int itemType, int rarity, int payment, const char* table) {
        // The payment depends on the kind of item and its rarity, so the Duplicates tuning needs
        // an entry for each rarity that can be drawn.
        int amount = duplicates[table][rarity];
        GrantAmount(ctx, fighter, payment, amount);
        return Json::array({Reward(itemType, id, rarity, 1, true), Reward(payment, id, rarity, amount, true)});
    };
    if (type == kWeapon) {
        // Ownership must be tested before the push, or a new item would count as its own
        // duplicate.
        int rarity = Rarity(ctx.tables.Weapon(id));
        if (Owns(fighter["Weapons"], id)) return duplicate(kWeapon, rarity, kRepeatedMetals, "Weapon");
        fighter["Weapons"].push_back(LeveledItem(id, rarity + 1));
        return Json::array({Reward(kWeapon, id, rarity, 1)});
    }
    if (type == kSpirit) {
        int rarity = Rarity(ctx.tables.Spirit(id));
        if (Owns(fighter["Spirits"], id)) return duplicate(kSpirit, rarity, kRepeatedPrisms, "Spirit");
        fighter["Spirits"].push_back(LeveledItem(id, rarity + 1));
        RecomputePower(ctx, fighter);
        return Json::array({Reward(kSpirit, id, rarity, 1)});
    }
    if (type == kSkillClass || type == kSkillGral) {
        int rarity = Rarity(ctx.tables.Skill(id));
        if (Owns(fighter["Skills"], id)) return duplicate(type, rarity, kRepeatedCoins, "Skill");
        fighter["Skills"].push_back(id);
        return Json::array({Reward(type, id, rarity, 1)});
    }
    if (type == kAttireBasic) {
        int rarity = Rarity(ctx.tables.Attire(id));
        if (Owns(fighter["Wardrobe"], id)) return duplicate(kAttireBasic, rarity, kRepeatedCoins, "Attire");
        fighter["Wardrobe"].push_back(id);
        return Json::array({Reward(type, id, rarity, 1)});
    }
    throw RuleError("BadReward", std::to_string(type));
}

std::string DrawSkill(Context& ctx, const Json& fighter, bool classSkill, int rarity) {
    int cls = fighter["CharacterData"].value("ClassType", 0);
    std::vector<std::string> fresh, owned;
    for (const auto& row : ctx.tables.Table("Skills")["data"]) {
        int rowClass = row.value("ClassType", 4);
        // Class 4 marks a general skill, and a row without a class is treated as one.
        if (classSkill ? rowClass != cls : rowClass != 4) continue;
        if (rarity >= 0 && row.value("Rarity", 0) != rarity) continue;
        (Owns(fighter["Skills"], row["ID"]) ? owned : fresh).push_back(row["ID"]);
    }
    // With no skill of the wanted rarity, the search runs once more over all rarities. That second
    // call passes -1, so it cannot recurse again and returns an empty id if there is still
    // nothing.
    if (fresh.empty() && owned.empty()) return rarity >= 0 ? DrawSkill(ctx, fighter, classSkill, -1) : std::string();
    // Owned skills are drawn only when no new one is left; GrantItem then pays coins for them.
    // Within the pool each skill has the same chance.
    auto& pool = fresh.empty() ? owned : fresh;
    return pool[ctx.random.Between(0, static_cast<int>(pool.size()) - 1)];
}

void GrantXp(Context& ctx, Json& fighter, int amount, Json& rewards, Json& lootbox) {
    using namespace records;
    if (amount <= 0) return;
    int level = fighter.value("Level", 1);
    fighter["XP"] = fighter.value("XP", 0) + amount;
    rewards.push_back(Reward(kXP, "", 0, amount));
    int reached = ctx.tables.FighterLevelForXp(fighter["XP"]);
    const Json& table = ctx.Tuning()["LevelRewards"];
    // Each level passed is paid in turn: going from 3 to 6 pays 4, 5 and 6. If the table gives a
    // level no higher than the current one, the loop does not run and the level never drops.
    for (int next = level + 1; next <= reached; ++next) {
        // The level is stored before its rewards are handed out, so a chest opened below sees the
        // fighter at the new level. Levels without a rewards entry still count.
        fighter["Level"] = next;
        auto it = table.find(std::to_string(next));
        if (it == table.end()) continue;
        for (const auto& item : *it) {
            int type = item["type"];
            if (type == kSpirit || type == kWeapon) {
                for (auto& line : GrantItem(ctx, fighter, type, item["id"])) rewards.push_back(std::move(line));
            } else if (type == kSkillClass || type == kSkillGral) {
                std::string id = DrawSkill(ctx, fighter, type == kSkillClass, -1);
                if (!id.empty())
                    for (auto& line : GrantItem(ctx, fighter, type, id)) rewards.push_back(std::move(line));
            } else if (type == kLootbox) {
                // One chest a fight: a level's chest opens into the answer's box contents.
                int box = item["box"];
                // With chests at levels 5 and 6, a jump from 4 to 6 opens only the first; the
                // second adds no reward line.
                if (!lootbox.is_array() || lootbox.empty()) {
                    lootbox = lootboxes::Open(ctx, fighter, box);
                    rewards.push_back(lootboxes::Line(box));
                }
            } else {
                rewards.push_back(GrantAmount(ctx, fighter, type, item.value("amount", 1)));
            }
        }
    }
    // Done once after the loop, since every level gained is worth 3 power.
    RecomputePower(ctx, fighter);
}

void GrantReputation(Context& ctx, int amount, Json& rewards) {
    if (amount <= 0) return;
    Json& dojo = ctx.player.dojo;
    dojo["XP"] = dojo.value("XP", 0) + amount;
    // The maximum keeps a house at its stored level when the table gives a lower one for its
    // experience.
    dojo["Level"] = std::max(dojo.value("Level", 1), ctx.tables.HouseLevelForXp(dojo["XP"]));
    rewards.push_back(records::Reward(records::kReputation, "", 0, amount));
}

}  // namespace vashtel::server::progression
