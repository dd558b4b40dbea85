#include "combat_scene_fixture.h"

#include "backend/gateway/cloud_functions.h"
#include "lobby/onboarding/leon_dialogues.h"

#include "figures/menu_figures.h"
#include "platform/graphics/scene_camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vashtel {
namespace {

// The first fight over the real onboarding scene: Leon's welcome starts it, it plays at its fixed
// speed with each class in its own species, and Leon speaks again when it is over.
class OnboardingScene : public CombatScene {
protected:
    void SetUp() override {
        CloudFunctions::IsInitialized = true;
        OpenScene("SC_OnboardingCombat");
        auto* welcome = Find("DialoguePanelFirst").GetComponent<LeonFirstEncounterDialogueController>();
        ASSERT_NE(welcome, nullptr);
        for (int tap = 0; tap < 12 && Find("DialoguePanelFirst").IsActiveSelf(); ++tap) {
            welcome->NextStep();
            Frames(2);
        }
        ASSERT_TRUE(Find("Combat").IsActiveSelf());
        Frames(2);
        manager = OnboardingCombatManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    OnboardingCombatManager* manager = nullptr;
};

TEST_F(OnboardingScene, TheFightWaitsForItsOpeningAndBeginsWhereTheOpeningLeftTheFighters) {
    auto* stage = Find("Combat").GetComponent<CombatStage>();
    Object& intro = Find("ExampleIntro");
    ASSERT_TRUE(intro.IsActiveInHierarchy());
    // Under the opening only its own figures show: the stage's wait outside the view.
    const float outside = std::abs(Find("Fighter1").Position().x);
    Frames(30);
    EXPECT_EQ(stage->Visualizer()->Char1(), nullptr) << "nothing plays under the opening";
    EXPECT_FLOAT_EQ(std::abs(Find("Fighter1").Position().x), outside);
    EXPECT_GT(outside, 12.6f) << "beyond the edge of the widest screen";
    // The opening's figures come to rest on the very places of the stage's fighters, at their size.
    Frames(30);
    UISystem::Layout();
    const Vec2 canvas = Canvas::CanvasSize();
    const float perUnit = canvas.y / (2 * Find("Camera").GetComponent<SceneCamera>()->orthographicSize);
    for (const auto& [look, sign] :
         {std::pair{"ExampleIntro/Fighter1/Look", -1.0f}, {"ExampleIntro/Fighter2/Look", 1.0f}}) {
        const Rect rest = RectOf(Find(look))->CanvasRect();
        EXPECT_NEAR(rest.x + rest.width / 2 - canvas.x / 2, sign * stage->home * perUnit, 1) << look;
        EXPECT_NEAR(rest.y + rest.height / 2 - canvas.y / 2, Find("Fighter1").Position().y * perUnit, 1) << look;
        EXPECT_NEAR(Find(look).GetComponent<InstanciableUICharacter>()->scale,
                    std::abs(Find("Fighter1").Local().scale.x) * perUnit, 1e-4)
            << look;
    }
    for (int frame = 0; frame < 30 * 8 && !stage->Visualizer()->Char1(); ++frame) Frames(1);
    ASSERT_NE(stage->Visualizer()->Char1(), nullptr);
    EXPECT_FALSE(intro.GetComponent<CanvasGroup>()->blocksRaycasts) << "the fight begins as the opening fades";
    // The fighters stand on their places at once, with no second run in.
    Frames(1);
    EXPECT_FLOAT_EQ(Find("Fighter1").Position().x, -stage->home);
    EXPECT_FLOAT_EQ(Find("Fighter2").Position().x, stage->home);
}

TEST_F(OnboardingScene, EachClassFightsInItsOwnSpeciesAtTheFixedSpeed) {
    auto* stage = Find("Combat").GetComponent<CombatStage>();
    for (int frame = 0; frame < 30 * 8 && !stage->Visualizer()->Char1(); ++frame) Frames(1);
    ASSERT_NE(stage->Visualizer()->Char1(), nullptr);
    EXPECT_FLOAT_EQ(stage->speed, OnboardingCombatManager::kTimeScale);
    // The stored first fight opens with a Raider, who is shown as the human.
    EXPECT_EQ(manager->CharacterType1, 1);
    EXPECT_EQ(Find("Fighter1").GetComponent<SkeletonAnimation>()->SkeletonPath(), "human");
    EXPECT_EQ(OnboardingCombatManager::SpeciesOfClass(3), 6) << "a sprinter is shown as the gecko";
    EXPECT_EQ(OnboardingCombatManager::SpeciesOfClass(0), 0);
    EXPECT_EQ(OnboardingCombatManager::SpeciesOfClass(2), 3);
}

TEST_F(OnboardingScene, LeonSpeaksAgainWhenTheFightIsOver) {
    EXPECT_FALSE(Find("DialoguePanelSecond").IsActiveSelf());
    for (int frame = 0; frame < 30 * 300 && !manager->IsFinished(); ++frame) Frames(1);
    ASSERT_TRUE(manager->IsFinished());
    Frames(2);
    EXPECT_TRUE(Find("DialoguePanelSecond").IsActiveSelf());
    EXPECT_DOUBLE_EQ(Engine::TimeScale(), 1);
}

}  // namespace
}  // namespace vashtel
