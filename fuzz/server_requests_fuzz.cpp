// Feeds the stand-in's routes and module endpoints requests of any shape: the first byte picks the
// route or endpoint, the rest is the body. Every answer must be a status and a body, never a crash.
#include "fuzz_backend.h"

#include "platform/core/log.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::array kEndpoints{"GetServerTime",
                                "CreateDojo",
                                "ChangeDojo",
                                "ClaimDojo",
                                "ClaimSeason",
                                "GetFighterStats",
                                "GetFighterRandomName",
                                "CreateFighter",
                                "SetCurrentFighter",
                                "WeleaseFightewByIdx",
                                "MatchMaking",
                                "MatchMakingDojos",
                                "MatchMakingLeague",
                                "GetFightersByPlayerId",
                                "UploadCombat",
                                "TestCombat",
                                "UpgradeStat",
                                "EquipWeapons",
                                "UpgradeWeapon",
                                "EquipSpirit",
                                "UpgradeSpirit",
                                "EquipWardrobe",
                                "BuyHard",
                                "PlayAds",
                                "Nothing"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vashtel::Log::SetConsole(false);
    auto& fuzz = vashtel::fuzz::FuzzBackend::Get();
    if (size == 0) return 0;
    std::uint8_t pick = data[0];
    std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    auto& b = *fuzz.backend;
    try {
        switch (pick % 8) {
            case 0: b.SignInGuest(body); break;
            case 1: b.SignInAccount(body); break;
            case 2: b.Link(fuzz.token, body); break;
            case 3: b.LoadSave(fuzz.token, body); break;
            case 4: b.WriteSave(fuzz.token, body); break;
            case 5: b.LoadGameData(fuzz.token, body); break;
            case 6: b.Events(fuzz.token, body); break;
            default:
                b.CallModule(fuzz.token, "", kEndpoints[(pick / 8) % kEndpoints.size()], body);
                // A few endpoints change the player: the next input starts from a house again.
                break;
        }
    } catch (const std::exception&) {
        // The HTTP layer answers an escaped error with a 500 that changed nothing; only a crash or a
        // sanitizer's report is a finding here.
    }
    return 0;
}
