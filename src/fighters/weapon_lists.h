#pragma once

#include "backend/models/shared_models.h"
#include "fighters/inventory.h"
#include "foundation/binding/control.h"
#include "foundation/binding/list_selection.h"

#include <string>

namespace vashtel {

// The selection that a list keeps across its rebuilds: the row of `selected` is chosen at the end of
// every rebuild, and a chosen row is announced through the list's `onValueChange`, which the screen
// binds to its handler.
template <class Model, class Row = UIInventoryDataModel>
class SelectingList : public BaseListControlModel<Model> {
public:
    std::string Selected() const { return selected; }
    void SetSelected(std::string id) {
        selected = std::move(id);
        SelectRow(selected);
    }
    std::vector<IDataModel*> GetEnumerator() override { return rows.Enumerate(); }
    void SelectItem(IDataModel* item, bool click) override {
        BaseListControlModel<Model>::SelectItem(item, click);
        auto* row = dynamic_cast<Row*>(item);
        if (!click || !row || rows.Find(row->id) != row) return;
        selected = row->id;
    }

    std::string selected;

protected:
    void SelectRow(const std::string& id) { SelectItem(rows.Find(id), true); }
    RowPool<Row> rows;
};

// The weapons the fighter of the fighter screens owns, equipped ones first in slot order, the
// others filtered and sorted as the player chose. The comparator's two lists are the same over
// the model of their side.
template <class Model>
class OwnedWeaponList : public SelectingList<Model> {
public:
    int Filter() const { return currentFilter; }
    void SetFilter(int filter) { SetFilterOfAll(filter); }
    int Sort() const { return currentSort; }
    void SetSort(int sort) { SetSortOfAll(sort); }
    // Stores the choice and raises the list's record, which rebuilds every list of it.
    static void SetFilterOfAll(int filter);
    static void SetSortOfAll(int sort);
    void RefreshItems() override;

    template <class Self>
    static void DescribeList(Type<Self>& type);

    // One list of each kind shows at a time; the filter and sort buttons set these.
    static inline int currentFilter = -1;
    static inline int currentSort = 0;
};

// The active weapons that the fighter does not own yet, by rarity and then by id.
template <class Model>
class NotOwnedWeaponList : public SelectingList<Model> {
public:
    void RefreshItems() override;
    template <class Self>
    static void DescribeList(Type<Self>& type);
};
// The weapons tab's lists.
class UIOwnedWeaponListController : public OwnedWeaponList<SelectedFighterData> {
public:
    static void Describe(Type<UIOwnedWeaponListController>& type) { DescribeList(type); }
};
class UINotOwnedWeaponListController : public NotOwnedWeaponList<SelectedFighterData> {
public:
    static void Describe(Type<UINotOwnedWeaponListController>& type) { DescribeList(type); }
};

// The comparator's lists, one pair per side.
class UIOwnedComparator1WeaponListController : public OwnedWeaponList<ComparatorWeapon1Data> {
public:
    static void Describe(Type<UIOwnedComparator1WeaponListController>& type) { DescribeList(type); }
};
class UIOwnedComparator2WeaponListController : public OwnedWeaponList<ComparatorWeapon2Data> {
public:
    static void Describe(Type<UIOwnedComparator2WeaponListController>& type) { DescribeList(type); }
};
class UINotOwnedComparator1WeaponListController : public NotOwnedWeaponList<ComparatorWeapon1Data> {
public:
    static void Describe(Type<UINotOwnedComparator1WeaponListController>& type) { DescribeList(type); }
};
class UINotOwnedComparator2WeaponListController : public NotOwnedWeaponList<ComparatorWeapon2Data> {
public:
    static void Describe(Type<UINotOwnedComparator2WeaponListController>& type) { DescribeList(type); }
};

// The filter button over the owned weapons: each tap steps to the next rarity or family. It shows
// the filter the list holds, so its name never disagrees with the rows.
class UIItemsFilter : public BaseControlModelNoDataModel {
public:
    int WeaponFilter() const { return UIOwnedWeaponListController::currentFilter; }
    std::string FilterName() const;
    void OnFilterClick();
    void OnFilterClickAll();
    static void Describe(Type<UIItemsFilter>& type);
};

// The sort button over the owned weapons: each tap steps to the next order.
class UIItemsSort : public BaseControlModelNoDataModel {
public:
    int WeaponSort() const { return UIOwnedWeaponListController::currentSort; }
    std::string SortName() const;
    void OnSortClick();
    void OnSortClickRarity();
    static void Describe(Type<UIItemsSort>& type);
};

}  // namespace vashtel
