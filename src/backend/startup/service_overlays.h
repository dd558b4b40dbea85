#pragma once

#include "foundation/binding/control.h"
#include "platform/core/signal.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/debug_console.h"
#include "platform/services/platform_account.h"

#include <string>

namespace vashtel {

// The platform account's sign-in page over the game: a name, a password, and sign in, register or
// cancel. It shows itself while the platform asks for the account.
class UIAccountPageController : public BaseControlModelNoDataModel {
public:
    static inline PlatformAccount* account = nullptr;

    bool IsOpen() const { return account && account->IsPageOpen(); }
    std::string Name() const { return account ? account->name : ""; }
    void Name(std::string value);
    std::string Password() const { return account ? account->password : ""; }
    void Password(std::string value);
    // The reason the fields were refused, in the player's language; empty when there is none.
    std::string Message() const;
    bool HasMessage() const { return !Message().empty(); }

    void OnSignIn();
    void OnRegister();
    void OnCancel();
    // The phone's back key cancels the page, as its cancel button does, rather than stepping back
    // through the screens under it; true when the page was open and took the key.
    static bool TakeBack();

    static void Describe(Type<UIAccountPageController>& type);

protected:
    void Awake() override;

private:
    Connections connections_;
};

// The house's own rewarded video over the game: five seconds with a bar, and a close button that
// gives the reward only once the video has played to its end.
class UIHouseAdController : public BaseControlModelNoDataModel {
public:
    static inline AdMediation* ads = nullptr;

    bool IsPlaying() const { return ads && ads->IsShowing(); }
    float Progress() const;
    bool IsFinished() const { return Progress() >= 1; }
    // The seconds still to play, as the bar shows them.
    std::string Remaining() const;
    void OnClose();

    static void Describe(Type<UIHouseAdController>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    Connections connections_;
};

// The testers' console: the debug actions as buttons, only in builds that carry it.
class UIDebugConsoleController : public BaseControlModelNoDataModel {
public:
    static inline DebugConsole* console = nullptr;
    static bool IsAvailable();

    bool IsOpen() const { return console && console->visible; }
    static void Open();
    void OnClose();
    void Run(const std::string& action);
    void ResetApp() { Run("ResetApp"); }
    void ClearAccount() { Run("ClearAccount"); }
    void TestSuite() { Run("TestSuite"); }

    static inline Signal<> Changed;
    static void Describe(Type<UIDebugConsoleController>& type);

protected:
    void Awake() override;

private:
    Connections connections_;
};

// Registers the three overlays for content.
void RegisterServiceOverlayTypes();

}  // namespace vashtel
