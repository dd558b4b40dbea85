/*
 * Changes what a fighter carries and how strong its items are. Owned weapons and spirits are kept
 * in lists, while the equipped ones are copies of their entries, so an upgrade has to write the
 * new level in both places. Power is stored with the fighter and is worked out again after a
 * change to weapons or spirit; a change of skin leaves it alone.
 */
#include "server/rules/endpoints.h"
#include "server/rules/progression.h"

#include <fmt/format.h>

#include <set>

namespace vashtel::server::endpoints {

namespace {

// The pointer leads into the list itself, so a write through it changes the fighter. It holds only
// until the list is altered. An entry whose id is not a text is passed over.
Json* FindOwned(Json& list, const std::string& id) {
    for (auto& item : list)
        if (item["id"].is_string() && item["id"] == id) return &item;
    return nullptr;
}

// Raises an owned weapon or spirit one level, paying coins and the item's second currency.
Json UpgradeItem(Context& ctx, const Json& args, const char* idName, const char* owned, const char* equippedKey,
                 const char* costTable, const char* currency) {
    int idx = IntArgument(args, "fighterIdx");
    std::string id = StringArgument(args, idName);
    Json& dojo = RequireDojo(ctx);
    Json& fighter = RequireFighter(ctx, idx);
    Json* item = FindOwned(fighter[owned], id);
    if (!item) throw RuleError("NotOwned", fmt::format("the fighter does not own {}", id));
    // The name of the owned list also decides which table describes the item; its row gives the
    // rarity used to find the price.
    const Json* row = std::string(owned) == "Weapons" ? ctx.tables.Weapon(id) : ctx.tables.Spirit(id);
    if (!row) throw RuleError("NotOwned", fmt::format("{} is not in the tables", id));
    int level = item->value("lvl", 1);
    if (level >= 10) throw RuleError("MaxLevel");
    // The cost row is that of the present level: going from 3 to 4 reads row 2, and the rarity
    // picks the entry within it.
    const Json& cost = ctx.tables.Table(costTable)["data"].at(level - 1)["Costs"].at(row->value("Rarity", 0));
    int coins = cost.value("Coins", 0), other = cost.value(currency, 0);
    // Both currencies are checked before either is spent, otherwise a lack of the second would be
    // found after the coins were gone.
    if (dojo.value("Coins", 0) < coins) throw RuleError("NotEnoughCoins");
    if (dojo.value(currency, 0) < other) throw RuleError(std::string("NotEnough") + currency);
    Spend(dojo, "Coins", coins);
    Spend(dojo, currency, other);
    (*item)["lvl"] = level + 1;
    // The equipped copy follows the owned one; a loadout may go above the mastery cap this way.
    Json& equipped = fighter[equippedKey];
    // Equipped weapons are a list and the equipped spirit is a single object. An item that is
    // owned but not equipped needs no second write.
    if (equipped.is_array()) {
        if (Json* copy = FindOwned(equipped, id)) (*copy)["lvl"] = level + 1;
    } else if (equipped.is_object() && equipped["id"].is_string() && equipped["id"] == id) {
        equipped["lvl"] = level + 1;
    }
    fighter["Power"] = progression::Power(ctx.tables, fighter);
    return {{"fighter", fighter}, {"dojo", dojo}, {"retained", false}};
}

}  // namespace

// The list replaces the whole loadout, and an empty one clears it. The new loadout is built aside,
// so a refusal at any entry leaves the old one in place.
Json EquipWeapons(Context& ctx, const Json& args) {
    int idx = IntArgument(args, "fighterIdx");
    auto ids = args.find("weaponsIds");
    if (ids == args.end() || !ids->is_array()) throw RuleError("BadArgument", "weaponsIds must be a list of texts");
    if (ids->size() > 3) throw RuleError("TooManyWeapons", "at most three weapons");
    Json& fighter = RequireFighter(ctx, idx);
    Json equipped = Json::array();
    std::set<std::string> seen;
    double mastery = 0;
    for (const auto& id : *ids) {
        if (!id.is_string()) throw RuleError("BadArgument", "weaponsIds must be a list of texts");
        Json* owned = FindOwned(fighter["Weapons"], id);
        if (!owned) throw RuleError("NotOwned", fmt::format("the fighter does not own {}", id.get<std::string>()));
        if (!seen.insert(id).second) throw RuleError("BadArgument", "a weapon is listed twice");
        mastery += progression::WeaponMastery(ctx.tables, id, owned->value("lvl", 1));
        equipped.push_back(*owned);
    }
    // The small allowance keeps a sum of fractions that just meets the limit from being refused
    // for rounding.
    if (mastery > progression::Mastery(fighter.value("Level", 1)) + 1e-9) throw RuleError("MasteryExceeded");
    fighter["EquippedWeapons"] = equipped;
    fighter["Power"] = progression::Power(ctx.tables, fighter);
    return fighter;
}

Json EquipSpirit(Context& ctx, const Json& args) {
    int idx = IntArgument(args, "fighterIdx");
    std::string id = OptionalStringArgument(args, "spiritId");
    Json& fighter = RequireFighter(ctx, idx);
    // A null or absent spiritId takes the spirit off.
    if (id.empty()) {
        fighter["EquippedSpirit"] = records::LeveledItem("", 0);
    } else {
        Json* owned = FindOwned(fighter["Spirits"], id);
        if (!owned) throw RuleError("NotOwned", fmt::format("the fighter does not own {}", id));
        fighter["EquippedSpirit"] = *owned;
    }
    fighter["Power"] = progression::Power(ctx.tables, fighter);
    return fighter;
}

Json EquipWardrobe(Context& ctx, const Json& args) {
    int idx = IntArgument(args, "fighterIdx");
    std::string id = OptionalStringArgument(args, "skinId");
    Json& fighter = RequireFighter(ctx, idx);
    // "Base", the species' own look, is always owned.
    if (!id.empty() && id != "Base" && !progression::Owns(fighter["Wardrobe"], id))
        throw RuleError("NotOwned", fmt::format("the fighter does not own {}", id));
    // No skin given is stored as null, while "Base" is stored as that text.
    fighter["CharacterData"]["EquippedSkin"] = id.empty() ? Json(nullptr) : Json(id);
    return fighter;
}

Json UpgradeWeapon(Context& ctx, const Json& args) {
    // The texts select, in order, the argument, the owned list, the equipped field, the price
    // table and the currency paid beside coins.
    return UpgradeItem(ctx, args, "weaponId", "Weapons", "EquippedWeapons", "UpgradeWeapons", "Metals");
}

Json UpgradeSpirit(Context& ctx, const Json& args) {
    return UpgradeItem(ctx, args, "spiritId", "Spirits", "EquippedSpirit", "UpgradeSpirits", "Prisms");
}

}  // namespace vashtel::server::endpoints
