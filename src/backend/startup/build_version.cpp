/*
 * Writes the build banner onto a label and fits a camera's field of view to the screen. The banner
 * waits for the backend, because its environment and player id come from CloudFunctions; the
 * camera fit runs as soon as its component is enabled. The two components share no state.
 */
#include "backend/startup/build_version.h"

#include "backend/gateway/cloud_functions.h"
#include "backend/settings/app_utilities.h"
#include "platform/core/log.h"
#include "platform/graphics/scene_camera.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"

namespace vashtel {

// With stage ALPHA, version 1.2 and environment dev the text starts "ALPHA  •  1.2  •  env: DEV".
std::string BuildVersion::Text(const std::string& stageLabel, const std::string& appVersion) {
    std::string environment = CloudFunctions::environment;
    // std::toupper is undefined for most negative values, hence the cast to unsigned char.
    for (char& c : environment) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return stageLabel + "  •  " + appVersion + "  •  env: " + environment +
           " •  id: " + CloudFunctions::GetCurrentPlayerId();
}

Task<> BuildVersion::Show() {
    co_await CloudFunctions::WaitUntilInitializationComplete();
    Label* label = GetObject().GetComponent<Label>();
    if (!label) {
        Log::Warning("[ZVQ] BuildVersion necesita un componente de texto en {}", GetObject().Name());
        co_return;
    }
    label->color = textColor;
    label->SetText(Text(stageLabel, CloudFunctions::Services().appVersion));
}

void BuildVersion::Describe(Type<BuildVersion>& type) {
    type.Property("stageLabel", &BuildVersion::stageLabel).Property("textColor", &BuildVersion::textColor);
}

void AutoFOVAdjuster::OnEnable() {
    SceneCamera* camera = GetObject().GetComponent<SceneCamera>();
    if (!camera) return;
    Vec2 screen = Screen::Size();
    // Worked out once per enabling, so a later change of screen size shows only after the next
    // one. With the default fields, a 2400x1080 screen narrows 60 degrees to about 49.6.
    camera->fieldOfView = FitVerticalFov(referenceResolution.x, referenceResolution.y, referenceVerticalFov, screen.x,
                                         screen.y, preserveVerticalFovOnWiderScreens);
}

void AutoFOVAdjuster::Describe(Type<AutoFOVAdjuster>& type) {
    type.Property("referenceResolution", &AutoFOVAdjuster::referenceResolution)
        .Property("referenceVerticalFov", &AutoFOVAdjuster::referenceVerticalFov)
        .Property("preserveVerticalFovOnWiderScreens", &AutoFOVAdjuster::preserveVerticalFovOnWiderScreens);
}

}  // namespace vashtel
