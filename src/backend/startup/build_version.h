#pragma once

#include "platform/core/task.h"
#include "platform/core/value.h"
#include "platform/scene/component.h"

#include <string>

namespace vashtel {

// The banner of a test build, on a label: stage, app version, backend environment and the player's
// id, written once the backend has started.
class BuildVersion : public Component {
public:
    std::string stageLabel = "ALPHA";
    Color textColor{1, 1, 1, 0.6f};

    static std::string Text(const std::string& stageLabel, const std::string& appVersion);

    static void Describe(Type<BuildVersion>& type);

protected:
    void Awake() override { Spawn(Show()); }

private:
    // Ends with the banner, so a scene left before the backend starts writes nothing.
    Task<> Show();
};

// Fits the vertical field of view of the camera on its object to the screen when it turns on, so
// that the reference width stays in sight on narrower screens.
class AutoFOVAdjuster : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    float referenceVerticalFov = 60;
    bool preserveVerticalFovOnWiderScreens = false;

    static void Describe(Type<AutoFOVAdjuster>& type);

protected:
    void OnEnable() override;
};

}  // namespace vashtel
