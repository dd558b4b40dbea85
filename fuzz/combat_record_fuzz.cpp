// Reads combat records of any shape, as the client reads a stored battle and as the stand-in checks an
// uploaded one. A record is either read or refused; neither reader may crash.
#include "fuzz_backend.h"

#include "backend/records/combat_record.h"
#include "platform/core/log.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vashtel::Log::SetConsole(false);
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        auto record = vashtel::BattleNetworkResult::Parse(text);
        // What was read must write out and read back the same.
        if (record) {
            auto again = vashtel::BattleNetworkResult::Parse(record->Compact());
            if (!again || again->Compact() != record->Compact()) __builtin_trap();
        }
    } catch (const nlohmann::json::exception&) {
    }
    // The corpus names the player's own fighter by placeholders, so that a record gets past the first
    // question (whose fighter is this?) to the health, the blows and the winner.
    auto& fuzz = vashtel::fuzz::FuzzBackend::Get();
    for (auto [mark, value] : {std::pair{std::string("$P1"), fuzz.playerId},
                               std::pair{std::string("$F1"), fuzz.fighter.value("Id", std::string())}}) {
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    try {
        fuzz.backend->CallModule(fuzz.token, "", "UploadCombat", nlohmann::json{{"json", text}}.dump());
    } catch (const std::exception&) {
    }
    return 0;
}
