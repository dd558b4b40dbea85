#include "platform/device/curl_http_client.h"

#include "platform/core/join.h"
#include "platform/core/log.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <thread>

namespace vashtel {
namespace {

// A server on the loopback address that echoes what it got, answers slowly or with an error status.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Post("/echo",
                     [](const httplib::Request& request, httplib::Response& response) { Echo(request, response); });
        server_.Get("/echo",
                    [](const httplib::Request& request, httplib::Response& response) { Echo(request, response); });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("{\"error\":\"no such thing\"}", "application/json");
        });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            response.set_content("late", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

private:
    static void Echo(const httplib::Request& request, httplib::Response& response) {
        nlohmann::json echo{
            {"method", request.method}, {"body", request.body}, {"query", request.get_param_value("q")}};
        for (const auto& [name, value] : request.headers) echo["headers"][name] = value;
        response.set_header("accessToken", "fresh-token");
        response.set_content(echo.dump(), "application/json");
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

template <class T>
T RunUntilDone(CurlHttpClient& client, Task<T>& task) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) client.Poll(20);
    EXPECT_TRUE(task.IsDone());
    return task.Result();
}

struct CurlHttpClientTest : testing::Test {
    LoopbackServer server;
    CurlHttpClient client;
    std::vector<std::string> lines;
    void SetUp() override {
        Log::SetConsole(false);
        Log::SetLevel(LogLevel::Debug);
        Log::SetListener([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        Log::SetListener(nullptr);
        Log::SetLevel(LogLevel::Info);
        // No header value or query, which may carry a token, ever reaches the log.
        for (const auto& line : lines) {
            EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
            EXPECT_EQ(line.find("fresh-token"), std::string::npos) << line;
        }
    }
};

TEST_F(CurlHttpClientTest, SendsMethodHeadersAndBodyAndReadsTheAnswer) {
    auto task = client.Send({.method = "POST",
                             .url = server.Url("/echo?q=s3cret"),
                             .headers = {{"Authorization", "Bearer s3cret"}, {"Content-Type", "application/json"}},
                             .body = R"({"env":"prd"})",
                             .timeout = 5});
    HttpResponse response = RunUntilDone(client, task);
    EXPECT_EQ(response.status, 200);
    EXPECT_TRUE(response.IsSuccess());
    auto echo = nlohmann::json::parse(response.body);
    EXPECT_EQ(echo["method"], "POST");
    EXPECT_EQ(echo["body"], R"({"env":"prd"})");
    EXPECT_EQ(echo["query"], "s3cret");
    EXPECT_EQ(echo["headers"]["Authorization"], "Bearer s3cret");
    EXPECT_EQ(echo["headers"]["Content-Type"], "application/json");
    EXPECT_EQ(response.Header("ACCESSTOKEN"), "fresh-token");
    EXPECT_FALSE(response.Header("X-Missing"));
    EXPECT_EQ(client.OpenCount(), 0u);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("/echo -> 200"), std::string::npos) << lines.back();

    // A GET carries no body.
    auto get = client.Send({.url = server.Url("/echo")});
    EXPECT_EQ(nlohmann::json::parse(RunUntilDone(client, get).body)["body"], "");
}

TEST_F(CurlHttpClientTest, AnErrorStatusIsAnAnswer) {
    auto task = client.Send({.url = server.Url("/missing")});
    HttpResponse response = RunUntilDone(client, task);
    EXPECT_EQ(response.status, 404);
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.body, "{\"error\":\"no such thing\"}");
}

TEST_F(CurlHttpClientTest, NoAnswerFailsTheTaskWithItsKind) {
    auto slow = client.Send({.url = server.Url("/slow?key=s3cret"), .headers = {{"X-Key", "s3cret"}}, .timeout = 0.2});
    auto refused = client.Send({.url = "http://user:s3cret@127.0.0.1:1/none", .timeout = 2});
    auto kindOf = [&](Task<HttpResponse>& task) {
        try {
            RunUntilDone(client, task);
        } catch (const HttpError& error) {
            EXPECT_EQ(std::string(error.what()).find("s3cret"), std::string::npos) << error.what();
            return error.GetKind();
        }
        ADD_FAILURE() << "the request did not fail";
        return HttpError::Kind::Cancelled;
    };
    EXPECT_EQ(kindOf(slow), HttpError::Kind::Timeout);
    EXPECT_EQ(kindOf(refused), HttpError::Kind::Connection);
}

TEST_F(CurlHttpClientTest, RequestsRunSideBySideAndEndWithTheClient) {
    auto slowTask = client.Send({.url = server.Url("/slow")});
    auto a = client.Send({.url = server.Url("/echo")});
    auto b = client.Send({.url = server.Url("/missing")});
    auto both = WhenAll(std::move(a), std::move(b));
    auto [first, second] = RunUntilDone(client, both);
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(second.status, 404);
    // The slow one is still out; a client that goes takes its open requests down with it.
    EXPECT_FALSE(slowTask.IsDone());
    auto owner = std::make_unique<CurlHttpClient>();
    auto orphan = owner->Send({.url = server.Url("/slow")});
    owner.reset();
    ASSERT_TRUE(orphan.IsDone());
    try {
        orphan.Result();
        ADD_FAILURE() << "an open request survived its client";
    } catch (const HttpError& error) {
        EXPECT_EQ(error.GetKind(), HttpError::Kind::Cancelled);
    }
    RunUntilDone(client, slowTask);
}

}  // namespace
}  // namespace vashtel
