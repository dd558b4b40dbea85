/*
 * Runs the client's start against a fake backend held by the fixture: services first, then
 * sign-in, then the module, which passes the version gate and loads tables and player. Tests shape
 * the run beforehand by editing the fake's save, game data or HTTP routes, and afterwards read the
 * outcome from static state such as the CloudFunctions flags, the fighter roster and the shared
 * models. SessionTest reuses the same fixture for the first two steps alone, including resumed
 * sessions, the account page and linking. Hooks stand in for dialogs, links and quitting, and are
 * static as well, so whoever sets one has to clear it.
 */
#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/equipment_indices.h"
#include "backend/gateway/gateway_hooks.h"
#include "backend/settings/settings.h"

#include "fake_backend.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

using testing::Drive;
using testing::FakeBackend;
using testing::FakeHttp;

// Goes through FighterData and ToJson so that the save entry has the model's own field names. The
// idx written here is independent of the number in the save key it is stored under, which the
// roster test relies on.
nlohmann::json Fighter(int idx, const std::string& id, int level = 1) {
    FighterData fighter;
    fighter.Idx = idx;
    fighter.Id = id;
    fighter.Level = level;
    fighter.Name = "F" + id;
    return ToJson(fighter);
}

// A signed-in player on the fake backend, with tables that pass the version gate.
struct StartupTest : ::testing::Test {
    FakeBackend backend;
    std::vector<std::string> restartBoxes;

    void SetUp() override {
        // The extra pair of braces makes "data" an array holding one row object. The row lists
        // Statics with its hash, which is what makes the refresh ask for that table; the next line
        // supplies the table itself.
        backend.gameData["Hashes"] = {{"data", {{{"key", "Statics"}, {"value", "s1"}}}}};
        backend.gameData["Statics"] = {{"MinVersion", "1.0"}};
        // The hook is static and captures this fixture, so it has to be cleared in TearDown;
        // otherwise a later call would write into a destroyed object.
        GatewayHooks::showRestartBox = [this](std::string text) { restartBoxes.push_back(text); };
    }
    void TearDown() override { GatewayHooks::showRestartBox = nullptr; }

    // The three calls depend on each other in this order, and each is driven before the next
    // begins. Any change to the fake backend has to be made before this runs.
    void Start() {
        auto services = CloudFunctions::InitializeServices();
        Drive(services);
        auto signIn = CloudFunctions::AnonymouslySignIn();
        Drive(signIn);
        auto module = CloudFunctions::InitializeModule();
        Drive(module);
        // A failed ASSERT leaves only this helper, not the test that called it; here it keeps
        // Result from being asked of a task that is still running.
        ASSERT_TRUE(module.IsDone());
        module.Result();
    }
};

// Nothing is put in the save, which is the state of a brand-new player: an empty roster counts as
// a finished start, not as a failure.
TEST_F(StartupTest, APlayerWithoutHouseOrFightersStillFinishesTheStart) {
    Start();
    EXPECT_TRUE(CloudFunctions::IsInitialized);
    EXPECT_TRUE(FighterData::fighters.empty());
    EXPECT_EQ(CloudFunctions::GetCurrentPlayerId(), "guest-player-0001");
    EXPECT_TRUE(std::filesystem::exists(backend.folder / "cache" / "Statics.json"));
}

