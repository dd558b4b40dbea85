/*
 * Refills energy or league tickets, for gems in BuyHard and for a watched video in PlayAds. Both
 * take the fighter from CurrentFighter, whose daily reset brings the counters up to date before
 * they are held against the day's limits. Purchases and videos have separate counters, so using up
 * one limit leaves the other open.
 */
#include "server/rules/daily.h"
#include "server/rules/endpoints.h"

namespace vashtel::server::endpoints {

namespace {

int ItemArgument(const Json& args) {
    int item = IntArgument(args, "buyableItem");
    if (item != records::kBuyEnergy && item != records::kBuyLeagueTicket)
        throw RuleError("BadArgument", "buyableItem must be 2 (energy) or 3 (league ticket)");
    return item;
}

// The purchases and video rewards act on the current fighter, after its daily reset.
Json& CurrentFighter(Context& ctx) {
    Json& fighter = RequireFighter(ctx, ctx.player.selected);
    // Without the reset first, yesterday's counters would still block today's purchases.
    daily::CheckReset(fighter, ctx.Statics(), ctx.Now());
    return fighter;
}

Json Answer(Context& ctx, const Json& fighter) { return {{"fighter", fighter}, {"dojo", ctx.player.dojo}}; }

}  // namespace

Json BuyHard(Context& ctx, const Json& args) {
    int item = ItemArgument(args);
    Json& dojo = RequireDojo(ctx);
    Json& fighter = CurrentFighter(ctx);
    Json& day = fighter["DailyRewards"];
    if (item == records::kBuyEnergy) {
        const Json& rule = ctx.Statics()["BuyEnergy"];
        int bought = day.value("boughtEnergy", 0);
        if (bought >= rule.value("MaxBuysPerDay", 0)) throw RuleError("DailyLimit");
        // The k-th purchase of the day costs k times the base price.
        Spend(dojo, "Gems", rule.value("BuyCost", 0) * (bought + 1));
        // The regained points are folded in first because SetEnergy overwrites the stored amount.
        // The sum may pass MaxEnergy: 28 held plus 10 gives 38 with a cap of 30, and nothing more
        // comes back until it falls below the cap.
        int energy = daily::CurrentEnergy(fighter, ctx.Statics(), ctx.Now());
        daily::SetEnergy(fighter, ctx.Statics(), ctx.Now(), energy + rule.value("AmountByBuy", 0));
        day["boughtEnergy"] = bought + 1;
    } else {
        const Json& rule = ctx.Statics()["BuyTickets"];
        int bought = day.value("boughtTickets", 0);
        if (day.value("leagueTickets", 0) > 0) throw RuleError("TicketsLeft");
        if (bought >= rule.value("MaxBuysPerDay", 0)) throw RuleError("DailyLimit");
        // Tickets cost the same at each purchase, unlike energy. Spend throws when gems are short,
        // before tickets or counter are changed.
        Spend(dojo, "Gems", rule.value("BuyCost", 0));
        // Set, not added: the check above has made sure that none are left.
        day["leagueTickets"] = rule.value("AmountByBuy", 0);
        day["boughtTickets"] = bought + 1;
    }
    return Answer(ctx, fighter);
}

Json PlayAds(Context& ctx, const Json& args) {
    int item = ItemArgument(args);
    // Called only to refuse a player without a house.
    RequireDojo(ctx);
    Json& fighter = CurrentFighter(ctx);
    Json& day = fighter["DailyRewards"];
    if (item == records::kBuyEnergy) {
        const Json& rule = ctx.Statics()["BuyEnergy"];
        int seen = day.value("adsEnergy", 0);
        if (seen >= rule.value("MaxAdsPerDay", 0)) throw RuleError("DailyLimit");
        int energy = daily::CurrentEnergy(fighter, ctx.Statics(), ctx.Now());
        daily::SetEnergy(fighter, ctx.Statics(), ctx.Now(), energy + rule.value("AmountByAd", 0));
        day["adsEnergy"] = seen + 1;
    } else {
        const Json& rule = ctx.Statics()["BuyTickets"];
        int seen = day.value("adsTickets", 0);
        if (day.value("leagueTickets", 0) > 0) throw RuleError("TicketsLeft");
        if (seen >= rule.value("MaxAdsPerDay", 0)) throw RuleError("DailyLimit");
        day["leagueTickets"] = rule.value("AmountByAd", 0);
        day["adsTickets"] = seen + 1;
    }
    return Answer(ctx, fighter);
}

}  // namespace vashtel::server::endpoints
