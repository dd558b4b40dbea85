/*
 * Tests the account panels against a fake backend whose HTTP routes answer from a few fixture
 * variables. The account choice tests sign in a guest with a house, submit a platform account, and
 * let the panel find out who owns that account and whether that player has a house. Depending on
 * the answers the panel links at once, takes the account over, or shows both houses and waits for
 * a choice. The remaining tests cover the settings panel, logout and user deletion, with hooks
 * recording scene changes instead of performing them.
 */
#include "backend/account/account_panels.h"

#include "backend/gateway/gateway_hooks.h"
#include "fake_backend.h"
#include "platform/core/log.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

using testing::Drive;
using testing::FakeBackend;
using testing::FakeHttp;

// Tells which player a request was sent as. The 7 is the length of the word Bearer and the space
// after it; a request without the header gives an empty string.
std::string Bearer(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers)
        if (name == "Authorization") return value.substr(7);
    return {};
}

// A guest with a house, and a platform account that the page has filled in.
struct ChooseAccountTest : ::testing::Test {
    FakeBackend backend;
    std::vector<std::string> hidden;
    std::vector<std::string> scenes;
    nlohmann::json otherHouse;  // null: the other player has none
    bool otherHouseFails = false;
    // The fake server's record of who holds the platform account. The routes below read it on each
    // request, so a test can change it after SetUp, and a successful link rewrites it.
    std::string accountOwner = "account-player-01";
    UIChooseAccountPanelPanelController panel;

    void SetUp() override {
        AccountPanelHooks::hide = [this](const std::string& path) { hidden.push_back(path); };
        AccountPanelHooks::loadScene = [this](std::string_view scene) { scenes.emplace_back(scene); };
        CloudFunctions::module = std::make_shared<VashtelServicesBindings>(*backend.moduleCalls);
        backend.ModuleAnswer("DeletePlayerData", "");
        // The token follows the owner: a free or already linked account signs in as the guest, any
        // other owner gets token-account, which the save route uses to recognise the other player.
        backend.http.routes["auth/account"] = [this](const HttpRequest&) {
            std::string token = accountOwner == "guest-player-0001" ? "token-guest" : "token-account";
            return FakeHttp::Json({{"playerId", accountOwner}, {"sessionToken", token}});
        };
        backend.http.routes["auth/link"] = [this](const HttpRequest& request) {
            bool force = nlohmann::json::parse(request.body)["force"];
            // An account held by someone else is refused with 409 unless the request forces it.
            // Only this route moves ownership, so a test that finds the guest as owner knows a
            // forced link went through.
            if (accountOwner != "guest-player-0001" && !force)
                return FakeHttp::Json({{"code", "AccountAlreadyLinked"}, {"message", "taken"}}, 409);
            accountOwner = "guest-player-0001";
            return FakeHttp::Json({{"playerId", "guest-player-0001"}});
        };
        backend.http.routes["cloud-save/load"] = [this](const HttpRequest& request) {
            // Only the other player's session can see otherHouse; requests with any other token
            // get an empty save.
            if (Bearer(request) != "token-account") return FakeHttp::Json({{"items", nlohmann::json::object()}});
            if (otherHouseFails) return FakeHttp::Json({{"code", "ServerError"}, {"message", "down"}}, 500);
            nlohmann::json items = nlohmann::json::object();
            if (!otherHouse.is_null()) items["Dojo"] = otherHouse;
            return FakeHttp::Json({{"items", items}});
        };
        auto signIn = CloudFunctions::AnonymouslySignIn();
        // Gives the guest a house in the shared data, which the tests later expect to find
        // untouched by the look at the other player.
        SharedDojo().Name = "Guest House";
        // The account name and password are filled in between opening the sign-in and submitting
        // it, as a player would on the page.
        backend.account->Authenticate();
        backend.account->name = "ana";
        backend.account->password = "long enough";
        backend.account->SubmitSignIn();
    }
    void TearDown() override {
        AccountPanelHooks::hide = nullptr;
        AccountPanelHooks::loadScene = nullptr;
    }
    // Runs the panel's whole inquiry to its end, so the tests can look at the outcome straight
    // away.
    void Check() {
        auto task = panel.GetInformation();
        Drive(task);
        ASSERT_TRUE(task.IsDone());
    }
};