TEST_F(StartupTest, TheRosterIsCompactInSlotOrderAndTheSelectedFighterIsCurrent) {
    backend.save["Dojo"] = {{"Name", "House"}, {"Level", 3}, {"Coins", 50}};
    backend.save["Fighter0"] = Fighter(0, "a");
    // The key says slot 2 but the fighter's Idx is 1, with no Fighter1 in the save. The roster
    // closes that gap, so "c" ends at position 1, and Selected = 1 means this position and not the
    // key's number.
    backend.save["Fighter2"] = Fighter(1, "c", 7);
    backend.save["Selected"] = 1;
    // With two fighters the valid positions are 0 and 1. The first row therefore belongs to "c",
    // while fighterIdx 2 matches nobody and must add neither a league nor a pending reward.
    backend.http.routes["functions/GetFightersRanking"] = [](const HttpRequest&) {
        return FakeHttp::Json({{"result",
                                {{"data",
                                  {{{"fighterIdx", 1}, {"bucket", "L1T2_4"}, {"position", 2}, {"rewards", true}},
                                   {{"fighterIdx", 2}, {"bucket", "L1T2_4"}, {"position", 3}, {"rewards", true}}}}}}});
    };
    Start();
    ASSERT_EQ(FighterData::fighters.size(), 2u);
    EXPECT_EQ(FighterData::fighters[1]->Id, std::optional<std::string>("c"));
    EXPECT_EQ(SharedFighter().Id, std::optional<std::string>("c"));
    EXPECT_EQ(SharedFighter().Level, 7);
    // Compares addresses, not values: the selected fighter must point at the shared house itself,
    // so that a later change to the house is seen through the fighter too.
    EXPECT_EQ(SharedFighter().Dojo.get(), &static_cast<DojoData&>(SharedDojo()));
    EXPECT_EQ(SharedDojo().Coins, 50);
    EXPECT_EQ(SharedDojo().CurrentFighterSelectedIdx, 1);
    EXPECT_EQ(EquipmentIndices::ServerSelectedFighterIdx, 1);
    // The row for fighterIdx 1 carries position 2 and the league holds 3, one more than the server
    // sent.
    EXPECT_EQ(FighterData::fighters[1]->league->position, 3);
    EXPECT_EQ(LastSeasonResult::PendingRewards, std::vector<int>{1}) << "a row past the roster is ignored";
}

TEST_F(StartupTest, AMissingRankingAnswerLeavesTheLeaguesAndTheStartGoesOn) {
    backend.save["Fighter0"] = Fighter(0, "a");
    backend.save["Selected"] = 0;
    // The return type is spelled out because the body has no return statement from which
    // HttpResponse could be deduced.
    backend.http.routes["functions/GetFightersRanking"] = [](const HttpRequest&) -> HttpResponse {
        FakeHttp::Unreachable();
    };
    Start();
    EXPECT_TRUE(CloudFunctions::IsInitialized);
    EXPECT_EQ(FighterData::fighters.size(), 1u);
    // A null league is a normal state after a successful start, so code that reads it has to check
    // first.
    EXPECT_EQ(FighterData::fighters[0]->league, nullptr);
}

TEST_F(StartupTest, AFailedStepFailsTheStartAndLeavesItUnfinished) {
    // Assigning the whole table drops the fixture's MinVersion, which leaves the gate nothing to
    // compare the app with.
    backend.gameData["Statics"] = {{"EnergyPerBattle", 4}};
    auto services = CloudFunctions::InitializeServices();
    Drive(services);
    // Sign-in is not driven here: the fake answers it during the call, as the session tests show
    // by reading the token straight afterwards.
    auto signIn = CloudFunctions::AnonymouslySignIn();
    auto module = CloudFunctions::InitializeModule();
    Drive(module);
    EXPECT_TRUE(module.HasFailed()) << "a table without a minimum version cannot pass the gate";
    EXPECT_FALSE(CloudFunctions::IsInitialized);
}

TEST_F(StartupTest, AnOutdatedAppShowsTheBoxOpensTheStoreAndQuits) {
    // The fixture's minimum of 1.0 lets the app through; 2.0 puts it below the minimum and brings
    // up the dialog with the store address from this same table.
    backend.gameData["Statics"] = {{"MinVersion", "2.0"}, {"AndroidStoreURL", "store://vashtel"}};
    std::function<void(bool)> press;
    std::vector<std::string> opened;
    bool quit = false;
    GatewayHooks::showAcceptCancel = [&](std::string, std::string body, std::string, std::string, auto callback) {
        EXPECT_EQ(body, "MSG_OldVersion");
        // Keeps the dialog's callback so the test can play the player's press later. Until it is
        // called the module task stays pending, which is why the task is checked as not done
        // before the press.
        press = callback;
    };
    GatewayHooks::openLink = [&](const std::string& url) { opened.push_back(url); };
    GatewayHooks::quit = [&] { quit = true; };
    auto services = CloudFunctions::InitializeServices();
    Drive(services);
    auto signIn = CloudFunctions::AnonymouslySignIn();
    auto module = CloudFunctions::InitializeModule();
    Drive(module, 3);
    ASSERT_TRUE(press);
    EXPECT_FALSE(module.IsDone());
    press(true);
    Drive(module, 3);
    EXPECT_TRUE(quit);
    // Comparing the whole list also catches a link that is opened twice.
    EXPECT_EQ(opened, std::vector<std::string>{"store://vashtel"});
    // These three hooks capture locals of this test by reference, and TearDown clears only the
    // restart box, so they must go before the locals do.
    GatewayHooks::showAcceptCancel = nullptr;
    GatewayHooks::openLink = nullptr;
    GatewayHooks::quit = nullptr;
}

