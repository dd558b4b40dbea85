/*
 * Runs sign-in, cloud saves and module calls against a small HTTP server on its own thread, then
 * checks the account page without any network. The client makes progress only while the test polls
 * it, so a call is started, waited for, and then asked for its result, which either returns the
 * value or throws the service's own kind of error. The server's handlers note the headers they
 * receive, and the tests compare those notes with what should have been sent. Each loopback test
 * gets a fresh server, port and credential file.
 */
#include "platform/device/curl_http_client.h"
#include "platform/services/authentication.h"
#include "platform/services/cloud_save.h"
#include "platform/services/module_calls.h"
#include "platform/services/platform_account.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <thread>

namespace vashtel {
namespace {

// The services over real HTTP to a server on a loopback port that answers as the backend does.
struct LoopbackTest : ::testing::Test {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    // Server threads fill these two lists. An entry is added before its answer is sent, so a test
    // may read them once the matching task is done.
    std::vector<std::string> requestIds;
    std::vector<std::string> bearers;
    // The random part keeps test runs at the same time out of each other's file. It must stay
    // above the credential store, which is initialised from it.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("vashtel-loopback-{:x}.json", std::random_device()());
    CurlHttpClient http;
    std::unique_ptr<HostedConnection> connection;
    CredentialStore credentials{file};

    void SetUp() override {
        // One request per connection, so stopping the server need not wait for idle connections.
        server.set_keep_alive_max_count(1);
        server.Post("/auth/guest", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"playerId":"p1","sessionToken":"secret-token"})", "application/json");
        });
        server.Post("/auth/account", [](const httplib::Request&, httplib::Response& response) {
            response.status = 401;
            response.set_content(R"({"code":"InvalidCredentials","message":"wrong password"})", "application/json");
        });
        server.Post("/cloud-save/load", [this](const httplib::Request& request, httplib::Response& response) {
            bearers.push_back(request.get_header_value("Authorization"));
            // The answer is the same whatever keys are asked for, so any other key counts as never
            // saved.
            response.set_content(R"({"items":{"Dojo":{"Name":"House"}}})", "application/json");
        });
        server.Post(R"(/modules/VashtelServices/([A-Za-z]+))", [this](const httplib::Request& request,
                                                                      httplib::Response& response) {
            // Noted before the outcome is chosen, so refused calls leave their id as well.
            requestIds.push_back(request.get_header_value("X-Request-Id"));
            // The first group of the pattern is the endpoint's name: "Refused" gets a 422, any
            // other name gets its own body back.
            if (request.matches[1] == "Refused") {
                response.status = 422;
                response.set_content(R"({"reason":"ScriptError","message":"<zvq>NoCoins</zvq>"})", "application/json");
            } else {
                response.set_content(request.body, "application/json");
            }
        });
        // Binding comes before the thread starts, so the port is already known here. The wait
        // below makes sure the server is running, because stopping one that is not yet running
        // would have no effect and leave TearDown stuck in the join.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        connection = std::make_unique<HostedConnection>(http, fmt::format("http://127.0.0.1:{}/", port));
    }
    void TearDown() override {
        // Listening returns only after the stop, so joining first would block for good.
        server.stop();
        thread.join();
        // Removing a file that was never written is no error, so tests that save no credentials
        // need no special case.
        std::filesystem::remove(file);
    }
    template <class T>
    void Wait(Task<T>& task) {
        // The bound turns a request that never finishes into a failure instead of a hang.
        for (int i = 0; i < 500 && !task.IsDone(); ++i) http.Poll(10);
        ASSERT_TRUE(task.IsDone());
    }
};

TEST_F(LoopbackTest, ASessionIsSavedAndCarriedByEveryLaterRequest) {
    Authentication auth(*connection, credentials);
    auto signIn = auth.SignInAnonymously();
    Wait(signIn);
    // Called for its exception: a failed sign-in would show up here and not in the checks that
    // follow.
    signIn.Result();
    EXPECT_EQ(auth.PlayerId(), "p1");
    EXPECT_TRUE(auth.SessionTokenExists());
    CloudSave save(*connection);
    auto read = save.LoadPlayerData({"Dojo", "Selected"}, SaveAccess::Protected);
    Wait(read);
    auto items = read.Result();
    EXPECT_EQ(items.at("Dojo")["Name"], "House");
    // A key without saved data is left out of the result, not returned as an empty value.
    EXPECT_FALSE(items.contains("Selected"));
    // Only the load handler records this header, so a single entry is expected although two
    // requests were made.
    EXPECT_EQ(bearers, std::vector<std::string>{"Bearer secret-token"});
}