TEST_F(ChooseAccountTest, AFreeAccountIsLinkedAtOnce) {
    // With the guest as owner the link succeeds without force, so the panel has nothing to ask.
    accountOwner = "guest-player-0001";
    Check();
    EXPECT_EQ(hidden, std::vector<std::string>{"Settings.ChooseAccountPanel"});
    EXPECT_EQ(Settings::Instance().IdentityProvider(), IdentityProviders::Provider);
}

TEST_F(ChooseAccountTest, AnAccountOfAPlayerWithoutAHouseIsTakenOver) {
    Check();
    EXPECT_EQ(hidden, std::vector<std::string>{"Settings.ChooseAccountPanel"});
    // The first owner was account-player-01 and its save is empty, so the panel forced the link
    // without asking.
    EXPECT_EQ(accountOwner, "guest-player-0001");
    EXPECT_EQ(CloudFunctions::GetCurrentPlayerId(), "guest-player-0001");
    // Looking into the other player's save used another session; the panel has to end on the
    // guest's own profile.
    EXPECT_EQ(backend.authentication->Profile(), "default");
}

TEST_F(ChooseAccountTest, BothHousesAreShownWhenTheOtherPlayerHasOne) {
    otherHouse = {{"Name", "Other House"}, {"Level", 9}};
    int shown = 0;
    static const char key = 0;
    Listener listener = Listener::Of(&shown, &key, [&] { ++shown; });
    OtherDojoDataModel::Instance().RegisterListener(listener);
    // Set back to zero after registering, so that only notifications from the inquiry itself are
    // counted.
    shown = 0;
    Check();
    // The listener refers to locals of this test and has to be removed before they go out of
    // scope.
    OtherDojoDataModel::Instance().UnregisterListener(listener);
    EXPECT_TRUE(panel.activePopup);
    EXPECT_TRUE(hidden.empty());
    EXPECT_EQ(GuestDojoDataModel::Instance().Name, std::optional<std::string>("Guest House"));
    EXPECT_EQ(OtherDojoDataModel::Instance().Name, std::optional<std::string>("Other House"));
    EXPECT_EQ(shown, 1) << "views bound to the other house hear of it";
    // The other house goes into its own model; the shared data must still describe the guest until
    // a choice is made.
    EXPECT_EQ(SharedDojo().Name, std::optional<std::string>("Guest House"));
    EXPECT_EQ(CloudFunctions::GetCurrentPlayerId(), "guest-player-0001");

    auto choose = panel.ChooseOther();
    Drive(choose);
    EXPECT_EQ(scenes, std::vector<std::string>{"SC_Splash"});
    EXPECT_EQ(Settings::Instance().IdentityProvider(), IdentityProviders::Provider);
}

TEST_F(ChooseAccountTest, AFailureOnTheOtherPlayerAlwaysComesBackToTheGuest) {
    // The other player's sign-in still works and only reading its save fails, with a 500, so the
    // failure comes while the panel is away from the guest.
    otherHouseFails = true;
    Check();
    EXPECT_FALSE(panel.activePopup);
    EXPECT_EQ(CloudFunctions::GetCurrentPlayerId(), "guest-player-0001");
    EXPECT_EQ(backend.authentication->Profile(), "default");
    EXPECT_EQ(SharedDojo().Name, std::optional<std::string>("Guest House"));
    EXPECT_NE(accountOwner, "guest-player-0001") << "nothing was taken over";
}

TEST_F(ChooseAccountTest, KeepingTheGuestErasesTheOtherPlayerAndLinksTheAccount) {
    otherHouse = {{"Name", "Other House"}};
    Check();
    auto choose = panel.ChooseGuest();
    Drive(choose);
    auto deletions = backend.http.To("DeletePlayerData");
    ASSERT_EQ(deletions.size(), 1u);
    // Deletion acts on whoever is signed in, so the token shows that the panel switched to the
    // other player before erasing and came back afterwards.
    EXPECT_EQ(Bearer(*deletions[0]), "token-account") << "the other player's data goes";
    EXPECT_EQ(accountOwner, "guest-player-0001");
    EXPECT_EQ(CloudFunctions::GetCurrentPlayerId(), "guest-player-0001");
    EXPECT_FALSE(panel.activePopup);
}

