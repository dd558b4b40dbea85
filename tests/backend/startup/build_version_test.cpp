/*
 * Checks two scene components: BuildVersion, which writes a line on its object's label once the
 * backend is ready, and AutoFOVAdjuster, which sets a camera's angle when its object turns on. The
 * tests drive them by hand through Scheduler::Advance and SetActive. The backend flag, the screen
 * size and the engine's scene are shared by the process, so the fixture resets them after each
 * test.
 */
#include "backend/startup/build_version.h"

#include "backend/gateway/cloud_functions.h"
#include "platform/core/scheduler.h"
#include "platform/graphics/scene_camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

struct BuildVersionTest : ::testing::Test {
    void TearDown() override {
        CloudFunctions::IsInitialized = false;
        Screen::SetSize({1920, 1080});
        Engine::Shutdown();
    }
};

TEST_F(BuildVersionTest, TheBannerWaitsForTheBackendThenWritesItsLine) {
    CloudFunctions::IsInitialized = false;
    CloudFunctions::environment = "dev";
    Object& object = Engine::ActiveScene().CreateObject("Banner");
    Label& label = object.AddComponent<Label>();
    label.SetText("before");
    object.AddComponent<BuildVersion>();
    Scheduler::Advance(0.1, 0.1);
    EXPECT_EQ(label.Text(), "before") << "nothing is written while the backend starts";

    // The banner is still waiting, and a single further step after the flag changes must be enough
    // for it to write.
    CloudFunctions::IsInitialized = true;
    Scheduler::Advance(0.1, 0.1);
    EXPECT_EQ(label.Text(), "ALPHA  •  " + CloudFunctions::Services().appVersion +
                                "  •  env: DEV •  id: " + CloudFunctions::GetCurrentPlayerId());
    EXPECT_FLOAT_EQ(label.color.a, 0.6f);
}

TEST_F(BuildVersionTest, TheCameraGetsItsAngleWhenItTurnsOn) {
    struct Case {
        Vec2 screen;
        bool preserve;
        float low, high;
    };
    for (Case c : {Case{{1920, 1080}, false, 59.99f, 60.01f}, Case{{1024, 768}, false, 60.5f, 90},
                   Case{{2520, 1080}, true, 59.99f, 60.01f}, Case{{2520, 1080}, false, 30, 59.5f}}) {
        Screen::SetSize(c.screen);
        Object& object = Engine::ActiveScene().CreateObject("Camera");
        SceneCamera& camera = object.AddComponent<SceneCamera>();
        // 10 lies below each lower bound in the table, so a camera that was not adjusted fails the
        // check.
        camera.fieldOfView = 10;
        // Kept off while the component is added and its flag set, so that the fit happens at
        // SetActive(true) with the flag already in place.
        object.SetActive(false);
        AutoFOVAdjuster& fitter = object.AddComponent<AutoFOVAdjuster>();
        fitter.preserveVerticalFovOnWiderScreens = c.preserve;
        object.SetActive(true);
        EXPECT_GT(camera.fieldOfView, c.low) << c.screen.x << " " << c.preserve;
        EXPECT_LT(camera.fieldOfView, c.high) << c.screen.x << " " << c.preserve;
    }
}

}  // namespace
}  // namespace vashtel
