#pragma once

#include "backend/models/shared_models.h"
#include "foundation/binding/control.h"
#include "lobby/leagues/class_placement.h"
#include "lobby/leagues/stable_items.h"

#include <string>

namespace vashtel {

// One part of a bucket's leaderboard. Above 24 rows the board splits in three by zone: the reward
// and promotion places on top, those who stay in the middle and those who go down below; at 24 rows
// or fewer the middle part holds every row.
class UIRankingPart : public BaseListControlModel<CurrentRankingData> {
public:
    static constexpr std::size_t kSplitAbove = 24;

    void RefreshItems() override;
    std::vector<IDataModel*> GetEnumerator() override { return items_.Enumerate(); }
    static void Describe(Type<UIRankingPart>&) {}

protected:
    enum class Part { Top, Mid, Low };
    explicit UIRankingPart(Part part) : part_(part) {}

private:
    bool Takes(RankingData::Zone zone, std::size_t rows) const;

    Part part_;
    StableItems<RankingData::RankingEntry> items_;
};

class UIRankingTopController : public UIRankingPart {
public:
    UIRankingTopController() : UIRankingPart(Part::Top) {}
};
class UIRankingMidController : public UIRankingPart {
public:
    UIRankingMidController() : UIRankingPart(Part::Mid) {}
};
class UIRankingLowController : public UIRankingPart {
public:
    UIRankingLowController() : UIRankingPart(Part::Low) {}
};

// Copies a row's fields, leaving the item's listeners and selection where they are.
void AssignRow(RankingData::RankingEntry& to, const RankingData::RankingEntry& from);

// One leaderboard row. The player's own fighters show their current name and level and the house's
// current name, since the board's rows may be some minutes old.
class UIRankingItemController : public BaseItemControlModel<RankingData::RankingEntry> {
public:
    std::string fighterLevel, fighterName, dojoName;
    // The menu figure's place and size in the row, by the class of the row's look.
    std::vector<Vec2> offsets = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    std::vector<Vec2> scales = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};

    bool isFirst() const { return Zone(0); }
    bool isSecond() const { return Zone(1); }
    bool isThird() const { return Zone(2); }
    bool isPromote() const { return Zone(3); }
    bool isNormal() const { return Zone(4); }
    bool isDescend() const { return Zone(5); }
    std::string rank() const;
    std::string wins() const;
    std::string loses() const;
    std::string score() const;
    std::string classIcon() const;
    bool selected() const { return model() && model()->selected(); }
    Vec2 offset() const { return ByClass(offsets, Look()); }
    Vec2 scale() const { return ByClass(scales, Look(), {1, 1}); }
    CharacterData characterData() const { return Look() ? *Look() : CharacterData{}; }
    // The row shown; a screen that holds a row of its own (the window's, a season's final row) sets it.
    Handle<Trackable> dataModel() const { return Handle<Trackable>(model()); }
    void SetDataModel(const Handle<Trackable>& row);

    // The player's fighter that a row id "{player}_{Idx}" names, if the row is the player's.
    static const FighterData* GetLocalFighterByComposeId(const std::string& id);

    void Raise() override;
    void OnSelectItem() override;
    static void Describe(Type<UIRankingItemController>& type);

private:
    bool Zone(int zone) const { return model() && static_cast<int>(model()->zone) == zone; }
    const CharacterData* Look() const { return model() && model()->characterData ? &*model()->characterData : nullptr; }
};

}  // namespace vashtel
