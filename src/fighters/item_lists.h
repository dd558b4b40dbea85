#pragma once

#include "backend/models/shared_models.h"
#include "fighters/inventory.h"
#include "fighters/weapon_lists.h"

#include <string>

namespace vashtel {

// The skills of the fighter's class and those of every class: the learnt ones first, each group
// from common to legendary.
class UIAllSkillListController : public SelectingList<SelectedFighterData> {
public:
    // Writing only stores the id; the next rebuild selects it.
    void StoreSelected(std::string id) { selected = std::move(id); }
    void RefreshItems() override;
    static void Describe(Type<UIAllSkillListController>& type);
};

// The skills the fighter has learnt, in the order it learnt them.
class UIUnlockedSkillListController : public SelectingList<SelectedFighterData> {
public:
    void StoreSelected(std::string id) { selected = std::move(id); }
    // Nothing learnt yet: the list's place says so instead of standing empty.
    bool IsEmpty() const { return SelectedFighterData::Instance().Skills.empty(); }
    void RefreshItems() override;
    static void Describe(Type<UIUnlockedSkillListController>& type);
};

// The active spirits the fighter owns, in table order, and those it does not own yet.
template <bool OwnedRows>
class SpiritList : public SelectingList<SelectedFighterData> {
public:
    void RefreshItems() override;
};
class UIOwnedSpiritsListController : public SpiritList<true> {
public:
    bool IsEmpty() const { return SelectedFighterData::Instance().Spirits.empty(); }
    static void Describe(Type<UIOwnedSpiritsListController>& type);
};
class UINotOwnedSpiritsListController : public SpiritList<false> {
public:
    static void Describe(Type<UINotOwnedSpiritsListController>& type);
};

// The skin a look wears: its own, or the base skin when it names none.
std::string WornSkin(const CharacterData& look);

// The skins of the fighter's species: the base skin and those in its wardrobe, and the others.
template <bool OwnedRows>
class SkinList : public SelectingList<SelectedFighterData> {
public:
    void RefreshItems() override;
};
class UIOwnedSkinsListController : public SkinList<true> {
public:
    static void Describe(Type<UIOwnedSkinsListController>& type);
};
class UINotOwnedSkinsListController : public SkinList<false> {
public:
    // Every look of the species is in the wardrobe: the list's place says so instead of standing empty.
    bool IsEmpty() const;
    static void Describe(Type<UINotOwnedSkinsListController>& type);
};

// The fixed lists that explain what each stat of a fighter, a spirit or a weapon does.
class StatDescriptionList : public BaseListControlModel<SelectedFighterData> {
public:
    std::vector<IDataModel*> GetEnumerator() override { return rows.Enumerate(); }

protected:
    void Add(const std::string& prefix, const std::string& key, const std::string& image);
    RowPool<UIStatDescriptionDataModel> rows;
};

class UIFighterStatsDescriptionListController : public StatDescriptionList {
public:
    bool OnlyPrimary = false;
    void RefreshItems() override;
    static void Describe(Type<UIFighterStatsDescriptionListController>& type);
};

class UISpiritStatsDescriptionListController : public StatDescriptionList {
public:
    std::string SpiritID() const { return SelectedFighterData::currentSpiritID; }
    void Ignore(const std::string&) {}
    void RefreshItems() override;
    static void Describe(Type<UISpiritStatsDescriptionListController>& type);
};

class UIWeaponStatsDescriptionListController : public StatDescriptionList {
public:
    void RefreshItems() override;
    static void Describe(Type<UIWeaponStatsDescriptionListController>& type);
};

}  // namespace vashtel
