/*
 * Builds a small lobby by hand and flips its layers through MainScreenFighterController. The main
 * and fighter layers swap through their canvas groups, the detailed stats use a group too, and the
 * additional stats switch the object's active flag instead. Each toggle is called twice, to see
 * the layer change and return.
 */
#include "lobby/screens/main_screen_fighter.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// The two layers trade places, each hidden one neither shown nor tapped, and the stats fold in and
// out; a layer without a canvas group gets one on the first toggle.
TEST(MainScreenFighter, TheLayersTradePlacesAndTheStatsFold) {
    Object& top = Engine::ActiveScene().CreateObject("Lobby");
    Object& main = top.CreateChild("MainScreenCanvas");
    Object& fighter = top.CreateChild("FighterCanvas");
    Object& detailed = top.CreateChild("DetailedStatsCanvas");
    Object& additional = top.CreateChild("AdditionalStatsCanvas");
    auto& mainGroup = main.AddComponent<CanvasGroup>();
    // Starts inactive so that the first toggle has to switch it on.
    additional.SetActive(false);
    auto& control = top.CreateChild("Toggles").AddComponent<MainScreenFighterController>();

    // Counts a layer as shown at full alpha, and also checks that taps follow the alpha, so an
    // invisible layer cannot swallow them. A missing group fails the test and returns false before
    // it is read.
    auto shown = [](Object& layer) {
        auto* group = layer.GetComponent<CanvasGroup>();
        EXPECT_NE(group, nullptr) << layer.Name();
        if (!group) return false;
        EXPECT_EQ(group->interactable, group->alpha == 1.0f) << layer.Name();
        EXPECT_EQ(group->blocksRaycasts, group->alpha == 1.0f) << layer.Name();
        return group->alpha == 1.0f;
    };

    control.ToggleFighterCanvas();
    EXPECT_TRUE(control.fighterVisible);
    EXPECT_FALSE(shown(main));
    EXPECT_TRUE(shown(fighter));
    control.ToggleFighterCanvas();
    EXPECT_FALSE(control.fighterVisible);
    EXPECT_TRUE(shown(main));
    EXPECT_FALSE(shown(fighter));
    EXPECT_EQ(main.GetComponent<CanvasGroup>(), &mainGroup) << "the layer's own group is used";

    control.ToggleDetailedStatsVisible();
    EXPECT_TRUE(shown(detailed));
    control.ToggleDetailedStatsVisible();
    EXPECT_FALSE(shown(detailed));

    control.ToggleAdditionalStatsVisible();
    EXPECT_TRUE(additional.IsActiveSelf());
    control.ToggleAdditionalStatsVisible();
    EXPECT_FALSE(additional.IsActiveSelf());
    Engine::Shutdown();
}

}  // namespace
}  // namespace vashtel
