#pragma once

#include "backend/models/shared_models.h"
#include "backend/tables/spirits.h"
#include "backend/tables/weapons.h"
#include "foundation/binding/control.h"
#include "platform/core/value.h"

#include <string>
#include <vector>

namespace vashtel {

// The gain shown beside a value: "+n" when the next level raises it, one space when it falls or
// stays, so a loss never shows a minus sign.
std::string Diff(int current, int next);

// The 0-based level row that a panel shows of an item: an owned item at its level, another one
// at the level its rarity starts with.
int ShownLevelIndex(const std::vector<LeveledItem>& owned, const std::string& id, int rarity);

// What the stat panels need of a kind of item: its table, its owned list and the id the fighter
// screens view.
struct SpiritKind {
    using Row = Spirits::Spirit;
    using Level = Spirits::Spirit::Level;
    static const Row* Find(const std::string& id);
    static const std::vector<LeveledItem>& OwnedOf(const FighterData& fighter) { return fighter.Spirits; }
    static std::string& Viewed() { return SelectedFighterData::currentSpiritID; }
    // Views the first spirit owned, or the first of the table, while none is viewed.
    static void ViewDefault();
};
struct WeaponKind {
    using Row = Weapons::Weapon;
    using Level = Weapons::Weapon::Level;
    static const Row* Find(const std::string& id);
    static const std::vector<LeveledItem>& OwnedOf(const FighterData& fighter) { return fighter.Weapons; }
    static std::string& Viewed() { return SelectedFighterData::currentWeaponID; }
    static void ViewDefault();
};

// How a member of the stat panel family picks its rows: the owned level with the gain of the
// next (Plain), the level below it with the gain to the owned one (Previous), the owned level
// coloured where the upgrade raised it (After), a level the player browses (Info), or the level
// the comparator hands in (Comparator).
enum class StatsRole { Plain, Previous, After, Info, Comparator };
// Where a member's item id lives: its own field, or the id the fighter screens view.
enum class StatsId { Own, Viewed };

// The numbers of one spirit or weapon at one level. Every member of the family is this panel with
// a model, a role and an id; the members only differ in their keys' names and their rows.
template <class Kind, class Model, StatsRole Role, StatsId IdRule>
class ItemStatsPanel : public BaseControlModel<Model> {
public:
    using Level = typename Kind::Level;
    static constexpr bool kBrowses = Role == StatsRole::Info || Role == StatsRole::Comparator;

    std::string ItemID() const { return IdRule == StatsId::Own ? ownId_ : Kind::Viewed(); }
    void SetItemID(std::string id);

    template <int Level::* Field>
    std::string Value() const {
        return stats_ ? std::to_string((*stats_).*Field) : "-";
    }
    template <int Level::* Field>
    std::string Next() const {
        return stats_ && next_ ? Diff((*stats_).*Field, (*next_).*Field) : " ";
    }
    template <int Level::* Field>
    Color Upgraded() const {
        return stats_ && prev_ && (*prev_).*Field < (*stats_).*Field ? upgradedColor : defaultColor;
    }
    bool CanUpgrade() const { return canUpgrade_; }
    std::string Mastery() const;

    // The boosts of a spirit level, A (0) and B (1).
    template <int B>
    bool IsBoost() const {
        return stats_ && BoostOf<B>(*stats_) >= 0;
    }
    template <int B>
    std::string BoostIcon() const {
        return boostIcons_[B];
    }
    template <int B>
    std::string BoostName() const;
    template <int B>
    std::string BoostValue() const {
        return IsBoost<B>() ? "+" + std::to_string(BoostValueOf<B>(*stats_)) : "-";
    }
    template <int B>
    std::string BoostValueNext() const {
        return IsBoost<B>() && next_ ? Diff(BoostValueOf<B>(*stats_), BoostValueOf<B>(*next_)) : "";
    }
    template <int B>
    Color BoostUpgraded() const {
        return stats_ && prev_ && BoostValueOf<B>(*prev_) < BoostValueOf<B>(*stats_) ? upgradedColor : defaultColor;
    }

