/*
 * Turns loosely typed call arguments and the caller's stored state into values the endpoints can
 * use, and throws RuleError where something is missing or wrong. The Require helpers hand out
 * references into ctx.player, so what an endpoint writes through them changes the player's state
 * directly.
 */
#include "server/rules/context.h"

#include <fmt/format.h>

namespace vashtel::server {

int IntArgument(const Json& args, const char* name) {
    auto it = args.find(name);
    if (it == args.end() || !it->is_number_integer())
        throw RuleError("BadArgument", fmt::format("{} must be a whole number", name));
    auto value = it->get<std::int64_t>();
    // The limits are tested on the 64-bit value, so narrowing to int below cannot change it.
    if (value < -1000000000 || value > 1000000000)
        throw RuleError("BadArgument", fmt::format("{} is out of range", name));
    return static_cast<int>(value);
}

bool BoolArgument(const Json& args, const char* name) {
    auto it = args.find(name);
    if (it == args.end() || !it->is_boolean())
        throw RuleError("BadArgument", fmt::format("{} must be true or false", name));
    return it->get<bool>();
}

std::string StringArgument(const Json& args, const char* name) {
    auto it = args.find(name);
    if (it == args.end() || !it->is_string()) throw RuleError("BadArgument", fmt::format("{} must be a text", name));
    return it->get<std::string>();
}

std::string OptionalStringArgument(const Json& args, const char* name) {
    auto it = args.find(name);
    if (it == args.end() || it->is_null()) return {};
    if (!it->is_string()) throw RuleError("BadArgument", fmt::format("{} must be a text or null", name));
    return it->get<std::string>();
}

Json& RequireDojo(Context& ctx) {
    if (ctx.player.dojo.is_null()) throw RuleError("NoDojo", "the house has not been founded");
    return ctx.player.dojo;
}

// The reference points into ctx.player.fighters and must not be kept across an erase or an append
// there.
Json& RequireFighter(Context& ctx, int idx) {
    if (idx < 0 || idx >= static_cast<int>(ctx.player.fighters.size()))
        throw RuleError("BadFighter", fmt::format("there is no fighter in slot {}", idx));
    return ctx.player.fighters[idx];
}

void Spend(Json& dojo, const char* currency, int amount) {
    if (amount < 0) throw RuleError("BadArgument", "negative price");
    // A currency the house has no entry for counts as 0. The refusal comes before the write, so
    // holding 50 against a price of 80 throws and leaves the 50 untouched.
    int held = dojo.value(currency, 0);
    if (held < amount) throw RuleError(std::string("NotEnough") + currency);
    dojo[currency] = held - amount;
}

}  // namespace vashtel::server
