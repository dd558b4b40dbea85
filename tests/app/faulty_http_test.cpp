#include "app/drive/faulty_http.h"

#include "platform/core/scheduler.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vashtel {
namespace {

// Answers every request with the same record and counts what reached it.
class ServerStandIn : public HttpClient {
public:
    int reached = 0;
    Task<HttpResponse> Send(HttpRequest) override {
        ++reached;
        co_return HttpResponse{.status = 200, .body = R"({"Coins":120,"Name":"Ravka","Banner":[1,2,3]})"};
    }
};

struct Outcome {
    bool failed = false;
    std::string body;
};

Outcome SendOne(HttpClient& client) {
    Task<HttpResponse> task = client.Send({.method = "POST", .url = "http://127.0.0.1:1/modules/x?token=secret"});
    for (int frame = 0; frame < 2000 && !task.IsDone(); ++frame) Scheduler::Advance(0.05, 0.05);
    EXPECT_TRUE(task.IsDone());
    try {
        return {.body = task.Result().body};
    } catch (const HttpError& error) {
        EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos) << "the log must not show a query";
        return {.failed = true};
    }
}

TEST(FaultyHttpClient, EverySpoiledAnswerFailsOrCannotBeReadAsAnotherRecord) {
    ServerStandIn server;
    FaultyHttpClient faulty(server, 42, 1.0);
    int failures = 0, broken = 0, late = 0;
    for (int i = 0; i < 300; ++i) {
        int before = server.reached;
        Outcome outcome = SendOne(faulty);
        if (outcome.failed) {
            ++failures;
            continue;
        }
        // A delayed answer arrives whole; any other that arrives is cut or garbled past reading.
        if (outcome.body == R"({"Coins":120,"Name":"Ravka","Banner":[1,2,3]})") {
            ++late;
        } else {
            ++broken;
            EXPECT_TRUE(nlohmann::json::parse(outcome.body, nullptr, false).is_discarded()) << outcome.body;
        }
        EXPECT_EQ(server.reached, before + 1);
    }
    EXPECT_EQ(faulty.FaultCount(), 300u);
    // Lost requests never reach the server; lost answers do, so the server acts on more than arrives.
    EXPECT_GT(failures, 60);
    EXPECT_GT(broken, 60);
    EXPECT_GT(late, 20);
    EXPECT_LT(server.reached, 300);
    EXPECT_GT(server.reached, 300 - failures);
}

TEST(FaultyHttpClient, AtNoRatePassesEveryExchangeUntouched) {
    ServerStandIn server;
    FaultyHttpClient faulty(server, 42, 0.0);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(SendOne(faulty).body, R"({"Coins":120,"Name":"Ravka","Banner":[1,2,3]})");
    EXPECT_EQ(server.reached, 50);
    EXPECT_EQ(faulty.FaultCount(), 0u);
}

}  // namespace
}  // namespace vashtel
