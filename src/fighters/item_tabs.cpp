/*
 * Runs the weapon and spirit tabs of the fighter screen: the item viewed, its level, the price of
 * its next upgrade and whether it is equipped. A selection goes through View, which clears the
 * item's notification, stores its id as the viewed one and raises the selected fighter's record so
 * that the panels update. A panel's Raise calls Refresh first, then sets what is particular to its
 * kind, and ends with the base class's Raise; the getters read the fields left by those steps.
 * Equipping a spirit changes the record directly, whereas equipping a weapon only publishes the id
 * asked for.
 */
#include "fighters/item_tabs.h"
#include "fighters/spirits_panel.h"
#include "fighters/weapons_panel.h"

#include "backend/models/table_lookups.h"
#include "backend/tables/table_cache.h"
#include "fighters/bound_key.h"
#include "fighters/equipped_weapons.h"
#include "fighters/item_kinds.h"
#include "fighters/item_lists.h"
#include "fighters/loadout.h"
#include "fighters/notifications.h"
#include "fighters/weapon_lists.h"
#include "platform/device/localization.h"

#include <fmt/format.h>

namespace vashtel {

using namespace fighter_screens;

namespace {
// The two tables have different types, so the choice has to be made with if constexpr: an ordinary
// if would give the deduced return type two conflicting answers.
template <class Kind>
const auto& TableOf() {
    if constexpr (std::is_same_v<Kind, WeaponKind>) {
        return CacheableData<Weapons>::Instance().data;
    } else {
        return CacheableData<Spirits>::Instance().data;
    }
}
}  // namespace

template <class Kind>
float ItemTabPanel<Kind>::LevelShare() const {
    // Both sides are converted first, since integer division would give 0 for each level below the
    // maximum.
    return static_cast<float>(intLevel) / static_cast<float>(tables::kMaxItemLevel);
}

template <class Kind>
std::string ItemTabPanel<Kind>::LevelOfMax() const {
    return fmt::format("{}/{}", intLevel, tables::kMaxItemLevel);
}

template <class Kind>
std::string ItemTabPanel<Kind>::RarityText() const {
    return desc ? Localization::Get("UI_Rarity_" + std::string(EnumName(desc->Rarity, "None"))) : "";
}

// Puts the number of owned items over the number of active table rows. With 3 owned and 40 rows of
// which 35 are active, the text is "3/35".
template <class Kind>
std::string ItemTabPanel<Kind>::OwnedCount() const {
    int active = 0;
    for (const auto& row : TableOf<Kind>()) active += row.Active ? 1 : 0;
    return fmt::format("{}/{}", Kind::OwnedOf(SelectedFighterData::Instance()).size(), active);
}

template <class Kind>
void ItemTabPanel<Kind>::SetItemID(std::string id) {
    // Setting the id already viewed does nothing, which spares the panels a needless raise of the
    // whole record.
    if (id == Kind::Viewed()) return;
    Kind::Viewed() = std::move(id);
    SelectedFighterData::Instance().Raise();
}

template <class Kind>
void ItemTabPanel<Kind>::OnInfoButton() {
    Play(SoundType::ButtonClick);
    Show(std::string(Screen()) + ".Details");
}

template <class Kind>
void ItemTabPanel<Kind>::OnUpgrade() {
    Play(SoundType::ButtonClick);
    Show(std::string(Screen()) + ".Upgrade");
}

// Loads the viewed item and works out its level and upgrade price. The Raise of both tabs calls it
// before anything else, because ViewDefault may change the id that the later steps look up.
template <class Kind>
void ItemTabPanel<Kind>::Refresh() {
    CheckInstance();
    Kind::ViewDefault();
    const auto& fighter = SelectedFighterData::Instance();
    // Null when the fighter does not own the item. The equip handlers and canUpgrade rely on that
    // to tell an owned item from one merely looked at.
    fighterItem = fighter_screens::Owned(Kind::OwnedOf(fighter), ItemID());
    desc = Kind::Find(ItemID());
    // For an id the table lacks, the level and price fields keep their earlier values, while the
    // getters that test desc return their empty text.
    if (!desc) return;
    // This level counts from 1, so an item not owned with rarity 2 is shown at level 3, in
    // agreement with the 0-based row 2 of the stat panels.
    int level = fighterItem ? fighterItem->lvl : static_cast<int>(desc->Rarity) + 1;
    // At the last level there is nothing left to buy: the button goes and the price stays.
    if (level < tables::kMaxItemLevel) {
        showLevelUpButton = true;
        const DojoData& house = CurrentDojoData::Instance();
        bool payable = false;
        if constexpr (std::is_same_v<Kind, WeaponKind>) {
            // The price is looked up by the present level, the one the upgrade starts from,
            // together with the rarity.
            auto cost = UpgradeWeapons::GetByLevelAndRarity(level, desc->Rarity);
            coins = cost ? cost->Coins : 0;
            materials = cost ? cost->Metals : 0;
            // Without a price entry both amounts are 0, which any balance would cover, so cost
            // itself has to be tested too. With 500 coins and 15 metals against a price of 300 and
            // 20, payable is false, the metals get the not-enough colour and the coins the other.
            payable = cost && house.Coins >= coins && house.Metals >= materials;
            materialColor = house.Metals < materials ? NotEnoughResourcesColor : EnoughResourcesColor;
        } else {
            auto cost = UpgradeSpirits::GetByLevelAndRarity(level, desc->Rarity);
            coins = cost ? cost->Coins : 0;
            materials = cost ? cost->Prisms : 0;
            payable = cost && house.Coins >= coins && house.Prisms >= materials;
            materialColor = house.Prisms < materials ? NotEnoughResourcesColor : EnoughResourcesColor;
        }
        coinColor = house.Coins < coins ? NotEnoughResourcesColor : EnoughResourcesColor;
        // An item not owned still shows its price, but cannot be upgraded however much the player
        // has.
        canUpgrade = payable && fighterItem;
    } else {
        showLevelUpButton = false;
    }
    // Set at the last level as well, since the share, the level text and the weapon mastery are
    // derived from it.
    intLevel = level;
    levelText = std::to_string(level);
}

// Handles a tap on a list entry. The notification is dealt with before the check for the viewed
// id, so selecting the item already on show still clears its mark.
template <class Kind>
void ItemTabPanel<Kind>::View(UIInventoryDataModel& item) {
    auto& marks = NotificationsController::Instance();
    const std::string fighterId = SelectedFighterData::Instance().Id.value_or("");
    bool cleared = std::is_same_v<Kind, WeaponKind> ? marks.ResetWeaponNotification(fighterId, item.id)
                                                    : marks.ResetSpiritNotification(fighterId, item.id);
    if (cleared) {
        // The entry carries its own flag beside the one in NotificationsController, so it is
        // updated and raised separately, and only when a mark was in fact cleared.
        item.notification = false;
        item.Raise();
    }
    if (item.id == Kind::Viewed()) return;
    // Stored before the raise below, because the panels read the viewed id while they refresh.
    Kind::Viewed() = item.id;
    // Every panel of the screen shows the viewed item, the stat panels and lists among them.
    SelectedFighterData::Instance().Raise();
}

// Registers the keys both tabs share. The three names passed in are the ones that differ between
// weapons and spirits; a key added here appears in both.
template <class Kind>
template <class Self>
void ItemTabPanel<Kind>::DescribeTab(Type<Self>& type, const char* idKey, const char* countKey,
                                     const char* materialColorKey) {
    using P = ItemTabPanel<Kind>;
    // Writable: a value set through this key passes through SetItemID and so raises the fighter's
    // record.
    BoundKey(type, idKey, &P::ItemID, &P::SetItemID);
    // Equipped is filled by the Raise of the concrete panel, not by Refresh, since the two kinds
    // record what is equipped differently.
    BoundField(type, "Equipped", &P::Equipped);
    BoundKey(type, countKey, &P::OwnedCount);
    BoundKey(type, "Owned", &P::Owned);
    BoundKey(type, "NonEquipped", &P::NonEquipped);
    BoundKey(type, "canEquip", &P::CanEquip);
    BoundKey(type, "showLevelUpButton", &P::ShowLevelUpButton);
    BoundKey(type, "canUpgrade", &P::CanUpgrade);
    BoundKey(type, "coinsToUpgrade", &P::CoinsToUpgrade);
    BoundKey(type, "materialsToUpgrade", &P::MaterialsToUpgrade);
    BoundKey(type, "CoinColor", &P::CoinColor);
    BoundKey(type, materialColorKey, &P::MaterialColor);
    BoundKey(type, "Level", &P::LevelText);
    BoundKey(type, "levelShare", &P::LevelShare);
    BoundKey(type, "levelOfMax", &P::LevelOfMax);
    BoundKey(type, "Rarity", &P::RarityText);
    type.Method("OnInfoButton", static_cast<void (Self::*)()>(&P::OnInfoButton))
        .Method("OnUpgrade", static_cast<void (Self::*)()>(&P::OnUpgrade));
}

template class ItemTabPanel<WeaponKind>;
template class ItemTabPanel<SpiritKind>;

std::string UIFighterWeaponsPanelController::Name() const {
    return weaponItem ? Localization::Get(weaponItem->weaponName) : "";
}

std::string UIFighterWeaponsPanelController::FamilyText() const {
    return desc ? Localization::Get("Weapon_Family_" + std::string(EnumName(desc->Family, "None"))) : "";
}

std::string UIFighterWeaponsPanelController::FamilyIcon() const {
    if (!desc) return {};
    const auto& icons = WeaponManager::Instance().Data().typeIcons;
    auto it = icons.find(std::string(EnumName(desc->Family, "None")));
    // A family without an icon gives an empty string; the lookup uses find so that a missing key
    // adds nothing and raises no error.
    return it == icons.end() ? std::string() : it->second;
}

std::string UIFighterWeaponsPanelController::Mastery() const {
    // intLevel already counts from 1, so it is passed as it is, unlike the 0-based level_ of the
    // stat panel.
    return desc ? std::to_string(WeaponMastery(desc->Power, intLevel)) : "-";
}

void UIFighterWeaponsPanelController::OnWeaponSelectionChange(UIInventoryDataModel* item) {
    if (item) View(*item);
}

// Leaves EquippedWeapons untouched: it puts the id in weaponToEquip_ and raises this panel, so
// that readers of the weaponToEquip key can act on it. For a weapon not owned, only the sound
// plays.
void UIFighterWeaponsPanelController::OnEquip() {
    Play(SoundType::ButtonClick);
    if (!fighterItem) return;
    weaponToEquip_ = fighterItem->id.value_or("");
    Raise();
}

void UIFighterWeaponsPanelController::OnUnequip() {
    Play(SoundType::ButtonBackClick);
    if (!fighterItem) return;
    // The counterpart of weaponToEquip_: the removal is published as an id and the equipped list
    // is not edited here.
    weaponToRemove_ = fighterItem->id.value_or("");
    Raise();
}

void UIFighterWeaponsPanelController::OnCompareButton() {
    Play(SoundType::ButtonClick);
    Show("Fighter.Weapons.Compare");
}

void UIFighterWeaponsPanelController::Raise() {
    Refresh();
    const auto& fighter = SelectedFighterData::Instance();
    // Computed after Refresh, which may have just chosen a default weapon and so changed ItemID.
    Equipped = fighter_screens::Owned(fighter.EquippedWeapons, ItemID()) != nullptr;
    if (const WeaponItem* item = WeaponManager::Instance().Data().GetWeaponById(ItemID())) {
        weaponItem = item;
        // The sprite is preferred, with the icon standing in when a weapon has none.
        image = item->weaponSprite.empty() ? item->weaponIcon : item->weaponSprite;
    }
    BaseControlModel<SelectedFighterData>::Raise();
}

void UIFighterWeaponsPanelController::Describe(Type<UIFighterWeaponsPanelController>& type) {
    using C = UIFighterWeaponsPanelController;
    DescribeTab(type, "weaponID", "ownedWeapons", "MetalsColor");
    type.Property("Name", &C::Name)
        .Property("Family", &C::FamilyText)
        .Property("FamilyIcon", &C::FamilyIcon)
        .Property("mastery", &C::Mastery)
        .Property("Image", &C::Image)
        .Property("canRemove", &C::CanRemove)
        .Property("weaponToEquip", &C::WeaponToEquip)
        .Property("weaponToRemove", &C::WeaponToRemove)
        .Method("OnWeaponSelectionChange", &C::OnWeaponSelectionChange)
        .Method("OnEquip", &C::OnEquip)
        .Method("OnUnequip", &C::OnUnequip)
        .Method("OnCompareButton", &C::OnCompareButton);
}

std::string UIFighterSpiritsPanelController::Name() const {
    return spiritsItem ? Localization::Get(spiritsItem->spiritNameKey) : "";
}

// The type is shown as its number, without localization.
std::string UIFighterSpiritsPanelController::TypeText() const { return desc ? std::to_string(desc->Type) : "-"; }

std::string UIFighterSpiritsPanelController::Image() const { return spiritsItem ? spiritsItem->spiritIcon : ""; }

void UIFighterSpiritsPanelController::OnSpiritSelectionChange(UIInventoryDataModel* item) {
    if (item) View(*item);
}

void UIFighterSpiritsPanelController::OnEquip() {
    Play(SoundType::ButtonClick);
    if (!fighterItem) return;
    auto& fighter = SelectedFighterData::Instance();
    // Stores the owned entry as the equipped spirit, replacing the one before, so a fighter has
    // one at most. The raise goes to the record instead of this panel, which lets the other panels
    // see the change.
    fighter.EquippedSpirit = *fighterItem;
    fighter.Raise();
}

// Empties the slot whichever spirit is viewed, so unlike OnEquip it does not test fighterItem.
void UIFighterSpiritsPanelController::OnUnequip() {
    Play(SoundType::ButtonBackClick);
    auto& fighter = SelectedFighterData::Instance();
    fighter.EquippedSpirit = {};
    fighter.Raise();
}

void UIFighterSpiritsPanelController::Raise() {
    Refresh();
    const auto& fighter = SelectedFighterData::Instance();
    Equipped = fighter.HasSpirit() && fighter.EquippedSpirit.id == ItemID();
    // Assigned even when the catalogue has no entry, so the name and image then turn empty. The
    // weapon tab instead keeps its previous picture in that case.
    spiritsItem = SpiritsManager::Instance().Data().GetSpiritById(ItemID());
    BaseControlModel<SelectedFighterData>::Raise();
}

void UIFighterSpiritsPanelController::Describe(Type<UIFighterSpiritsPanelController>& type) {
    using C = UIFighterSpiritsPanelController;
    DescribeTab(type, "spiritID", "ownedSpirits", "PrismsColor");
    type.Property("Name", &C::Name)
        .Property("Type", &C::TypeText)
        .Property("Image", &C::Image)
        .Property("canRemove", &C::CanRemove)
        .Method("OnSpiritSelectionChange", &C::OnSpiritSelectionChange)
        .Method("OnEquip", &C::OnEquip)
        .Method("OnUnequip", &C::OnUnequip);
}

}  // namespace vashtel
