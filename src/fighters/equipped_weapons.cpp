/*
 * Shows the selected fighter's loadout and carries requests to change it through a Loadout built
 * for the occasion. Each equip, remove or replace comes back as a LoadoutChange, and Apply decides
 * whether only the strip or the whole selected record is raised. Raise refills the cached images,
 * frames and mastery text before the bindings are told. The waiting weapon and the refused total
 * are static, so static calls such as Swap reach them without a strip at hand.
 */
#include "fighters/equipped_weapons.h"

#include "backend/catalogs/catalogs.h"
#include "backend/catalogs/rarity_frames.h"
#include "backend/tables/spirits.h"
#include "backend/tables/table_cache.h"
#include "foundation/audio/audio_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vashtel {

namespace {
void Play(SoundType sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

}  // namespace

// A cap of 0 gives 0 instead of a division. The share passes 1 when the total is over the cap;
// MasteryFill clamps it for itself.
float UIEquippedWeaponsController::MasteryShare() const {
    int cap = record().GetMastery();
    return cap > 0 ? static_cast<float>(GetWeaponsMastery()) / cap : 0.0f;
}

// Turns the share into an angle over the half ring and takes its horizontal position. A share of
// 1/3 is 60 degrees, whose cosine is 0.5, so the fill is 0.25; a share of 1/2 gives 0.5.
float UIEquippedWeaponsController::MasteryFill() const {
    float share = std::clamp(MasteryShare(), 0.0f, 1.0f);
    return (1.0f - std::cos(std::numbers::pi_v<float> * share)) / 2.0f;
}

// Cuts from the last "/front" to the end and puts "/back" there, so anything after "/front" is
// dropped. A path without it, or an empty one, comes back as it was.
std::string UIEquippedWeaponsController::BackOf(const std::string& front) {
    auto slash = front.rfind("/front");
    return slash == std::string::npos ? front : front.substr(0, slash) + "/back";
}

void UIEquippedWeaponsController::Raise() {
    CheckInstance();
    const SelectedData& fighter = record();
    const auto& catalog = WeaponManager::Instance().Data();
    const auto& weapons = CacheableData<Weapons>::Instance();
    // Stops at the shorter of the strip and the loadout. Slots past the loadout keep their old
    // image, and IsWeaponEquipped is false for them.
    for (int k = 0; k < Loadout::kSlots && k < static_cast<int>(fighter.EquippedWeapons.size()); ++k) {
        const std::string id = fighter.EquippedWeapons[k].id.value_or("");
        // An id missing from the catalog or the table leaves the image or the frame empty, each on
        // its own.
        const WeaponItem* item = catalog.GetWeaponById(id);
        images_[k] = item ? item->weaponIcon : "";
        const Weapons::Weapon* row = weapons.GetById(id);
        frames_[k] = row ? RarityFrame(catalog.frames, row->Rarity) : "";
    }
    if (fighter.HasSpirit()) {
        const auto& spirits = SpiritsManager::Instance().Data();
        const SpiritsItem* item = spirits.GetSpiritById(*fighter.EquippedSpirit.id);
        spiritImage_ = item ? item->spiritIcon : "";
        const Spirits::Spirit* row = CacheableData<Spirits>::Instance().GetById(*fighter.EquippedSpirit.id);
        spiritFrame_ = row ? RarityFrame(spirits.frames, row->Rarity) : "";
    }
    mastery_ = fmt::format("{}/{}", GetWeaponsMastery(), fighter.GetMastery());
    // The base raise comes last so that bindings read the values filled in above.
    BaseControlModel<SelectedFighterData>::Raise();
}

// Turns the outcome of a loadout request into what the player sees; the equip, remove and replace
// requests end here.
void UIEquippedWeaponsController::Apply(const LoadoutChange& change) {
    // The over-cap number stays until the loadout next changes.
    if (change.kind != LoadoutChange::Nothing) refusedShown_ = false;
    if (change.kind == LoadoutChange::Refused) PlayNotEquipped(change.total, change.refused, change.cap);
    // A weapon that waits for a slot, or a request that changed nothing, leaves the record as it
    // was: only the strip shows it. Raising the record would refresh the weapons tab, whose next
    // request (none) drops the waiting weapon at once.
    if (change.kind == LoadoutChange::Waiting || change.kind == LoadoutChange::Nothing) {
        Raise();
    } else {
        SelectedFighterData::Instance().Raise();
    }
}

int UIEquippedWeaponsController::GetWeaponsMastery() {
    return EquippedMastery(CacheableData<Weapons>::Instance(), SelectedFighterData::Instance());
}

// Looks the waiting weapon up among the fighter's own weapons, since the mastery is worked out
// from the owned item and not from the id alone. An id that isn't there counts as 0.
int UIEquippedWeaponsController::GetWeaponMastery() {
    if (!waiting_) return 0;
    for (const LeveledItem& item : SelectedFighterData::Instance().Weapons) {
        if (item.id == *waiting_) return WeaponMastery(CacheableData<Weapons>::Instance(), item);
    }
    return 0;
}

// Being exactly at the cap still passes.
bool UIEquippedWeaponsController::CheckWeaponPower() {
    return SelectedFighterData::Instance().GetMastery() >= GetWeaponsMastery();
}

// With a total of 40, a refused weapon of 15 and a cap of 50 the text reads 55/50, the 55 in red.
// Nothing is raised here: Apply does that right after, and any other caller has to refresh the
// strip itself.
void UIEquippedWeaponsController::PlayNotEquipped(int total, int refused, int cap) {
    refusedText_ = fmt::format("<color=#FF0000>{}</color>/{}", total + refused, cap);
    refusedShown_ = true;
    Play(SoundType::ButtonNoClick);
}

void UIEquippedWeaponsController::SetWeaponToEquip(const std::string& weaponID) {
    if (weaponID.empty()) {
        // Only the strip refreshes: the record is unchanged, and raising it would come back here.
        if (!waiting_) return;
        waiting_.reset();
        Raise();
        return;
    }
    Loadout loadout(SelectedFighterData::Instance(), CacheableData<Weapons>::Instance());
    Apply(loadout.Equip(weaponID, waiting_));
}

void UIEquippedWeaponsController::SetWeaponToRemove(const std::string& weaponID) {
    if (weaponID.empty()) return;
    Loadout loadout(SelectedFighterData::Instance(), CacheableData<Weapons>::Instance());
    Apply(loadout.Remove(weaponID));
}

void UIEquippedWeaponsController::OnClickSlot(int slot) {
    Play(SoundType::ButtonClick);
    const auto& equipped = SelectedFighterData::Instance().EquippedWeapons;
    // A slot without a weapon takes nothing and names nothing; a waiting weapon keeps waiting.
    if (slot < 0 || slot >= static_cast<int>(equipped.size())) return;
    if (waiting_) {
        Loadout loadout(SelectedFighterData::Instance(), CacheableData<Weapons>::Instance());
        // The id is copied and the wait ended before Apply raises anything, so the slots are no
        // longer told to jiggle. The wait ends even if Replace is refused.
        std::string weaponID = *waiting_;
        waiting_.reset();
        Apply(loadout.Replace(slot, weaponID));
        return;
    }
    // The same row is refilled on each tap, so a listener that keeps the pointer sees it change
    // with the next one. A slot whose weapon has no id is named with an empty string.
    named_.Reset();
    named_.id = equipped[slot].id.value_or("");
    onValueChange.Emit(&named_);
}

// Static so that a slot can call it with nothing but two indices. The sound plays before the
// outcome is known, so a drop that swaps nothing is heard too.
void UIEquippedWeaponsController::Swap(int source, int target) {
    Play(SoundType::WeaponDrop);
    Loadout loadout(SelectedFighterData::Instance(), CacheableData<Weapons>::Instance());
    LoadoutChange change = loadout.Swap(source, target);
    // A swap keeps the total, and one that did nothing leaves the record alone.
    if (change.kind == LoadoutChange::Swapped) {
        // Cleared before the raise, so the strip shows the normal total again; the signal follows
        // once the record has been raised.
        refusedShown_ = false;
        SelectedFighterData::Instance().Raise();
        onSwapped.Emit();
    }
}

void UIEquippedWeaponsController::OnHideRefused() {
    refusedShown_ = false;
    Raise();
}

void UIEquippedWeaponsController::Describe(Type<UIEquippedWeaponsController>& type) {
    using C = UIEquippedWeaponsController;
    // Bound names count slots from 1, while the template arguments count from 0: weapon1Image
    // reads slot 0.
    type.Property("isWeapon1Equipped", &C::IsWeaponEquipped<0>)
        .Property("isWeapon2Equipped", &C::IsWeaponEquipped<1>)
        .Property("isWeapon3Equipped", &C::IsWeaponEquipped<2>)
        .Property("weapon1Image", &C::WeaponImage<0>)
        .Property("weapon2Image", &C::WeaponImage<1>)
        .Property("weapon3Image", &C::WeaponImage<2>)
        .Property("weapon1Frame", &C::WeaponFrame<0>)
        .Property("weapon2Frame", &C::WeaponFrame<1>)
        .Property("weapon3Frame", &C::WeaponFrame<2>)
        .Property("weapon1Back", &C::WeaponBack<0>)
        .Property("weapon2Back", &C::WeaponBack<1>)
        .Property("weapon3Back", &C::WeaponBack<2>)
        .Property("isSpiritEquipped", &C::IsSpiritEquipped)
        .Property("spiritImage", &C::SpiritImage)
        .Property("spiritFrame", &C::SpiritFrame)
        .Property("mastery", &C::Mastery)
        .Property("masteryShare", &C::MasteryShare)
        .Property("masteryFill", &C::MasteryFill)
        .Property("masteryShown", &C::MasteryShown)
        .Property("jiggling", &C::Jiggling)
        .Property("refusedText", &C::RefusedText)
        .Property("refusedShown", &C::RefusedShown)
        .Property("weaponToEquip", &C::Nothing, &C::SetWeaponToEquip)
        .Property("weaponToRemove", &C::Nothing, &C::SetWeaponToRemove)
        .Event("onValueChange", &C::onValueChange)
        .Method("OnClickSlot", &C::OnClickSlot)
        .Method("OnSwap", &C::OnSwap)
        .Method("OnHideRefused", &C::OnHideRefused);
}

}  // namespace vashtel