TEST_F(LoopbackTest, RefusalsAndLostConnectionsBecomeTheirErrorKinds) {
    Authentication auth(*connection, credentials);
    auto account = auth.SignInWithAccount({"ana", "long enough"});
    Wait(account);
    try {
        account.Result();
        // This records a failure and returns from the test; it does not throw, so the catch below
        // cannot swallow it.
        FAIL() << "the sign-in was refused";
    } catch (const AuthenticationError& error) {
        EXPECT_EQ(error.Code(), AuthErrorCode::InvalidCredentials);
        // Error texts may end up in logs, so the password must not appear in them.
        EXPECT_EQ(std::string(error.what()).find("long enough"), std::string::npos);
    }

    ModuleCalls calls(*connection);
    auto echoed = calls.CallModuleEndpoint("VashtelServices", "Echo", R"({"a":1})", "id-1");
    Wait(echoed);
    EXPECT_EQ(echoed.Result(), R"({"a":1})");
    auto refused = calls.CallModuleEndpoint("VashtelServices", "Refused", "{}", "id-2");
    Wait(refused);
    try {
        refused.Result();
        FAIL() << "the endpoint refused";
    } catch (const ModuleCallError& error) {
        EXPECT_EQ(error.Reason(), ModuleErrorReason::ScriptError);
        // The script's message arrives exactly as sent, markup included, while the reason's name
        // becomes an enum value.
        EXPECT_STREQ(error.what(), "<zvq>NoCoins</zvq>");
    }
    EXPECT_EQ(requestIds, (std::vector<std::string>{"id-1", "id-2"}));

    // Nothing is expected to listen on port 1, so the connection itself fails and no HTTP status
    // exists to derive a reason from.
    HostedConnection nowhere(http, "http://127.0.0.1:1/");
    ModuleCalls lost(nowhere);
    auto unreachable = lost.CallModuleEndpoint("VashtelServices", "Echo", "{}", "id-3");
    Wait(unreachable);
    try {
        unreachable.Result();
        FAIL() << "nobody listens there";
    } catch (const ModuleCallError& error) {
        EXPECT_EQ(error.Reason(), ModuleErrorReason::Network);
    }
}

TEST(PlatformAccountPage, RefusesShortFieldsAndCancelsAsAFailure) {
    PlatformAccount account;
    std::vector<std::string> failures;
    int signedIn = 0;
    auto a = account.SignInFailed.Connect([&](std::string why) { failures.push_back(why); });
    auto b = account.SignedIn.Connect([&] { ++signedIn; });
    account.Authenticate();
    account.name = "an";
    account.password = "long enough";
    account.SubmitRegister();
    // Two letters are too few, while "ana" passes further down. The message is a text key, not the
    // wording shown to the player.
    EXPECT_EQ(account.PageMessage(), "Account_Name_Length");
    EXPECT_TRUE(account.IsPageOpen());
    account.Cancel();
    // The refused registration did not signal a failure; closing the page did, and it is the only
    // entry.
    EXPECT_EQ(failures, std::vector<std::string>{"cancelled"});
    EXPECT_FALSE(account.IsSignedIn());
    account.Authenticate();
    EXPECT_TRUE(account.password.empty()) << "a reopened page does not keep the password";
    account.name = "ana";
    account.password = "long enough";
    account.SubmitSignIn();
    EXPECT_EQ(signedIn, 1);
    // A successful sign-in moves the password into the access token and empties the field on the
    // page.
    EXPECT_EQ(account.AccessToken().password, "long enough");
    EXPECT_TRUE(account.password.empty());
}

TEST(PlatformAccountPage, ARefusalLastsUntilAFieldIsEditedOrThePageOpensAgain) {
    PlatformAccount account;
    account.Authenticate();
    account.SubmitSignIn();
    // Both fields are empty here, and the name is checked before the password.
    EXPECT_EQ(account.PageMessage(), "Account_Name_Length");
    // The result tells whether the edit took a refusal away, not whether the text changed: the
    // third edit below changes "a" to "an" and still returns false.
    EXPECT_FALSE(account.EditName("")) << "the same text given back is no edit";
    EXPECT_EQ(account.PageMessage(), "Account_Name_Length");
    EXPECT_TRUE(account.EditName("a"));
    EXPECT_EQ(account.PageMessage(), "");
    EXPECT_FALSE(account.EditName("an")) << "there is no refusal left to take away";
    account.SubmitSignIn();
    EXPECT_EQ(account.PageMessage(), "Account_Name_Length") << "a field still wrong is refused again";
    account.EditName("ana");
    account.SubmitSignIn();
    // With the name long enough the check gets as far as the password, which is still empty.
    EXPECT_EQ(account.PageMessage(), "Account_Password_Length");
    EXPECT_TRUE(account.EditPassword("short"));
    EXPECT_EQ(account.PageMessage(), "");
    account.SubmitRegister();
    account.Cancel();
    account.Authenticate();
    EXPECT_EQ(account.PageMessage(), "") << "a page opened again starts without the last refusal";
}

}  // namespace
}  // namespace vashtel
