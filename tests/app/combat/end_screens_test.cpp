/*
 * Plants a server answer in the shared LastCombatResult, brings up the screen that follows a
 * fight, and reads back what its labels, panels and banners say. The tests that check an answer
 * open a stored fight first, then call Answer, then Show, because the result has to be in place
 * before the screen appears. The quick end is checked for rewards and outcome, the league end for
 * points, scores, positions and banners. The last test plants nothing: it plays the fight out and
 * leaves through Continue.
 */
#include "combat_scene_fixture.h"

#include "combat/presentation/result_panels.h"
#include "figures/banner.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vashtel {
namespace {

// The server's answer to the fight, as the end screens read it.
void Answer(bool won, RewardList rewards, std::optional<LeagueResult> league = {}) {
    // std::nullopt as rewards means that no list came at all, which the quick end shows
    // differently from a reward of zero. Leaving league out gives a fight without a league result.
    auto& result = LastCombatResult::Instance();
    // Clearing comes before the assignments, which it would otherwise wipe, and keeps an earlier
    // test's result from leaking into this one.
    LastCombatResult::Clear();
    result.hasData = true;
    result.isWinner = won;
    result.rewards = std::move(rewards);
    result.leagueResult = league;
    // The fighter needs a value before the next line can reach its Name.
    result.fighter = FighterData{};
    result.fighter->Name = std::string("Rennick");
}

class EndScreens : public CombatScene {
protected:
    // Runs two frames after the request, so callers can read the screen's texts as soon as this
    // returns.
    void Show(const char* screen) {
        RootShowBehaviour::Instance()->Show(screen, false);
        Frames(2);
    }
};

TEST_F(EndScreens, TheQuickEndShowsTheFirstRewardOfEachKindAndZeroForTheRest) {
    Open("quick_win.json");
    // Two coin rewards tell the first one from a sum or the last: 25 is expected, not 35 or 10.
    // Metals and reputation have no entry, so they must read 0.
    Answer(true, std::vector<Reward>{{.type = RewardType::XP, .amount = 40},
                                     {.type = RewardType::Coins, .amount = 25},
                                     {.type = RewardType::Coins, .amount = 10}});
    Show("QuickEnd");
    EXPECT_EQ(Text("QuickEnd/Xp/Amount"), "40");
    EXPECT_EQ(Text("QuickEnd/Coins/Amount"), "25");
    EXPECT_EQ(Text("QuickEnd/Metals/Amount"), "0");
    EXPECT_EQ(Text("QuickEnd/Reputation/Amount"), "0");
    EXPECT_EQ(Text("QuickEnd/Outcome"), Localization::Get("UI_General_CombatWin"));
    EXPECT_TRUE(Find("QuickEnd/Cells").IsActiveSelf());
    EXPECT_FALSE(Find("QuickEnd/Nothing").IsActiveSelf());
}

TEST_F(EndScreens, AnAnswerWithoutRewardsSaysSoInsteadOfShowingZeros) {
    Open("quick_win.json");
    Answer(false, std::nullopt);
    Show("QuickEnd");
    EXPECT_FALSE(Find("QuickEnd/Cells").IsActiveSelf());
    EXPECT_TRUE(Find("QuickEnd/Nothing").IsActiveSelf());
    EXPECT_EQ(Text("QuickEnd/Outcome"), Localization::Get("UI_General_CombatLose"));
}

TEST_F(EndScreens, LostLeaguePointsCountDownInTheLossColourAndTheScoreRollsToItsNewValue) {
    Open("league_lose.json", GameMode::LeagueMatch);
    Answer(false, std::nullopt,
           LeagueResult{.playerPoints = -12,
                        .playerPosition = 11,
                        .playerScore = 988,
                        .opponetName = "Old Boru",
                        .opponetPosition = 6,
                        .opponetScore = 1262,
                        .opponetPoints = 12});
    Show("LeagueEnd");
    auto* panel = Find("PlayerSide").GetComponent<UIFinalPlayerLeaguePanelController>();
    auto& delta = *Find("PlayerSide/Delta").GetComponentInChildren<Label>(true);
    auto& total = *Find("PlayerSide/Total").GetComponentInChildren<Label>(true);
    // The red channel alone stands for the colour here, read before the countdown is sampled.
    EXPECT_EQ(delta.color.r, panel->colorNegative.r);
    std::vector<std::string> deltas, totals;
    // 480 steps of 1/240 s cover two seconds. Both labels are sampled after every step, so a wrong
    // sign or a missing start value shows up even if the final texts are right.
    for (int frame = 0; frame < 240 * 2; ++frame) {
        Frames(1, 1.0 / 240);
        deltas.push_back(delta.Text());
        totals.push_back(total.Text());
    }
    EXPECT_TRUE(std::ranges::none_of(deltas, [](const std::string& text) { return text.starts_with('+'); }));
    // The result carries the score after the fight, so the start of the roll is worked back from
    // it: 988 - (-12) = 1000. The label writes it with a thousands separator.
    EXPECT_NE(std::ranges::find(totals, "1,000"), totals.end()) << "the score rolls from where it stood";
    EXPECT_EQ(delta.Text(), "-12");
    EXPECT_EQ(total.Text(), "988");
    // Positions in the result count from zero, so 11 is shown as 12.
    EXPECT_EQ(Text("PlayerSide/Position"), "12");
    EXPECT_EQ(Text("PlayerSide/Obtained"), Localization::Get("UI_League_Lost_Elo"));

    // The opponent's panel reads the other side: it won, and shows its score from before the fight.
    auto* opponent = Find("OpponentSide").GetComponent<UIFinalOpponentLeaguePanelController>();
    EXPECT_EQ(opponent->obtainedText(), Localization::Get("UI_League_Gained_Elo"));
    // 1262 after the fight less the 12 points gained is 1250. This is the controller's own string,
    // which has no thousands separator, unlike the player's rolling label.
    EXPECT_EQ(opponent->leagueScore(), "1250");
    EXPECT_EQ(opponent->AnimationLoop(), "General/EndBattle/Victory/VictoryPose");
    EXPECT_EQ(panel->AnimationLoop(), "General/EndBattle/Defeat/DefeatPose");
    EXPECT_EQ(Text("OpponentSide/Name"), "Old Boru");
}

TEST_F(EndScreens, EachSideOfTheLeagueEndFliesItsOwnHouseBanner) {
    Open("league_lose.json", GameMode::LeagueMatch);
    Answer(false, std::nullopt, LeagueResult{.playerPoints = -12, .playerScore = 988, .opponetPoints = 12});
    Show("LeagueEnd");
    auto banner = [&](const char* path) { return Find(path).GetComponent<UIBackgroundBanner>()->CurrentBannerText(); };
    // The two expected texts differ, so a panel that read the other side's fighter would fail
    // here.
    EXPECT_EQ(banner("PlayerSide/Banner"), "2 1 3 0 4 2");
    EXPECT_EQ(banner("OpponentSide/Banner"), "1 0 2 3 1 0");
}

TEST_F(EndScreens, WithoutPointsTheLeagueTextsAreLeftAlone) {
    Open("league_lose.json", GameMode::LeagueMatch);
    Answer(true, std::nullopt, LeagueResult{.playerScore = 700});
    auto& delta = *Find("PlayerSide/Delta").GetComponentInChildren<Label>(true);
    // The marker is written before the screen is shown, and 30 more frames run afterwards, so a
    // write by the panel at any point in that time would replace it.
    delta.SetText("kept");
    Show("LeagueEnd");
    Frames(30);
    EXPECT_EQ(delta.Text(), "kept");
    // Left alone, a side that moved no points (a practice opponent, a score at its floor) says 0.
    EXPECT_EQ(Text("OpponentSide/Delta"), "0");
}

TEST_F(EndScreens, ContinueAfterAFriendlyMatchGoesStraightHome) {
    Open("quick_win.json", GameMode::FriendlyMatch);
    // Stops as soon as the manager reports the end. The limit of 12000 frames keeps a fight that
    // never finishes from hanging the test.
    for (int frame = 0; frame < 30 * 400 && !Manager().IsFinished(); ++frame) Frames(1);
    Frames(2);
    Tap("Continue");
    Frames(2);
    EXPECT_EQ(Engine::ActiveScene().Name(), "SC_Lobby");
}

}  // namespace
}  // namespace vashtel
