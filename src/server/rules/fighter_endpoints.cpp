/*
 * Carries a fighter from the offer of stats through creation, choice and training to release.
 * GetFighterStats rolls seeds and remembers them in player.offers; CreateFighter accepts only a
 * remembered seed of the same class and passes it to MakeFighter, which derives the stats from it
 * again. Fighters sit in slots numbered from 0 without a gap, and each fighter's Idx and
 * player.selected must follow its place in the list.
 */
#include "server/crypto.h"
#include "server/rules/daily.h"
#include "server/rules/endpoints.h"
#include "server/rules/names.h"
#include "server/rules/progression.h"

#include <fmt/format.h>

namespace vashtel::server {

namespace {

constexpr int kLookChoices = 32;

// An error travels here as an ordinary answer without fighter data, unlike the exceptions thrown
// for malformed arguments.
Json FighterAnswer(const std::string& error, const Json& fighter) {
    return {{"error", error}, {"fighterData", error.empty() ? fighter : Json(nullptr)}};
}

int ClassArgument(const Json& args, const char* name) {
    int cls = IntArgument(args, name);
    if (cls < 0 || cls > 3) throw RuleError("BadArgument", fmt::format("{} must be a class from 0 to 3", name));
    return cls;
}

}  // namespace

Json MakeFighter(Context& ctx, const std::string& name, int classType, int specie, const Json& look, int seed,
                 int slot) {
    // For a player's fighter, the same class and seed went into the option offered, so the client
    // sends back only the seed and not the stats.
    Json option = progression::StatOption(ctx.tables, classType, seed);
    Json fighter = records::Fighter();
    fighter["Id"] = "f-" + NewToken().substr(0, 20);
    fighter["Idx"] = slot;
    fighter["Name"] = name;
    fighter["CharacterData"] = look;
    // Class and species are written over the look, so values for them in the look do not count.
    fighter["CharacterData"]["ClassType"] = classType;
    fighter["CharacterData"]["SpecieIdx"] = specie;
    fighter["Stats"] = option["Stats"];
    fighter["Tiers"] = option["Tiers"];
    Json weapons = Json::array();
    for (const auto& id : ctx.Tuning()["StartingWeapons"][std::to_string(classType)])
        weapons.push_back(records::LeveledItem(id, 1));
    fighter["Weapons"] = weapons;
    fighter["EquippedWeapons"] = weapons;
    Json& day = fighter["DailyRewards"];
    day["date"] = FormatDay(ctx.Now());
    day["leagueTickets"] = ctx.Statics().value("MaxTicketsPerDay", 6);
    day["energy"] = ctx.Statics().value("MaxEnergy", 30);
    day["energyDateTime"] = FormatTime(ctx.Now());
    // Comes last, since it is worked out from the fighter as filled in above.
    fighter["Power"] = progression::Power(ctx.tables, fighter);
    return fighter;
}

namespace endpoints {

Json GetFighterStats(Context& ctx, const Json& args) {
    int cls = ClassArgument(args, "ClassType");
    int count = IntArgument(args, "NumStats");
    if (count < 1 || count > 8) throw RuleError("BadArgument", "NumStats must be 1 to 8");
    Json stats = Json::array();
    // A new request voids the former offers, so only the latest batch of seeds can be used.
    ctx.player.offers = Json::array();
    for (int i = 0; i < count; ++i) {
        int seed = ctx.random.Between(1, 999999999);
        stats.push_back(progression::StatOption(ctx.tables, cls, seed));
        ctx.player.offers.push_back({{"seed", seed}, {"class", cls}});
    }
    return {{"stats", stats}};
}

Json GetFighterRandomName(Context& ctx, const Json& args) {
    return names::Fighter(StringArgument(args, "language"), ctx.random);
}

Json CreateFighter(Context& ctx, const Json& args) {
    std::string name = StringArgument(args, "Name");
    int cls = ClassArgument(args, "ClassType");
    int specie = IntArgument(args, "SpecieIdx");
    int color1 = IntArgument(args, "Color1Idx"), color2 = IntArgument(args, "Color2Idx");
    int part = IntArgument(args, "EditablePartIdx");
    int seed = IntArgument(args, "StatsSeed");
    for (int value : {color1, color2, part})
        if (value < 0 || value >= kLookChoices)
            throw RuleError("BadArgument", "colour and part indices run from 0 to 31");
    const Json* species = ctx.tables.Species(specie);
    if (!species || !species->value("Active", false) || !species->value("Creator", false) ||
        species->value("ClassType", -1) != cls)
        throw RuleError("BadArgument", "SpecieIdx is not a species of that class");
    // Class counts as well as seed: a seed offered for class 1 is refused for class 2.
    bool offered = false;
    for (const auto& offer : ctx.player.offers)
        if (offer.value("seed", 0) == seed && offer.value("class", -1) == cls) offered = true;
    if (!offered) throw RuleError("BadArgument", "StatsSeed is not one of the options offered");
    Json& dojo = RequireDojo(ctx);
    // From here on the refusals are answers, and the offers stay, so the player can try again with
    // the same seed.
    if (!names::IsValid(name)) return FighterAnswer("BadFormatName", nullptr);
    // The new slot equals the number of fighters: with 2 fighters, Slots[2] gives the house level
    // needed and the price.
    int slot = static_cast<int>(ctx.player.fighters.size());
    const Json& slots = ctx.Statics()["Slots"];
    if (slot >= records::kMaxFighters || slot >= static_cast<int>(slots.size()))
        return FighterAnswer("NoSlot", nullptr);
    if (dojo.value("Level", 1) < slots[slot].value("level", 1)) return FighterAnswer("SlotLocked", nullptr);
    int price = slots[slot].value("price", 0);
    // Checked ahead so that too few gems give an answer; Spend would throw.
    if (dojo.value("Gems", 0) < price) return FighterAnswer("NotEnoughGems", nullptr);
    Spend(dojo, "Gems", price);
    Json look = {{"Color1Idx", static_cast<double>(color1)},
                 {"Color2Idx", static_cast<double>(color2)},
                 {"EditablePartIdx", static_cast<double>(part)},
                 {"EquippedSkin", nullptr}};
    Json fighter = MakeFighter(ctx, name, cls, specie, look, seed, slot);
    ctx.player.fighters.push_back(fighter);
    ctx.player.selected = slot;
    // The offers lapse with the creation, so another fighter needs a new batch.
    ctx.player.offers = Json::array();
    return FighterAnswer("", fighter);
}

Json SetCurrentFighter(Context& ctx, const Json& args) {
    int idx = IntArgument(args, "fighterIdx");
    // Called for its range check alone, so that selected is not set to an empty slot.
    RequireFighter(ctx, idx);
    ctx.player.selected = idx;
    return nullptr;
}

Json WeleaseFightewByIdx(Context& ctx, const Json& args) {
    int idx = IntArgument(args, "fighterIdx");
    Json& dojo = RequireDojo(ctx);
    Json released = RequireFighter(ctx, idx);
    if (idx == ctx.player.selected) throw RuleError("CurrentFighter", "the current fighter cannot be released");
    int count = static_cast<int>(ctx.player.fighters.size());
    // The refund follows the number of fighters held, not the slot released: with 3 fighters,
    // Slots[2] sets it even when slot 0 goes.
    int refund = ctx.Statics()["Slots"][count - 1].value("release", 0);
    ctx.world.DeleteLeagueEntries(released["Id"]);
    ctx.player.fighters.erase(ctx.player.fighters.begin() + idx);
    // The fighters behind the released one move up, so that the slots run from 0 without a gap.
    for (int slot = idx; slot < static_cast<int>(ctx.player.fighters.size()); ++slot) {
        ctx.player.fighters[slot]["Idx"] = slot;
        ctx.world.MoveLeagueEntries(ctx.player.fighters[slot]["Id"], slot);
    }
    // With slot 3 selected and slot 1 released, the same fighter now stands in slot 2. The two
    // cannot be equal, as that was refused above.
    if (ctx.player.selected > idx) --ctx.player.selected;
    dojo["Gems"] = dojo.value("Gems", 0) + refund;
    return nullptr;
}

Json UpgradeStat(Context& ctx, const Json& args) {
    int idx = IntArgument(args, "fighterIdx");
    int stat = IntArgument(args, "stat");
    if (stat < 0 || stat >= records::kUpgradableStats) throw RuleError("BadArgument", "stat must be 0 to 5");
    Json& fighter = RequireFighter(ctx, idx);
    if (fighter.value("AttributePoints", 0) < 1) throw RuleError("NoAttributePoints");
    // LastAttribute holds the stat raised last, so no stat can be raised twice in a row.
    if (fighter.value("LastAttribute", -1) == stat) throw RuleError("SameStat", "raise another stat first");
    // Kept within 1 to 5 because tier - 1 indexes the range and cap lists below.
    int tier = std::clamp(fighter["Tiers"][stat].get<int>(), 1, 5);
    const Json& range = ctx.Statics()["TierUpgradeRanges"][tier - 1];
    // Stat 0 is counted in steps of 7, in its cap as well as in the roll: a roll of 3 adds 21.
    int scale = stat == 0 ? 7 : 1;
    int cap = ctx.Tuning()["StatCaps"][tier - 1].get<int>() * scale;
    int current = fighter["Stats"][stat];
    if (current >= cap) throw RuleError("StatCapped");
    int value = ctx.random.Between(range.value("min", 1), range.value("max", 1)) * scale;
    // A roll may not pass the cap: with 10 left, 21 becomes 10. Some room always remains here,
    // since a stat at its cap was refused above.
    value = std::min(value, cap - current);
    fighter["Stats"][stat] = current + value;
    fighter["AttributePoints"] = fighter.value("AttributePoints", 0) - 1;
    fighter["LastAttribute"] = stat;
    fighter["Power"] = progression::Power(ctx.tables, fighter);
    return {{"hasData", true}, {"stat", stat}, {"value", value}, {"fighter", fighter}};
}

}  // namespace endpoints

}  // namespace vashtel::server
