#include "backend/catalogs/catalogs.h"
#include "combat/presentation/combat_log.h"
#include "combat/presentation/stage_fighter.h"

#include <algorithm>

namespace vashtel {

const WeaponItem* CharacterBehaviour::CurrentWeaponItem() const {
    if (!HoldsWeapon() || !currentWeapon.id) return nullptr;
    return WeaponManager::Instance().Data().GetWeaponById(*currentWeapon.id);
}

const WeaponsScriptableData& CharacterBehaviour::weaponScriptableData() { return WeaponManager::Instance().Data(); }

std::shared_ptr<WeaponInstance> CharacterBehaviour::MakeWeapon(const std::string& id) {
    auto weapon = std::make_shared<WeaponInstance>(id);
    weapon->worldScaleX = static_cast<float>(Facing());
    // The weapon's effects are shown by the stage beside this fighter, as its other effects are.
    weapon->onPlay = [this](const std::string& effect, Vec2 pos, bool onWeapon) {
        Cue(onWeapon ? StageCue::Kind::WeaponEffect : StageCue::Kind::Effect, effect, pos);
    };
    return weapon;
}

void CharacterBehaviour::InstantiateWeapons() {
    instantiatedWeapons.clear();
    for (const LeveledItem& weapon : equippedWeapons) instantiatedWeapons.push_back(MakeWeapon(*weapon.id));
}

std::shared_ptr<const WeaponInstance> CharacterBehaviour::LastFlyingWeapon() const {
    return flyingWeapons.empty() ? nullptr : flyingWeapons.back();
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

void CharacterBehaviour::OnTakeNewWeapon() {
    drawPending_ = false;
    if (!instantiatedWeapons.empty()) {
        currentWeaponInstantiate = instantiatedWeapons.front();
        instantiatedWeapons.erase(instantiatedWeapons.begin());
        currentWeaponInstantiate->SetVisible(true);
        currentWeaponInstantiate->AttachToBone(weaponBone);
    }
    PlayDrawSound();
}

void CharacterBehaviour::UnequipWeapon(bool isBroken) {
    if (!HoldsWeapon()) return;
    if (!isBroken && !firstDisarmedWeapon && std::ranges::find(skills, "Recycling") != skills.end()) {
        firstDisarmedWeapon = currentWeapon;
        firstDisarmedWeaponInstantiate = MakeWeapon(*currentWeapon.id);
    }
    Log(static_cast<int>(isBroken ? ActionTypeHighlight::BrokenWeapon : ActionTypeHighlight::DisarmamentSuccess));
    DisarmWeapon(isBroken);
}

void CharacterBehaviour::DisarmWeapon(bool isBroken) {
    PlayDisarmSound(isBroken);
    const bool inHand = WeaponInHand();
    DropHeldWeapon(true);
    SetLooseWeapon();
    if (!inHand || !currentWeaponInstantiate) return;
    std::shared_ptr<WeaponInstance> flown = currentWeaponInstantiate;
    flyingWeapons.push_back(flown);
    flown->worldScaleX = static_cast<float>(Facing());
    flown->disarmTweener.position = WeaponHolder();
    // The weapon keeps its own callback, so the callback holds it weakly: a flight that never lands,
    // as when the fight is left midway, must not keep the weapon alive through itself.
    flown->Disarm(isBroken, [this, weak = std::weak_ptr<WeaponInstance>(flown)] {
        const std::shared_ptr<WeaponInstance> landed = weak.lock();
        if (!landed) return;
        // Once it has landed the object goes.
        if (currentWeaponInstantiate == landed) currentWeaponInstantiate.reset();
        std::erase(flyingWeapons, landed);
    });
}

void CharacterBehaviour::RemoveEquipedWeapon() {
    if (!HoldsWeapon()) return;
    const bool inHand = WeaponInHand();
    DropHeldWeapon(false);
    // A stolen weapon's object goes at once, without a flight.
    if (inHand && currentWeaponInstantiate) {
        currentWeaponInstantiate->DetachFromBone();
        currentWeaponInstantiate.reset();
    }
    QueueIdle();
}

void CharacterBehaviour::DropHeldWeapon(bool flies) {
    if (!equippedWeapons.empty()) equippedWeapons.erase(equippedWeapons.begin());
    // A weapon lost before it reached the hand takes its prepared object with it, so that the next
    // draw shows its own.
    if (drawPending_ && !instantiatedWeapons.empty()) instantiatedWeapons.erase(instantiatedWeapons.begin());
    currentWeapon = Knuckles();
    drawPending_ = false;
    lossFlies_ = flies;
    OnWeaponSlot.Emit(totalWeapons - static_cast<int>(equippedWeapons.size()) - 1, UIWeaponsStatesEnum::Used);
}

void CharacterBehaviour::AddStolenWeapon(const WeaponItem*, const LeveledItem& weapon) {
    equippedWeapons.push_back(weapon);
    totalWeapons = static_cast<int>(equippedWeapons.size());
    OnWeaponSlot.Emit(0, UIWeaponsStatesEnum::Using);
    currentWeapon = equippedWeapons.front();
    drawPending_ = false;
    // The stolen weapon gets an object of its own in the thief's hand.
    instantiatedWeapons.push_back(MakeWeapon(*weapon.id));
    currentWeaponInstantiate = instantiatedWeapons.front();
    instantiatedWeapons.erase(instantiatedWeapons.begin());
    currentWeaponInstantiate->SetVisible(true);
    currentWeaponInstantiate->AttachToBone(weaponBone);
    currentWeaponInstantiate->disarmTweener.position = WeaponHolder();
    QueueIdle();
}

void CharacterBehaviour::AddRecycledWeapon() {
    if (!firstDisarmedWeapon) return;
    equippedWeapons.insert(equippedWeapons.begin(), *firstDisarmedWeapon);
    // A fresh copy each time: the kept object stays as it was for a later recycling.
    if (firstDisarmedWeaponInstantiate) {
        instantiatedWeapons.insert(instantiatedWeapons.begin(),
                                   std::make_shared<WeaponInstance>(*firstDisarmedWeaponInstantiate));
    }
    OnWeaponSlot.Emit(totalWeapons - static_cast<int>(equippedWeapons.size()), UIWeaponsStatesEnum::NotUsed);
}

}  // namespace vashtel
