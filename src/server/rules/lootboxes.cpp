#include "server/rules/lootboxes.h"

#include "backend/records/enums.h"
#include "server/rules/progression.h"

#include <string_view>
#include <utility>
#include <vector>

namespace vashtel::server::lootboxes {

namespace {

const Json* Definition(const GameTables& tables, int box) {
    if (!Exists(box)) return nullptr;
    const Json& all = tables.Tuning()["Lootboxes"];
    std::string name(EnumName(static_cast<Lootbox>(box)));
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

// The rows of a table that a box of this rarity may draw for the fighter: active ones of that rarity
// (and, for attires, of the fighter's species).
std::vector<std::string> Rows(const Context& ctx, const char* table, int rarity, const Json& fighter) {
    std::vector<std::string> ids;
    int specie = fighter["CharacterData"].value("SpecieIdx", 0);
    bool attires = std::string_view(table) == "Attires";
    for (const auto& row : ctx.tables.Table(table)["data"]) {
        if (!row.value("Active", true) || row.value("Rarity", 0) != rarity) continue;
        if (attires && row.value("Specie", -1) != specie) continue;
        ids.push_back(row["ID"]);
    }
    return ids;
}

// A row of the rarity, or of the nearest rarity below it when the table holds none; one the fighter
// does not own yet when there is such a row, as skills are drawn.
std::string DrawRow(Context& ctx, const char* table, int rarity, const Json& fighter) {
    std::vector<std::string> ids;
    for (int r = rarity; r >= 0 && ids.empty(); --r) ids = Rows(ctx, table, r, fighter);
    if (ids.empty()) return {};
    const char* owned = std::string_view(table) == "Weapons"   ? "Weapons"
                        : std::string_view(table) == "Spirits" ? "Spirits"
                                                               : "Wardrobe";
    static const Json kNothing = Json::array();
    const Json& have = fighter.contains(owned) ? fighter.at(owned) : kNothing;
    std::vector<std::string> fresh;
    for (const auto& id : ids)
        if (!progression::Owns(have, id)) fresh.push_back(id);
    const auto& pool = fresh.empty() ? ids : fresh;
    return pool[ctx.random.Between(0, static_cast<int>(pool.size()) - 1)];
}

bool HasSkill(const Context& ctx, const Json& fighter, bool classSkill, int rarity) {
    int cls = fighter["CharacterData"].value("ClassType", 0);
    for (const auto& row : ctx.tables.Table("Skills")["data"]) {
        int rowClass = row.value("ClassType", 4);
        if ((classSkill ? rowClass == cls : rowClass == 4) && row.value("Rarity", 0) == rarity) return true;
    }
    return false;
}

// Whether the tables hold an item of this kind at exactly this rarity for the fighter, so that a
// mixed box's first item always shows the rarity the box was drawn at.
bool Offers(const Context& ctx, const Json& fighter, const std::string& kind, int rarity) {
    if (kind == "Weapon") return !Rows(ctx, "Weapons", rarity, fighter).empty();
    if (kind == "Spirit") return !Rows(ctx, "Spirits", rarity, fighter).empty();
    if (kind == "Attire") return !Rows(ctx, "Attires", rarity, fighter).empty();
    if (kind == "SkillGral" || kind == "SkillClass") return HasSkill(ctx, fighter, kind == "SkillClass", rarity);
    return kind == "Metals" || kind == "Prisms";
}

// The kind a mixed box draws, by the weights of its table among the kinds it can give at this rarity.
std::string DrawKind(Context& ctx, const Json& fighter, int rarity) {
    std::vector<std::pair<std::string, double>> kinds;
    double total = 0;
    const Json& tuning = ctx.Tuning();
    auto weights = tuning.find("MixedKinds");
    if (weights == tuning.end()) throw RuleError("BadLootbox", "MixedKinds");
    for (const auto& [kind, weight] : weights->items()) {
        if (weight.get<double>() <= 0 || !Offers(ctx, fighter, kind, rarity)) continue;
        kinds.emplace_back(kind, weight.get<double>());
        total += weight.get<double>();
    }
    double roll = ctx.random.Unit() * total;
    for (const auto& [kind, weight] : kinds) {
        roll -= weight;
        if (roll < 0) return kind;
    }
    return kinds.empty() ? "Metals" : kinds.back().first;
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
    return Item(ctx, fighter, DrawKind(ctx, fighter, rarity), rarity);
}

}  // namespace

Json Line(int box) { return records::Reward(records::kLootbox, "", Rarity(box), box); }

bool Exists(int box) { return !EnumName(static_cast<Lootbox>(box)).empty(); }

int Rarity(int box) {
    std::string_view name = EnumName(static_cast<Lootbox>(box));
    const auto& rarities = EnumNames<vashtel::Rarity>::names;
    for (std::size_t rarity = 0; rarity < rarities.size(); ++rarity)
        if (name.size() > rarities[rarity].size() && name.ends_with(rarities[rarity])) return static_cast<int>(rarity);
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
