/*
 * Sends equipment, upgrade and purchase requests to the server module and updates the device's
 * records once it answers. The equip operations write the player's own choice into the roster and
 * the shared fighters, and hand the server's fighter back to the caller. Weapon and spirit
 * upgrades and purchases instead take the records in the answer through UpdateDojo and
 * UpdatePlayer. Fighter records change only after the awaited call returns, so a call that throws
 * leaves them as they were.
 */
#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/gateway_hooks.h"
#include "platform/core/log.h"

namespace vashtel {

namespace {

// Writes the device's own choice into the roster entry and the shared fighters of that slot.
template <class Apply>
void ApplyEquipment(int fighterIdx, Apply apply) {
    // Roster entries may be empty, so each is tested before its Idx is read.
    auto entry = std::find_if(FighterData::fighters.begin(), FighterData::fighters.end(),
                              [&](const auto& fighter) { return fighter && fighter->Idx == fighterIdx; });
    // A slot missing from the roster ends here, leaving the shared fighters untouched even if one
    // carries that index.
    if (entry == FighterData::fighters.end()) return;
    apply(**entry);
    // The two shared fighters are tested separately, since both, one or neither may hold this
    // slot. Raise follows the write so that it announces the new equipment.
    if (SharedFighter().Idx == fighterIdx) {
        apply(SharedFighter());
        SharedFighter().Raise();
    }
    if (SharedSelected().Idx == fighterIdx) {
        apply(SharedSelected());
        SharedSelected().Raise();
    }
}

void Marker(const char* marker) {
    if (GatewayHooks::addTutorialData) GatewayHooks::addTutorialData(marker);
}

// Either record may be absent from an answer; the device then keeps the one it has.
void TakeUpgrade(const std::optional<DojoData>& dojo, const std::optional<FighterData>& fighter) {
    if (dojo) CloudFunctions::UpdateDojo(*dojo);
    if (fighter) CloudFunctions::UpdatePlayer(*fighter);
}

}  // namespace

Task<std::optional<FighterData>> CloudFunctions::EquipWeapons(int fighterIdx, std::vector<LeveledItem> weapons) {
    IsError = false;
    try {
        std::vector<std::string> ids;
        ids.reserve(weapons.size());
        // A weapon without an id goes out as an empty string, so ids keeps the length and order of
        // weapons: three weapons with the middle id unset still send three entries.
        for (const auto& weapon : weapons) ids.push_back(weapon.id.value_or(""));
        // Module throws if the game module has not started; inside the try, that ends in Fail like
        // a failed call. The local shared pointer keeps the module alive across the await.
        auto bindings = Module();
        auto answer = co_await bindings->EquipWeapons(fighterIdx, std::move(ids));
        Marker("EquipedWeapon");
        ApplyEquipment(fighterIdx, [&](FighterData& fighter) { fighter.EquippedWeapons = weapons; });
        co_return answer;
    } catch (const std::exception& error) {
        Fail("EquipWeapons", error);
    }
    co_return std::nullopt;
}

Task<std::optional<FighterData>> CloudFunctions::EquipSpirit(int fighterIdx, std::optional<LeveledItem> spirit) {
    IsError = false;
    try {
        // No spirit and a spirit without an id both send a null id.
        NullableString id = spirit ? spirit->id : std::nullopt;
        auto bindings = Module();
        auto answer = co_await bindings->EquipSpirit(fighterIdx, id);
        Marker("EquipedSpirit");
        ApplyEquipment(fighterIdx,
                       [&](FighterData& fighter) { fighter.EquippedSpirit = spirit.value_or(LeveledItem{}); });
        co_return answer;
    } catch (const std::exception& error) {
        Fail("EquipSpirit", error);
    }
    co_return std::nullopt;
}

Task<std::optional<FighterData>> CloudFunctions::EquipWardrobe(int fighterIdx, NullableString skinId) {
    IsError = false;
    try {
        auto bindings = Module();
        auto answer = co_await bindings->EquipWardrobe(fighterIdx, skinId);
        ApplyEquipment(fighterIdx, [&](FighterData& fighter) { fighter.CharacterData.EquippedSkin = skinId; });
        co_return answer;
    } catch (const std::exception& error) {
        Fail("EquipWardrobe", error);
    }
    co_return std::nullopt;
}

Task<> CloudFunctions::UpgradeStat(int fighterIdx, Stat stat) {
    auto bindings = Module();
    auto answer = co_await bindings->UpgradeStat(fighterIdx, stat);
    Marker("UsedAP");
    auto& result = LastUpgradeStatResult::Instance();
    // The cast assigns just the response part of the shared result; hasData is set separately, and
    // Raise comes last so that both are in place.
    static_cast<UpgradeStatResponse&>(result) = answer;
    result.hasData = true;
    result.Raise();
    GatewayHooks::Analytics(
        "UpgradeStat", {{"statId", std::string(EnumName(static_cast<Stat>(LastUpgradeStatResult::stat), "None"))}});
}

Task<bool> CloudFunctions::UpgradeWeapon(int fighterIdx, std::string weaponId) {
    IsError = false;
    try {
        auto bindings = Module();
        auto answer = co_await bindings->UpgradeWeapon(fighterIdx, weaponId);
        TakeUpgrade(answer.dojo, answer.fighter);
        GatewayHooks::Analytics("UpgradeWeapon", {{"weaponId", weaponId}});
        co_return true;
    } catch (const std::exception& error) {
        IsError = true;
        ErrorMessage = std::string("Exception al ejecutar UpgradeWeapon: ") + error.what();
        Log::Error("{}", ErrorMessage);
    }
    co_return false;
}

Task<bool> CloudFunctions::UpgradeSpirit(int fighterIdx, std::string spiritId) {
    IsError = false;
    try {
        auto bindings = Module();
        auto answer = co_await bindings->UpgradeSpirit(fighterIdx, spiritId);
        TakeUpgrade(answer.dojo, answer.fighter);
        GatewayHooks::Analytics("UpgradeSpirit", {{"spiritId", spiritId}});
        co_return true;
    } catch (const std::exception& error) {
        Fail("UpgradeSpirit", error);
    }
    co_return false;
}

// Nothing is caught here: a failure passes to the awaiting caller before any record or analytics
// event is touched.
Task<> CloudFunctions::BuyHard(BuyableItem buyableItem) {
    auto bindings = Module();
    auto answer = co_await bindings->BuyHard(buyableItem);
    TakeUpgrade(answer.dojo, answer.fighter);
    GatewayHooks::Analytics("BuyEnergy");
}

Task<> CloudFunctions::PlayAds(BuyableItem buyableItem) {
    auto bindings = Module();
    auto answer = co_await bindings->PlayAds(buyableItem);
    TakeUpgrade(answer.dojo, answer.fighter);
    GatewayHooks::Analytics("ViewAdsEnergy");
}

}  // namespace vashtel
