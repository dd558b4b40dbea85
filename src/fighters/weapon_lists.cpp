/*
 * Builds the owned and not-owned weapon lists, for the weapons tab and for both sides of the
 * comparator, from the same templates. The Model parameter decides whose currentWeaponID is
 * followed and which record is raised when the filter or sort changes. Each RefreshItems rebuilds
 * its rows from the weapon table, sorts them and only then selects a row. The filter and sort
 * buttons act on the tab's owned list: they store a new value, which raises the fighter record,
 * and then raise themselves.
 */
#include "fighters/weapon_lists.h"

#include "backend/catalogs/catalogs.h"
#include "backend/tables/table_cache.h"
#include "fighters/bound_key.h"
#include "fighters/item_kinds.h"
#include "fighters/item_stats.h"
#include "fighters/notifications.h"
#include "fighters/weapon_order.h"
#include "platform/device/localization.h"

#include <algorithm>
#include <locale>

namespace vashtel {

using namespace fighter_screens;

namespace {
WeaponRowKey KeyOf(const InventoryFields& row) {
    return {.id = row.id,
            .name = row.name,
            .rarity = row.rarity,
            .family = row.family,
            .slot = row.slot,
            .block = row.block,
            .critical = row.critical,
            .damage = row.damage,
            .disarmament = row.disarmament,
            .durability = row.durability,
            .handling = row.handling,
            .weight = row.weight};
}

int SlotOf(const FighterData& fighter, const std::string& id) {
    // Slots count from 1 so that 0 can mean not equipped; the first match wins.
    for (std::size_t k = 0; k < fighter.EquippedWeapons.size(); ++k) {
        if (fighter.EquippedWeapons[k].id == id) return static_cast<int>(k) + 1;
    }
    return 0;
}

// The comparator's lists raise their side's record; the tab's lists the viewed fighter.
template <class Model>
void RaiseRecord() {
    Model::Instance().Raise();
}
}  // namespace

template <class Model>
void OwnedWeaponList<Model>::SetFilterOfAll(int filter) {
    // Static, so every list of this Model takes the new filter.
    currentFilter = filter;
    RaiseRecord<Model>();
}

template <class Model>
void OwnedWeaponList<Model>::SetSortOfAll(int sort) {
    currentSort = sort;
    RaiseRecord<Model>();
}

template <class Model>
void OwnedWeaponList<Model>::RefreshItems() {
    // The list follows the weapon its screen views.
    if constexpr (std::is_same_v<Model, SelectedFighterData>) WeaponKind::ViewDefault();
    // An id set by the screen wins over the list's own; an empty one leaves the earlier selection
    // in place. In the comparator the panel's OnEnable fills the id.
    if (!Model::currentWeaponID.empty()) this->selected = Model::currentWeaponID;
    const auto& fighter = SelectedFighterData::Instance();
    const auto& catalog = WeaponManager::Instance().Data();
    const auto& table = CacheableData<Weapons>::Instance();
    this->rows.Begin();
    for (const Weapons::Weapon& w : table.data) {
        if (!w.Active) continue;
        int slot = SlotOf(fighter, w.ID);
        // Equipped weapons are listed whatever the filter.
        if (slot == 0 && !PassesFilter(currentFilter, static_cast<int>(w.Rarity), static_cast<int>(w.Family))) continue;
        const LeveledItem* owned = Owned(fighter.Weapons, w.ID);
        // Even an equipped weapon gets no row unless the fighter's list holds it, because its
        // level comes from there.
        if (!owned) continue;
        const auto* level = table.GetLevelByIdAndLvl(w.ID, owned->lvl);
        const WeaponItem* item = catalog.GetWeaponById(w.ID);
        // Without level values or a catalog entry the row would have no numbers or name to show,
        // so the weapon is passed over.
        if (!level || !item) continue;
        auto& row = this->rows.Add();
        row.id = w.ID;
        row.name = item->weaponName;
        row.image = item->weaponIcon;
        row.rarity = static_cast<int>(w.Rarity);
        row.family = static_cast<int>(w.Family);
        row.level = owned->lvl;
        row.block = level->Block;
        row.critical = level->CritPercentage;
        row.damage = level->Damage;
        row.disarmament = level->Disarmament;
        row.durability = level->Durability;
        row.handling = level->Handling;
        row.weight = level->Weight;
        row.owned = true;
        row.frame = FrameOf(catalog.frames, row.rarity);
        row.equipped = slot > 0;
        row.slot = slot;
        row.notification = NotificationsController::Instance().GetWeaponNotification(fighter.Id.value_or(""), w.ID);
        // With nothing selected yet the first weapon in table order is taken, not the first after
        // sorting.
        if (this->selected.empty()) this->selected = w.ID;
    }
    auto& items = this->rows.items;
    // std::sort keeps no order between equal elements, so rows that CompareWeapons calls equal may
    // change places.
    std::sort(items.begin(), items.end(),
              [](const auto* a, const auto* b) { return CompareWeapons(KeyOf(*a), KeyOf(*b), currentSort) < 0; });
    // Comes after the sort, because rows have moved by then. The id may have no row here: the
    // filter can hide it, or the weapon may be one the fighter lacks.
    this->SelectRow(this->selected);
}

template <class Model>
template <class Self>
void OwnedWeaponList<Model>::DescribeList(Type<Self>& type) {
    using L = OwnedWeaponList<Model>;
    // The casts turn pointers to the list's members into pointers to members of Self, the class
    // being described; Self must derive from the list.
    type.Property("Filter", static_cast<int (Self::*)() const>(&L::Filter),
                  static_cast<void (Self::*)(int)>(&L::SetFilter))
        .Property("Sort", static_cast<int (Self::*)() const>(&L::Sort), static_cast<void (Self::*)(int)>(&L::SetSort))
        .Property("selected", static_cast<std::string (Self::*)() const>(&L::Selected),
                  static_cast<void (Self::*)(std::string)>(&L::SetSelected));
    DescribeSelection(type);
}

template <class Model>
void NotOwnedWeaponList<Model>::RefreshItems() {
    if constexpr (std::is_same_v<Model, SelectedFighterData>) WeaponKind::ViewDefault();
    if (!Model::currentWeaponID.empty()) this->selected = Model::currentWeaponID;
    const auto& fighter = SelectedFighterData::Instance();
    const auto& catalog = WeaponManager::Instance().Data();
    this->rows.Begin();
    for (const Weapons::Weapon& w : CacheableData<Weapons>::Instance().data) {
        // The opposite test to the owned list's; the filter is not applied here.
        if (!w.Active || Owned(fighter.Weapons, w.ID)) continue;
        auto& row = this->rows.Add();
        row.id = w.ID;
        const WeaponItem* item = catalog.GetWeaponById(w.ID);
        // A weapon without a catalog entry still gets a row, with an empty image, unlike in the
        // owned list.
        row.image = item ? item->weaponIcon : "";
        row.rarity = static_cast<int>(w.Rarity);
        row.frame = FrameOf(catalog.frames, row.rarity);
        if (this->selected.empty()) this->selected = w.ID;
    }
    // The facet belongs to the global locale, which keeps it alive after the temporary std::locale
    // is gone.
    const auto& collate = std::use_facet<std::collate<char>>(std::locale());
    auto& items = this->rows.items;
    std::sort(items.begin(), items.end(), [&](const auto* a, const auto* b) {
        if (a->rarity != b->rarity) return a->rarity < b->rarity;
        return collate.compare(a->id.data(), a->id.data() + a->id.size(), b->id.data(), b->id.data() + b->id.size()) <
               0;
    });
    this->SelectRow(this->selected);
}

template <class Model>
template <class Self>
void NotOwnedWeaponList<Model>::DescribeList(Type<Self>& type) {
    using L = NotOwnedWeaponList<Model>;
    type.Property("selected", static_cast<std::string (Self::*)() const>(&L::Selected),
                  static_cast<void (Self::*)(std::string)>(&L::SetSelected));
    DescribeSelection(type);
}

// The template bodies are in this .cpp, so other sources can link only to the instances listed
// here; another Model needs its own line.
template class OwnedWeaponList<SelectedFighterData>;
template class OwnedWeaponList<ComparatorWeapon1Data>;
template class OwnedWeaponList<ComparatorWeapon2Data>;
template class NotOwnedWeaponList<SelectedFighterData>;
template class NotOwnedWeaponList<ComparatorWeapon1Data>;
template class NotOwnedWeaponList<ComparatorWeapon2Data>;
// Instantiating the class does not instantiate its member templates, so DescribeList is listed for
// each controller.
template void OwnedWeaponList<SelectedFighterData>::DescribeList(Type<UIOwnedWeaponListController>&);
template void OwnedWeaponList<ComparatorWeapon1Data>::DescribeList(Type<UIOwnedComparator1WeaponListController>&);
template void OwnedWeaponList<ComparatorWeapon2Data>::DescribeList(Type<UIOwnedComparator2WeaponListController>&);
template void NotOwnedWeaponList<SelectedFighterData>::DescribeList(Type<UINotOwnedWeaponListController>&);
template void NotOwnedWeaponList<ComparatorWeapon1Data>::DescribeList(Type<UINotOwnedComparator1WeaponListController>&);
template void NotOwnedWeaponList<ComparatorWeapon2Data>::DescribeList(Type<UINotOwnedComparator2WeaponListController>&);

std::string UIItemsFilter::FilterName() const {
    // The qualifier picks the free function; unqualified, the name would find this member.
    return Localization::Get("Armory_Weapons_Filter_" + std::string(vashtel::FilterName(WeaponFilter())));
}

void UIItemsFilter::OnFilterClick() {
    Play(SoundType::ButtonClick);
    // SetFilterOfAll raises the fighter record; the Raise() after it updates this button's own
    // name.
    UIOwnedWeaponListController::SetFilterOfAll(NextFilter(WeaponFilter()));
    Raise();
}

void UIItemsFilter::OnFilterClickAll() {
    // Jumps to -1 at once instead of stepping there through NextFilter, and makes no click sound.
    UIOwnedWeaponListController::SetFilterOfAll(-1);
    Raise();
}

void UIItemsFilter::Describe(Type<UIItemsFilter>& type) {
    type.Property("weaponFilter", &UIItemsFilter::WeaponFilter)
        .Property("filterName", &UIItemsFilter::FilterName)
        .Method("OnFilterClick", &UIItemsFilter::OnFilterClick)
        .Method("OnFilterClickAll", &UIItemsFilter::OnFilterClickAll);
}

std::string UIItemsSort::SortName() const {
    return Localization::Get(std::string("Armory_Weapons_Sort_") + vashtel::SortName(WeaponSort()));
}

void UIItemsSort::OnSortClick() {
    Play(SoundType::ButtonClick);
    UIOwnedWeaponListController::SetSortOfAll(NextSort(WeaponSort()));
    Raise();
}

void UIItemsSort::OnSortClickRarity() {
    // Sets sort 0 directly, whatever the current one is.
    UIOwnedWeaponListController::SetSortOfAll(0);
    Raise();
}

void UIItemsSort::Describe(Type<UIItemsSort>& type) {
    type.Property("weaponSort", &UIItemsSort::WeaponSort)
        .Property("sortName", &UIItemsSort::SortName)
        .Method("OnSortClick", &UIItemsSort::OnSortClick)
        .Method("OnSortClickRarity", &UIItemsSort::OnSortClickRarity);
}

}  // namespace vashtel
