/*
 * Drives the settings, user, deletion and account choice panels. Button handlers reach sound,
 * navigation and scenes through optional hooks, and the longer account steps run as coroutines
 * over CloudFunctions, the authentication and the platform account. Those steps share the global
 * house and fighter models, which belong to whichever player is signed in, so a change of player
 * has to save, restore or clear them. The choice panel is the intricate one: it signs in as the
 * account's other player for a while, comes back to the guest, and then links or replaces.
 */
#include "backend/account/account_panels.h"

#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/gateway_hooks.h"
#include "backend/models/scene_manager.h"
#include "backend/startup/service_overlays.h"
#include "build_settings.h"
#include "platform/core/flag_up.h"
#include "platform/core/log.h"
#include "platform/core/text_format.h"
#include "platform/device/localization.h"
#include "platform/scene/object.h"

namespace vashtel {

namespace {

// The hooks may be unset, in which case sound and navigation calls do nothing.
void Play(const char* sound) {
    if (AccountPanelHooks::play) AccountPanelHooks::play(sound);
}
void Show(const char* path) {
    if (AccountPanelHooks::show) AccountPanelHooks::show(path);
}
void Hide(const char* path) {
    if (AccountPanelHooks::hide) AccountPanelHooks::hide(path);
}
// Unlike the other helpers this one has a fallback, so a scene change happens without a hook too.
void Load(Scenes scene) {
    if (AccountPanelHooks::loadScene) {
        AccountPanelHooks::loadScene(SceneName(scene));
    } else {
        SceneManager::LoadGameScene(scene);
    }
}

constexpr const char* kChoosePanel = "Settings.ChooseAccountPanel";

// The shared models still show the player who has just left; the next player, a new guest without a
// house above all, must not find that house and those fighters as if they were its own.
void ForgetPlayer() {
    // Assigning through the data base class replaces the contents and keeps the model objects that
    // screens are bound to. Everything is emptied before the first Raise, so a listener that reads
    // a second model does not find the old player there.
    static_cast<DojoData&>(SharedDojo()) = DojoData{};
    static_cast<FighterData&>(SharedFighter()) = FighterData{};
    static_cast<FighterData&>(SharedSelected()) = FighterData{};
    FighterData::fighters.clear();
    SharedDojo().Raise();
    SharedFighter().Raise();
    SharedSelected().Raise();
}

// Looked up on each call and dereferenced unchecked, so the services must be set before a panel
// uses them.
Authentication& Auth() { return *CloudFunctions::Services().authentication; }
PlatformAccount& Account() { return *CloudFunctions::Services().platformAccount; }

}  // namespace

// Shortens the id for display: "abcdefghijklmnop" becomes "abcdef...klmnop". An id of six
// characters or fewer appears whole on both sides, and an empty one gives just the dots.
std::string UIMainSettingsController::PlayerID() const {
    std::string id = CloudFunctions::GetCurrentPlayerId();
    std::size_t part = std::min<std::size_t>(6, id.size());
    return id.substr(0, part) + "..." + id.substr(id.size() - part);
}

bool UIMainSettingsController::isNotLoggedIn() const {
    return Settings::Instance().IdentityProvider() == IdentityProviders::Anonymous;
}
std::string UIMainSettingsController::LoginButtonText() const {
    return FormatText(Localization::CurrentCulture(), Localization::Get("Settings_Connect_With"), GetLoginService());
}

std::string UIMainSettingsController::TextsInCombat() const {
    static constexpr const char* kNames[] = {"All", "JustDamage", "None"};
    // The clamp keeps the index inside kNames whatever number the setting holds; a 7 would show as
    // "None".
    int choice = std::clamp(static_cast<int>(Settings::Instance().TextInCombat()), 0, 2);
    return Localization::Get(std::string("Settings_TextInCombat_") + kNames[choice]);
}

std::string UIMainSettingsController::CurrentLanguage() const { return Localization::Language(); }

float UIMainSettingsController::MusicVolume() const { return Settings::Instance().MusicVolume(); }
void UIMainSettingsController::MusicVolume(float value) {
    Settings::Instance().MusicVolume(value);
    // The percentage text is computed from the volume, so the bound views have to be told to read
    // again.
    Raise();
}
float UIMainSettingsController::SfxVolume() const { return Settings::Instance().SfxVolume(); }
void UIMainSettingsController::SfxVolume(float value) {
    Settings::Instance().SfxVolume(value);
    Raise();
}
namespace {
// Rounds to the nearest whole number: 0.256 becomes "26 %", where a plain cast would give 25.
std::string Percent(float volume) { return std::to_string(static_cast<int>(std::lround(volume * 100))) + " %"; }
}  // namespace

std::string UIMainSettingsController::MusicVolumeText() const { return Percent(MusicVolume()); }
std::string UIMainSettingsController::SfxVolumeText() const { return Percent(SfxVolume()); }

bool UIMainSettingsController::HasDebugConsole() const { return UIDebugConsoleController::IsAvailable(); }

void UIMainSettingsController::OpenDebugConsole() {
    Play("ButtonClick");
    UIDebugConsoleController::Open();
}

std::string UIMainSettingsController::GetLoginService() { return Localization::Get("Settings_Platform_Players"); }

void UIMainSettingsController::CopyID() {
    Play("ButtonClick");
    // Copies the full id, not the shortened one on screen.
    if (AccountPanelHooks::copy) AccountPanelHooks::copy(CloudFunctions::GetCurrentPlayerId());
}

void UIMainSettingsController::ChangeLanguage() {
    Play("ButtonClick");
    auto languages = Localization::Languages();
    if (languages.empty()) return;
    auto current = std::find(languages.begin(), languages.end(), Localization::Language());
    // Steps to the next language and wraps from the last to the first. A current language that is
    // not in the list also leads to the first.
    auto next = current == languages.end() || current + 1 == languages.end() ? languages.begin() : current + 1;
    Settings::Instance().Language(*next);
    Raise();
}

void UIMainSettingsController::ChangeTextInCombat() {
    Play("ButtonClick");
    int next = static_cast<int>(Settings::Instance().TextInCombat()) + 1;
    // _last is the end mark, not a choice, so reaching it wraps to 0.
    if (next >= static_cast<int>(TextInConmbat::_last)) next = 0;
    Settings::Instance().TextInCombat(static_cast<TextInConmbat>(next));
    Raise();
}

void UIMainSettingsController::PrivacyPolicy() {
    Play("ButtonClick");
    if (AccountPanelHooks::openLink) AccountPanelHooks::openLink(std::string(build_settings::LegalUrl));
}

void UIMainSettingsController::OnBack() {
    Play("ButtonBackClick");
    // The handlers above change settings without calling Save; closing the panel does it for all
    // of them.
    Settings::Instance().Save();
    Hide("Settings");
}

void UIMainSettingsController::OnUserButton() {
    Play("ButtonClick");
    Show("Settings.UserPanel");
}

void UIMainSettingsController::UseExistingAccount() {
    Play("ButtonClick");
    Show(kChoosePanel);
}

void UIMainSettingsController::OnExitCombat() {
    Play("ButtonBackClick");
    Load(Scenes::SC_Lobby);
}

void UIMainSettingsController::Credits() { Play("ButtonClick"); }
void UIMainSettingsController::PlaySound() { Play("ButtonClick"); }

bool UIUserPanelController::isLoggedIn() const {
    // Relies on the order of the enum: every provider after Anonymous counts as logged in.
    return Settings::Instance().IdentityProvider() > IdentityProviders::Anonymous;
}

void UIUserPanelController::OnBack() {
    Play("ButtonBackClick");
    Hide("Settings.UserPanel");
}

// Only opens the confirmation panel; the deletion itself is in DoDeleteUser.
void UIUserPanelController::DeleteUser() {
    Play("TrashButton");
    Show("Settings.DeleteUserPanel");
}

void UIUserPanelController::Logout() {
    if (isLoggedIn()) {
        [[maybe_unused]] Task<> out = DoLogout(false);
        return;
    }
    // A guest loses the game with the session, so the guest is asked first.
    if (!GatewayHooks::showAcceptCancel) return;
    // Declining leaves the session and the data untouched. The callback holds this panel's
    // pointer, so the panel must still exist when the player answers.
    GatewayHooks::showAcceptCancel("MSG_Warning", "MSG_LogoutAnonymous", "UI_General_Accept", "UI_General_Cancel",
                                   [this](bool accepted) {
                                       if (accepted) {
                                           [[maybe_unused]] Task<> out = DoLogout(true);
                                       }
                                   });
}

// Ends the session and returns to the splash; deleteData is true for a guest who confirmed. The
// deletion comes first because it acts on the player who is still signed in, and if it throws,
// none of the sign-out steps run.
Task<> UIUserPanelController::DoLogout(bool deleteData) {
    Play("ButtonClick");
    if (deleteData) {
        Log::Info("[ZVQ] DoLogout -> BORRA LOS DATOS!!!");
        co_await CloudFunctions::DeletePlayerData();
    }
    Log::Info("[ZVQ] DoLogout -> cuenta conectada: {}", Account().IsSignedIn());
    Account().SignOut();
    Auth().SignOut(true);
    Log::Info("[ZVQ] DoLogout -> cuenta conectada: {}", Account().IsSignedIn());
    // Settings and tutorial progress are flushed before the models are cleared and the scene
    // changes.
    Settings::Instance().Flush();
    if (GatewayHooks::flushTutorial) GatewayHooks::flushTutorial();
    ForgetPlayer();
    Load(Scenes::SC_Splash);
}

void UIDeleteUserPanelController::OnBack() {
    Play("ButtonBackClick");
    Hide("Settings.DeleteUserPanel");
}

Task<> UIDeleteUserPanelController::DoDeleteUser() {
    // A deletion that fails on the way (the server or the network) leaves the player on this panel,
    // free to try again; the failure is logged here, as nobody awaits a button's handler.
    std::optional<std::string> failure;
    try {
        co_await CloudFunctions::DeleteUser();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        Log::Error("[ZVQ] DeleteUser: {}", *failure);
        co_return;
    }
    // Reached only after a successful deletion, so a failed one keeps the player's models as they
    // are.
    ForgetPlayer();
    Load(Scenes::SC_Splash);
}

UIChooseAccountPanelPanelController::GuestDojoData& UIChooseAccountPanelPanelController::guestData() {
    return GuestDojoDataModel::Instance();
}

UIChooseAccountPanelPanelController::OtherDojoData& UIChooseAccountPanelPanelController::otherData() {
    return OtherDojoDataModel::Instance();
}

// Wraps the same instance that guestData() returns, in the form that Describe exposes to bindings.
Handle<IDataModel> UIChooseAccountPanelPanelController::GuestHouse() const {
    return Handle<IDataModel>(&GuestDojoDataModel::Instance());
}

Handle<IDataModel> UIChooseAccountPanelPanelController::OtherHouse() const {
    return Handle<IDataModel>(&OtherDojoDataModel::Instance());
}

void UIChooseAccountPanelPanelController::OnEnable() {
    // Each opening starts without the choice; GetInformation raises it again if there are two
    // houses to choose from.
    activePopup = false;
    // A scene wakes every panel before its navigation hides the closed ones; only a panel that is
    // really open looks at the account, or the sign-in page would open by itself.
    if (GetObject().IsActiveInHierarchy()) {
        [[maybe_unused]] Task<> checking = GetInformation();
    }
    BaseControlModelNoDataModel::OnEnable();
}

void UIChooseAccountPanelPanelController::OnClose() { Hide(kChoosePanel); }

// Runs one step signed in as the account's own player, then returns to the anonymous player with
// the guest's house back in the shared model. Returns true only if the step finished and a player
// is signed in afterwards. Callers must stop on false, as the failure has been logged here and is
// not thrown on.
template <class Step>
Task<bool> UIChooseAccountPanelPanelController::AsOtherPlayer(Step step) {
    // A copy, not a reference, because the step may load the other player's house into the shared
    // model.
    DojoData guestHouse = SharedDojo();
    std::optional<std::string> failure;
    try {
        Auth().SignOut(false);
        // The visit has its own profile, so the sign-in is kept apart from the "default" one that
        // is restored below.
        Auth().SwitchProfile("temporal");
        co_await Auth().SignInWithAccount(Account().AccessToken());
        co_await step();
    } catch (const std::exception& error) {
        // Only the message is kept here, because the way back needs co_await, which C++ forbids
        // inside a catch block.
        failure = error.what();
    }
    // From here on the steps run after success and failure alike, so a failed visit does not leave
    // the other profile selected.
    Auth().SignOut(false);
    Auth().SwitchProfile("default");
    co_await CloudFunctions::AnonymouslySignIn();
    static_cast<DojoData&>(SharedDojo()) = guestHouse;
    SharedDojo().Raise();
    if (failure) Log::Error("[ZVQ] The other player's step failed: {}", *failure);
    co_return !failure && CloudFunctions::IsSignedIn();
}

// The last step for a guest who keeps the current house: links the account, then signs in again
// through it. The provider is recorded only after that sign-in returns, so an exception leaves the
// setting as it was and the panel open.
Task<> UIChooseAccountPanelPanelController::LinkAndSignIn() {
    co_await CloudFunctions::LinkWithAccountAsync(true);
    CloudFunctions::SignOut();
    co_await Auth().SignInWithAccount(Account().AccessToken());
    Settings::Instance().IdentityProvider(IdentityProviders::Provider);
    OnClose();
}

// Decides what opening the panel leads to. An account that is not linked elsewhere just closes it.
// Otherwise the other player is visited: without a house there the guest is linked at once, and
// with one the player has to choose.
Task<> UIChooseAccountPanelPanelController::GetInformation() {
    // checking_ is shared with ChooseGuest and ChooseOther, so a second press or a reopening
    // returns at once while one of them is still running. The flag's guard lives until the
    // coroutine ends.
    if (checking_) co_return;
    FlagUp busy(*this, checking_);
    LinkResult result = co_await CloudFunctions::LinkWithAccountAsync(false);
    if (result != LinkResult::AlreadyLinked) {
        OnClose();
        co_return;
    }
    // Copied before the visit, while the shared model still holds the guest's house.
    static_cast<DojoData&>(guestData()) = SharedDojo();
    GuestDojoDataModel::Instance().Raise();
    std::string otherId;
    bool otherHasHouse = false;
    // The lambda captures locals by reference. That holds because this coroutine waits for the
    // step, so its frame outlives it.
    bool ok = co_await AsOtherPlayer([&]() -> Task<> {
        otherId = Auth().PlayerId();
        otherHasHouse = co_await CloudFunctions::GetDojo();
        if (otherHasHouse) {
            // GetDojo leaves its result in the shared model, and AsOtherPlayer overwrites that
            // with the guest's house on return, so it must be copied within the step.
            static_cast<DojoData&>(otherData()) = SharedDojo();
            OtherDojoDataModel::Instance().Raise();
        }
    });
    // After a failed visit it is unknown whether the other house exists, so nothing is linked or
    // offered.
    if (!ok) co_return;
    if (otherHasHouse) {
        activePopup = true;
        // Equal ids mean that the guest and the account are already one player; there is nothing
        // to choose, and only the provider is recorded.
        if (otherId == CloudFunctions::GetCurrentPlayerId()) {
            Settings::Instance().IdentityProvider(IdentityProviders::Provider);
            OnClose();
        } else {
            Raise();
        }
        co_return;
    }
    co_await LinkAndSignIn();
}

// Keeps the guest's house: deletes the other player's data during a visit, then links the account
// to the guest. If the visit fails, the choice stays up and nothing is linked.
Task<> UIChooseAccountPanelPanelController::ChooseGuest() {
    if (checking_) co_return;
    FlagUp busy(*this, checking_);
    bool ok = co_await AsOtherPlayer([]() -> Task<> { co_await CloudFunctions::DeletePlayerData(); });
    if (!ok) co_return;
    activePopup = false;
    Raise();
    co_await LinkAndSignIn();
}

// Keeps the account's house and gives up the guest's, then starts over from the splash, so that
// the next player's data is loaded anew.
Task<> UIChooseAccountPanelPanelController::ChooseOther() {
    if (checking_) co_return;
    FlagUp busy(*this, checking_);
    // Must come before SignOut, since it deletes the data of whoever is signed in, here still the
    // guest.
    co_await CloudFunctions::DeletePlayerData();
    activePopup = false;
    Raise();
    CloudFunctions::SignOut();
    co_await Auth().SignInWithAccount(Account().AccessToken());
    CloudFunctions::SignOut();
    Settings::Instance().IdentityProvider(IdentityProviders::Provider);
    // The shared models still hold the guest's house at this point.
    ForgetPlayer();
    Load(Scenes::SC_Splash);
}

void UIMainSettingsController::Describe(Type<UIMainSettingsController>& type) {
    using Self = UIMainSettingsController;
    // The names are the strings that bindings use, so renaming one here breaks the content that
    // refers to it. The volume getters and setters share a name, and the casts pick the overload.
    type.Property("PlayerID", &UIMainSettingsController::PlayerID)
        .Property("isNotLoggedIn", &UIMainSettingsController::isNotLoggedIn)
        .Property("isLoggedIn", &UIMainSettingsController::isLoggedIn)
        .Property("LoginButtonText", &UIMainSettingsController::LoginButtonText)
        .Property("TextsInCombat", &UIMainSettingsController::TextsInCombat)
        .Property("CurrentLanguage", &UIMainSettingsController::CurrentLanguage)
        .Property("MusicVolume", static_cast<float (Self::*)() const>(&Self::MusicVolume),
                  static_cast<void (Self::*)(float)>(&Self::MusicVolume))
        .Property("SfxVolume", static_cast<float (Self::*)() const>(&Self::SfxVolume),
                  static_cast<void (Self::*)(float)>(&Self::SfxVolume))
        .Property("MusicVolumeText", &Self::MusicVolumeText)
        .Property("SfxVolumeText", &Self::SfxVolumeText)
        .Property("HasDebugConsole", &Self::HasDebugConsole)
        .Method("OpenDebugConsole", &Self::OpenDebugConsole)
        .Method("Credits", &Self::Credits)
        .Method("PlaySound", &Self::PlaySound)
        .Method("CopyID", &UIMainSettingsController::CopyID)
        .Method("ChangeLanguage", &UIMainSettingsController::ChangeLanguage)
        .Method("ChangeTextInCombat", &UIMainSettingsController::ChangeTextInCombat)
        .Method("PrivacyPolicy", &UIMainSettingsController::PrivacyPolicy)
        .Method("TermsOfService", &UIMainSettingsController::TermsOfService)
        .Method("OnBack", &UIMainSettingsController::OnBack)
        .Method("OnUserButton", &UIMainSettingsController::OnUserButton)
        .Method("UseExistingAccount", &UIMainSettingsController::UseExistingAccount)
        .Method("OnExitCombat", &UIMainSettingsController::OnExitCombat);
}

void UIUserPanelController::Describe(Type<UIUserPanelController>& type) {
    type.Property("isLoggedIn", &UIUserPanelController::isLoggedIn)
        .Property("serviceName", &UIUserPanelController::serviceName)
        .Property("isNotLoggedIn", &UIUserPanelController::isNotLoggedIn)
        .Method("OnBack", &UIUserPanelController::OnBack)
        .Method("Logout", &UIUserPanelController::Logout)
        .Method("DeleteUser", &UIUserPanelController::DeleteUser);
}

void UIDeleteUserPanelController::Describe(Type<UIDeleteUserPanelController>& type) {
    type.Method("OnBack", &UIDeleteUserPanelController::OnBack)
        .Method("DoDeleteUser", &UIDeleteUserPanelController::DoDeleteUser);
}

void UIChooseAccountPanelPanelController::Describe(Type<UIChooseAccountPanelPanelController>& type) {
    // The names guestData and otherData lead to the handle getters, not to the C++ functions of
    // the same names, which return plain references.
    type.Property("activePopup", &UIChooseAccountPanelPanelController::activePopup)
        .Property("guestName", &UIChooseAccountPanelPanelController::guestName)
        .Property("otherName", &UIChooseAccountPanelPanelController::otherName)
        .Property("guestData", &UIChooseAccountPanelPanelController::GuestHouse)
        .Property("otherData", &UIChooseAccountPanelPanelController::OtherHouse)
        .Property("activeMessage", &UIChooseAccountPanelPanelController::activeMessage)
        .Method("OnClose", &UIChooseAccountPanelPanelController::OnClose)
        .Method("ChooseGuest", &UIChooseAccountPanelPanelController::ChooseGuest)
        .Method("ChooseOther", &UIChooseAccountPanelPanelController::ChooseOther);
}

// Called from RegisterGameTypes. Each panel names BaseControlModel<> as its base, which must match
// its class.
void RegisterAccountTypes() {
    Types::Register<UIUserPanelController, BaseControlModel<>>("UIUserPanelController");
    Types::Register<UIDeleteUserPanelController, BaseControlModel<>>("UIDeleteUserPanelController");
    Types::Register<UIChooseAccountPanelPanelController, BaseControlModel<>>("UIChooseAccountPanelPanelController");
}

}  // namespace vashtel
