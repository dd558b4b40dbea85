/*
 * Publishes the registration screens' properties to the bindings and registers the start-up types
 * under the names content uses. Describe lists what a screen can bind to, and RegisterStartupTypes
 * pairs each type with its base.
 */
#include "backend/settings/settings_manager.h"
#include "backend/startup/build_version.h"
#include "backend/startup/equipment_sync.h"
#include "backend/startup/splash_flow.h"

namespace vashtel {

void UIRegisterAge::Describe(Type<UIRegisterAge>& type) {
    using Self = UIRegisterAge;
    // The casts choose between the getter and the setter, which share a name. Moving the bar goes
    // through the setter, so valueChanged is set and interactiveButton turns true.
    type.Property("ageScrollbar", static_cast<float (Self::*)() const>(&Self::ageScrollbar),
                  static_cast<void (Self::*)(float)>(&Self::ageScrollbar))
        .Property("alphaPanel", &Self::alphaPanel)
        .Property("showPanel", &Self::showPanel)
        .Property("interactiveButton", &Self::interactiveButton)
        .Property("minValue", &Self::minValue)
        .Property("maxValue", &Self::maxValue)
        .Property("ageToString", &Self::ageToString)
        .Method("OnOKButton", &Self::OnOKButton);
}

void UIRegisterTermsandConds::Describe(Type<UIRegisterTermsandConds>& type) {
    using Self = UIRegisterTermsandConds;
    // The bar starts at 100 and the button needs 0 or less, so it stays disabled until the view
    // writes the end position; 0.3 is not enough.
    type.Property("termsScrollbar", static_cast<float (Self::*)() const>(&Self::termsScrollbar),
                  static_cast<void (Self::*)(float)>(&Self::termsScrollbar))
        .Property("interactiveButton", &Self::interactiveButton)
        .Method("OnAcceptButton", &Self::OnAcceptButton);
}

// Run this before content that names these types is loaded.
void RegisterStartupTypes() {
    Types::Register<SettingsManager, Component>("SettingsManager");
    Types::Register<CloudFunctionsBehaviour, Component>("CloudFunctionsBehaviour");
    Types::Register<UIRegisterAge, BaseControlModel<>>("UIRegisterAge");
    Types::Register<UIRegisterTermsandConds, BaseControlModel<>>("UIRegisterTermsandConds");
    Types::Register<TermsController, BaseControlModel<>>("TermsController");
    Types::Register<BuildVersion, Component>("BuildVersion");
    Types::Register<AutoFOVAdjuster, Component>("AutoFOVAdjuster");
}

}  // namespace vashtel