TEST_F(StartupTest, DoInitializationGoesOnWhenAPlayerIsSignedInAlready) {
    // Signs in through the authentication object directly, ahead of DoInitialization. The guest
    // count staying at 1 shows that the existing player was kept and no second guest was made.
    auto signIn = backend.authentication->SignInAnonymously();
    ASSERT_TRUE(backend.authentication->IsSignedIn());
    auto task = CloudFunctions::DoInitialization();
    Drive(task);
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(CloudFunctions::IsInitialized);
    EXPECT_EQ(backend.guests, 1);
}

TEST_F(StartupTest, WaitingForTheModuleEndsTheFrameItIsReady) {
    auto waiting = CloudFunctions::WaitUntilInitializationComplete();
    auto start = CloudFunctions::DoInitialization();
    EXPECT_FALSE(waiting.IsDone());
    Drive(start);
    // Driving the start does not finish the waiting task by itself; this one further scheduler
    // step lets it notice that the module is ready.
    Scheduler::Advance(0.01, 0.01);
    EXPECT_TRUE(waiting.IsDone());
    auto again = CloudFunctions::WaitUntilInitializationComplete();
    EXPECT_TRUE(again.IsDone()) << "once ready, the wait does not yield";
}

// The services start and the sign-in paths.
struct SessionTest : StartupTest {};

TEST_F(SessionTest, TheEnvironmentCodeChoosesTheServicesEnvironment) {
    // Each case pairs the code the server reports with the full name given to the services and the
    // short form kept in env. An unknown code such as "xyz" is not kept: it becomes "production"
    // and "prd".
    struct Case {
        const char* code;
        const char* environment;
        const char* env;
    } cases[] = {{"tst", "testing", "tst"},
                 {"dev", "development", "dev"},
                 {"qwl", "Quillon", "qwl"},
                 {"xyz", "production", "prd"},
                 {"", "production", "prd"}};
    for (const auto& c : cases) {
        // A new backend for each case, hiding the fixture's one, so that the environment is chosen
        // afresh instead of being carried over from the case before.
        FakeBackend fresh;
        fresh.environmentCode = c.code;
        auto task = CloudFunctions::InitializeServices();
        Drive(task);
        EXPECT_EQ(CloudFunctions::environment, c.environment) << c.code;
        EXPECT_EQ(CloudFunctions::env, c.env) << c.code;
        EXPECT_EQ(fresh.core->Options().environment, c.environment);
        EXPECT_EQ(BuildConfig::current.ver, "7");
        EXPECT_FALSE(BuildConfig::current.hard);
        auto again = CloudFunctions::InitializeServices();
        EXPECT_TRUE(again.IsDone());
        EXPECT_EQ(fresh.http.To("functions/GetStatics").size(), 1u) << "the environment is chosen once per run";
    }
}

TEST_F(SessionTest, AMissingStartUpAnswerSetsTheError) {
    backend.http.routes["functions/GetStatics"] = [](const HttpRequest&) -> HttpResponse { FakeHttp::Unreachable(); };
    auto task = CloudFunctions::InitializeServices();
    Drive(task);
    // The failure is reported through the flag and message, so a caller has to look at IsError
    // after driving the task. Only the start of the message is compared, since the cause follows
    // it.
    EXPECT_TRUE(CloudFunctions::IsError);
    EXPECT_TRUE(CloudFunctions::ErrorMessage.starts_with("Error al inicializar servicios: "));
    EXPECT_EQ(backend.core->State(), ServicesState::Uninitialized);
}

