/*
 * Builds the rows of the owned weapon list and the details of the weapon being viewed, and handles
 * the equip, filter and sort buttons. The viewed weapon is the shared
 * SelectedFighterData::currentWeaponID: SelectItem writes it and raises the fighter's record, and
 * the panel's Raise derives the owned, equipped and level state that the getters and buttons then
 * read. The filter and sort buttons work the same way, storing a static choice first and raising
 * the record after it. GetEnumerator reads these choices anew on every call.
 */
#include "fighters/weapons_panel.h"

#include "backend/catalogs/catalogs.h"
#include "backend/tables/table_cache.h"
#include "fighters/equipped_weapons.h"
#include "fighters/loadout.h"
#include "fighters/weapon_order.h"
#include "foundation/audio/audio_manager.h"
#include "platform/device/localization.h"

#include <fmt/format.h>

namespace vashtel {

namespace {
// Indexed by the rarity's number, as is kRarityNames. These lower-case forms become folders in the
// sprite paths, while the capitalised ones end the text keys.
const char* const kRarities[] = {"common", "uncommon", "rare", "epic", "legendary"};
const char* const kRarityNames[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};

// Clamped so that a rarity outside the enum's range still indexes the five names above.
int RarityIndex(Rarity rarity) { return std::clamp(static_cast<int>(rarity), 0, 4); }

void Play(SoundType sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

// The result points into the fighter's own list, so it must not be kept once that list can change.
// Entries without an id are passed over, and a weapon that is not owned gives null.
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

// Goes through the weapon table rather than the fighter's list, so only weapons that are active
// there can appear. Each one is turned into a key holding what the filter and the order need, the
// keys are sorted, and the sorted keys are then written into the lasting row models.
std::vector<IDataModel*> UIFighterWeaponsPanelController::GetEnumerator() {
    const auto& fighter = SelectedFighterData::Instance();
    const auto& catalog = WeaponManager::Instance().Data();
    std::vector<std::pair<WeaponRowKey, LeveledItem>> rows;
    for (const Weapons::Weapon& w : CacheableData<Weapons>::Instance().data) {
        if (!w.Active) continue;
        const LeveledItem* owned = OwnedWeapon(w.ID);
        const WeaponItem* item = catalog.GetWeaponById(w.ID);
        // The level is checked here because it indexes w.Levels below: with five levels, 1 to 5
        // pass, while 0 and 6 leave the weapon out.
        if (!owned || !item || owned->lvl < 1 || owned->lvl > static_cast<int>(w.Levels.size())) continue;
        WeaponRowKey key{.id = w.ID,
                         .name = item->weaponName,
                         .rarity = static_cast<int>(w.Rarity),
                         .family = static_cast<int>(w.Family)};
        for (std::size_t k = 0; k < fighter.EquippedWeapons.size(); ++k) {
            // Slots count from 1, since CompareWeapons takes 0 as not equipped: the weapon at
            // index 2 gets slot 3.
            if (fighter.EquippedWeapons[k].id == owned->id) key.slot = static_cast<int>(k) + 1;
        }
        // Equipped weapons are listed whatever the filter.
        if (key.slot == 0 && !PassesFilter(currentFilter, key.rarity, key.family)) continue;
        // Levels are numbered from 1 and stored from 0, so level 3 reads Levels[2].
        const auto& level = w.Levels[owned->lvl - 1];
        key.block = level.Block;
        key.critical = level.CritPercentage;
        key.damage = level.Damage;
        key.disarmament = level.Disarmament;
        key.durability = level.Durability;
        key.handling = level.Handling;
        key.weight = level.Weight;
        rows.emplace_back(key, *owned);
    }
    // The name in the key is weaponName before localization, so ordering by name follows the text
    // keys and not the translated words.
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return CompareWeapons(a.first, b.first, currentSort) < 0; });
    // Rows live as long as the panel, one per weapon, since the list's cells keep pointing at them.
    std::vector<IDataModel*> all;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [key, owned] = rows[i];
        // A weapon seen for the first time gets an empty pointer here, filled on the next line. On
        // later calls the same model is found and overwritten, so its address stays the same
        // whatever the filter or order.
        auto& slot = items_[key.id];
        if (!slot) slot = std::make_unique<UIInventoryDataModel>();
        UIInventoryDataModel& cell = *slot;
        cell.id = key.id;
        cell.lvl = owned.lvl;
        cell.owned = true;
        const WeaponItem* item = catalog.GetWeaponById(cell.id);
        cell.icon = item ? item->weaponIcon : "";
        std::string rarity = kRarities[std::clamp(key.rarity, 0, 4)];
        cell.back = "ui/rarity/" + rarity + "/back";
        cell.front = "ui/rarity/" + rarity + "/front";
        cell.equipped = key.slot > 0;
        bool viewed = cell.id == SelectedFighterData::currentWeaponID;
        // Written only when it differs, so a row whose state stays the same does not run its
        // setter.
        if (cell.selected() != viewed) cell.selected(viewed);
        all.push_back(&cell);
    }
    return all;
}

