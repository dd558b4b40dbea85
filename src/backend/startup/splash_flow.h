#pragma once

#include "foundation/binding/control.h"
#include "platform/core/task.h"
#include "platform/device/reachability.h"

#include <functional>
#include <string>

namespace vashtel {

// The first scene's flow: wait for the network, warm up the REST backend, start the services, then
// resume the saved session or offer a guest start or a platform-account sign-in, and load the next
// scene. A press while a path runs is ignored.
class SplashController : public BaseControlModelNoDataModel {
public:
    bool IsShowed = false;
    bool haveInternet() const { return reachability && reachability->IsReachable(); }

    // The device's network, and the box and sound the flow uses; the app sets them.
    static inline Reachability* reachability = nullptr;
    static inline std::function<void(std::function<void()> dismissed)> showNoInternet;
    static inline std::function<void()> playClick;
    static inline std::function<void(std::string_view scene)> loadScene;
    // Shows the age and terms screens, whose accept goes on to the first fight; false when the scene
    // has none, and the guest goes there at once.
    static inline std::function<bool()> showRegistration;

    static constexpr double kCheckSeconds = 0.25;
    static constexpr double kBoxAfterSeconds = 5.0;

    void Start() override;
    Task<> ContinueAsGuest();
    Task<> UseExistingAccount();
    bool IsBusy() const { return busy_; }

    static void Describe(Type<SplashController>& type);

private:
    Task<> NetworkWait();
    Task<> Continue();
    // The module start and the next scene, common to every path; false when a step failed.
    Task<bool> StartModule();
    bool Failed();
    void Load(std::string_view scene);

    bool bWaiting = false;
    float totalTime = 0;
    bool busy_ = false;
};

// The age picker of the registration steps.
class UIRegisterAge : public BaseControlModelNoDataModel {
public:
    static constexpr float kStart = 0.555555f;
    float ageScrollbar() const { return ageScrollbar_; }
    void ageScrollbar(float value);
    bool valueChanged = false;
    int ageMin = 3;
    int ageMax = 60;
    float alphaPanel = 1;
    bool showPanel = true;
    bool interactiveButton() const { return valueChanged; }
    int age() const { return static_cast<int>(ageScrollbar_ * 57) + 3; }
    bool minValue() const { return age() > ageMin; }
    bool maxValue() const { return age() < ageMax; }
    std::string ageToString() const;
    void OnOKButton();
    static void Describe(Type<UIRegisterAge>& type);

private:
    float ageScrollbar_ = kStart;
};

// The terms screen: its button waits until the text has been scrolled to its end.
class UIRegisterTermsandConds : public BaseControlModelNoDataModel {
public:
    float termsScrollbar() const { return termsScrollbar_; }
    void termsScrollbar(float value) {
        termsScrollbar_ = value;
        Raise();
    }
    bool interactiveButton() const { return termsScrollbar_ <= 0; }
    void OnAcceptButton();
    static void Describe(Type<UIRegisterTermsandConds>& type);

private:
    float termsScrollbar_ = 100;
};

// The terms view's flag; nothing sets it.
class TermsController : public BaseControlModelNoDataModel {
public:
    bool IsShowed = false;
    static void Describe(Type<TermsController>& type) { type.Property("IsShowed", &TermsController::IsShowed); }
};

// Registers the start-up's scene objects and screens for content.
void RegisterStartupTypes();

}  // namespace vashtel
