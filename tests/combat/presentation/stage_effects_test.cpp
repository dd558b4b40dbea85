/*
 * Checks the stage's effects one by one by stepping them with fixed time slices, without a window
 * or a fight. The shake, camera and freeze tests start effects that overlap and then look at the
 * state left once they are over, which must be the resting or currently chosen one. The remaining
 * tests check which floating texts a setting lets through and that the weather follows the seeded
 * shared random source.
 */
#include "combat/presentation/stage_effects.h"
#include "combat/presentation/combat_text.h"
#include "combat/presentation/stage_backdrop.h"
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace vashtel {
namespace {

TEST(CameraShake, OverlappingShakesReturnToTheRestPose) {
    CameraShake shake;
    shake.Start(CameraShake::hard);
    bool moved = false;
    // The first shake is watched over ten frames because its offset may pass through zero on a
    // single one.
    for (int frame = 0; frame < 10; ++frame) {
        shake.Update(1.0f / 60);
        moved = moved || shake.Offset().x != 0;
        // A second and third shake start while the first still displaces the camera.
        if (frame == 3) shake.Start(CameraShake::medium);
        if (frame == 6) shake.Start(CameraShake::low);
    }
    EXPECT_TRUE(moved);
    for (int frame = 0; frame < 60; ++frame) shake.Update(1.0f / 60);
    EXPECT_FALSE(shake.IsShaking());
    // Compared exactly: a small remainder from one of the three shakes would leave the camera
    // displaced for good.
    EXPECT_EQ(shake.Offset().x, 0);
    EXPECT_EQ(shake.Offset().y, 0);
}

TEST(CameraShake, ASteadyShakeSwaysInItsPatternAndTiltsWithinItsReach) {
    CameraShakeConfig sway;
    sway.duration = 1;
    sway.amplitude = 0.5f;
    sway.frequency = 10;
    sway.rotationalAmplitude = 2;
    // With decay and randomness both off, the offset follows a plain sine and cosine that the test
    // can compute itself.
    sway.decayOverTime = false;
    sway.useRandomShake = false;
    CameraShake shake;
    shake.Start(sway);
    float tilted = 0;
    // Thirty steps of 0.02 s reach 0.6 s, inside the duration of 1. At step 5, t is 0.1, so x is
    // 0.5 * sin(1), about 0.42. The thirty steps after the loop reach 1.2 s, past the end.
    for (int frame = 1; frame <= 30; ++frame) {
        shake.Update(0.02f);
        const float t = 0.02f * static_cast<float>(frame);
        EXPECT_NEAR(shake.Offset().x, 0.5f * std::sin(t * 10), 1e-5f) << frame;
        EXPECT_NEAR(shake.Offset().y, 0.5f * std::cos(t * 10), 1e-5f) << frame;
        EXPECT_LE(std::abs(shake.Rotation()), 2.0f);
        tilted = std::max(tilted, std::abs(shake.Rotation()));
    }
    // The upper limit alone would also hold for a camera that never tilts.
    EXPECT_GT(tilted, 0.5f);
    for (int frame = 0; frame < 30; ++frame) shake.Update(0.02f);
    EXPECT_EQ(shake.Rotation(), 0) << "upright again once it is over";
    EXPECT_EQ(shake.Offset().x, 0);
}

TEST(CameraController, MovesGoToAbsolutePlacesAndComeBackToTheMiddle) {
    CameraController camera;
    camera.MoveCameraRight();
    // After half a second the camera must still be on its way, which shows that it glides instead
    // of jumping.
    for (int frame = 0; frame < 30; ++frame) camera.Update(1.0f / 60);
    EXPECT_GT(camera.X(), 0);
    EXPECT_LT(camera.X(), 2);
    // A second move the same way ends where one would, not further.
    camera.MoveCameraRight();
    for (int frame = 0; frame < 90; ++frame) camera.Update(1.0f / 60);
    EXPECT_FLOAT_EQ(camera.X(), 2);
    camera.MoveCameraLeft();
    camera.Update(0.5f);
    // The reset comes while the move to the left may still be running, and it must win over that
    // move.
    camera.ResetCameraPosition();
    for (int frame = 0; frame < 70; ++frame) camera.Update(1.0f / 60);
    EXPECT_EQ(camera.X(), 0);
}

TEST(CombatText, TheSettingChoosesWhichFloatingTextsShow) {
    using Kind = FloatingText;
    // Numbers, then words, under each setting.
    const struct {
        TextInConmbat setting;
        bool numbers, words;
    } cases[] = {{TextInConmbat::All, true, true},
                 {TextInConmbat::JustDamage, true, false},
                 {TextInConmbat::None, false, false}};
    for (const auto& c : cases) {
        for (Kind kind : {Kind::Damage, Kind::Crit, Kind::SpiritDamage, Kind::Heal})
            EXPECT_EQ(CombatText::ShowsText(kind, c.setting), c.numbers) << static_cast<int>(c.setting);
        for (Kind kind : {Kind::Miss, Kind::Block, Kind::Skill})
            EXPECT_EQ(CombatText::ShowsText(kind, c.setting), c.words) << static_cast<int>(c.setting);
    }
}

TEST(HitStop, OverlappingFreezesGiveBackTheSpeedInForce) {
    HitStop stop;
    stop.SetSpeed(1.8f);
    stop.Stop(0.1f, 0.2f);
    EXPECT_FLOAT_EQ(stop.Update(0.05f), 0.2f);
    // A deeper freeze inside the first, and the player changes the speed meanwhile.
    stop.Stop(0.2f, 0.05f);
    stop.SetSpeed(2.3f);
    EXPECT_FLOAT_EQ(stop.Update(0.1f), 0.05f);
    EXPECT_FLOAT_EQ(stop.Update(0.05f), 0.05f);
    // The second freeze has now lasted 0.1 + 0.05 + 0.06 = 0.21 s, past its 0.2. The speed
    // returned is the 2.3 set during the freeze, not the 1.8 from before it.
    EXPECT_FLOAT_EQ(stop.Update(0.06f), 2.3f);
    EXPECT_FALSE(stop.IsStopped());
}

TEST(CombatEnvironmentController, TheWeatherComesFromTheGamesSourceSoASeededRunSeesTheSameSkies) {
    // Each seed gives its weather again, as a plain draw of 0 to 2 from that seed; seeds between them
    // give all three skies.
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Random::SetShared(std::make_unique<SeededRandom>(seed));
        const int first = CombatEnvironmentController::WeatherDraw()();
        // Seeded again because the first draw has already advanced the source.
        Random::SetShared(std::make_unique<SeededRandom>(seed));
        EXPECT_EQ(CombatEnvironmentController::WeatherDraw()(), first) << seed;
        EXPECT_EQ(first, SeededRandom(seed).Range(0, 3)) << seed;
        seen.insert(first);
    }
    // The shared source outlives this test, so the seeded one is taken out before other tests run.
    Random::SetShared(nullptr);
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

}  // namespace
}  // namespace vashtel