// Choosing a row changes the viewed weapon for everything that reads currentWeaponID. An item that
// is null or of another type is ignored after the base call, and choosing the weapon already
// viewed does not raise the record again.
void UIFighterWeaponsPanelController::SelectItem(IDataModel* item, bool click) {
    BaseListControlModel<SelectedFighterData>::SelectItem(item, click);
    if (auto* cell = dynamic_cast<UIInventoryDataModel*>(item);
        cell && cell->id != SelectedFighterData::currentWeaponID) {
        SelectedFighterData::currentWeaponID = cell->id;
        SelectedFighterData::Instance().Raise();
    }
}

// Works out the owned and equipped state and the level before the base Raise, so that whatever it
// refreshes reads the values of the current weapon and not those of the previous one.
void UIFighterWeaponsPanelController::Raise() {
    CheckInstance();
    const auto& fighter = SelectedFighterData::Instance();
    // A reference to the shared id, so the fallback below sets the viewed weapon for every reader
    // and not just for this panel.
    std::string& id = SelectedFighterData::currentWeaponID;
    const auto& table = CacheableData<Weapons>::Instance();
    // With nothing viewed yet, the first owned weapon is taken, or the first active one of the
    // table for a fighter who owns none. If neither exists the id stays empty.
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
    // A weapon that is not owned is shown at a level taken from its rarity, Common at 1 and
    // Legendary at 5. The next line replaces it with the real level, so the two must keep this
    // order.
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

// The count of owned weapons over the count of active ones, such as "7/40".
std::string UIFighterWeaponsPanelController::OwnedWeapons() const {
    int active = 0;
    for (const auto& row : CacheableData<Weapons>::Instance().data) active += row.Active ? 1 : 0;
    return fmt::format("{}/{}", SelectedFighterData::Instance().Weapons.size(), active);
}

// Depends on the intLevel that Raise set, so for a weapon not owned it is the mastery at its
// rarity's level. A weapon without a table row shows "-".
std::string UIFighterWeaponsPanelController::Mastery() const {
    const Weapons::Weapon* row = CacheableData<Weapons>::Instance().GetById(WeaponID());
    return row ? std::to_string(WeaponMastery(row->Power, intLevel)) : "-";
}

std::string UIFighterWeaponsPanelController::Image() const {
    const WeaponItem* item = WeaponManager::Instance().Data().GetWeaponById(WeaponID());
    return item ? item->weaponIcon : "";
}

// The click sounds in either case, but the request goes out only for an owned weapon. It is handed
// to the equipped weapons controller, and nothing is changed here.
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

// The free function needs its namespace, as the member of the same name hides it. Filter -1 gives
// the key "Armory_Weapons_Filter_All".
std::string UIItemsFilter::FilterName() const {
    return Localization::Get(std::string("Armory_Weapons_Filter_") +
                             vashtel::FilterName(UIFighterWeaponsPanelController::currentFilter));
}

// The new filter is stored before either Raise: the first reaches what is bound to the fighter's
// record, the second refreshes this button's own name.
void UIItemsFilter::OnFilterClick() {
    Play(SoundType::ButtonClick);
    UIFighterWeaponsPanelController::currentFilter = NextFilter(UIFighterWeaponsPanelController::currentFilter);
    SelectedFighterData::Instance().Raise();
    Raise();
}

// Goes straight back to all weapons from any filter, without a click sound.
void UIItemsFilter::OnFilterClickAll() {
    UIFighterWeaponsPanelController::currentFilter = -1;
    SelectedFighterData::Instance().Raise();
    Raise();
}

void UIItemsFilter::Describe(Type<UIItemsFilter>& type) {
    type.Property("filterName", &UIItemsFilter::FilterName)
        .Method("OnFilterClick", &UIItemsFilter::OnFilterClick)
        .Method("OnFilterClickAll", &UIItemsFilter::OnFilterClickAll);
}

std::string UIItemsSort::SortName() const {
    return Localization::Get(std::string("Armory_Weapons_Sort_") +
                             vashtel::SortName(UIFighterWeaponsPanelController::currentSort));
}

// Steps through the nine orders and returns to rarity after weight. The sort is stored first, as
// both raises lead to code that reads it.
void UIItemsSort::OnSortClick() {
    Play(SoundType::ButtonClick);
    UIFighterWeaponsPanelController::currentSort = NextSort(UIFighterWeaponsPanelController::currentSort);
    SelectedFighterData::Instance().Raise();
    Raise();
}

void UIItemsSort::OnSortClickRarity() {
    UIFighterWeaponsPanelController::currentSort = 0;
    SelectedFighterData::Instance().Raise();
    Raise();
}

void UIItemsSort::Describe(Type<UIItemsSort>& type) {
    type.Property("sortName", &UIItemsSort::SortName)
        .Method("OnSortClick", &UIItemsSort::OnSortClick)
        .Method("OnSortClickRarity", &UIItemsSort::OnSortClickRarity);
}

}  // namespace vashtel
