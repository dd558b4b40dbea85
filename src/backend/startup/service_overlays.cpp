/*
 * Connects three overlay controllers to the service objects held in their static pointers. The
 * controllers keep almost no state of their own: getters read the service each time, button
 * methods pass the press on, and Raise tells the bindings to read again. Signals from the service
 * lead to the same Raise, so the screen follows changes that did not start on it. The pointers may
 * be null, and each use checks for that. The Describe methods and the registration at the end make
 * the controllers usable from content.
 */
#include "backend/startup/service_overlays.h"

#include "build_settings.h"
#include "platform/device/localization.h"

#include <cmath>

namespace vashtel {

// The static account must be set before this runs. With none, the signals are not connected, and a
// pointer set later would not connect them.
void UIAccountPageController::Awake() {
    if (!account) return;
    // The page follows the platform: it opens when asked for an account and closes on either answer.
    connections_ += account->PageOpened.Connect([this] { Raise(); });
    connections_ += account->SignedIn.Connect([this] { Raise(); });
    // The text carried by the signal is ignored here because Message reads the reason from the
    // account itself.
    connections_ += account->SignInFailed.Connect([this](const std::string&) { Raise(); });
}

// Raises only when the account reports true for the edit. With no account the typed value is
// dropped.
void UIAccountPageController::Name(std::string value) {
    if (account && account->EditName(std::move(value))) Raise();
}

void UIAccountPageController::Password(std::string value) {
    if (account && account->EditPassword(std::move(value))) Raise();
}

// PageMessage holds a localization key, not display text, so it is looked up on every read. An
// empty key returns early without a lookup.
std::string UIAccountPageController::Message() const {
    if (!account || account->PageMessage().empty()) return "";
    return Localization::Get(account->PageMessage());
}

void UIAccountPageController::OnSignIn() {
    if (account) account->SubmitSignIn();
    Raise();
}

void UIAccountPageController::OnRegister() {
    if (account) account->SubmitRegister();
    Raise();
}

void UIAccountPageController::OnCancel() {
    if (account) account->Cancel();
    Raise();
}

// Static, so it needs no page object and asks the account directly. False leaves the key for the
// caller to handle otherwise.
bool UIAccountPageController::TakeBack() {
    if (!account || !account->IsPageOpen()) return false;
    account->Cancel();
    return true;
}

void UIAccountPageController::Describe(Type<UIAccountPageController>& type) {
    using Self = UIAccountPageController;
    // Name and Password each have a getter and a setter under one name, so the casts choose the
    // overload; a bare member pointer would be ambiguous.
    type.Property("IsOpen", &Self::IsOpen)
        .Property("Name", static_cast<std::string (Self::*)() const>(&Self::Name),
                  static_cast<void (Self::*)(std::string)>(&Self::Name))
        .Property("Password", static_cast<std::string (Self::*)() const>(&Self::Password),
                  static_cast<void (Self::*)(std::string)>(&Self::Password))
        .Property("Message", &Self::Message)
        .Property("HasMessage", &Self::HasMessage)
        .Method("OnSignIn", &Self::OnSignIn)
        .Method("OnRegister", &Self::OnRegister)
        .Method("OnCancel", &Self::OnCancel);
}

void UIHouseAdController::Awake() {
    if (!ads) return;
    connections_ += ads->Displayed.Connect([this] { Raise(); });
    connections_ += ads->Closed.Connect([this] { Raise(); });
}

// Raises on each update, but only during a video, so an idle overlay does not refresh its
// bindings.
void UIHouseAdController::Update() {
    // The bar moves with the video's own clock.
    if (IsPlaying()) Raise();
}

// Played time as a share of kAdSeconds: 2 seconds of a 5 second video give 0.4. The clamp stops at
// exactly 1, which is the value IsFinished tests for.
float UIHouseAdController::Progress() const {
    if (!ads) return 0;
    return static_cast<float>(std::clamp(ads->Played() / AdMediation::kAdSeconds, 0.0, 1.0));
}

std::string UIHouseAdController::Remaining() const {
    double left = ads ? std::max(0.0, AdMediation::kAdSeconds - ads->Played()) : 0;
    // Rounds up so that 0.2 seconds left still shows 1. The small subtraction absorbs
    // floating-point noise: 3.0000000001 shows 3, not 4. At zero the result still rounds to 0.
    return std::to_string(static_cast<int>(std::ceil(left - 1e-6)));
}

void UIHouseAdController::OnClose() {
    if (ads) ads->CloseAd();
    Raise();
}

void UIHouseAdController::Describe(Type<UIHouseAdController>& type) {
    using Self = UIHouseAdController;
    type.Property("IsPlaying", &Self::IsPlaying)
        .Property("Progress", &Self::Progress)
        .Property("IsFinished", &Self::IsFinished)
        .Property("Remaining", &Self::Remaining)
        .Method("OnClose", &Self::OnClose);
}

bool UIDebugConsoleController::IsAvailable() { return build_settings::DebugConsole && console; }

// Static, so it has no controller to raise; it emits Changed, and each controller that has run
// Awake raises itself in answer.
void UIDebugConsoleController::Open() {
    if (!IsAvailable()) return;
    console->visible = true;
    Changed.Emit();
}

void UIDebugConsoleController::Awake() {
    connections_ += Changed.Connect([this] { Raise(); });
}

void UIDebugConsoleController::OnClose() {
    if (console) console->visible = false;
    Changed.Emit();
}

// Hides the console and announces it before running the action, so the overlay is already closed
// whatever the action does next.
void UIDebugConsoleController::Run(const std::string& action) {
    if (!console) return;
    console->visible = false;
    Changed.Emit();
    console->Run(action);
}

void UIDebugConsoleController::Describe(Type<UIDebugConsoleController>& type) {
    using Self = UIDebugConsoleController;
    type.Property("IsOpen", &Self::IsOpen)
        .Method("OnClose", &Self::OnClose)
        .Method("ResetApp", &Self::ResetApp)
        .Method("ClearAccount", &Self::ClearAccount)
        .Method("TestSuite", &Self::TestSuite);
}

// Content finds the controllers by these strings, so renaming a class here means renaming it there
// too.
void RegisterServiceOverlayTypes() {
    Types::Register<UIAccountPageController, BaseControlModel<>>("UIAccountPageController");
    Types::Register<UIHouseAdController, BaseControlModel<>>("UIHouseAdController");
    Types::Register<UIDebugConsoleController, BaseControlModel<>>("UIDebugConsoleController");
}

}  // namespace vashtel
