#pragma once

#include "server/clock.h"
#include "server/game_tables.h"
#include "server/records.h"
#include "server/world.h"

#include <stdexcept>
#include <string>

namespace vashtel::server {

// A refusal of the rules: the code travels to the client between the error markers, the detail after them.
class RuleError : public std::runtime_error {
public:
    RuleError(std::string code, const std::string& detail = {})
        : std::runtime_error(detail.empty() ? code : code + ": " + detail), code_(std::move(code)), detail_(detail) {}
    const std::string& Code() const { return code_; }
    const std::string& Detail() const { return detail_; }

private:
    std::string code_;
    std::string detail_;
};

// Everything one call of the rules works with: the tables, the time, chance, the caller's data and the rest.
struct Context {
    const GameTables& tables;
    const Clock& clock;
    Random& random;
    World& world;
    PlayerState& player;
    bool debug = false;

    TimePoint Now() const { return clock.Now(); }
    const Json& Statics() const { return tables.Statics(); }
    const Json& Tuning() const { return tables.Tuning(); }
};

// Reads a named argument of the expected kind, or refuses the call with "BadArgument".
int IntArgument(const Json& args, const char* name);
bool BoolArgument(const Json& args, const char* name);
std::string StringArgument(const Json& args, const char* name);
// A string argument that may also be null; null reads as the empty string.
std::string OptionalStringArgument(const Json& args, const char* name);

// The caller's house, or "NoDojo".
Json& RequireDojo(Context& ctx);
// The caller's fighter in a slot, or "BadFighter".
Json& RequireFighter(Context& ctx, int idx);
// Takes an amount from a currency of the house, or refuses with "NotEnough" + currency.
void Spend(Json& dojo, const char* currency, int amount);

}  // namespace vashtel::server