    // The browsed level, its buttons, and the level the comparator hands in.
    std::string LevelText() const { return levelText_; }
    bool LeftButtonActive() const { return row_ && static_cast<int>(row_->Rarity) < level_; }
    bool RightButtonActive() const { return row_ && level_ < static_cast<int>(row_->Levels.size()) - 1; }
    void OnLeftButtonClick();
    void OnRightButtonClick();
    int LevelInt() const { return level_; }
    void SetLevelInt(int level) {
        level_ = level;
        Raise();
    }

    void Raise() override;

    Color upgradedColor{0, 1, 0, 1};
    Color defaultColor{1, 1, 1, 1};

protected:
    void OnEnable() override;

private:
    template <int B>
    static int BoostOf(const Spirits::Spirit::Level& level) {
        return B == 0 ? level.BoostA : level.BoostB;
    }
    template <int B>
    static int BoostValueOf(const Spirits::Spirit::Level& level) {
        return B == 0 ? level.BoostValueA : level.BoostValueB;
    }
    const FighterData& fighter() const { return Model::Instance(); }
    const Level* At(int index) const {
        return row_ && index >= 0 && index < static_cast<int>(row_->Levels.size()) ? &row_->Levels[index] : nullptr;
    }
    void Lookup();
    void ShowBoosts();

    std::string ownId_;
    const typename Kind::Row* row_ = nullptr;
    const Level* stats_ = nullptr;
    const Level* next_ = nullptr;
    const Level* prev_ = nullptr;
    int level_ = -1;
    std::string levelText_ = "-";
    std::string boostIcons_[2];
    bool canUpgrade_ = false;
};

// The spirit members of the family.
class UISelectedSpiritStatsController
    : public ItemStatsPanel<SpiritKind, SelectedFighterData, StatsRole::Plain, StatsId::Viewed> {
public:
    static void Describe(Type<UISelectedSpiritStatsController>& type);
};
class UICurrentSpiritStatsController
    : public ItemStatsPanel<SpiritKind, CurrentFighterData, StatsRole::Plain, StatsId::Own> {
public:
    static void Describe(Type<UICurrentSpiritStatsController>& type);
};
class UISpiritPreviousStatsController
    : public ItemStatsPanel<SpiritKind, SelectedFighterData, StatsRole::Previous, StatsId::Viewed> {
public:
    static void Describe(Type<UISpiritPreviousStatsController>& type);
};
class UISpiritAfterStatsController
    : public ItemStatsPanel<SpiritKind, SelectedFighterData, StatsRole::After, StatsId::Viewed> {
public:
    static void Describe(Type<UISpiritAfterStatsController>& type);
};
class UISpiritInfoStatsController
    : public ItemStatsPanel<SpiritKind, SelectedFighterData, StatsRole::Info, StatsId::Viewed> {
public:
    static void Describe(Type<UISpiritInfoStatsController>& type);
};

// The weapon members of the family.
class UICurrentWeaponStatsController
    : public ItemStatsPanel<WeaponKind, CurrentFighterData, StatsRole::Plain, StatsId::Viewed> {
public:
    static void Describe(Type<UICurrentWeaponStatsController>& type);
};
class UISelectedWeaponStatsController
    : public ItemStatsPanel<WeaponKind, SelectedFighterData, StatsRole::Plain, StatsId::Viewed> {
public:
    static void Describe(Type<UISelectedWeaponStatsController>& type);
};
class UIWeaponPreviousStatsController
    : public ItemStatsPanel<WeaponKind, SelectedFighterData, StatsRole::Previous, StatsId::Viewed> {
public:
    static void Describe(Type<UIWeaponPreviousStatsController>& type);
};
class UIWeaponAfterStatsController
    : public ItemStatsPanel<WeaponKind, SelectedFighterData, StatsRole::After, StatsId::Viewed> {
public:
    static void Describe(Type<UIWeaponAfterStatsController>& type);
};
class UIWeaponInfoStatsController
    : public ItemStatsPanel<WeaponKind, SelectedFighterData, StatsRole::Info, StatsId::Viewed> {
public:
    static void Describe(Type<UIWeaponInfoStatsController>& type);
};
class UIWeaponComparatorStatsController
    : public ItemStatsPanel<WeaponKind, SelectedFighterData, StatsRole::Comparator, StatsId::Own> {
public:
    static void Describe(Type<UIWeaponComparatorStatsController>& type);
};

}  // namespace vashtel
