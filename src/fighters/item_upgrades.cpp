/*
 * Supplies what the item screens bind to and runs the purchase of a level. Raise looks up the
 * viewed item's table row and owned entry, derives level and price from them, then notifies the
 * bindings, so getters that read those fields depend on it having run. The weapon and spirit
 * upgrades both end in BuyLevel, which awaits the server and raises the panel before and after.
 * The viewed id belongs to the item kind, not to one panel.
 */
#include "fighters/item_upgrades.h"

#include "backend/gateway/cloud_functions.h"
#include "backend/models/table_lookups.h"
#include "backend/startup/equipment_sync.h"
#include "backend/tables/table_cache.h"
#include "fighters/bound_key.h"
#include "fighters/item_kinds.h"
#include "fighters/loadout.h"
#include "foundation/overlays/message_box.h"
#include "platform/core/log.h"
#include "platform/device/localization.h"

namespace vashtel {

using namespace fighter_screens;

namespace {
constexpr bool IsWeapon(const WeaponKind*) { return true; }
constexpr bool IsWeapon(const SpiritKind*) { return false; }

// The overloads above choose by pointer type; the null pointer is never read. Tested with if
// constexpr, this keeps the other kind's branch from being instantiated, so a branch may name
// members this kind lacks, such as Metals against Prisms.
template <class Kind>
constexpr bool kWeapon = IsWeapon(static_cast<const Kind*>(nullptr));

std::string FamilyTextOf(const Weapons::Weapon* desc) {
    return desc ? Localization::Get("Weapon_Family_" + std::string(EnumName(desc->Family, "None"))) : "";
}

std::string FamilyIconOf(const Weapons::Weapon* desc) {
    if (!desc) return {};
    const auto& icons = WeaponManager::Instance().Data().typeIcons;
    auto it = icons.find(std::string(EnumName(desc->Family, "None")));
    return it == icons.end() ? std::string() : it->second;
}
}  // namespace

template <class Kind, bool Upgrade>
std::string ItemDetailsPanel<Kind, Upgrade>::Screen() {
    return kWeapon<Kind> ? "Fighter.Weapons.Upgrade" : "Fighter.Spirits.Upgrade";
}

// Looks the item up by the viewed id on each call, unlike Frame and RarityText, which read desc
// and stay empty until Raise has found a row.
template <class Kind, bool Upgrade>
std::string ItemDetailsPanel<Kind, Upgrade>::Image() const {
    if constexpr (kWeapon<Kind>) {
        const WeaponItem* item = WeaponManager::Instance().Data().GetWeaponById(ItemID());
        return item ? item->weaponIcon : "";
    } else {
        const SpiritsItem* item = SpiritsManager::Instance().Data().GetSpiritById(ItemID());
        return item ? item->spiritIcon : "";
    }
}

template <class Kind, bool Upgrade>
std::string ItemDetailsPanel<Kind, Upgrade>::Back() const {
    return BackOf(Frame());
}

template <class Kind, bool Upgrade>
std::string ItemDetailsPanel<Kind, Upgrade>::Frame() const {
    if (!desc) return {};
    int rarity = static_cast<int>(desc->Rarity);
    if constexpr (kWeapon<Kind>) {
        return FrameOf(WeaponManager::Instance().Data().frames, rarity);
    } else {
        return FrameOf(SpiritsManager::Instance().Data().frames, rarity);
    }
}

template <class Kind, bool Upgrade>
std::string ItemDetailsPanel<Kind, Upgrade>::Name() const {
    if constexpr (kWeapon<Kind>) {
        const WeaponItem* item = WeaponManager::Instance().Data().GetWeaponById(ItemID());
        return item ? Localization::Get(item->weaponName) : "";
    } else {
        const SpiritsItem* item = SpiritsManager::Instance().Data().GetSpiritById(ItemID());
        return item ? Localization::Get(item->spiritNameKey) : "";
    }
}

template <class Kind, bool Upgrade>
std::string ItemDetailsPanel<Kind, Upgrade>::RarityText() const {
    return desc ? Localization::Get("UI_Rarity_" + std::string(EnumName(desc->Rarity, "None"))) : "";
}

template <class Kind, bool Upgrade>
void ItemDetailsPanel<Kind, Upgrade>::OnClose() {
    Play(SoundType::ButtonBackClick);
    Hide(kWeapon<Kind> ? (Upgrade ? "Fighter.Weapons.Upgrade" : "Fighter.Weapons.Details")
                       : (Upgrade ? "Fighter.Spirits.Upgrade" : "Fighter.Spirits.Details"));
    if constexpr (Upgrade && !kWeapon<Kind>) Log::Info("[UISpiritUpgradeController] OnClose: {}", ItemID());
}

template <class Kind, bool Upgrade>
void ItemDetailsPanel<Kind, Upgrade>::Raise() {
    CheckInstance();
    desc = Kind::Find(ItemID());
    fighterItem = Owned(Kind::OwnedOf(SelectedFighterData::Instance()), ItemID());
    // An owned item counts at its own level, any other at its rarity's number plus one: rarity 2
    // without an owned entry gives level 3. With neither entry nor table row the level is 0.
    int level = fighterItem ? fighterItem->lvl : (desc ? static_cast<int>(desc->Rarity) + 1 : 0);
    if constexpr (Upgrade) {
        // At the last level the price and level of the last refresh stay.
        if (desc && level < tables::kMaxItemLevel) {
            // The price row is keyed by the present level, not the one being bought: at level 3,
            // row 3 holds the price of reaching 4. A missing row gives 0.
            if constexpr (kWeapon<Kind>) {
                auto cost = UpgradeWeapons::GetByLevelAndRarity(level, desc->Rarity);
                coins = cost ? cost->Coins : 0;
                materials = cost ? cost->Metals : 0;
            } else {
                auto cost = UpgradeSpirits::GetByLevelAndRarity(level, desc->Rarity);
                coins = cost ? cost->Coins : 0;
                materials = cost ? cost->Prisms : 0;
            }
            levelText = std::to_string(level);
        }
    } else {
        levelText = desc ? std::to_string(level) : "-";
    }
    // Comes last so that bindings told of the change read the fields set above.
    BaseControlModel<SelectedFighterData>::Raise();
}

template <class Kind, bool Upgrade>
Task<bool> ItemDetailsPanel<Kind, Upgrade>::BuyLevel() {
    Handle<ItemDetailsPanel> self(this);
    // Copied before the first await, since the viewed id is shared and may change meanwhile; the
    // request and the log then name the same item.
    const std::string id = ItemID();
    // Set before the first await, as the OnUpgrade methods test it to turn away a second press;
    // the Raise shows the busy state.
    upgrading = true;
    Raise();
    bool bought = false;
    try {
        co_await CloudFunctionsBehaviour::CheckDataToSend();
        int idx = SelectedFighterData::Instance().Idx;
        if constexpr (kWeapon<Kind>) {
            bought = co_await CloudFunctions::UpgradeWeapon(idx, id);
        } else {
            bought = co_await CloudFunctions::UpgradeSpirit(idx, id);
        }
    } catch (const std::exception& failure) {
        // A thrown failure ends like a refusal: bought stays false and the code below still clears
        // the flag.
        Log::Info("The upgrade of {} failed: {}", id, failure.what());
    }
    // The panel may be gone after the awaits, so no member is touched before this test.
    if (!self) co_return bought;
    upgrading = false;
    Raise();
    if (bought) {
        Hide(Screen() + ".Main");
        Show(Screen() + ".Summary");
    }
    co_return bought;
}

template <class Kind, bool Upgrade>
template <class Self>
void ItemDetailsPanel<Kind, Upgrade>::DescribePanel(Type<Self>& type, const char* idKey) {
    using P = ItemDetailsPanel<Kind, Upgrade>;
    // The casts turn members of the base panel into members of Self, the class that type
    // describes. Writing the id changes the viewed item for the whole kind, not just for this
    // panel.
    type.Property(idKey, static_cast<std::string (Self::*)() const>(&P::ItemID),
                  static_cast<void (Self::*)(std::string)>(&P::SetItemID));
    BoundKey(type, "Image", &P::Image);
    BoundKey(type, "Frame", &P::Frame);
    BoundKey(type, "Back", &P::Back);
    BoundKey(type, "Name", &P::Name);
    BoundKey(type, "Rarity", &P::RarityText);
    BoundKey(type, "Level", &P::LevelText);
    if (Upgrade) {
        BoundKey(type, "coinsToUpgrade", &P::CoinsToUpgrade);
        BoundKey(type, "materialsToUpgrade", &P::MaterialsToUpgrade);
        BoundKey(type, "upgrading", &P::Upgrading);
        BoundKey(type, "notUpgrading", &P::NotUpgrading);
    }
    type.Method("OnClose", static_cast<void (Self::*)()>(&P::OnClose));
}

// The member functions are defined in this source, so a new kind or mode needs its own line here
// to link. DescribePanel is not instantiated by these lines but by the Describe functions below.
template class ItemDetailsPanel<WeaponKind, false>;
template class ItemDetailsPanel<WeaponKind, true>;
template class ItemDetailsPanel<SpiritKind, false>;
template class ItemDetailsPanel<SpiritKind, true>;

std::string UIWeaponDetailsController::FamilyText() const { return FamilyTextOf(desc); }
std::string UIWeaponDetailsController::FamilyIcon() const { return FamilyIconOf(desc); }

void UIWeaponDetailsController::Describe(Type<UIWeaponDetailsController>& type) {
    DescribePanel(type, "weaponID");
    type.Property("Family", &UIWeaponDetailsController::FamilyText)
        .Property("FamilyIcon", &UIWeaponDetailsController::FamilyIcon);
}

std::string UIWeaponUpgradeController::FamilyText() const { return FamilyTextOf(desc); }
std::string UIWeaponUpgradeController::FamilyIcon() const { return FamilyIconOf(desc); }

std::string UIWeaponUpgradeController::Power() const {
    if (!desc) return "-";
    int level = fighterItem ? fighterItem->lvl : static_cast<int>(desc->Rarity) + 1;
    // Clamped, so at the last level it shows the present mastery. If level 4 exists, power 100 at
    // level 3 shows (4 * 0.25 + 0.75) * 100 = 175.
    return std::to_string(WeaponMastery(desc->Power, std::min(level + 1, tables::kMaxItemLevel)));
}

int UIWeaponUpgradeController::MasteryAfterUpgrade() const {
    const auto& table = CacheableData<Weapons>::Instance();
    int total = 0;
    for (const LeveledItem& item : SelectedFighterData::Instance().EquippedWeapons) {
        // A copy is raised, so asking leaves the fighter's record unchanged. Two equipped weapons
        // of power 100 at level 1, one of them viewed, give 125 + 100 = 225; if the viewed weapon
        // is not equipped, the sum is the present total.
        LeveledItem raised = item;
        if (item.id == ItemID()) ++raised.lvl;
        total += WeaponMastery(table, raised);
    }
    return total;
}

Task<> UIWeaponUpgradeController::OnUpgrade() {
    if (upgrading) co_return;
    Play(SoundType::UpgradeButton);
    // A total equal to the cap needs no question: with a cap of 220, a coming total of 225 opens
    // the box and one of 220 goes straight to the purchase.
    if (SelectedFighterData::Instance().GetMastery() < MasteryAfterUpgrade()) {
        Handle<UIWeaponUpgradeController> self(this);
        // The upgrade may pass the cap once the player agrees; the loadout then stays above it.
        MessageBox::ShowAcceptCancel(
            "MSG_Warning", "UI_WeaponUpgradeMasteryMessage", "UI_General_Accept",
            [self] {
                if (self) [[maybe_unused]]
                    auto running = self->OnUpgradeConfirmed();
            },
            "UI_General_Cancel",
            [self] {
                if (self) self->OnClose();
            });
        // Ends without waiting for the answer; the callbacks carry on from there, and test the
        // handle because the panel may be gone by then.
        co_return;
    }
    co_await OnUpgradeConfirmed();
}

Task<> UIWeaponUpgradeController::OnUpgradeConfirmed() {
    // Tested again because another purchase may have begun before the answer, and because this
    // method is also bound by name.
    if (upgrading) co_return;
    co_await BuyLevel();
}

void UIWeaponUpgradeController::Describe(Type<UIWeaponUpgradeController>& type) {
    using C = UIWeaponUpgradeController;
    DescribePanel(type, "weaponID");
    type.Property("Family", &C::FamilyText)
        .Property("FamilyIcon", &C::FamilyIcon)
        .Property("Power", &C::Power)
        .Method("OnUpgrade", &C::OnUpgrade)
        .Method("OnUpgradeConfirmed", &C::OnUpgradeConfirmed);
}

void UISpiritDetailsController::Describe(Type<UISpiritDetailsController>& type) { DescribePanel(type, "spiritID"); }

// Asks nothing about the cap, since the equipped total sums weapons alone.
Task<> UISpiritUpgradeController::OnUpgrade() {
    if (upgrading) co_return;
    Play(SoundType::UpgradeButton);
    co_await BuyLevel();
}

void UISpiritUpgradeController::Describe(Type<UISpiritUpgradeController>& type) {
    using C = UISpiritUpgradeController;
    DescribePanel(type, "spiritID");
    type.Method("OnUpgrade", &C::OnUpgrade);
}

}  // namespace vashtel
