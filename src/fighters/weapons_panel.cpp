#include "fighters/weapons_panel.h"

#include "backend/catalogs/catalogs.h"
#include "backend/tables/table_cache.h"
#include "fighters/equipped_weapons.h"
#include "fighters/loadout.h"
#include "foundation/audio/audio_manager.h"
#include "platform/device/localization.h"

#include <fmt/format.h>

namespace vashtel {

namespace {
const char* const kRarities[] = {"common", "uncommon", "rare", "epic", "legendary"};
const char* const kRarityNames[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};

int RarityIndex(Rarity rarity) { return std::clamp(static_cast<int>(rarity), 0, 4); }

void Play(SoundType sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

const LeveledItem* OwnedWeapon(const std::string& id) {
    for (const LeveledItem& item : SelectedFighterData::Instance().Weapons) {
        if (item.id && *item.id == id) return &item;
    }
    return nullptr;
}
}  // namespace

void UIInventoryCell::Describe(Type<UIInventoryCell>& type) {
    using C = UIInventoryCell;
    DescribeItem(type);
    type.Property("Image", &C::Image)
        .Property("Back", &C::Back)
        .Property("Front", &C::Front)
        .Property("Level", &C::Level)
        .Property("Equipped", &C::Equipped)
        .Property("Selected", &C::Selected);
}

std::vector<IDataModel*> UIFighterWeaponsPanelController::GetEnumerator() {
    const auto& fighter = SelectedFighterData::Instance();
    const auto& table = CacheableData<Weapons>::Instance();
    const auto& catalog = WeaponManager::Instance().Data();
    // Cells are kept while the owned list keeps its length, so a cell's selection survives a refresh.
    if (items_.size() != fighter.Weapons.size()) {
        items_.clear();
        for (std::size_t i = 0; i < fighter.Weapons.size(); ++i)
            items_.push_back(std::make_unique<UIInventoryDataModel>());
    }
    std::vector<IDataModel*> all;
    for (std::size_t i = 0; i < fighter.Weapons.size(); ++i) {
        const LeveledItem& owned = fighter.Weapons[i];
        UIInventoryDataModel& cell = *items_[i];
        cell.id = owned.id.value_or("");
        cell.lvl = owned.lvl;
        cell.owned = true;
        const WeaponItem* item = catalog.GetWeaponById(cell.id);
        cell.icon = item ? item->weaponIcon : "";
        const Weapons::Weapon* row = table.GetById(cell.id);
        std::string rarity = kRarities[row ? RarityIndex(row->Rarity) : 0];
        cell.back = "ui/rarity/" + rarity + "/back";
        cell.front = "ui/rarity/" + rarity + "/front";
        cell.equipped = std::any_of(fighter.EquippedWeapons.begin(), fighter.EquippedWeapons.end(),
                                    [&](const LeveledItem& e) { return e.id == owned.id; });
        all.push_back(&cell);
    }
    return all;
}

void UIFighterWeaponsPanelController::SelectItem(IDataModel* item, bool click) {
    BaseListControlModel<SelectedFighterData>::SelectItem(item, click);
    if (auto* cell = dynamic_cast<UIInventoryDataModel*>(item);
        cell && cell->id != SelectedFighterData::currentWeaponID) {
        SelectedFighterData::currentWeaponID = cell->id;
        Raise();
    }
}

void UIFighterWeaponsPanelController::Raise() {
    CheckInstance();
    const auto& fighter = SelectedFighterData::Instance();
    std::string& id = SelectedFighterData::currentWeaponID;
    const auto& table = CacheableData<Weapons>::Instance();
    if (id.empty()) {
        if (!fighter.Weapons.empty()) {
            id = fighter.Weapons.front().id.value_or("");
        } else {
            for (const auto& row : table.data) {
                if (row.Active) {
                    id = row.ID;
                    break;
                }
            }
        }
    }
    const LeveledItem* owned = OwnedWeapon(id);
    owned_ = owned != nullptr;
    equipped_ = std::any_of(fighter.EquippedWeapons.begin(), fighter.EquippedWeapons.end(),
                            [&](const LeveledItem& e) { return e.id && *e.id == id; });
    if (const Weapons::Weapon* row = table.GetById(id)) intLevel = RarityIndex(row->Rarity) + 1;
    if (owned) intLevel = owned->lvl;
    BaseListControlModel<SelectedFighterData>::Raise();
}

std::string UIFighterWeaponsPanelController::Name() const {
    const WeaponItem* item = WeaponManager::Instance().Data().GetWeaponById(WeaponID());
    return item ? Localization::Get(item->weaponName) : "";
}

std::string UIFighterWeaponsPanelController::RarityText() const {
    const Weapons::Weapon* row = CacheableData<Weapons>::Instance().GetById(WeaponID());
    return row ? Localization::Get(std::string("UI_Rarity_") + kRarityNames[RarityIndex(row->Rarity)]) : "";
}

std::string UIFighterWeaponsPanelController::OwnedWeapons() const {
    int active = 0;
    for (const auto& row : CacheableData<Weapons>::Instance().data) active += row.Active ? 1 : 0;
    return fmt::format("{}/{}", SelectedFighterData::Instance().Weapons.size(), active);
}

std::string UIFighterWeaponsPanelController::Mastery() const {
    const Weapons::Weapon* row = CacheableData<Weapons>::Instance().GetById(WeaponID());
    return row ? std::to_string(WeaponMastery(row->Power, intLevel)) : "-";
}

std::string UIFighterWeaponsPanelController::Image() const {
    const WeaponItem* item = WeaponManager::Instance().Data().GetWeaponById(WeaponID());
    return item ? item->weaponIcon : "";
}

void UIFighterWeaponsPanelController::OnEquip() {
    Play(SoundType::ButtonClick);
    if (owned_) UIEquippedWeaponsController::RequestEquip(WeaponID());
}

void UIFighterWeaponsPanelController::OnUnequip() {
    Play(SoundType::ButtonBackClick);
    if (owned_) UIEquippedWeaponsController::RequestRemove(WeaponID());
}

void UIFighterWeaponsPanelController::Describe(Type<UIFighterWeaponsPanelController>& type) {
    using C = UIFighterWeaponsPanelController;
    type.Property("weaponID", &C::WeaponID)
        .Property("Name", &C::Name)
        .Property("Level", &C::LevelText)
        .Property("Rarity", &C::RarityText)
        .Property("ownedWeapons", &C::OwnedWeapons)
        .Property("mastery", &C::Mastery)
        .Property("Owned", &C::Owned)
        .Property("canEquip", &C::CanEquip)
        .Property("canRemove", &C::CanRemove)
        .Property("Image", &C::Image)
        .Method("OnEquip", &C::OnEquip)
        .Method("OnUnequip", &C::OnUnequip);
}

}  // namespace vashtel
