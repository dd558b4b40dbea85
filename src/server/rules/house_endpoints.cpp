/*
 * Founds, changes, rewards and clears the caller's house. A house exists when player.dojo is not
 * null: CreateDojo requires null and sets it, ChangeDojo and ClaimDojo require it, and clearing
 * makes it null again so that a new one can be founded. Level is the level reached and
 * ClaimedLevel the last one whose reward was taken, so ClaimDojo works through the gap between
 * them.
 */
#include "server/rules/endpoints.h"
#include "server/rules/lootboxes.h"
#include "server/rules/names.h"
#include "server/rules/progression.h"

#include <fmt/format.h>

namespace vashtel::server::endpoints {

namespace {

// The six banner parts: shield, form, pattern and three colours, each an index the banner art offers.
constexpr int kBannerParts = 6;
constexpr int kBannerChoices = 64;

// Each part is tested to be a whole number before it is read as one, and one bad part refuses the
// whole banner.
std::vector<int> ReadBanner(const Json& args, const char* name) {
    auto it = args.find(name);
    if (it == args.end() || !it->is_array() || it->size() != kBannerParts)
        throw RuleError("BadArgument", fmt::format("{} must hold {} whole numbers", name, kBannerParts));
    std::vector<int> banner;
    for (const auto& part : *it) {
        if (!part.is_number_integer() || part.get<int>() < 0 || part.get<int>() >= kBannerChoices)
            throw RuleError("BadArgument", fmt::format("{} parts run from 0 to {}", name, kBannerChoices - 1));
        banner.push_back(part.get<int>());
    }
    return banner;
}

Json DojoAnswer(const std::string& error, const Json& dojo) {
    return {{"error", error}, {"dojoData", error.empty() ? dojo : Json(nullptr)}};
}

void ClearGameData(Context& ctx) {
    // Must run before the fighters are cleared, as their Ids are needed to find the league
    // entries.
    for (const auto& fighter : ctx.player.fighters) ctx.world.DeleteLeagueEntries(fighter["Id"]);
    ctx.player.dojo = nullptr;
    ctx.player.fighters.clear();
    ctx.player.selected = 0;
    ctx.player.battleLog = Json::array();
    ctx.player.offers = Json::array();
}

}  // namespace

Json GetServerTime(Context& ctx, const Json&) { return FormatTime(ctx.Now()); }

Json CreateDojo(Context& ctx, const Json& args) {
    auto banner = ReadBanner(args, "banner");
    std::string language = StringArgument(args, "language");
    if (!ctx.player.dojo.is_null()) return DojoAnswer("DojoExists", nullptr);
    Json dojo = records::Dojo();
    std::string name = names::House(language, ctx.random);
    // Draws at most 20 further names, so the search ends however many are taken.
    for (int attempt = 0; attempt < 20 && ctx.world.HouseNameTaken(name, ctx.player.playerId); ++attempt)
        name = names::House(language, ctx.random);
    dojo["Name"] = name;
    dojo["Banner"] = banner;
    dojo["Level"] = 1;
    dojo["ClaimedLevel"] = 1;
    dojo["Coins"] = ctx.Statics().value("InitialCoins", 0);
    dojo["Gems"] = ctx.Statics().value("InitialGems", 0);
    ctx.player.dojo = dojo;
    return DojoAnswer("", dojo);
}

Json ChangeDojo(Context& ctx, const Json& args) {
    std::string name = StringArgument(args, "Name");
    auto banner = ReadBanner(args, "Banner");
    Json& dojo = RequireDojo(ctx);
    // An unchanged name skips the cooldown and the other name checks, so the banner can be changed
    // while the cooldown runs.
    if (name != dojo.value("Name", "")) {
        if (!names::IsValid(name)) return DojoAnswer("BadFormatName", nullptr);
        TimePoint next;
        // A stored time that does not parse means no cooldown.
        if (ParseTime(dojo.value("NextNameChangeTime", ""), next) && next > ctx.Now())
            return DojoAnswer("NameCooldown", nullptr);
        if (ctx.world.HouseNameTaken(name, ctx.player.playerId)) return DojoAnswer("NameInUse", nullptr);
        dojo["Name"] = name;
        int days = ctx.Tuning().value("NameChangeDays", 7);
        dojo["NextNameChangeTime"] = FormatTime(ctx.Now() + std::chrono::days(days));
    }
    // Reached only when the name is accepted; a refused name leaves the banner as it was.
    dojo["Banner"] = banner;
    return DojoAnswer("", dojo);
}

Json ClaimDojo(Context& ctx, const Json& args) {
    int fighterIdx = IntArgument(args, "fighterIdx");
    Json& dojo = RequireDojo(ctx);
    // One level is claimed per call: with ClaimedLevel 3 and Level 5, this claims 4 from row 2,
    // and the next call claims 5.
    int level = dojo.value("ClaimedLevel", 1) + 1;
    // Rewards start at level 2, which is row 0; a lower value would give a negative index.
    if (level < 2) level = 2;
    if (dojo.value("Level", 1) < level) throw RuleError("NothingToClaim", "the next house level is not reached");
    const auto& rows = ctx.tables.Table("DojoLevelUpRewards")["data"];
    if (level - 2 >= static_cast<int>(rows.size())) throw RuleError("NothingToClaim", "no reward past the last level");
    const Json& row = rows[level - 2];
    Json& fighter = RequireFighter(ctx, fighterIdx);
    Json answer = {{"rewards", Json::array()}, {"lootbox", Json::array()}};
    int type = row["RewardType"];
    if (type == records::kLootbox) {
        answer["lootbox"] = lootboxes::Open(ctx, fighter, row["Lootbox"]);
        answer["rewards"].push_back(lootboxes::Line(row["Lootbox"]));
    } else {
        answer["rewards"].push_back(progression::GrantAmount(ctx, fighter, type, row["Amount"]));
    }
    // Advanced only after the reward is granted, so an exception on the way does not mark it as
    // claimed. The copies for the answer are taken after both changes and so show them.
    dojo["ClaimedLevel"] = level;
    answer["dojo"] = dojo;
    answer["fighter"] = fighter;
    return answer;
}

Json DeletePlayerData(Context& ctx, const Json&) {
    ClearGameData(ctx);
    return nullptr;
}

// Clears the same data as DeletePlayerData, but IsDebugEndpoint counts it among the debug calls.
Json ResetAccount(Context& ctx, const Json&) {
    ClearGameData(ctx);
    return nullptr;
}

}  // namespace vashtel::server::endpoints