TEST(SettingsPanel, TheShortIdAndTheFloatingTextCycle) {
    FakeBackend backend;
    UIMainSettingsController settings;
    auto signIn = backend.authentication->SignInAnonymously();
    // Of guest-player-0001 the first six and last six characters remain, with three dots between
    // them.
    EXPECT_EQ(settings.PlayerID(), "guest-...r-0001");
    Settings::Instance().TextInCombat(TextInConmbat::None);
    // None is followed by All, so the setting wraps round instead of stopping.
    settings.ChangeTextInCombat();
    EXPECT_EQ(Settings::Instance().TextInCombat(), TextInConmbat::All);
}

TEST(UserPanel, AGuestIsAskedBeforeTheLogoutErasesItsGame) {
    FakeBackend backend;
    CloudFunctions::module = std::make_shared<VashtelServicesBindings>(*backend.moduleCalls);
    backend.ModuleAnswer("DeletePlayerData", "");
    std::vector<std::string> scenes;
    AccountPanelHooks::loadScene = [&](std::string_view scene) { scenes.emplace_back(scene); };
    std::function<void(bool)> answer;
    // Keeps the callback instead of answering, so the test can look at the state before and after
    // each reply.
    GatewayHooks::showAcceptCancel = [&](std::string, std::string body, std::string, std::string, auto callback) {
        EXPECT_EQ(body, "MSG_LogoutAnonymous");
        answer = callback;
    };
    auto signIn = backend.authentication->SignInAnonymously();
    Settings::Instance().IdentityProvider(IdentityProviders::Anonymous);
    UIUserPanelController panel;
    panel.Logout();
    ASSERT_TRUE(answer);
    answer(false);
    EXPECT_TRUE(CloudFunctions::IsSignedIn()) << "cancel leaves everything";
    // Data of the leaving player is planted here, so the checks below can see that logout clears
    // the client as well as the server.
    SharedDojo().Name = "Old House";
    FighterData::fighters.push_back(std::make_shared<FighterData>());
    panel.Logout();
    answer(true);
    EXPECT_EQ(backend.http.To("DeletePlayerData").size(), 1u);
    EXPECT_FALSE(SharedDojo().Name) << "the next player does not find this house as its own";
    EXPECT_TRUE(FighterData::fighters.empty());
    EXPECT_FALSE(CloudFunctions::IsSignedIn());
    EXPECT_FALSE(backend.authentication->SessionTokenExists());
    EXPECT_EQ(scenes, std::vector<std::string>{"SC_Splash"});

    auto again = backend.authentication->SignInAnonymously();
    Settings::Instance().IdentityProvider(IdentityProviders::Provider);
    panel.Logout();
    // The count is still the one from the guest's logout, so this second logout sent no deletion.
    EXPECT_EQ(backend.http.To("DeletePlayerData").size(), 1u) << "an account holder keeps the server data";
    GatewayHooks::showAcceptCancel = nullptr;
    AccountPanelHooks::loadScene = nullptr;
}

// A deletion whose server call fails leaves the player signed in on the panel, with the failure logged
// by the panel rather than by nobody.
TEST(DeleteUserPanel, ADeletionThatFailsOnTheWayStaysOnThePanel) {
    FakeBackend backend;
    CloudFunctions::module = std::make_shared<VashtelServicesBindings>(*backend.moduleCalls);
    // The request gets no response at all, which differs from a server that answers with an error.
    backend.Module("DeletePlayerData", [](const HttpRequest&) -> HttpResponse { FakeHttp::Unreachable(); });
    std::vector<std::string> scenes, errors;
    AccountPanelHooks::loadScene = [&](std::string_view scene) { scenes.emplace_back(scene); };
    Log::SetListener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    auto signIn = backend.authentication->SignInAnonymously();
    UIDeleteUserPanelController panel;
    auto failing = panel.DoDeleteUser();
    Drive(failing);
    ASSERT_TRUE(failing.IsDone());
    // The task ends normally because the panel deals with the failure itself; otherwise it would
    // surface in the task.
    EXPECT_FALSE(failing.HasFailed());
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("[ZVQ] DeleteUser:"), std::string::npos) << ::testing::PrintToString(errors);
    for (const auto& line : errors) EXPECT_EQ(line.find("nobody awaited"), std::string::npos) << line;
    EXPECT_TRUE(scenes.empty());
    EXPECT_TRUE(CloudFunctions::IsSignedIn());

    // The listener writes to a local list and has to be removed before that list is destroyed.
    Log::SetListener(nullptr);
    AccountPanelHooks::loadScene = nullptr;
}

}  // namespace
}  // namespace vashtel
