#pragma once

#include "backend/gateway/cloud_functions.h"
#include "platform/core/scheduler.h"
#include "platform/device/credential_store.h"
#include "platform/device/http_client.h"
#include "platform/services/authentication.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vashtel::testing {

// An HTTP client that answers from handlers by path, at once, and keeps every request it saw. A
// handler that throws HttpError stands for a request without an answer.
class FakeHttp : public HttpClient {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    std::map<std::string, Handler> routes;
    std::vector<HttpRequest> sent;

    Task<HttpResponse> Send(HttpRequest request) override {
        sent.push_back(request);
        std::string path = request.url.substr(request.url.find('/', request.url.find("//") + 2) + 1);
        auto it = routes.find(path);
        if (it == routes.end()) co_return HttpResponse{404, R"({"code":"NotFound","message":"no route"})", {}};
        co_return it->second(request);
    }

    std::vector<const HttpRequest*> To(std::string_view path) const {
        std::vector<const HttpRequest*> found;
        for (const auto& request : sent)
            if (request.url.ends_with(path)) found.push_back(&request);
        return found;
    }

    static HttpResponse Json(const nlohmann::json& body, long status = 200) { return {status, body.dump(), {}}; }
    static HttpResponse Text(std::string body) { return {200, std::move(body), {}}; }
    [[noreturn]] static HttpResponse Unreachable() { throw HttpError(HttpError::Kind::Connection, "POST unreachable"); }
};

// A player's backend kept in memory, behind FakeHttp: sign-in, the cloud save, the game data and the
// module's endpoints as handlers that a test fills in.
class FakeBackend {
public:
    FakeBackend();
    ~FakeBackend();

    FakeHttp http;
    std::filesystem::path folder;
    std::unique_ptr<CredentialStore> credentials;
    std::unique_ptr<HostedConnection> connection;
    std::unique_ptr<ServicesCore> core;
    std::unique_ptr<Authentication> authentication;
    std::unique_ptr<PlatformAccount> account;
    std::unique_ptr<CloudSave> cloudSave;
    std::unique_ptr<ModuleCalls> moduleCalls;

    // The protected keys of the player and the game-data item "Cacheable".
    nlohmann::json save = nlohmann::json::object();
    nlohmann::json gameData = nlohmann::json::object();
    std::string environmentCode = "prd";
    int guests = 0;

    // Answers one module endpoint.
    void Module(const std::string& endpoint, FakeHttp::Handler handler) {
        http.routes["modules/VashtelServices/" + endpoint] = std::move(handler);
    }
    void ModuleAnswer(const std::string& endpoint, const nlohmann::json& answer) {
        Module(endpoint, [answer](const HttpRequest&) {
            return answer.is_string() ? FakeHttp::Text(answer.get<std::string>()) : FakeHttp::Json(answer);
        });
    }
};

// Moves the clocks on in frames until the task ends, at most the given seconds.
template <class T>
void Drive(Task<T>& task, double seconds = 60) {
    for (double waited = 0; !task.IsDone() && waited < seconds; waited += 0.05) Scheduler::Advance(0.05, 0.05);
}

// Puts the gateway's static state back to what a fresh run starts with.
void ResetGateway();

}  // namespace vashtel::testing
