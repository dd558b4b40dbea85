/*
 * Runs the service model against a client that answers from a queue, so no request leaves the
 * process. The service builds a request from the current environment; a good answer fills the
 * caller's object and may bring a token, which goes into the credential store and along with later
 * requests. The fake client never suspends, so the tests expect tasks to be finished when the
 * calls return and check them without waiting.
 */
#include "foundation/binding/rest_service.h"
#include "platform/core/log.h"
#include "platform/device/credential_store.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vashtel {
namespace {

// Answers every request with the next canned response, and keeps what it was sent.
class FakeClient : public HttpClient {
public:
    std::vector<HttpRequest> sent;
    std::vector<HttpResponse> answers;
    Task<HttpResponse> Send(HttpRequest request) override {
        sent.push_back(request);
        // front() needs an element, so a test must queue at least one answer for each request it
        // makes.
        HttpResponse answer = answers.front();
        answers.erase(answers.begin());
        co_return answer;
    }
};

struct Profile {
    std::string name = "unset";
    int level = 1;
    static constexpr auto Fields() {
        return std::tuple{Field("name", &Profile::name), Field("level", &Profile::level)};
    }
};

std::optional<std::string> HeaderOf(const HttpRequest& request, const std::string& name) {
    // Names are compared exactly, case included, and nullopt keeps an absent header apart from an
    // empty one.
    for (const auto& [key, value] : request.headers) {
        if (key == name) return value;
    }
    return std::nullopt;
}

class RestService : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsole(false);
        // The process id keeps test programs that run side by side apart; a file left by an
        // earlier one with the same id is removed.
        file = std::filesystem::temp_directory_path() / ("rest-tokens-" + std::to_string(::getpid()));
        std::filesystem::remove(file);
        store = std::make_unique<CredentialStore>(file);
        environment.environments = {{.name = "dev", .baseURL = "http://127.0.0.1:9/api/"}};
        environment.SetCredentials(*store);
        environment.client = &client;
        service.environmentModel = &environment;
    }
    void TearDown() override { std::filesystem::remove(file); }

    Profile Fetch(Profile profile) {
        // The request fills the local copy through its address, so the task has to be done before
        // this function returns.
        Task<Profile*> task = service.Get("profile", &profile);
        EXPECT_TRUE(task.IsDone());
        EXPECT_EQ(task.Result(), &profile);
        return profile;
    }

    // Members are destroyed from the last up, so the service goes before the environment, and that
    // before the client and the store it uses.
    std::filesystem::path file;
    std::unique_ptr<CredentialStore> store;
    FakeClient client;
    EnvironmentModel environment;
    BaseServiceModel service;
};

TEST_F(RestService, TokensComeFromAnswersAndGoWithTheSession) {
    client.answers = {{.status = 200, .body = R"({"name": "Kai"})", .headers = {{"accessToken", "abc"}}},
                      {.status = 200, .body = "{}"},
                      {.status = 200, .body = "{}"}};
    Profile profile = Fetch({});
    EXPECT_EQ(profile.name, "Kai");
    EXPECT_EQ(profile.level, 1);  // absent from the answer: kept
    const HttpRequest& first = client.sent[0];
    EXPECT_EQ(first.url, "http://127.0.0.1:9/api/profile");
    EXPECT_EQ(HeaderOf(first, "Authorization"), std::nullopt);
    EXPECT_EQ(HeaderOf(first, "Content-Type"), "application/json");
    EXPECT_EQ(HeaderOf(first, "Accept"), "*/*");
    EXPECT_TRUE(first.body.empty());

    Fetch({});  // no token in this answer: the stored one stays
    EXPECT_EQ(HeaderOf(client.sent[1], "Authorization"), "Bearer abc");
    // A second store opened on the same file finds the token, so it was written out and not only
    // kept in memory. The key is the environment's name followed by ".token".
    EXPECT_EQ(CredentialStore(file).Get("dev.token"), "abc");

    environment.Current().CloseSession();
    Fetch({});
    EXPECT_EQ(HeaderOf(client.sent[2], "Authorization"), std::nullopt);
}

TEST_F(RestService, AFailedAnswerLeavesTheTargetAndTheRoutineStillCallsBack) {
    std::vector<std::string> log;
    Log::SetListener([&log](LogLevel, std::string_view line) { log.emplace_back(line); });
    client.answers = {{.status = 404, .body = "not here", .headers = {{"accessToken", "ignored"}}},
                      {.status = 500, .body = "down"}};
    Profile profile = Fetch({.name = "Old", .level = 3});
    EXPECT_EQ(profile.name, "Old");
    EXPECT_EQ(profile.level, 3);
    EXPECT_EQ(environment.Current().accessToken(), "");
    EXPECT_NE(std::find(log.begin(), log.end(), "Error: ProtocolError / HTTP 404: -> not here"), log.end());

    Profile body{.name = "New", .level = 2};
    Profile target;
    bool called = false;
    // The callback gets the target even though the answer is a 500, and it has run by the time
    // Post returns.
    Task<> routine =
        service.Post<Profile, Profile>("profile", body, [&](Profile* p) { called = p == &target; }, &target);
    EXPECT_TRUE(called);
    // Both sides are parsed first, so key order and spacing do not matter.
    EXPECT_EQ(nlohmann::json::parse(client.sent[1].body), nlohmann::json::parse(R"({"name": "New", "level": 2})"));
    // The listener writes to the local log, so it must be taken off before the test ends.
    Log::SetListener(nullptr);
}

TEST_F(RestService, JsonThatDoesNotFitFailsTheTaskAndABadIndexFailsAtOnce) {
    client.answers = {{.status = 200, .body = R"({"level": "high"})"}};
    Profile profile;
    Task<Profile*> task = service.Get("profile", &profile);
    // The error is kept in the task and comes out when Result is called, not from Get.
    EXPECT_TRUE(task.HasFailed());
    EXPECT_ANY_THROW(task.Result());

    // There is one environment, at index 0. The setter accepts 4, and the next Current() throws.
    environment.CurrentIndex(4);
    EXPECT_THROW(environment.Current(), std::out_of_range);
}

}  // namespace
}  // namespace vashtel
