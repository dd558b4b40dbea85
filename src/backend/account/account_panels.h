#pragma once

#include "backend/models/shared_models.h"
#include "backend/settings/settings.h"
#include "foundation/binding/control.h"
#include "platform/core/task.h"

#include <functional>
#include <string>

namespace vashtel {

// What the settings screen and its account panels ask of the layers above: screens by path, sounds
// and the system's clipboard and browser. The app connects them.
struct AccountPanelHooks {
    static inline std::function<void(const std::string& path)> show;
    static inline std::function<void(const std::string& path)> hide;
    static inline std::function<void(const std::string& sound)> play;
    static inline std::function<void(const std::string& text)> copy;
    static inline std::function<void(const std::string& url)> openLink;
    // Loads a scene by name; the splash is reloaded even when active.
    static inline std::function<void(std::string_view scene)> loadScene;
};

// Registers the settings screen and the account panels for content.
void RegisterAccountTypes();

// The settings screen: volumes, language, floating texts, the player id and the legal links.
class UIMainSettingsController : public BaseControlModel<Settings> {
public:
    std::string PlayerID() const;
    bool isNotLoggedIn() const;
    bool isLoggedIn() const { return !isNotLoggedIn(); }
    std::string LoginButtonText() const;
    std::string TextsInCombat() const;
    std::string CurrentLanguage() const;
    float MusicVolume() const;
    void MusicVolume(float value);
    float SfxVolume() const;
    void SfxVolume(float value);
    // The volumes as the player reads them beside the sliders ("80 %").
    std::string MusicVolumeText() const;
    std::string SfxVolumeText() const;
    // The testers' console, in builds that carry it.
    bool HasDebugConsole() const;
    void OpenDebugConsole();
    static std::string GetLoginService();

    void CopyID();
    void ChangeLanguage();
    void ChangeTextInCombat();
    void PrivacyPolicy();
    void TermsOfService() { PrivacyPolicy(); }
    void OnBack();
    void OnUserButton();
    void UseExistingAccount();
    void OnExitCombat();
    void Credits();
    void PlaySound();
    static void Describe(Type<UIMainSettingsController>& type);
};

// The user panel: logout, and the way to the deletion.
class UIUserPanelController : public BaseControlModelNoDataModel {
public:
    bool isLoggedIn() const;
    bool isNotLoggedIn() const { return !isLoggedIn(); }
    std::string serviceName() const { return UIMainSettingsController::GetLoginService(); }
    void OnBack();
    void Logout();
    void DeleteUser();
    Task<> DoLogout(bool deleteData);
    static void Describe(Type<UIUserPanelController>& type);
};

// The deletion of the account and everything in it.
class UIDeleteUserPanelController : public BaseControlModelNoDataModel {
public:
    void OnBack();
    Task<> DoDeleteUser();
    static void Describe(Type<UIDeleteUserPanelController>& type);
};

// Linking the guest to the platform account; when the account already belongs to another player
// with a house, the player keeps one of the two.
class UIChooseAccountPanelPanelController : public BaseControlModelNoDataModel {
public:
    struct GuestDojoData : DojoData {};
    struct OtherDojoData : DojoData {};

    bool activePopup = false;
    bool activeMessage() const { return !activePopup; }
    static GuestDojoData& guestData();
    static OtherDojoData& otherData();
    std::string guestName() const { return guestData().Name.value_or(""); }
    std::string otherName() const { return otherData().Name.value_or(""); }
    // The two houses as records that the house cells of the choice take.
    Handle<IDataModel> GuestHouse() const;
    Handle<IDataModel> OtherHouse() const;

    void OnEnable() override;
    void OnClose();
    Task<> GetInformation();
    Task<> ChooseGuest();
    Task<> ChooseOther();
    // A check or a choice under way; a second press meanwhile is ignored.
    bool IsChecking() const { return checking_; }
    static void Describe(Type<UIChooseAccountPanelPanelController>& type);

private:
    // Signs the other player in on the second profile, runs the step, and always comes back to the
    // guest on the default profile with the guest's house, whatever the step did.
    template <class Step>
    Task<bool> AsOtherPlayer(Step step);
    // Links the account to this player, signs in with it and closes the choice.
    Task<> LinkAndSignIn();
    bool checking_ = false;
};

// The two houses of the choice, as models that views can bind to.
class GuestDojoDataModel : public SingletonDataModel<UIChooseAccountPanelPanelController::GuestDojoData> {};
class OtherDojoDataModel : public SingletonDataModel<UIChooseAccountPanelPanelController::OtherDojoData> {};

}  // namespace vashtel
