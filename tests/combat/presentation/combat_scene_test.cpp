/*
 * Opens the combat scene on stored battle records and drives it by frames and taps, as a player
 * would. The tests follow a fight from the opening through playback, speed and pause to the end
 * screen, and also cover records that cannot be shown. Thirty frames make one second, so Frames(30
 * * 4) waits four seconds, long enough for the opening to end. The time scale, the settings and
 * the last battle are shared by the whole program, so some checks concern what a scene leaves
 * behind.
 */
#include "combat_scene_fixture.h"

#include "foundation/overlays/message_box.h"
#include "platform/device/localization.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

TEST_F(CombatScene, TheOpeningIntroducesBothFightersAndPlaybackStartsWhenItEnds) {
    Open("quick_win.json");
    EXPECT_TRUE(Find("Opening").IsActiveInHierarchy());
    EXPECT_EQ(Text("LocalSide/Name"), "Rennick");
    EXPECT_EQ(Text("OpponetSide/Level"), "19");
    EXPECT_EQ(Text("OpponetSide/HouseName"), "House of the Stone Ox");
    // A stored record carries no league: no emblem, and the place reads as the default.
    EXPECT_FALSE(Find("LocalSide/League").IsActiveSelf());
    EXPECT_EQ(Text("LocalSide/Ranking"), "50");
    EXPECT_EQ(Manager().Stage()->Visualizer()->Char1(), nullptr) << "nothing plays under the opening";

    Frames(30 * 4);
    EXPECT_FALSE(Find("Opening").IsActiveSelf());
    ASSERT_NE(Manager().myCharacter, nullptr);
    // The chosen speed of 1 plays at a scale of 1.3, and 1.5 plays at 1.8, so the label and the
    // time scale differ on purpose.
    EXPECT_FLOAT_EQ(Manager().TimeScale(), 1.3f);
}

TEST_F(CombatScene, TheWinnersConfettiTheContinueButtonAndTheModesEndScreen) {
    Open("league_lose.json", GameMode::LeagueMatch);
    EXPECT_FALSE(Find("Continue").IsActiveSelf());
    EXPECT_FALSE(Find("Background").IsActiveSelf()) << "a league match fights in the bamboo garden";
    EXPECT_TRUE(Find("LeagueBackground").IsActiveSelf());
    PlayToTheEnd();
    Frames(2);
    EXPECT_FALSE(Find("Confetti1").IsActiveSelf());
    EXPECT_TRUE(Find("Confetti2").IsActiveSelf()) << "the opponent won";
    EXPECT_TRUE(Find("Continue").IsActiveSelf());
    // The end screen depends on the mode passed to Open, so the other mode's screen is checked to
    // be absent as well.
    Tap("Continue");
    Frames(10);
    EXPECT_TRUE(RootShowBehaviour::Instance()->IsActive("LeagueEnd"));
    EXPECT_FALSE(RootShowBehaviour::Instance()->IsActive("QuickEnd"));
}

TEST_F(CombatScene, TheSpeedButtonStepsThroughTheCycleAndTheLabelFollows) {
    Open("quick_win.json");
    Frames(30 * 4);
    EXPECT_EQ(Text("SpeedButton/Label"), "x1");
    Tap("SpeedButton");
    EXPECT_FLOAT_EQ(Settings::Instance().GameSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(Manager().TimeScale(), 1.8f);
    EXPECT_EQ(Text("SpeedButton/Label"), "x1.5");
    // Two more taps go through 2 and back to 1. This also leaves the shared speed setting at 1,
    // which other tests here rely on for their 1.3.
    Tap("SpeedButton");
    Tap("SpeedButton");
    EXPECT_EQ(Text("SpeedButton/Label"), "x1");
    EXPECT_FLOAT_EQ(Manager().TimeScale(), 1.3f);
}

TEST(SpeedCycle, AnySpeedMovesOnByAHalfAndWrapsToOneAboveTwo) {
    struct Case {
        // 1.5 goes to exactly 2 and stays, since only a result above 2 wraps; 1.7 would reach 2.2
        // and returns to 1.
        float from, to;
    } cases[] = {{1, 1.5f}, {1.5f, 2}, {2, 1}, {1.2f, 1.7f}, {1.7f, 1}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(GameManager::NextSpeed(c.from), c.to) << c.from;
}

TEST_F(CombatScene, TheLogPausesTheFightAndClosingItRampsBackToTheChosenSpeed) {
    Open("quick_win.json");
    Frames(30 * 4);
    Tap("LogButton");
    EXPECT_TRUE(Find("LogOverlay").IsActiveSelf());
    Frames(30);  // more than the 0.75 s of the ramp, whatever the time scale does
    EXPECT_FLOAT_EQ(Manager().TimeScale(), 0);
    // A scale of zero alone would not prove the pause, so the number of lines is compared across
    // another second.
    const std::size_t shown = Find("LogOverlay").GetComponent<UICombatLogStrip>()->ShownLines();
    Frames(30);
    EXPECT_EQ(Find("LogOverlay").GetComponent<UICombatLogStrip>()->ShownLines(), shown) << "the fight is paused";

    Tap("CloseLog");
    EXPECT_FALSE(Find("LogOverlay").IsActiveSelf());
    Frames(9);  // a third of the ramp: on the way up, not there yet
    EXPECT_GT(Manager().TimeScale(), 0);
    EXPECT_LT(Manager().TimeScale(), 1.3f);
    Frames(30);
    EXPECT_FLOAT_EQ(Manager().TimeScale(), 1.3f);
}

TEST_F(CombatScene, ARecordThatCannotBeShownGetsAMessageAndTheWayToTheLobby) {
    // Drops earlier entries so that the count of one below covers this opening alone.
    problems.clear();
    Open("unknown_species.json");
    ASSERT_NE(MessageBox::Instance(), nullptr);
    EXPECT_TRUE(MessageBox::Instance()->IsShown());
    EXPECT_EQ(MessageBox::Instance()->Body(), Localization::Get("Combat_Unreadable"));
    EXPECT_FALSE(Find("Opening").IsActiveSelf()) << "no opening over a fight that will not come";
    EXPECT_EQ(problems.size(), 1u) << "the refusal is logged once";
    problems.clear();
    // The button of the message leads to the lobby, and the frames after it give the scene change
    // time to happen.
    MessageBox::Instance()->OnPositiveClick();
    Frames(3);
    EXPECT_EQ(Engine::ActiveScene().Name(), "SC_Lobby");
}

TEST_F(CombatScene, NoRecordAtAllIsRefusedTheSameWay) {
    Open("missing.json");
    EXPECT_TRUE(MessageBox::Instance()->IsShown());
    problems.clear();
}

TEST_F(CombatScene, LeavingTheSceneClearsTheLastBattleAndTheTimeScale) {
    Open("quick_win.json");
    Frames(30 * 5);
    // The scale must be raised first, or the check for 1 after leaving would pass without any
    // reset.
    ASSERT_GT(Engine::TimeScale(), 1);
    Engine::LoadScene("SC_Lobby");
    Frames(2);
    EXPECT_EQ(BattleNetworkResult::lastBattle, nullptr);
    EXPECT_DOUBLE_EQ(Engine::TimeScale(), 1);
}

}  // namespace
}  // namespace vashtel