TEST_F(SessionTest, TheSavedSessionIsResumedAndAnExpiredOneIsForgotten) {
    auto first = CloudFunctions::AnonymouslySignIn();
    EXPECT_TRUE(backend.authentication->SessionTokenExists());
    // Signing out ends the session but keeps its token on the device, and that token is what the
    // next sign-in sends to get the same player back.
    CloudFunctions::SignOut();
    EXPECT_TRUE(backend.authentication->SessionTokenExists());
    auto resumed = CloudFunctions::AnonymouslySignIn();
    EXPECT_EQ(nlohmann::json::parse(backend.http.To("auth/guest").back()->body)["sessionToken"], "token-guest");

    CloudFunctions::SignOut();
    // Overwrites the stored token with one the backend does not accept. The sign-in then raises
    // Expired, sets the error and deletes the token, so the same stale value is not sent again.
    backend.credentials->Set("session.default", "stale");
    bool expired = false;
    auto listening = backend.authentication->Expired.Connect([&] { expired = true; });
    auto stale = CloudFunctions::AnonymouslySignIn();
    EXPECT_TRUE(expired);
    EXPECT_TRUE(CloudFunctions::IsError);
    EXPECT_FALSE(backend.authentication->SessionTokenExists());
}

TEST_F(SessionTest, ACancelledAccountPageFallsBackToAGuest) {
    auto task = CloudFunctions::AccountSignIn();
    ASSERT_TRUE(backend.account->IsPageOpen());
    backend.account->Cancel();
    Drive(task);
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(CloudFunctions::IsSignedIn());
    EXPECT_EQ(CloudFunctions::GetCurrentPlayerId(), "guest-player-0001");
    EXPECT_FALSE(CloudFunctions::IsError) << "the fallback clears the flag";
    // The message outlives the recovered failure although the flag is cleared, so IsError, not a
    // non-empty message, tells whether the last sign-in failed.
    EXPECT_TRUE(CloudFunctions::ErrorMessage.starts_with("Error al iniciar sesión: "));
}

TEST_F(SessionTest, AnAccountSignInUsesThePagesFieldsAndNeverLogsThePassword) {
    std::vector<std::string> lines;
    Log::SetListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto task = CloudFunctions::AccountSignIn();
    backend.account->name = "ana";
    backend.account->password = "short";
    backend.account->SubmitSignIn();
    // The refused password leaves the same page open and the same task pending, so the second
    // submit completes the original sign-in.
    EXPECT_TRUE(backend.account->IsPageOpen()) << "a short password stays on the page";
    backend.account->password = "correct horse battery";
    backend.account->SubmitSignIn();
    Drive(task);
    // The listener writes to a local vector, so it is removed before that vector goes out of
    // scope.
    Log::SetListener(nullptr);
    EXPECT_EQ(CloudFunctions::GetCurrentPlayerId(), "account-player-01");
    EXPECT_EQ(Settings::Instance().IdentityProvider(), IdentityProviders::Provider);
    EXPECT_EQ(nlohmann::json::parse(backend.http.To("auth/account").back()->body)["password"], "correct horse battery");
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("correct horse"), std::string::npos) << line;
        EXPECT_EQ(line.find("token-account"), std::string::npos) << line;
    }
}

TEST_F(SessionTest, LinkingAnotherPlayersAccountNeedsForce) {
    auto signIn = CloudFunctions::AnonymouslySignIn();
    backend.http.routes["auth/link"] = [](const HttpRequest& request) {
        // Plays a server on which the account belongs to someone else: without force it answers
        // 409 with a code that the client turns into AlreadyLinked, a result and not an exception;
        // with force it accepts.
        if (!nlohmann::json::parse(request.body)["force"].get<bool>())
            return FakeHttp::Json({{"code", "AccountAlreadyLinked"}, {"message", "taken"}}, 409);
        return FakeHttp::Json({{"playerId", "guest-player-0001"}, {"account", "ana"}});
    };
    // Linking uses the credentials of the account page, so the page has to be filled in and
    // submitted before either link call.
    backend.account->Authenticate();
    backend.account->name = "ana";
    backend.account->password = "long enough";
    backend.account->SubmitSignIn();
    auto plain = CloudFunctions::LinkWithAccountAsync(false);
    Drive(plain);
    EXPECT_EQ(plain.Result(), LinkResult::AlreadyLinked);
    auto forced = CloudFunctions::LinkWithAccountAsync(true);
    Drive(forced);
    EXPECT_EQ(forced.Result(), LinkResult::Success);

    CloudFunctions::SignOut();
    // Set by hand so the test can tell "left alone" from "cleared". With nobody signed in the call
    // finishes at once with None.
    CloudFunctions::IsError = true;
    auto nobody = CloudFunctions::LinkWithAccountAsync(false);
    EXPECT_EQ(nobody.Result(), LinkResult::None);
    EXPECT_TRUE(CloudFunctions::IsError) << "no signed-in player leaves the flag alone";
}

}  // namespace
}  // namespace vashtel
