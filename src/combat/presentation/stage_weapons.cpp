#include "backend/catalogs/catalogs.h"
#include "combat/presentation/combat_log.h"
#include "combat/presentation/stage_fighter.h"

#include <algorithm>

namespace vashtel {

const WeaponItem* CharacterBehaviour::CurrentWeaponItem() const {
    if (!HoldsWeapon() || !currentWeapon.id) return nullptr;
    return WeaponManager::Instance().Data().GetWeaponById(*currentWeapon.id);
}

void CharacterBehaviour::TakeNewWeapon() {
    if (equippedWeapons.empty()) return;
    OnWeaponSlot.Emit(totalWeapons - static_cast<int>(equippedWeapons.size()), UIWeaponsStatesEnum::Using);
    currentWeapon = equippedWeapons.front();
    drawPending_ = true;
    SetNewWeapon();
    const auto* item = CurrentWeaponItem();
    const auto* weapon = HeldWeapon();
    Log(static_cast<int>(ActionTypeHighlight::TakeNewWeapon), item     ? item->WeaponNameTranslated()
                                                              : weapon ? weapon->Name
                                                                       : "");
}

void CharacterBehaviour::UnequipWeapon(bool isBroken) {
    if (!HoldsWeapon()) return;
    if (!isBroken && !firstDisarmedWeapon && std::ranges::find(skills, "Recycling") != skills.end()) {
        firstDisarmedWeapon = currentWeapon;
    }
    Log(static_cast<int>(isBroken ? ActionTypeHighlight::BrokenWeapon : ActionTypeHighlight::DisarmamentSuccess));
    PlayDisarmSound(isBroken);
    DropHeldWeapon(true);
    SetLooseWeapon();
}

void CharacterBehaviour::RemoveEquipedWeapon() {
    if (!HoldsWeapon()) return;
    DropHeldWeapon(false);
    QueueIdle();
}

void CharacterBehaviour::DropHeldWeapon(bool flies) {
    if (!equippedWeapons.empty()) equippedWeapons.erase(equippedWeapons.begin());
    currentWeapon = Knuckles();
    drawPending_ = false;
    lossFlies_ = flies;
    OnWeaponSlot.Emit(totalWeapons - static_cast<int>(equippedWeapons.size()) - 1, UIWeaponsStatesEnum::Used);
}

void CharacterBehaviour::AddStolenWeapon(const LeveledItem& weapon) {
    equippedWeapons.push_back(weapon);
    totalWeapons = static_cast<int>(equippedWeapons.size());
    OnWeaponSlot.Emit(0, UIWeaponsStatesEnum::Using);
    currentWeapon = equippedWeapons.front();
    drawPending_ = false;
    QueueIdle();
}

void CharacterBehaviour::AddRecycledWeapon() {
    if (!firstDisarmedWeapon) return;
    equippedWeapons.insert(equippedWeapons.begin(), *firstDisarmedWeapon);
    OnWeaponSlot.Emit(totalWeapons - static_cast<int>(equippedWeapons.size()), UIWeaponsStatesEnum::NotUsed);
}

void CharacterBehaviour::OnTakeNewWeapon() {
    drawPending_ = false;
    PlayDrawSound();
}

}  // namespace vashtel
