#pragma once

#include "backend/models/shared_models.h"
#include "foundation/binding/control.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vashtel {

// One opponent card: a candidate of a search, or none for an empty card.
struct UIOpponentDataModel : ItemDataModel {
    std::optional<MatchMakingItem> item;
};

// One house found by a friendly search.
struct UIDojoDataModel : ItemDataModel {
    MatchMakingItem item;
};

// The four opponent cards of the quick or the league screen, over that mode's shared answer: the
// candidates with the lowest rankings first, and empty cards when fewer than four came.
template <class Answer>
class OpponentCardsList : public BaseListControlModel<Answer> {
public:
    static constexpr int kCards = 4;
    void RefreshItems() override;
    std::vector<IDataModel*> GetEnumerator() override;
    static void Describe(Type<OpponentCardsList>&) {}

private:
    std::vector<std::unique_ptr<UIOpponentDataModel>> items;
};

using UIAllOpponentsListController = OpponentCardsList<OpponetsListData>;
using UIAllOpponentsLeagueListController = OpponentCardsList<OpponetsLeagueListData>;

// The houses of a friendly search, in the server's order and without limit.
class UIDojosListController : public BaseListControlModel<OpponetsFriendlyListData> {
public:
    void RefreshItems() override;
    std::vector<IDataModel*> GetEnumerator() override;
    static void Describe(Type<UIDojosListController>&) {}

private:
    std::vector<std::unique_ptr<UIDojoDataModel>> items;
};

// The four fighters of the house opened in a friendly match, with empty cards for free slots.
class UIFriendlyOpponentsListController : public BaseListControlModel<DojoFightersData> {
public:
    void RefreshItems() override;
    std::vector<IDataModel*> GetEnumerator() override;
    static void Describe(Type<UIFriendlyOpponentsListController>&) {}

private:
    std::vector<std::unique_ptr<UIOpponentDataModel>> items;
};

// What an opponent card shows: the fighter, its house, six stats and the equipped weapons.
class UIOpponentItemController : public BaseItemControlModel<UIOpponentDataModel> {
public:
    bool data() const { return Candidate() != nullptr; }
    bool noData() const { return !data(); }
    bool selected() const { return model() && model()->selected(); }
    std::string Name() const;
    std::string Level() const;
    std::string Ranking() const;
    std::string DojoName() const;
    std::string Stat(int index) const;
    bool isWeaponEquipped(int slot) const;
    // One getter per stat and weapon slot, so that content names each of them.
    template <int N>
    std::string StatAt() const {
        return Stat(N);
    }
    template <int N>
    bool WeaponEquippedAt() const {
        return isWeaponEquipped(N);
    }
    template <int N>
    std::string WeaponImageAt() const {
        return images_[N];
    }
    template <int N>
    std::string WeaponFrameAt() const {
        return frames_[N];
    }
    std::vector<float> Banner;
    // The candidate's look, for the figure on its card.
    CharacterData characterData;

    // An empty card is not a choice: it reports nothing.
    void OnSelectItem() override;
    void Raise() override;

    static void Describe(Type<UIOpponentItemController>& type);

private:
    const MatchMakingItem* Candidate() const;
    std::string images_[3], frames_[3];
};

// What a house card shows: its name, level and banner.
class UIDojoItemController : public BaseItemControlModel<UIDojoDataModel> {
public:
    bool selected() const { return model() && model()->selected(); }
    std::string Level() const;
    std::string DojoName() const;
    std::vector<float> Banner;

    void OnSelectItem() override;
    void Raise() override;

    static void Describe(Type<UIDojoItemController>& type);
};

}  // namespace vashtel
