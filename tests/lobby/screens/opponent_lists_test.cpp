/*
 * Checks how opponent answers become the four cards of a list, and how a single card reacts to its
 * model. The league list reads the shared OpponetsListData, the friendly list reads the house that
 * DojoFightersData::currentPlayerId names, and both fill up with empty cards. Cards refreshes a
 * list and turns it into names for comparison.
 */
#include "lobby/screens/opponent_lists.h"

#include "platform/scene/engine.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

MatchMakingItem Candidate(int ranking, std::string name = "") {
    MatchMakingItem item;
    item.ranking = ranking;
    item.fighter.emplace().Name = name.empty() ? "F" + std::to_string(ranking) : name;
    item.dojo.emplace().Name = "House";
    return item;
}

// Refreshes first, because the tests change the shared data after the list is made. An empty card
// becomes "-" and a fighter without a name "?"; a cell of another model type throws from the cast.
std::vector<std::string> Cards(BaseControlModel<>& list) {
    list.RefreshItems();
    std::vector<std::string> shown;
    for (IDataModel* cell : list.GetEnumerator()) {
        auto& card = dynamic_cast<UIOpponentDataModel&>(*cell);
        shown.push_back(card.item ? card.item->fighter->Name.value_or("?") : "-");
    }
    return shown;
}

class OpponentLists : public ::testing::Test {
protected:
    void TearDown() override { Engine::Shutdown(); }
    template <class List>
    static List& Make() {
        return Engine::ActiveScene().CreateObject("List").AddComponent<List>();
    }
};

TEST_F(OpponentLists, FourCardsWithTheLowestRankingsFirstAndEmptyOnesAfter) {
    auto& list = Make<UIAllOpponentsListController>();
    auto& answer = OpponetsListData::Instance();
    answer.items = std::vector{Candidate(7), Candidate(2), Candidate(5)};
    EXPECT_EQ(Cards(list), (std::vector<std::string>{"F2", "F5", "F7", "-"}));
    EXPECT_EQ(answer.items->front().ranking, 2) << "the shared answer keeps the cards' order";

    // Six candidates for four cards: rankings 1, 3, 4 and 6 stay, 8 and 9 drop out.
    answer.items = std::vector{Candidate(9), Candidate(3), Candidate(8), Candidate(1), Candidate(6), Candidate(4)};
    EXPECT_EQ(Cards(list), (std::vector<std::string>{"F1", "F3", "F4", "F6"}));
}

TEST_F(OpponentLists, AnOpenedHouseShowsItsCachedFightersAndEmptySlots) {
    auto& list = Make<UIFriendlyOpponentsListController>();
    FightersResponse fighters;
    fighters.playerId = "house-1";
    // Makes two default fighters in place, which are then named.
    fighters.fighters.emplace(2);
    (*fighters.fighters)[0].Name = "Ana";
    (*fighters.fighters)[1].Name = "Bo";
    DojoFightersData::Instance().Add(fighters);
    DojoFightersData::currentPlayerId = "house-1";
    EXPECT_EQ(Cards(list), (std::vector<std::string>{"Ana", "Bo", "-", "-"}));
    auto* first = dynamic_cast<UIOpponentDataModel*>(list.GetEnumerator()[0]);
    // The card's candidate carries the id of the house it came from.
    EXPECT_EQ(first->item->playerId.value_or(""), "house-1");

    // An id with no cached fighters clears the cards; the last house's fighters do not linger.
    DojoFightersData::currentPlayerId = "not-cached";
    EXPECT_EQ(Cards(list), (std::vector<std::string>{"-", "-", "-", "-"}));
}

TEST_F(OpponentLists, AnEmptyCardReportsNoChoice) {
    auto& cell = Make<UIOpponentItemController>();
    UIOpponentDataModel empty;
    cell.SetModel(&empty);
    int picks = 0;
    auto picked = cell.onSelectEvent.Connect([&picks](UIOpponentDataModel&) { ++picks; });
    // The card has a model but no candidate in it, so the tap must not reach the listener.
    cell.OnSelectItem();
    EXPECT_EQ(picks, 0);
    UIOpponentDataModel filled;
    filled.item = Candidate(1);
    cell.SetModel(&filled);
    cell.OnSelectItem();
    EXPECT_EQ(picks, 1);
}

TEST_F(OpponentLists, ACardShowsItsCandidatesLookAndKeepsItWhenTheNextCannotBeRead) {
    auto& cell = Make<UIOpponentItemController>();
    UIOpponentDataModel first;
    first.item = Candidate(1);
    first.item->fighter->CharacterData.SpecieIdx = 3;
    first.item->fighter->CharacterData.Color1Idx = 2;
    first.item->dojo->Banner = {1, 2, 3, 4, 5, 6};
    cell.SetModel(&first);
    // The figure and banner are compared after Raise, which follows SetModel here.
    cell.Raise();
    EXPECT_EQ(cell.characterData.SpecieIdx, 3);
    EXPECT_EQ(cell.characterData.Color1Idx, 2);
    EXPECT_EQ(cell.Banner, (std::vector<float>{1, 2, 3, 4, 5, 6}));

    UIOpponentDataModel houseless;
    houseless.item = Candidate(2);
    houseless.item->fighter->CharacterData.SpecieIdx = 5;
    houseless.item->dojo.reset();
    cell.SetModel(&houseless);
    cell.Raise();
    // The candidate's own figure is 5, yet the card stays at 3: without the house the new look is
    // not taken over.
    EXPECT_EQ(cell.characterData.SpecieIdx, 3) << "a candidate without a house keeps the card's previous figure";
}

}  // namespace
}  // namespace vashtel
