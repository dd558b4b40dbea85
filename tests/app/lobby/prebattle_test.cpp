/*
 * Takes the quick, league and friendly prebattle screens from the lobby's buttons to the point
 * where a fight, a new draw or a search is granted or refused. A quick match draws opponents into
 * OpponetsListData, a picked card enables the fight button, and the fight leaves its outcome in
 * LastCombatResult before the combat scene is requested. The fighter and house models change only
 * when the lobby is open again and the queued rewards have been handed out. Much of this state is
 * static, so the tests set or compare it explicitly.
 */
#include "lobby/screens/prebattle.h"
#include "lobby/screens/game_modes.h"
#include "lobby/screens/lobby_battle.h"
#include "lobby/screens/resource_distributor.h"
#include "lobby_fixture.h"

#include "foundation/overlays/panels.h"
#include "platform/core/text_format.h"
#include "platform/ui/label.h"

namespace vashtel {
namespace {

// The prebattle screens against the stand-in backend, pressed through the lobby's buttons. The
// combat scene is only recorded, so that a test sees which scene the flow asked for.
class Prebattle : public LobbyTest {
protected:
    // The hooks and the scene builder are in place before the lobby opens. The reroll counter is
    // reset and rewards reach the distributor's queue through these hooks, and a reward list
    // without a value queues nothing.
    void SetUp() override {
        LobbyTest::SetUp();
        GatewayHooks::resetReroll = [] { QuickMatchPrebattleController::ResetReroll(); };
        GatewayHooks::enqueueRewards = [](const RewardList& rewards) {
            if (rewards) ResourceDistributorController::Enqueue(*rewards);
        };
        Engine::SetSceneBuilder([this](Scene& scene) {
            scenesLoaded.push_back(scene.Name());
            if (scene.Name() != "SC_Combat") ContentLoader::BuildScene(scene);
        });
        OpenLobby();
    }
    // The hooks are static and would otherwise stay set after this test has ended.
    void TearDown() override {
        GatewayHooks::resetReroll = nullptr;
        GatewayHooks::enqueueRewards = nullptr;
        LobbyTest::TearDown();
    }

