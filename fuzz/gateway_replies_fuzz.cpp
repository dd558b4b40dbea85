// Reads server answers of any shape the way the gateway does: the error form of a refusal, and each
// answer record from its JSON. A reader may refuse with a JSON error, never crash.
#include "backend/records/fighter_data.h"
#include "backend/records/responses.h"
#include "backend/records/rest_records.h"
#include "platform/core/log.h"
#include "platform/services/hosted_connection.h"

#include <cstdint>

namespace {

template <class... Records>
void ReadAs(const nlohmann::json& json) {
    (
        [&] {
            try {
                Records record;
                vashtel::FromJson(json, record);
                // A record that was read writes out again.
                (void)vashtel::ToJson(record).dump();
            } catch (const nlohmann::json::exception&) {
            }
        }(),
        ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vashtel::Log::SetConsole(false);
    if (size == 0) return 0;
    std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    vashtel::HttpResponse response{.status = 200 + data[0] * 2, .body = body};
    (void)vashtel::ToHostedError(response);
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded()) return 0;
    using namespace vashtel;
    ReadAs<FighterData, DojoData, MatchMakingResponse, MatchMakingLeagueResponse, FightersResponse,
           GetFighterStatsResponse, FighterDataResponse, DojoDataResponse, CombatResultResponse, UpgradeStatResponse,
           ClaimDojoResponse, ClaimSeasonResponse, ItemLevelUpResult, BuyResponse, StaticsResponse, RankingsResponse>(
        json);
    return 0;
}
