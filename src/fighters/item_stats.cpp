/*
 * Fills the stat panels that show one spirit or weapon at one level, and names the keys through
 * which the screens read them. An item id is resolved to its table row, the fighter's owned list
 * gives the level, and the panel keeps pointers to that level and, depending on its role, to the
 * next or the previous one. The getters turn those pointers into text, flags or colours, so Raise
 * or OnEnable has to pick the rows first. Panels with the Viewed rule share one static id per
 * kind, while those with the Own rule hold their own. The Describe functions register the keys
 * that suit a role, and the instantiations at the end supply the template code.
 */
#include "fighters/item_stats.h"

#include "backend/catalogs/catalogs.h"
#include "backend/models/table_lookups.h"
#include "backend/tables/table_cache.h"
#include "fighters/bound_key.h"
#include "fighters/item_kinds.h"
#include "fighters/loadout.h"
#include "platform/device/localization.h"

#include <algorithm>

namespace vashtel {

using namespace fighter_screens;

// The comparison is strict: 10 to 13 gives "+3", while 13 to 13 and 13 to 10 both give the space.
std::string Diff(int current, int next) { return current < next ? "+" + std::to_string(next - current) : " "; }

// Owned levels count from 1 and table rows from 0, hence the subtraction. An owned item with lvl 5
// gives row 4; an item not owned, with rarity 2, gives row 2, which is displayed as level 3.
int ShownLevelIndex(const std::vector<LeveledItem>& owned, const std::string& id, int rarity) {
    const LeveledItem* item = Owned(owned, id);
    return item ? item->lvl - 1 : rarity;
}

const SpiritKind::Row* SpiritKind::Find(const std::string& id) {
    return CacheableData<Spirits>::Instance().GetById(id);
}

const WeaponKind::Row* WeaponKind::Find(const std::string& id) {
    return CacheableData<Weapons>::Instance().GetById(id);
}

namespace {
// Changes id only while it is empty, so a choice already made survives. Owned items win over the
// table, and among table rows the first active one is taken. With nothing owned and no active row,
// id stays empty.
template <class Rows>
void ViewFirst(std::string& id, const std::vector<LeveledItem>& owned, const Rows& rows) {
    if (!id.empty()) return;
    if (!owned.empty()) {
        id = owned.front().id.value_or("");
        return;
    }
    for (const auto& row : rows) {
        if (row.Active) {
            id = row.ID;
            return;
        }
    }
}
}  // namespace

// Viewed() returns a reference to the static id, so ViewFirst writes the shared value in place.
// Nothing is raised here; a caller that needs other panels to follow must do that itself.
void SpiritKind::ViewDefault() {
    ViewFirst(Viewed(), SelectedFighterData::Instance().Spirits, CacheableData<Spirits>::Instance().data);
}

void WeaponKind::ViewDefault() {
    ViewFirst(Viewed(), SelectedFighterData::Instance().Weapons, CacheableData<Weapons>::Instance().data);
}

// Stores the id where the IdRule says. Under the Viewed rule this changes the id that the other
// panels of the same kind read too, but only this panel is raised.
template <class Kind, class Model, StatsRole Role, StatsId IdRule>
void ItemStatsPanel<Kind, Model, Role, IdRule>::SetItemID(std::string id) {
    if constexpr (IdRule == StatsId::Own) {
        ownId_ = std::move(id);
    } else {
        Kind::Viewed() = std::move(id);
    }
    // The browsing members are told their item and read it when they are next enabled.
    if constexpr (!kBrowses) Raise();
}

template <class Kind, class Model, StatsRole Role, StatsId IdRule>
std::string ItemStatsPanel<Kind, Model, Role, IdRule>::Mastery() const {
    // level_ is a 0-based row while WeaponMastery is given the 1-based level, so row 4 is passed
    // as 5. Before a level has been picked level_ is -1, and the dash is returned.
    if constexpr (std::is_same_v<Kind, WeaponKind>) {
        return row_ && level_ >= 0 ? std::to_string(WeaponMastery(row_->Power, level_ + 1)) : "-";
    } else {
        return "-";
    }
}

template <class Kind, class Model, StatsRole Role, StatsId IdRule>
template <int B>
std::string ItemStatsPanel<Kind, Model, Role, IdRule>::BoostName() const {
    // IsBoost is false when stats_ is null or the boost is negative, so it also guards the
    // dereference of stats_ in the other branch. The enum name completes the localization key.
    return IsBoost<B>() ? Localization::Get("Stats_Info_" +
                                            std::string(EnumName(static_cast<Stat>(BoostOf<B>(*stats_)), "None")))
                        : "-";
}

// Stores the icons of the current level for BoostIcon to return, slot 0 for A and slot 1 for B. It
// reads stats_, so it has to run after the level row is chosen. For weapons it does nothing.
template <class Kind, class Model, StatsRole Role, StatsId IdRule>
void ItemStatsPanel<Kind, Model, Role, IdRule>::ShowBoosts() {
    if constexpr (std::is_same_v<Kind, SpiritKind>) {
        const auto& icons = CharacterManager::Instance().Data().stats;
        // The qualified name is needed: inside the class a plain At would find the member that
        // returns level rows. A missing row or a negative boost clears the icon, so none is
        // carried over from the item shown before.
        boostIcons_[0] = stats_ && stats_->BoostA >= 0 ? fighter_screens::At(icons, stats_->BoostA) : "";
        boostIcons_[1] = stats_ && stats_->BoostB >= 0 ? fighter_screens::At(icons, stats_->BoostB) : "";
    }
}

template <class Kind, class Model, StatsRole Role, StatsId IdRule>
void ItemStatsPanel<Kind, Model, Role, IdRule>::Lookup() {
    // stats_, next_ and prev_ point into the Levels of the row found earlier, so a caller that
    // changes item must pick them again after this. row_ becomes null when the id is not found.
    row_ = Kind::Find(ItemID());
}

// Browsing panels set themselves up here and bypass the model's OnEnable; the others hand over to
// it.
template <class Kind, class Model, StatsRole Role, StatsId IdRule>
void ItemStatsPanel<Kind, Model, Role, IdRule>::OnEnable() {
    if constexpr (kBrowses) {
        // Browsing starts again from the owned (or first obtainable) level at every opening, and
        // does not follow the record while it is shown.
        this->CheckInstance();
        // A comparator side that was handed its level before it woke shows that level at once.
        if (Role == StatsRole::Comparator && level_ >= 0) return Raise();
        Lookup();
        // Cleared before the row is tested, so an item the table lacks shows dashes instead of the
        // numbers of the previous item.
        stats_ = next_ = prev_ = nullptr;
        levelText_ = "-";
        if (row_) {
            // For Info this discards the level browsed last time. A comparator gets here only
            // while level_ is negative, and its stats_ stays null, so it shows a level text but
            // dashes for the values until Raise runs.
            level_ = ShownLevelIndex(Kind::OwnedOf(fighter()), ItemID(), static_cast<int>(row_->Rarity));
            levelText_ = std::to_string(level_ + 1);
            if constexpr (Role == StatsRole::Info) stats_ = At(level_);
            ShowBoosts();
        }
        // The qualified call does not dispatch to this class's Raise, so the level and rows picked
        // above stand as they are.
        BaseControlModel<>::Raise();
    } else {
        BaseControlModel<Model>::OnEnable();
    }
}

// Picks the rows afresh from the item id and the fighter's data, then lets the base class raise.
// The role decides which neighbouring row is kept: Plain and Previous fill next_, After fills
// prev_, and the browsing roles use stats_ alone.
template <class Kind, class Model, StatsRole Role, StatsId IdRule>
void ItemStatsPanel<Kind, Model, Role, IdRule>::Raise() {
    this->CheckInstance();
    Lookup();
    // An item the table lacks leaves the panel as it was.
    if (!row_) return;
    const std::string id = ItemID();
    int rarity = static_cast<int>(row_->Rarity);
    if constexpr (kBrowses) {
        // A level already chosen is kept, which is how the buttons and SetLevelInt take effect:
        // they write level_ and then call Raise. A negative level_ means none has been chosen yet.
        if (level_ < 0) level_ = ShownLevelIndex(Kind::OwnedOf(fighter()), id, rarity);
        // At returns null for a row outside the table, so a level handed in beyond the last one
        // shows dashes instead of reading past the end.
        stats_ = At(level_);
        levelText_ = std::to_string(level_ + 1);
    } else {
        const LeveledItem* owned = Owned(Kind::OwnedOf(fighter()), id);
        // With an owned lvl of 3, Plain shows row 2 and its gain to row 3, Previous shows row 1
        // and its gain to row 2, and After shows row 2 compared with row 1. An item not owned
        // starts at its rarity row in these three roles.
        int index = owned ? owned->lvl - (Role == StatsRole::Previous ? 2 : 1) : rarity;
        // An owned item at its first level has no level below it to show.
        if (index < 0) return BaseControlModel<Model>::Raise();
        level_ = index;
        stats_ = At(index);
        // At the last level At(index + 1) is null and the gain shows as blank.
        next_ = Role == StatsRole::After ? nullptr : At(index + 1);
        // At row 0 the clamp makes prev_ the same row as stats_. Since the colour test is strict,
        // nothing is then marked as raised.
        prev_ = Role == StatsRole::After ? At(std::max(index - 1, 0)) : nullptr;
        if constexpr (Role == StatsRole::Plain) {
            if constexpr (std::is_same_v<Kind, SpiritKind>) {
                canUpgrade_ = UpgradeSpirits::CanUpgrade(fighter(), id);
            } else {
                canUpgrade_ = UpgradeWeapons::CanUpgrade(id);
            }
        }
    }
    // Runs after stats_ is set, because the icons come from it, and before the base class raises,
    // so that readers find the new icons.
    ShowBoosts();
    BaseControlModel<Model>::Raise();
}

// Steps down one level, no further than the row the item's rarity starts with. With rarity 2 and
// ten levels, browsing covers rows 2 to 9. LeftButtonActive tests the same bound, so the two have
// to change together.
template <class Kind, class Model, StatsRole Role, StatsId IdRule>
void ItemStatsPanel<Kind, Model, Role, IdRule>::OnLeftButtonClick() {
    if (!row_) return;
    level_ = std::max(level_ - 1, static_cast<int>(row_->Rarity));
    Raise();
}

template <class Kind, class Model, StatsRole Role, StatsId IdRule>
void ItemStatsPanel<Kind, Model, Role, IdRule>::OnRightButtonClick() {
    if (!row_) return;
    // Stops at the last row: with ten levels, row 9 stays row 9. RightButtonActive uses the same
    // limit.
    level_ = std::min(level_ + 1, static_cast<int>(row_->Levels.size()) - 1);
    Raise();
}

namespace {

// The keys of the spirit members, each under the name its role gives it.
template <class Self>
void DescribeSpirit(Type<Self>& type, StatsRole role) {
    using L = typename Self::Level;
    // The field is a template argument, so a single getter serves each int field of the level, and
    // a new stat needs only new keys here.
    BoundKey(type, "Damage", &Self::template Value<&L::Damage>);
    BoundKey(type, "Initiative", &Self::template Value<&L::Initiative>);
    BoundKey(type, "NumAttacks", &Self::template Value<&L::NumAttacks>);
    BoundKey(type, "isBoostA", &Self::template IsBoost<0>);
    BoundKey(type, "isBoostB", &Self::template IsBoost<1>);
    BoundKey(type, "BoostAIcon", &Self::template BoostIcon<0>);
    BoundKey(type, "BoostBIcon", &Self::template BoostIcon<1>);
    BoundKey(type, "BoostAName", &Self::template BoostName<0>);
    BoundKey(type, "BoostBName", &Self::template BoostName<1>);
    BoundKey(type, "BoostAValue", &Self::template BoostValue<0>);
    BoundKey(type, "BoostBValue", &Self::template BoostValue<1>);
    // These are the two roles whose Raise sets next_; in the others the gains would stay blank.
    if (role == StatsRole::Plain || role == StatsRole::Previous) {
        BoundKey(type, "DamageNext", &Self::template Next<&L::Damage>);
        BoundKey(type, "InitiativeNext", &Self::template Next<&L::Initiative>);
        BoundKey(type, "NumAttacksNext", &Self::template Next<&L::NumAttacks>);
        BoundKey(type, "BoostAValueNext", &Self::template BoostValueNext<0>);
        BoundKey(type, "BoostBValueNext", &Self::template BoostValueNext<1>);
    }
    // Only After sets prev_. These keys yield a colour instead of text, to tint the value shown
    // under the plain key.
    if (role == StatsRole::After) {
        BoundKey(type, "DamageUpgraded", &Self::template Upgraded<&L::Damage>);
        BoundKey(type, "InitiativeUpgraded", &Self::template Upgraded<&L::Initiative>);
        BoundKey(type, "NumAttacksUpgraded", &Self::template Upgraded<&L::NumAttacks>);
        BoundKey(type, "BoostAUpgraded", &Self::template BoostUpgraded<0>);
        BoundKey(type, "BoostBUpgraded", &Self::template BoostUpgraded<1>);
    }
}

// The role is tested at run time, so the getters named here are compiled for each weapon member,
// including those that never register them.
template <class Self>
void DescribeWeapon(Type<Self>& type, StatsRole role) {
    using L = typename Self::Level;
    BoundKey(type, "Damage", &Self::template Value<&L::Damage>);
    BoundKey(type, "CritPercentage", &Self::template Value<&L::CritPercentage>);
    BoundKey(type, "Disarmament", &Self::template Value<&L::Disarmament>);
    BoundKey(type, "Weight", &Self::template Value<&L::Weight>);
    BoundKey(type, "Handling", &Self::template Value<&L::Handling>);
    BoundKey(type, "Block", &Self::template Value<&L::Block>);
    BoundKey(type, "Durability", &Self::template Value<&L::Durability>);
    // Mastery is computed from the row's Power and the level instead of being read from a level
    // field, so it has no Next or Upgraded key.
    BoundKey(type, "Mastery", &Self::Mastery);
    if (role == StatsRole::Plain || role == StatsRole::Previous) {
        BoundKey(type, "DamageNext", &Self::template Next<&L::Damage>);
        BoundKey(type, "CritPercentageNext", &Self::template Next<&L::CritPercentage>);
        BoundKey(type, "DisarmamentNext", &Self::template Next<&L::Disarmament>);
        BoundKey(type, "WeightNext", &Self::template Next<&L::Weight>);
        BoundKey(type, "HandlingNext", &Self::template Next<&L::Handling>);
        BoundKey(type, "BlockNext", &Self::template Next<&L::Block>);
        BoundKey(type, "DurabilityNext", &Self::template Next<&L::Durability>);
    }
    if (role == StatsRole::After) {
        BoundKey(type, "DamageUpgraded", &Self::template Upgraded<&L::Damage>);
        BoundKey(type, "CritPercentageUpgraded", &Self::template Upgraded<&L::CritPercentage>);
        BoundKey(type, "DisarmamentUpgraded", &Self::template Upgraded<&L::Disarmament>);
        BoundKey(type, "WeightUpgraded", &Self::template Upgraded<&L::Weight>);
        BoundKey(type, "HandlingUpgraded", &Self::template Upgraded<&L::Handling>);
        BoundKey(type, "BlockUpgraded", &Self::template Upgraded<&L::Block>);
        BoundKey(type, "DurabilityUpgraded", &Self::template Upgraded<&L::Durability>);
    }
}

// The keys every member shares: its id under the kind's name, the upgrade flag of the plain
// members, the browsing keys, and the two colours of the after members.
template <class Self>
void DescribeCommon(Type<Self>& type, const char* idKey, StatsRole role) {
    // The accessors are inherited, so their pointers have the panel template's type. The casts
    // turn them into pointers to members of Self.
    type.Property(idKey, static_cast<std::string (Self::*)() const>(&Self::ItemID),
                  static_cast<void (Self::*)(std::string)>(&Self::SetItemID));
    // canUpgrade_ is worked out only in the Plain branch of Raise and would stay false elsewhere.
    if (role == StatsRole::Plain) BoundKey(type, "canUpgrade", &Self::CanUpgrade);
    if (role == StatsRole::Info || role == StatsRole::Comparator) BoundKey(type, "Level", &Self::LevelText);
    if (role == StatsRole::Info) {
        BoundKey(type, "LeftButtonActive", &Self::LeftButtonActive);
        BoundKey(type, "RightButtonActive", &Self::RightButtonActive);
        type.Method("OnLeftButtonClick", static_cast<void (Self::*)()>(&Self::OnLeftButtonClick))
            .Method("OnRightButtonClick", static_cast<void (Self::*)()>(&Self::OnRightButtonClick));
    }
    if (role == StatsRole::Comparator) {
        // Writing this key goes through SetLevelInt, which raises the panel at once with the level
        // handed in.
        type.Property("LevelInt", static_cast<int (Self::*)() const>(&Self::LevelInt),
                      static_cast<void (Self::*)(int)>(&Self::SetLevelInt));
    }
    // Bound for each role, although the getters that read the colours are registered for After
    // alone.
    BoundField(type, "upgradedColor", &Self::upgradedColor);
    BoundField(type, "defaultColor", &Self::defaultColor);
}

template <class Self>
void DescribeSpiritMember(Type<Self>& type, StatsRole role) {
    DescribeCommon(type, "spiritID", role);
    DescribeSpirit(type, role);
}

template <class Self>
void DescribeWeaponMember(Type<Self>& type, StatsRole role) {
    DescribeCommon(type, "weaponID", role);
    DescribeWeapon(type, role);
}

}  // namespace

// The role passed here repeats the one in the base class's template arguments, and nothing checks
// that they agree. A mismatch would register keys that Raise leaves unfilled, so change both
// together; the same goes for the members below.
void UISelectedSpiritStatsController::Describe(Type<UISelectedSpiritStatsController>& type) {
    DescribeSpiritMember(type, StatsRole::Plain);
}
void UICurrentSpiritStatsController::Describe(Type<UICurrentSpiritStatsController>& type) {
    DescribeSpiritMember(type, StatsRole::Plain);
}
void UISpiritPreviousStatsController::Describe(Type<UISpiritPreviousStatsController>& type) {
    DescribeSpiritMember(type, StatsRole::Previous);
}
void UISpiritAfterStatsController::Describe(Type<UISpiritAfterStatsController>& type) {
    DescribeSpiritMember(type, StatsRole::After);
}
void UISpiritInfoStatsController::Describe(Type<UISpiritInfoStatsController>& type) {
    DescribeSpiritMember(type, StatsRole::Info);
}
// Unlike the current spirit panel, which holds its own id, this one follows the viewed weapon and
// looks up its level in CurrentFighterData.
void UICurrentWeaponStatsController::Describe(Type<UICurrentWeaponStatsController>& type) {
    DescribeWeaponMember(type, StatsRole::Plain);
}
void UISelectedWeaponStatsController::Describe(Type<UISelectedWeaponStatsController>& type) {
    DescribeWeaponMember(type, StatsRole::Plain);
}
void UIWeaponPreviousStatsController::Describe(Type<UIWeaponPreviousStatsController>& type) {
    DescribeWeaponMember(type, StatsRole::Previous);
}
void UIWeaponAfterStatsController::Describe(Type<UIWeaponAfterStatsController>& type) {
    DescribeWeaponMember(type, StatsRole::After);
}
void UIWeaponInfoStatsController::Describe(Type<UIWeaponInfoStatsController>& type) {
    DescribeWeaponMember(type, StatsRole::Info);
}
// Each comparator panel holds its own id, so two of them can show different weapons side by side.
void UIWeaponComparatorStatsController::Describe(Type<UIWeaponComparatorStatsController>& type) {
    DescribeWeaponMember(type, StatsRole::Comparator);
}

// The member functions are defined in this source file, so each combination used as a base class
// needs a line here; without it, other sources that use the panel may fail to link.
template class ItemStatsPanel<SpiritKind, SelectedFighterData, StatsRole::Plain, StatsId::Viewed>;
template class ItemStatsPanel<SpiritKind, CurrentFighterData, StatsRole::Plain, StatsId::Own>;
template class ItemStatsPanel<SpiritKind, SelectedFighterData, StatsRole::Previous, StatsId::Viewed>;
template class ItemStatsPanel<SpiritKind, SelectedFighterData, StatsRole::After, StatsId::Viewed>;
template class ItemStatsPanel<SpiritKind, SelectedFighterData, StatsRole::Info, StatsId::Viewed>;
template class ItemStatsPanel<WeaponKind, CurrentFighterData, StatsRole::Plain, StatsId::Viewed>;
template class ItemStatsPanel<WeaponKind, SelectedFighterData, StatsRole::Plain, StatsId::Viewed>;
template class ItemStatsPanel<WeaponKind, SelectedFighterData, StatsRole::Previous, StatsId::Viewed>;
template class ItemStatsPanel<WeaponKind, SelectedFighterData, StatsRole::After, StatsId::Viewed>;
template class ItemStatsPanel<WeaponKind, SelectedFighterData, StatsRole::Info, StatsId::Viewed>;
template class ItemStatsPanel<WeaponKind, SelectedFighterData, StatsRole::Comparator, StatsId::Own>;

}  // namespace vashtel
