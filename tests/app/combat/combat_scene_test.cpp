/*
 * Plays stored fights in the whole combat scene and checks what the player would see, from the
 * opening through the fight, its log and its effects to the end screen, as well as the refusal of
 * records that cannot be shown. A test opens a scene, runs frames until the moment it needs, then
 * reads objects by name or through the scene's shared instances. Most waits are counted in frames
 * of 1/30 s, so 30 * 4 is four seconds, enough for the opening to pass. Tests that change the
 * weather draw, the text setting or the screen size put them back, because these outlive the
 * scene.
 */
#include "combat_scene_fixture.h"

#include "combat/presentation/combat_log_popup.h"
#include "combat/presentation/combat_text.h"
#include "combat/presentation/counter_rotation.h"
#include "combat/presentation/stage_backdrop.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_system.h"

#include "foundation/overlays/message_box.h"
#include "platform/device/localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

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
    // The visualizer has no fighter until playback begins, although the manager already has both
    // standing on the stage.
    EXPECT_EQ(Manager().Stage()->Visualizer()->Char1(), nullptr) << "nothing plays under the opening";
    // Each fighter already stands on its place in its species, facing the other.
    ASSERT_NE(Manager().myCharacter, nullptr);
    ASSERT_NE(Manager().enemyCharacter, nullptr);
    EXPECT_EQ(Manager().myCharacter->LocalDirecction, 1);
    EXPECT_EQ(Manager().enemyCharacter->LocalDirecction, -1);
    EXPECT_EQ(Find("Fighter1").GetComponent<SkeletonAnimation>()->SkeletonPath(), "red-panda");
    EXPECT_EQ(Find("Fighter2").GetComponent<SkeletonAnimation>()->SkeletonPath(), "bull");

    Frames(30 * 4);
    EXPECT_FALSE(Find("Opening").IsActiveSelf());
    // Playback takes over the figure that stood under the opening and does not make a second one.
    EXPECT_EQ(Manager().myCharacter, Manager().Stage()->Visualizer()->Char1());
    EXPECT_FLOAT_EQ(Manager().TimeScale(), 1.3f);
}

TEST_F(CombatScene, TheWinnersConfettiTheContinueButtonAndTheModesEndScreen) {
    // The mode given here decides both the backdrop and the end screen checked below, whatever the
    // stored record was fought as.
    Open("league_lose.json", GameMode::LeagueMatch);
    EXPECT_FALSE(Find("Continue").IsActiveSelf());
    EXPECT_FALSE(Find("Background").IsActiveSelf()) << "a league match fights in the bamboo garden";
    EXPECT_TRUE(Find("LeagueBackground").IsActiveSelf());
    PlayToTheEnd();
    Frames(2);
    EXPECT_FALSE(Find("Confetti1").IsActiveSelf());
    EXPECT_TRUE(Find("Confetti2").IsActiveSelf()) << "the opponent won";
    EXPECT_TRUE(Find("Continue").IsActiveSelf());
    Tap("Continue");
    // Gives the end screen time to open after the tap.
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
    // At both speeds checked here the time scale is the chosen speed plus 0.3: 1 gives 1.3 and 1.5
    // gives 1.8.
    EXPECT_FLOAT_EQ(Manager().TimeScale(), 1.8f);
    EXPECT_EQ(Text("SpeedButton/Label"), "x1.5");
    // Two taps go from 1.5 to 2 and from 2 back to 1.
    Tap("SpeedButton");
    Tap("SpeedButton");
    EXPECT_EQ(Text("SpeedButton/Label"), "x1");
    EXPECT_FLOAT_EQ(Manager().TimeScale(), 1.3f);
}

