#include "combat/presentation/camera_effects.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// Moves the clock and the effect on together, as the stage does each frame.
void Real(HitStop& clock, CameraHitEffect& effect, float seconds) {
    clock.Update(seconds);
    effect.Update(seconds);
}

TEST(CameraHitEffect, FreezesOneBlowAtATimeAndGivesTheSpeedBack) {
    HitStop clock;
    clock.SetSpeed(1.8f);
    CameraHitEffect effect(clock);
    effect.OnHit();
    EXPECT_TRUE(effect.isStopHitActive);
    EXPECT_FLOAT_EQ(clock.Scale(), 0.2f);
    EXPECT_FLOAT_EQ(effect.FixedDeltaTime(), 0.2f * 0.02f);
    // A critical blow inside the freeze is dropped: neither deeper nor longer.
    effect.OnCriticalHit();
    EXPECT_FLOAT_EQ(clock.Scale(), 0.2f);
    Real(clock, effect, 0.06f);
    EXPECT_TRUE(effect.isStopHitActive);
    Real(clock, effect, 0.05f);
    EXPECT_FALSE(effect.isStopHitActive);
    EXPECT_FLOAT_EQ(clock.Scale(), 1.8f);
    EXPECT_FLOAT_EQ(effect.FixedDeltaTime(), 1.8f * 0.02f);

    // Once the freeze is over a critical blow freezes deeper and for longer.
    effect.OnCriticalHit();
    EXPECT_FLOAT_EQ(clock.Scale(), 0.05f);
    Real(clock, effect, 0.15f);
    EXPECT_FLOAT_EQ(clock.Scale(), 0.05f);
    Real(clock, effect, 0.06f);
    EXPECT_FALSE(effect.isStopHitActive);
    EXPECT_FLOAT_EQ(clock.Scale(), 1.8f);
}

TEST(CameraZoom, EachHitOfARunNarrowsTheViewOneStepUpToTheCap) {
    CameraZoom zoom;
    zoom.Begin(60, {1, 0.5f, -10});
    // Field of view and distance after each hit: three steps, then the cap holds.
    const struct {
        float fov, z;
    } steps[] = {{55, -10 - 2.5f / 3}, {50, -10 - 5.0f / 3}, {45, -12.5f}, {45, -12.5f}};
    for (const auto& step : steps) {
        zoom.OnMultiHit({-3, 0}, {2, 0});
        zoom.Update(zoom.zoomDuration / 2);
        EXPECT_TRUE(zoom.IsZooming());
        zoom.Update(zoom.zoomDuration / 2);
        EXPECT_FALSE(zoom.IsZooming());
        EXPECT_FLOAT_EQ(zoom.FieldOfView(), step.fov);
        EXPECT_FLOAT_EQ(zoom.Position().z, step.z);
        EXPECT_FLOAT_EQ(zoom.Position().x, -0.5f) << "the middle of the two fighters";
    }
    EXPECT_EQ(zoom.hitCount, 3);
    EXPECT_LT(zoom.OrthographicSize(5.4f), 5.4f);

    // The end of the run opens the view again and leaves the camera where it is.
    zoom.ResetZoom();
    zoom.Update(zoom.zoomDuration);
    EXPECT_EQ(zoom.hitCount, 0);
    EXPECT_FLOAT_EQ(zoom.FieldOfView(), 60);
    EXPECT_FLOAT_EQ(zoom.OrthographicSize(5.4f), 5.4f);
    EXPECT_FLOAT_EQ(zoom.Position().z, -12.5f);
    EXPECT_FLOAT_EQ(zoom.Position().x, -0.5f);
}

TEST(CameraZoom, TheNarrowestViewIsTheCapEvenWithLongerRuns) {
    CameraZoom zoom;
    zoom.maxMultiHits = 10;
    zoom.Begin(45, {0, 0, -10});
    for (int hit = 0; hit < 6; ++hit) zoom.OnMultiHit({0, 0}, {0, 0});
    zoom.Update(zoom.zoomDuration);
    EXPECT_FLOAT_EQ(zoom.FieldOfView(), 30) << "45 - 6 x 5 would be 15";
    EXPECT_FLOAT_EQ(zoom.Position().z, -10 - 2.5f * 0.6f);
}

}  // namespace
}  // namespace vashtel
