#include "server/rules/lootboxes.h"

#include "backend/records/enums.h"
#include "server/rules/progression.h"

#include <array>

namespace vashtel::server::lootboxes {

namespace {

const Json* Definition(const GameTables& tables, int box) {
    if (box < 0 || box >= static_cast<int>(kLootboxNames.size())) return nullptr;
    const Json& all = tables.Tuning()["Lootboxes"];
    std::string name(kLootboxNames[box]);
    if (!all.contains(name) && name.rfind("TovrinBox", 0) == 0) name = "TovrinBox";
    auto it = all.find(name);
    return it == all.end() ? nullptr : &*it;
}

int DrawRarity(Context& ctx, const Json& weights) {
    double total = 0;
    for (const auto& w : weights) total += w.get<double>();
    double roll = ctx.random.Unit() * total;
    for (int r = 0; r < static_cast<int>(weights.size()); ++r) {
        roll -= weights[r].get<double>();
        if (roll < 0) return r;
    }
    return static_cast<int>(weights.size()) - 1;
}

std::string DrawRow(Context& ctx, const char* table, int rarity, const Json& fighter) {
    std::vector<std::string> ids;
    int specie = fighter["CharacterData"].value("SpecieIdx", 0);
    for (int r = rarity; r >= 0 && ids.empty(); --r) {
        for (const auto& row : ctx.tables.Table(table)["data"]) {
            if (!row.value("Active", true) || row.value("Rarity", 0) != r) continue;
            if (std::string(table) == "Attires" && row.value("Specie", -1) != specie) continue;
            ids.push_back(row["ID"]);
        }
    }
    if (ids.empty()) return {};
    return ids[ctx.random.Between(0, static_cast<int>(ids.size()) - 1)];
}

// The lines one drawn item gives: the item (and its payment when owned) or an amount.
Json Item(Context& ctx, Json& fighter, const std::string& kind, int rarity) {
    using namespace records;
    auto one = [](Json line) { return Json::array({std::move(line)}); };
    if (kind == "Weapon")
        return progression::GrantItem(ctx, fighter, kWeapon, DrawRow(ctx, "Weapons", rarity, fighter));
    if (kind == "Spirit")
        return progression::GrantItem(ctx, fighter, kSpirit, DrawRow(ctx, "Spirits", rarity, fighter));
    if (kind == "SkillGral" || kind == "SkillClass") {
        bool cls = kind == "SkillClass";
        return progression::GrantItem(ctx, fighter, cls ? kSkillClass : kSkillGral,
                                      progression::DrawSkill(ctx, fighter, cls, rarity));
    }
    if (kind == "Attire") {
        std::string id = DrawRow(ctx, "Attires", rarity, fighter);
        if (!id.empty()) return progression::GrantItem(ctx, fighter, kAttireBasic, id);
        return one(progression::GrantAmount(ctx, fighter, kCoins, 100 * (rarity + 1), rarity));
    }
    if (kind == "Metals")
        return one(progression::GrantAmount(ctx, fighter, kMetals, 15 * (rarity + 1) * (rarity + 1), rarity));
    if (kind == "Prisms")
        return one(progression::GrantAmount(ctx, fighter, kPrisms, 10 * (rarity + 1) * (rarity + 1), rarity));
    // A mixed box: weapons most often, then spirits, metals and prisms.
    double roll = ctx.random.Unit();
    if (roll < 0.4) return Item(ctx, fighter, "Weapon", rarity);
    if (roll < 0.6) return Item(ctx, fighter, "Spirit", rarity);
    if (roll < 0.8) return Item(ctx, fighter, "Metals", rarity);
    return Item(ctx, fighter, "Prisms", rarity);
}

}  // namespace

Json Line(int box) { return records::Reward(records::kLootbox, "", Rarity(box), box); }

bool Exists(int box) { return box >= 0 && box < static_cast<int>(kLootboxNames.size()); }

int Rarity(int box) {
    if (!Exists(box)) return 0;
    std::string name(kLootboxNames[box]);
    for (auto [suffix, rarity] : {std::pair{"Uncommon", 1}, {"Rare", 2}, {"Epic", 3}, {"Legendary", 4}})
        if (name.size() > std::string(suffix).size() && name.ends_with(suffix)) return rarity;
    return 0;
}

Json Open(Context& ctx, Json& fighter, int box) {
    const Json* definition = Definition(ctx.tables, box);
    if (!definition) throw RuleError("BadLootbox", std::to_string(box));
    Json contents = Json::array();
    std::string kind = definition->value("Kind", "Mixed");
    for (int i = 0; i < definition->value("Count", 1); ++i)
        for (auto& line : Item(ctx, fighter, kind, DrawRarity(ctx, (*definition)["Weights"])))
            contents.push_back(std::move(line));
    if (int coins = definition->value("Coins", 0); coins > 0)
        contents.push_back(progression::GrantAmount(ctx, fighter, records::kCoins, coins));
    return contents;
}

}  // namespace vashtel::server::lootboxes