TEST(SpeedCycle, AnySpeedMovesOnByAHalfAndWrapsToOneAboveTwo) {
    struct Case {
        // 1.5 + 0.5 is exactly 2 and stays, while 1.7 + 0.5 = 2.2 is above 2 and wraps to 1. The
        // odd speeds 1.2 and 1.7 show that any value is stepped from where it is, not looked up in
        // a list.
        float from, to;
    } cases[] = {{1, 1.5f}, {1.5f, 2}, {2, 1}, {1.2f, 1.7f}, {1.7f, 1}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(GameManager::NextSpeed(c.from), c.to) << c.from;
}

TEST_F(CombatScene, TheLogPausesTheFightAndClosingItRampsBackToTheChosenSpeed) {
    Open("quick_win.json");
    Frames(30 * 10);  // the opening, and the first blows of the fight
    Tap("LogButton");
    EXPECT_TRUE(Find("LogOverlay").IsActiveSelf());
    Frames(30);  // more than the 0.75 s of the ramp, whatever the time scale does
    // The exact zero shows that the slowdown finishes although it slows the game's own time. A
    // ramp that ran on scaled time would creep toward zero and not arrive.
    EXPECT_FLOAT_EQ(Manager().TimeScale(), 0);
    auto* popup = UICombatLogPopUp::Instance();
    ASSERT_EQ(popup, Find("LogOverlay").GetComponent<UICombatLogPopUp>());
    EXPECT_FLOAT_EQ(Find("LogOverlay").GetComponent<CanvasGroup>()->alpha, 1) << "faded in while paused";
    // Some lines must be there already, or the check that the number stands still would prove
    // nothing.
    const std::size_t shown = popup->ShownLines();
    EXPECT_GT(shown, 0u);
    Frames(30);
    EXPECT_EQ(popup->ShownLines(), shown) << "the fight is paused";

    Tap("CloseLog");
    Frames(9);  // a third of the ramp: on the way up, not there yet; the popup has faded out
    EXPECT_FALSE(Find("LogOverlay").IsActiveSelf());
    EXPECT_GT(Manager().TimeScale(), 0);
    EXPECT_LT(Manager().TimeScale(), 1.3f);
    Frames(30);
    // The ramp has to end exactly on the scale for speed 1, with no overshoot and no remainder.
    EXPECT_FLOAT_EQ(Manager().TimeScale(), 1.3f);
}

TEST_F(CombatScene, TheLogsLinesComeFromItsPoolAndTheViewFollowsOnlyFromTheEnd) {
    Open("quick_win.json");
    Frames(30 * 10);
    Tap("LogButton");
    Frames(2);
    auto* popup = UICombatLogPopUp::Instance();
    ASSERT_NE(popup, nullptr);
    // A reference to the live list of children, so the sizes and the order read below follow each
    // append and return.
    const auto& lines = Find("LogOverlay/Lines").Children();
    auto shownLines = [&] {
        // Waiting lines are children too, only inactive, so active ones are counted apart from the
        // size of the list.
        return std::ranges::count_if(lines, [](const auto& line) { return line->IsActiveSelf(); });
    };
    auto* scroll = Find("LogOverlay/Strip").GetComponent<ScrollView>();
    EXPECT_FLOAT_EQ(scroll->HorizontalPosition(), 1) << "the log opens on the newest line";
    EXPECT_EQ(lines.size(), UICombatLogPopUp::initialPoolSize) << "the pool covers a usual fight";
    EXPECT_EQ(static_cast<std::size_t>(shownLines()), popup->ShownLines());
    while (popup->PooledLines() > 0) popup->AppendToLog("- a line", true);
    // Using up the pool must not create a line: the 100 made at the start are now all in use.
    EXPECT_EQ(lines.size(), 100u);
    popup->AppendToLog("- the 101st line", false);
    EXPECT_EQ(lines.size(), 101u) << "an empty pool makes one more line";

    // A line given back is the next one out, and stands at the end of the strip again.
    Object* first = lines.front().get();
    // The line returned is the first child, so finding it last after the next append proves both
    // that it was reused and that it was moved to the end.
    popup->ReturnLogToPool(*first);
    EXPECT_EQ(popup->PooledLines(), 1u);
    popup->AppendToLog("- again", true);
    EXPECT_EQ(lines.back().get(), first);
    EXPECT_TRUE(first->IsActiveSelf());

    // Position 0 is the start of the strip and 1 its newest end. A reader at the start must not be
    // pulled away by a new line.
    scroll->SetHorizontalPosition(0);
    popup->AppendToLog("- while the player reads the start", true);
    EXPECT_FLOAT_EQ(scroll->HorizontalPosition(), 0);
    scroll->SetHorizontalPosition(1);
    popup->AppendToLog("- while the player reads the end", true);
    EXPECT_FLOAT_EQ(scroll->HorizontalPosition(), 1);

    // A strip that lines do not fill yet is at its end too: once they overflow it, it follows them.
    scroll->SetHorizontalPosition(0);
    for (const auto& line : lines) {
        if (line->IsActiveSelf()) popup->ReturnLogToPool(*line);
    }
    // No frame runs in this part, so the emptied strip is laid out by hand before new lines are
    // added.
    UISystem::Layout();
    for (int i = 0; i < 12; ++i) popup->AppendToLog("- a line of a new strip", true);
    // The position was set to 0 while the strip was still full. It must end at 1 all the same,
    // because the emptied strip counted as being at its end.
    EXPECT_FLOAT_EQ(scroll->HorizontalPosition(), 1);
}

TEST_F(CombatScene, TheBackdropInUseRollsItsWeatherOnceAndDarkensWhileASpiritIsCalled) {
    auto& draw = CombatEnvironmentController::WeatherDraw();
    const auto drawn = draw;
    // The draw is shared by all backdrops and is used while the scene is built, so it is replaced
    // before Open and put back right after.
    draw = [] { return 2; };
    Open("league_lose.json", GameMode::LeagueMatch);
    draw = drawn;
    auto* backdrops = CombatBackgroundManager::Instance();
    ASSERT_NE(backdrops, nullptr);
    ASSERT_EQ(backdrops->currBackground, Find("LeagueBackground").GetComponent<CombatEnvironmentController>());
    CombatEnvironmentController& garden = *backdrops->currBackground;
    EXPECT_EQ(garden.Weather(), 2);
    EXPECT_FALSE(Find("LeagueBackground/WeatherA").IsActiveSelf());
    EXPECT_TRUE(Find("LeagueBackground/WeatherB").IsActiveSelf());
    // -1 means that no weather was drawn, as opposed to 0, which is a weather with neither object
    // shown.
    EXPECT_EQ(Find("Background").GetComponent<CombatEnvironmentController>()->Weather(), -1)
        << "the temple is not shown, and draws nothing";
    garden.SetWeather(0);
    EXPECT_FALSE(Find("LeagueBackground/WeatherA").IsActiveSelf());
    EXPECT_FALSE(Find("LeagueBackground/WeatherB").IsActiveSelf());

    backdrops->ShowDramaticEffect();
    // Half a second in, the backdrop must be on its way: darker than nothing, yet below 0.5. The
    // 30 frames after that let it reach its final value.
    Frames(15);
    EXPECT_GT(garden.Darkness(true), 0);
    EXPECT_LT(garden.Darkness(true), 0.5f);
    Frames(30);
    EXPECT_FLOAT_EQ(garden.Darkness(true), garden.BGDarknessFadeValue);
    // The argument picks one of two layers, and each fades to a value of its own.
    EXPECT_FLOAT_EQ(garden.Darkness(false), garden.MGDarknessFadeValue);
    backdrops->HideDramaticEffect();
    Frames(45);
    EXPECT_FLOAT_EQ(garden.Darkness(true), 0);
    EXPECT_FLOAT_EQ(garden.Darkness(false), 0);
}

TEST_F(CombatScene, FloatingTextsRiseOverTheirPlaceScatteredSidewaysAsTheSettingAllows) {
    Open("quick_win.json");
    CombatText texts;
    texts.parent = &Find("StageSet");
    const TextInConmbat before = Settings::Instance().TextInCombat();
    // This setting lets numbers through and holds words back, which the two halves of the test
    // rely on.
    Settings::Instance().settingsData.TextInConmbat = TextInConmbat::JustDamage;
    const Vec2 at{1, -2};
    // Both ends start at the aimed place, so the spread is measured with it included.
    float left = at.x, right = at.x;
    for (int i = 0; i < 12; ++i) {
        texts.ShowDamage(at, "12");
        ASSERT_NE(texts.Last(), nullptr);
        const Vec2 shown = texts.Last()->WorldPosition();
        EXPECT_FLOAT_EQ(shown.y, at.y + texts.verticalOffset);
        EXPECT_LE(std::abs(shown.x - at.x), texts.horizontalScatter);
        left = std::min(left, shown.x);
        right = std::max(right, shown.x);
    }
    // Texts may land up to horizontalScatter to either side, a span of twice that. Twelve of them
    // must cover more than a quarter of the span.
    EXPECT_GT(right - left, texts.horizontalScatter / 2) << "blows in a row do not stack";
    texts.ShowMiss(at, "Dodge");
    // Last tells what the latest call made, so it is null after a text held back, even though
    // twelve numbers came before.
    EXPECT_EQ(texts.Last(), nullptr) << "words wait for the setting that shows everything";
    // Settings are shared by the whole process, so the old choice is put back.
    Settings::Instance().settingsData.TextInConmbat = before;
}

TEST_F(CombatScene, TheStagesCameraShakeAndTextsAreTheOnesTheFightersReachWhileItStands) {
    Open("quick_win.json");
    // A reference into the combat scene, not to be used once the lobby has been loaded below.
    CombatStage& stage = *Manager().Stage();
    EXPECT_EQ(CameraController::Instance(), &stage.Camera());
    EXPECT_EQ(CameraShake::Instance(), &stage.Shake());
    EXPECT_EQ(CombatText::Instance(), &stage.Texts());
    CombatText other;
    // Awake answers false while another set holds the place, and the holder stays as it was.
    EXPECT_FALSE(other.Awake()) << "one set of floating texts at a time";
    EXPECT_EQ(CombatText::Instance(), &stage.Texts());

    // A critical blow on a fighter: the stage's camera shakes, the game freezes first, and the number
    // floats over the fighter's own figure.
    Frames(30 * 4);
    CharacterBehaviour* fighter = Manager().enemyCharacter;
    ASSERT_NE(fighter, nullptr);
    fighter->SetDamageCriticalBehaviour(12);
    EXPECT_TRUE(stage.Shake().IsShaking());
    // The shake starts within the call itself, but the freeze is looked for only after a frame has
    // run.
    Frames(1);
    EXPECT_LT(Engine::TimeScale(), 0.2) << "the medium preset freezes the game";
    ASSERT_NE(stage.Texts().Last(), nullptr);
    const Vec2 figure = Find("Fighter2").WorldPosition();
    // The text may be scattered sideways, and another 0.5 is allowed for the figure's own offset.
    // Its height must be more than 2 above the figure's origin.
    EXPECT_LE(std::abs(stage.Texts().Last()->WorldPosition().x - figure.x), stage.Texts().horizontalScatter + 0.5f);
    EXPECT_GT(stage.Texts().Last()->WorldPosition().y, figure.y + 2);
    // The camera the playback leans with is the stage's.
    CameraController::Instance()->MoveCameraRight();
    EXPECT_FLOAT_EQ(stage.Camera().Target(), stage.Camera().moveDistance);

    // Once the stage has gone nobody reaches its pieces.
    Engine::LoadScene("SC_Lobby");
    Frames(2);
    EXPECT_EQ(CameraController::Instance(), nullptr);
    EXPECT_EQ(CameraShake::Instance(), nullptr);
    EXPECT_EQ(CombatText::Instance(), nullptr);
    // The place was given up with the scene, so the same object that was turned away before is now
    // accepted.
    EXPECT_TRUE(other.Awake()) << "the next texts take over";
}

TEST_F(CombatScene, AWeaponThatBreaksBurstsWhereItsPictureLeavesTheHand) {
    Open("quick_win.json");
    CharacterBehaviour* fighter = nullptr;
    // Looks frame by frame, for at most 90 s, for the first moment when either fighter has a
    // weapon in hand and its picture exists. Both are needed, since the picture's place is what
    // the burst is compared with.
    for (int frame = 0; frame < 30 * 90 && !fighter; ++frame) {
        Frames(1);
        for (CharacterBehaviour* one : {Manager().myCharacter, Manager().enemyCharacter}) {
            if (one && one->WeaponInHand() && one->currentWeaponInstantiate) fighter = one;
        }
    }
    ASSERT_NE(fighter, nullptr) << "a fighter draws a weapon";
    Object& weapon = Find(fighter == Manager().myCharacter ? "Weapon1" : "Weapon2");
    ASSERT_TRUE(weapon.IsActiveSelf());
    // Read before the weapon is taken away, because the picture leaves the hand in that call.
    const Vec2 hand = weapon.WorldPosition();
    fighter->UnequipWeapon(true);
    // Searched for without running a frame, so the burst is still where it was made.
    Object* burst = Find("Combat").FindDeep("Break");
    ASSERT_NE(burst, nullptr) << "the weapon's break effect is on the stage";
    EXPECT_NEAR(burst->WorldPosition().x, hand.x, 1e-3);
    EXPECT_NEAR(burst->WorldPosition().y, hand.y, 1e-3);
    // The weapon that flies off is looked for only after one more frame.
    Frames(1);
    EXPECT_NE(Engine::ActiveScene().Root().FindDeep("LostWeapon"), nullptr) << "and the weapon flies off";
}

TEST_F(CombatScene, AFightersBurstsStayWithItAsItMovesOn) {
    Open("quick_win.json");
    Frames(30 * 4);
    CharacterBehaviour* fighter = Manager().myCharacter;
    ASSERT_NE(fighter, nullptr);
    Object& figure = Find("Fighter1");
    Object& stage = Find("Combat");
    Object& fighters = Find("StageSet");
    const struct {
        const char* what;
        std::function<void()> play;
    } cases[] = {
        {"a blow's burst on the other fighter",
         [&] { fighter->ShowHitVFXAndSound(figure.WorldPosition() + Vec2{1.6f, 2.2f}); }},
        {"the flash of an early blow", [&] { fighter->ShowEarlyVFX(); }},
        {"the dust of a landing", [&] { fighter->ShowLandingVFX(); }},
    };
    for (const auto& c : cases) {
        // The burst becomes the last child of the combat object and not of the group moved below,
        // so it is not carried along by its parent and has to follow the fighter by itself.
        const std::size_t before = stage.Children().size();
        c.play();
        ASSERT_GT(stage.Children().size(), before) << c.what;
        Object& burst = *stage.Children().back();
        // Each effect has its own distance from the figure. That distance is what must be kept,
        // not a fixed place.
        const Vec2 offset = burst.WorldPosition() - figure.WorldPosition();
        // The fighter is carried on while the effect still plays (its place on the stage is the
        // playback's, so the stage's fighters move as one); a still frame shows only that move.
        const float from = figure.WorldPosition().x;
        const Vec2 home = fighters.Position();
        fighters.SetPosition(home + Vec2{1.5f, 0.5f});
        Frames(1, 0);
        // Confirms that the fighter really moved by 1.5. If it had not, a burst standing still
        // would pass the checks that follow.
        ASSERT_NEAR(figure.WorldPosition().x - from, 1.5f, 1e-3) << c.what;
        EXPECT_NEAR(burst.WorldPosition().x - figure.WorldPosition().x, offset.x, 1e-3) << c.what;
        EXPECT_NEAR(burst.WorldPosition().y - figure.WorldPosition().y, offset.y, 1e-3) << c.what;
        // Brings the group back, so the next case starts from the same place.
        fighters.SetPosition(home);
    }
}

TEST_F(CombatScene, TheBenchsHudsComeInOnASquarerScreenAndKeepTheirPlacesOnWiderOnes) {
    // The bench's HUDs ride with the camera, 6.2 to either side, and reach 3.4 beyond that.
    const struct {
        Vec2 screen;
        // At 1920 by 1080 a HUD's outer edge is at 6.2 + 3.4 = 9.6, the edge of the view. At 1024
        // by 768 the same height is only 7.2 wide to either side, so the centre comes in to 7.2 -
        // 3.4 = 3.8. A wider screen has room to spare and leaves the HUDs at 6.2.
        float x;
    } cases[] = {{{1024, 768}, 7.2f - 3.4f}, {{1920, 1080}, 6.2f}, {{2520, 1080}, 6.2f}};
    for (const auto& c : cases) {
        // The size is set before the scene is opened, and the scene is opened anew for each size.
        Screen::SetSize(c.screen);
        OpenScene("SC_TestCombat");
        Frames(2);
        EXPECT_NEAR(Find("Hud1").Position().x, -c.x, 1e-3) << c.screen.x;
        EXPECT_NEAR(Find("Hud2").Position().x, c.x, 1e-3) << c.screen.x;
    }
    // The screen size outlives the scene, so it is put back for the tests that follow.
    Screen::SetSize({1920, 1080});
}

TEST_F(CombatScene, ACounterRotatedObjectStaysUprightUnderTurningAndMirroredParents) {
    Open("quick_win.json");
    Object& turning = Find("StageSet").CreateChild("Turning");
    Object& mirror = turning.CreateChild("Mirror");
    Object& upright = mirror.CreateChild("Upright");
    upright.AddComponent<CounterRotation>();
    // The turns go both ways and beyond a right angle, with and without mirroring, since a
    // mirrored parent reverses the sense of a rotation.
    for (const auto& [turn, flip] : {std::pair{30.0f, 1.0f}, {-75.0f, -1.0f}, {140.0f, -1.0f}}) {
        turning.Local().rotation = turn;
        mirror.Local().scale = {flip, 1};
        // A further turn below the first: with 30 above it, the object has 40 degrees to undo.
        mirror.Local().rotation = 10;
        Frames(1);
        const glm::mat3 m = upright.WorldMatrix();
        // The matrix is stored by columns, so this is the vertical part of the object's sideways
        // axis, and the next check is the sideways part of its upward axis. With both zero the
        // object is not tilted.
        EXPECT_NEAR(m[0][1], 0, 1e-5f) << turn;
        EXPECT_NEAR(m[1][0], 0, 1e-5f) << turn;
        // The two zeros would also hold for an object standing on its head, which only this sign
        // rules out. The sign of the sideways axis is not checked.
        EXPECT_GT(m[1][1], 0) << turn << ": its top stays up";
    }
}

TEST_F(CombatScene, ARecordThatCannotBeShownGetsAMessageAndTheWayToTheLobby) {
    problems.clear();
    Open("unknown_species.json");
    ASSERT_NE(MessageBox::Instance(), nullptr);
    EXPECT_TRUE(MessageBox::Instance()->IsShown());
    EXPECT_EQ(MessageBox::Instance()->Body(), Localization::Get("Combat_Unreadable"));
    EXPECT_FALSE(Find("Opening").IsActiveSelf()) << "no opening over a fight that will not come";
    EXPECT_EQ(problems.size(), 1u) << "the refusal is logged once";
    // The refusal's line is expected and has been counted, so it is removed before the tear-down
    // looks. Anything logged on the way to the lobby still counts.
    problems.clear();
    MessageBox::Instance()->OnPositiveClick();
    Frames(3);
    EXPECT_EQ(Engine::ActiveScene().Name(), "SC_Lobby");
}

TEST_F(CombatScene, NoRecordAtAllIsRefusedTheSameWay) {
    Open("missing.json");
    EXPECT_TRUE(MessageBox::Instance()->IsShown());
    // This refusal is expected, so its log lines must not fail the test.
    problems.clear();
}

TEST_F(CombatScene, LeavingTheSceneClearsTheLastBattleAndTheTimeScale) {
    Open("quick_win.json");
    Frames(30 * 5);
    // Makes sure that there is a raised time scale to reset, or the last check would pass without
    // proving anything.
    ASSERT_GT(Engine::TimeScale(), 1);
    Engine::LoadScene("SC_Lobby");
    Frames(2);
    // Only the shared pointer is cleared; the fixture's own battle still holds the record.
    EXPECT_EQ(BattleNetworkResult::lastBattle, nullptr);
    EXPECT_DOUBLE_EQ(Engine::TimeScale(), 1);
}

}  // namespace
}  // namespace vashtel