    // Opens the quick screen of a level 1 fighter and waits for its four bots.
    void OpenQuickMatch() {
        Tap("Play");
        // The screen can be on show before its opponents have arrived, so both are awaited. A
        // failed ASSERT in a helper like this one leaves the helper only, and the calling test
        // runs on.
        ASSERT_TRUE(Until([] { return Shown("QuickMatch") && !OpponetsListData::Instance().items->empty(); }));
        Frames(3);
    }
    // Cards are named by their position alone, counted from 0, so the search starts at their list.
    // A missing list and a missing card both give null.
    static Object* Card(const char* list, int at) {
        Object* cards = Find(list);
        return cards ? cards->FindDeep(std::to_string(at)) : nullptr;
    }
    void TapCard(const char* list, int at) {
        Object* card = Card(list, at);
        ASSERT_NE(card, nullptr) << list << " " << at;
        card->GetComponent<Button>()->Click();
        Frames(2);
    }
    bool CombatRequested() const { return std::ranges::count(scenesLoaded, "SC_Combat") > 0; }
};

TEST_F(Prebattle, ALowLevelFighterFightsALocalBotAndTheFightIsUploadedOnce) {
    OpenQuickMatch();
    const auto& answer = OpponetsListData::Instance();
    ASSERT_EQ(answer.items->size(), 4u);
    std::set<std::string> ids;
    for (const auto& bot : *answer.items) {
        // Four ids in a set that drops duplicates prove that the four bots differ.
        ids.insert(bot.fighter->Id.value_or(""));
        EXPECT_TRUE(bot.fighter->Id->ends_with("_bot"));
        ASSERT_EQ(bot.fighter->EquippedWeapons.size(), 1u);
        EXPECT_EQ(bot.fighter->EquippedWeapons[0].lvl, 1);
    }
    EXPECT_EQ(ids.size(), 4u) << "no bot twice";
    EXPECT_FALSE(OpponetsListData::IsResponse(SharedFighter().Idx)) << "bots leave the slot unanswered";

    EXPECT_FALSE(ButtonOf("QuickMatchFight").Interactable());
    TapCard("QuickMatchCards", 2);
    ASSERT_TRUE(ButtonOf("QuickMatchFight").Interactable());
    int energy = SharedFighter().DailyRewards.energy;
    // A second press while the first fight is computed or uploaded starts nothing.
    ButtonOf("QuickMatchFight").Click();
    ButtonOf("QuickMatchFight").Click();
    ASSERT_TRUE(Until([this] { return CombatRequested(); }));
    // One event and one combat scene for two presses show that the second press did not start a
    // fight of its own.
    EXPECT_EQ(std::ranges::count(events, "QuickMatch"), 1);
    EXPECT_EQ(std::ranges::count(scenesLoaded, "SC_Combat"), 1);
    ASSERT_TRUE(LastCombatResult::Instance().hasData);
    ASSERT_TRUE(LastCombatResult::Instance().fighter);
    // Allows the answer's energy to be equal to the earlier value or lower, but not higher: from
    // 10, an answer of 10 or 9 passes and 11 fails.
    EXPECT_LT(LastCombatResult::Instance().fighter->DailyRewards.energy, energy + 1);
    EXPECT_EQ(SharedFighter().DailyRewards.energy, energy) << "applied only back in the lobby";
    // The draw that filled the screen had already raised the counter, so zero here means that the
    // fight has reset it.
    EXPECT_EQ(QuickMatchPrebattleController::rerollCounter, 0);
    ASSERT_TRUE(BattleNetworkResult::lastBattle);
    EXPECT_EQ(BattleNetworkResult::lastBattle->Fighter1Id, SharedFighter().Id);
}

TEST_F(Prebattle, BackInTheLobbyTheRewardsFlyAndThenTheAnswerIsApplied) {
    OpenQuickMatch();
    TapCard("QuickMatchCards", 0);
    Tap("QuickMatchFight");
    ASSERT_TRUE(Until([this] { return CombatRequested(); }));
    // Both are copied because LastCombatResult is emptied once the rewards are handed out, and the
    // checks at the end still need the values.
    const FighterData after = *LastCombatResult::Instance().fighter;
    const DojoData house = *LastCombatResult::Instance().dojo;
    ASSERT_FALSE(ResourceDistributorController::rewards.empty());
    int finished = 0;
    // Connected before the lobby opens, so that the finish cannot come before the counter listens.
    auto counted = ResourceDistributorController::OnFinish.Connect([&finished] { ++finished; });

    OpenLobby();
    EXPECT_TRUE(ResourceDistributorController::IsDistributing());
    EXPECT_NE(SharedFighter().XP, after.XP) << "the models keep the values from before until the end";
    ASSERT_TRUE(Until([] { return !ResourceDistributorController::IsDistributing(); }));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(ResourceDistributorController::rewards.empty());
    EXPECT_FALSE(LastCombatResult::Instance().hasData);
    EXPECT_EQ(SharedFighter().XP, after.XP);
    EXPECT_EQ(SharedFighter().DailyRewards.energy, after.DailyRewards.energy);
    EXPECT_EQ(SharedDojo().Coins, house.Coins);
    Frames(100);  // the counters have run to the same values
    auto* coins = Find("Coins")->FindDeep("Amount")->GetComponent<Label>();
    EXPECT_EQ(coins->Text(), FormatText("{0:N0}", house.Coins));
}

TEST_F(Prebattle, AFailedUploadTakesTheCoverDownAndStopsWaiting) {
    OpenQuickMatch();
    TapCard("QuickMatchCards", 0);
    // The server refuses a fighter whose level differs from the one it keeps.
    SharedFighter().Level += 1;
    ButtonOf("QuickMatchFight").Click();
    ASSERT_TRUE(Until([this] { return !restartBoxes.empty(); }));
    Frames(3);
    // The level goes back to what the server keeps, so the checks below see the fighter as it was
    // before the failure.
    SharedFighter().Level -= 1;
    EXPECT_FALSE(UISceneTransition::Exists());
    EXPECT_TRUE(Shown("QuickMatch"));
    // The end of the fight is announced by hand: a listener left over from the failed attempt
    // would now request the combat scene.
    LobbyBattle::OnBattleFinish();
    Frames(3);
    EXPECT_FALSE(CombatRequested()) << "the screen no longer listens for the fight's end";
    EXPECT_TRUE(events.empty() || std::ranges::count(events, "QuickMatch") == 0);
    // The player may try again from the same screen.
    EXPECT_TRUE(ButtonOf("QuickMatchFight").Interactable());
    problems.clear();
}

TEST_F(Prebattle, EachDrawWaitsTenSecondsLongerUntilTheNextFight) {
    // The counter is static and may still hold draws from an earlier test, which would lengthen
    // the first wait.
    QuickMatchPrebattleController::rerollCounter = 0;
    OpenQuickMatch();  // the first draw allows the next at once
    EXPECT_TRUE(ButtonOf("QuickMatchReroll").Interactable());
    // The opening draw counts as 1 without a wait. The three redraws then wait 10, 20 and 30
    // seconds and bring the counter to 4. While a wait runs, its display stands in for the button,
    // and the last timeout leaves one second to spare.
    for (int wait : {10, 20, 30}) {
        Tap("QuickMatchReroll");
        ASSERT_TRUE(Until([] { return Find("QuickMatchRerollWait")->IsActiveInHierarchy(); }, 2)) << wait;
        Frames(2);
        EXPECT_TRUE(Find("QuickMatchReroll") && !Find("QuickMatchReroll")->IsActiveInHierarchy());
        ASSERT_TRUE(Until([] { return Find("QuickMatchReroll")->IsActiveInHierarchy(); }, wait + 1)) << wait;
    }
    EXPECT_EQ(QuickMatchPrebattleController::rerollCounter, 4);
}

// An answer kept under the fighter's Idx replaces the search when the screen opens. The bots of a
// low-level fighter are not kept this way, which is why this test stores an answer itself.
TEST_F(Prebattle, TheQuickScreenShowsTheFightersKeptAnswerAgain) {
    MatchMakingResponse kept;
    kept.hasData = true;
    kept.items.emplace();
    kept.items->push_back(MatchMakingItem{.playerId = "p", .fighter = FighterData{}, .dojo = DojoData{}});
    kept.items->back().fighter->Name = "Kept";
    OpponetsListData::SetResponse(SharedFighter().Idx, kept);
    // What another screen left on show does not stay.
    OpponetsListData::Instance().items->clear();
    int draws = QuickMatchPrebattleController::rerollCounter;
    Tap("Play");
    ASSERT_TRUE(Until([] { return Shown("QuickMatch"); }));
    // Gives a search, had one been started, time to replace the list or move the counter.
    Frames(30);
    ASSERT_EQ(OpponetsListData::Instance().items->size(), 1u);
    EXPECT_EQ(OpponetsListData::Instance().items->front().fighter->Name, std::optional<std::string>("Kept"));
    EXPECT_EQ(QuickMatchPrebattleController::rerollCounter, draws) << "no search";
}

TEST_F(Prebattle, AnEmptyCardCannotBeChosen) {
    OpenQuickMatch();
    // With two opponents left, cards 0 and 1 are filled, while card 3 still exists and can be
    // pressed but has nobody behind it. The change reaches the cards through Raise.
    OpponetsListData::Instance().items->resize(2);
    OpponetsListData::Instance().Raise();
    Frames(3);
    TapCard("QuickMatchCards", 3);
    EXPECT_FALSE(ButtonOf("QuickMatchFight").Interactable());
    TapCard("QuickMatchCards", 1);
    EXPECT_TRUE(ButtonOf("QuickMatchFight").Interactable());
    // New candidates take the pick away with the old cards.
    OpponetsListData::Instance().Raise();
    Frames(3);
    EXPECT_FALSE(ButtonOf("QuickMatchFight").Interactable());
}

TEST_F(Prebattle, AVideoThatWasNotShownBringsNoNewLeagueRivals) {
    auto* league = Find("LeagueMatch")->GetComponent<LeagueMatchPrebattleController>();
    ASSERT_NE(league, nullptr);
    int idx = SharedFighter().Idx;
    MatchMakingLeagueResponse cached;
    cached.hasData = true;
    // An answer with an empty list is enough here, since the test asks whether the answer is still
    // kept, not who is in it.
    cached.items.emplace();
    OpponetsLeagueListData::SetResponse(idx, cached);
    Run(league->OnAdReward(std::string(kAdUnavailable), 0));
    EXPECT_TRUE(OpponetsLeagueListData::IsResponse(idx));
    EXPECT_EQ(std::ranges::count(events, "RerollAdsLeague"), 0);
}

// A house search needs a name of 3 to 14 letters that differs from the last one answered; a search
// that the server could not answer may be tried again with the same name.
TEST_F(Prebattle, AFriendlySearchNeedsAFreshNameAndAFailedOneMayBeTriedAgain) {
    Settings::Instance().GameMode(GameMode::FriendlyMatch);
    Frames(2);
    Tap("Play");
    ASSERT_TRUE(Until([] { return Shown("FriendlyMatch.Search"); }));
    auto* screen = Find("FriendlyMatch")->GetComponent<FriendlyMatchPrebattleController>();
    ASSERT_NE(screen, nullptr);
    struct Case {
        std::string name;
        bool can;
    };
    // Both limits are tried from either side: 2 and 15 letters are refused, 3 and 14 accepted.
    // Élan shows that a letter outside ASCII does not spoil a name.
    for (const Case& c : {Case{"Ab", false}, Case{"Abc", true}, Case{"Élan", true}, Case{std::string(14, 'a'), true},
                          Case{std::string(15, 'a'), false}}) {
        screen->SearchName(c.name);
        EXPECT_EQ(screen->canSearch(), c.can) << c.name;
    }
    screen->SearchName("Nobody");
    // The server answers this search, if only with no house found, so the name is remembered and
    // blocked until another is typed.
    Run(screen->OnSearch());
    EXPECT_FALSE(screen->canSearch()) << "the same name again";
    EXPECT_TRUE(screen->showWarning()) << "no house of that name";
    screen->SearchName("Nobody2");
    EXPECT_TRUE(screen->canSearch());

    backend.reset();  // the server goes away
    // Nobody2 gets no answer, so it is not remembered as the last one answered and stays open for
    // another try.
    Run(screen->OnSearch());
    EXPECT_TRUE(CloudFunctions::IsError);
    EXPECT_TRUE(screen->canSearch()) << "the failed search may be tried again";
    problems.clear();
    restartBoxes.clear();
}

}  // namespace
}  // namespace vashtel
