/*
 * Compares two weapons, each at a level the player can step through without changing the weapon
 * itself. Each side's id lives in a static field of its own record; Load turns that id into
 * pointers and a starting level in sides_, and the property getters read from there. Picking
 * another weapon stores the id, loads the side and raises both this panel and the side's lists,
 * while browsing moves only the level. Since colours are worked out from both sides, a change on
 * one side needs the whole panel raised.
 */
#include "fighters/weapon_comparator.h"

#include "backend/tables/table_cache.h"
#include "fighters/item_kinds.h"
#include "fighters/item_stats.h"
#include "fighters/loadout.h"
#include "fighters/weapon_lists.h"
#include "platform/device/localization.h"
#include "platform/scene/object.h"

#include <fmt/format.h>
#include <algorithm>

namespace vashtel {

using namespace fighter_screens;

// Returns a reference, so callers write the shared id through it; the choice outlives this
// controller.
std::string& UIWeaponsComparatorPanelController::IdOf(int side) {
    return side == 0 ? ComparatorWeapon1Data::currentWeaponID : ComparatorWeapon2Data::currentWeaponID;
}

std::string UIWeaponsComparatorPanelController::OwnedWeapons() const {
    int active = 0;
    // Inactive weapons are left out of the total, while the first number is the size of the
    // fighter's whole list.
    for (const auto& row : CacheableData<Weapons>::Instance().data) active += row.Active ? 1 : 0;
    return fmt::format("{}/{}", SelectedFighterData::Instance().Weapons.size(), active);
}

template <int S>
std::string UIWeaponsComparatorPanelController::Name() const {
    return sides_[S].weaponItem ? Localization::Get(sides_[S].weaponItem->weaponName) : "";
}

template <int S>
std::string UIWeaponsComparatorPanelController::RarityText() const {
    const auto* desc = sides_[S].weaponDesc;
    return desc ? Localization::Get("UI_Rarity_" + std::string(EnumName(desc->Rarity, "None"))) : "";
}

template <int S>
std::string UIWeaponsComparatorPanelController::FamilyText() const {
    const auto* desc = sides_[S].weaponDesc;
    return desc ? Localization::Get("Weapon_Family_" + std::string(EnumName(desc->Family, "None"))) : "";
}

template <int S>
std::string UIWeaponsComparatorPanelController::FamilyIcon() const {
    const auto* desc = sides_[S].weaponDesc;
    if (!desc) return {};
    const auto& icons = WeaponManager::Instance().Data().typeIcons;
    auto it = icons.find(std::string(EnumName(desc->Family, "None")));
    return it == icons.end() ? std::string() : it->second;
}

int UIWeaponsComparatorPanelController::MasteryOf(int side) const {
    const auto* desc = sides_[side].weaponDesc;
    // intLevel counts from 0, but WeaponMastery is given a level counted from 1.
    return desc ? WeaponMastery(desc->Power, sides_[side].intLevel + 1) : 0;
}

Color UIWeaponsComparatorPanelController::Compare(std::optional<int> a, std::optional<int> b) const {
    // A missing value counts as equal. Where lower is better the callers swap the arguments:
    // weights 10 against 12 arrive as a = 12, b = 10 and give betterColor.
    if (!a || !b || *a == *b) return defaultColor;
    return *a > *b ? betterColor : worseColor;
}

void UIWeaponsComparatorPanelController::Load(int side) {
    Side& s = sides_[side];
    const std::string& id = IdOf(side);
    // The side holds pointers into the tables, the catalog and the fighter's list, not copies, so
    // they last only as long as those entries do.
    s.weaponDesc = CacheableData<Weapons>::Instance().GetById(id);
    s.weaponItem = WeaponManager::Instance().Data().GetWeaponById(id);
    s.fighterWeapon = fighter_screens::Owned(SelectedFighterData::Instance().Weapons, id);
    // An owned weapon at lvl 4 starts at index 3. One not owned starts at its rarity's number, the
    // lowest index Browse allows.
    s.intLevel =
        s.fighterWeapon ? s.fighterWeapon->lvl - 1 : (s.weaponDesc ? static_cast<int>(s.weaponDesc->Rarity) : 0);
    // Cleared first, so a level outside the table leaves no values and Compare falls back to
    // defaultColor.
    s.weaponLevel = nullptr;
    if (s.weaponDesc && s.intLevel >= 0 && s.intLevel < static_cast<int>(s.weaponDesc->Levels.size()))
        s.weaponLevel = &s.weaponDesc->Levels[s.intLevel];
}

void UIWeaponsComparatorPanelController::OnEnable() {
    const auto& fighter = SelectedFighterData::Instance();
    std::string fallback;
    // The first owned weapon wins; only a fighter with none gets the first active weapon of the
    // table.
    if (!fighter.Weapons.empty()) {
        fallback = fighter.Weapons.front().id.value_or("");
    } else {
        for (const auto& row : CacheableData<Weapons>::Instance().data) {
            if (row.Active) {
                fallback = row.ID;
                break;
            }
        }
    }
    for (int side = 0; side < 2; ++side) {
        // Only an empty id is filled, so an earlier choice survives reopening, and both sides may
        // start on the same weapon.
        if (IdOf(side).empty()) IdOf(side) = fallback;
        Load(side);
    }
    BaseControlModel<SelectedFighterData>::OnEnable();
}

void UIWeaponsComparatorPanelController::OnSelectionChange(int side, const std::string& id) {
    // Also ends the call if the lists, raised below, report the same selection back.
    if (id == IdOf(side)) return;
    IdOf(side) = id;
    Load(side);
    Raise();
    // The side's lists show the new choice.
    if (side == 0) {
        ComparatorWeapon1Data::Instance().Raise();
    } else {
        ComparatorWeapon2Data::Instance().Raise();
    }
}

void UIWeaponsComparatorPanelController::Browse(int side, int step) {
    Side& s = sides_[side];
    if (!s.weaponDesc) return;
    int lowest = static_cast<int>(s.weaponDesc->Rarity);
    int highest = static_cast<int>(s.weaponDesc->Levels.size()) - 1;
    // For a weapon of rarity value 2 with ten levels the index stays within 2 and 9.
    s.intLevel = step < 0 ? std::max(s.intLevel - 1, lowest) : std::min(s.intLevel + 1, highest);
    // The pointer must follow the index, since the colours read it and not intLevel. With no
    // levels highest is -1 and it ends up null.
    s.weaponLevel = s.intLevel >= 0 && s.intLevel <= highest ? &s.weaponDesc->Levels[s.intLevel] : nullptr;
    Raise();
}

void UIWeaponsComparatorPanelController::OnHideButton() {
    Play(SoundType::ButtonClick);
    Hide("Fighter.Weapons.Compare");
}

namespace {
template <int S>
void DescribeSide(Type<UIWeaponsComparatorPanelController>& type) {
    using C = UIWeaponsComparatorPanelController;
    using L = C::Level;
    // For S = 0 this yields names such as weapon1ID, W1Name and w1LeftArrowUsable; bound content
    // must use the same mixed case.
    const std::string w = S == 0 ? "W1" : "W2", lower = S == 0 ? "w1" : "w2";
    type.Property("weapon" + std::to_string(S + 1) + "ID", &C::WeaponID<S>, &C::SetWeaponID<S>)
        .Property(w + "Name", &C::Name<S>)
        .Property(w + "Level", &C::LevelText<S>)
        .Property(w + "Rarity", &C::RarityText<S>)
        .Property(w + "Family", &C::FamilyText<S>)
        .Property(w + "FamilyIcon", &C::FamilyIcon<S>)
        .Property(w + "mastery", &C::MasteryText<S>)
        .Property(w + "WeaponLevelInt", &C::WeaponLevelInt<S>)
        .Property(lower + "LeftArrowUsable", &C::LeftArrowUsable<S>)
        .Property(lower + "RightArrowUsable", &C::RightArrowUsable<S>)
        .Property(lower + "DamageTextColor", &C::TextColor<S, &L::Damage>)
        .Property(lower + "CritPercentageTextColor", &C::TextColor<S, &L::CritPercentage>)
        .Property(lower + "DisarmamentTextColor", &C::TextColor<S, &L::Disarmament>)
        .Property(lower + "WeightTextColor", &C::TextColor<S, &L::Weight, true>)
        .Property(lower + "HandlingTextColor", &C::TextColor<S, &L::Handling>)
        .Property(lower + "BlockTextColor", &C::TextColor<S, &L::Block>)
        .Property(lower + "DurabilityTextColor", &C::TextColor<S, &L::Durability>)
        .Property(lower + "MasteryTextColor", &C::MasteryTextColor<S>)
        .Method("OnP" + std::to_string(S + 1) + "WeaponSelectionChange",
                S == 0 ? &C::OnP1WeaponSelectionChange : &C::OnP2WeaponSelectionChange)
        .Method("On" + w + "LeftButtonClick", &C::OnLeftButtonClick<S>)
        .Method("On" + w + "RightButtonClick", &C::OnRightButtonClick<S>);
}
}  // namespace

void UIWeaponsComparatorPanelController::Describe(Type<UIWeaponsComparatorPanelController>& type) {
    using C = UIWeaponsComparatorPanelController;
    DescribeSide<0>(type);
    DescribeSide<1>(type);
    // Owned reports on the first side only.
    type.Property("ownedWeapons", &C::OwnedWeapons)
        .Property("Owned", &C::Owned)
        .Property("Equipped", &C::Equipped)
        .Property("NonEquipped", &C::NonEquipped)
        .Property("betterColor", &C::betterColor)
        .Property("worseColor", &C::worseColor)
        .Property("defaultColor", &C::defaultColor)
        .Method("OnHideButton", &C::OnHideButton);
}

}  // namespace vashtel
