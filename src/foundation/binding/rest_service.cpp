/*
 * Sends HTTP requests to the current environment and hands the parsed JSON answer to a callback.
 * Send builds the request with PrepareQuery, awaits the client and passes the outcome to
 * ResponseQuery. An access token found in an answer's header replaces the kept one and goes out
 * with the environment's later requests; it outlasts the program's run only if SetCredentials has
 * supplied a store.
 */
#include "foundation/binding/rest_service.h"

#include "platform/core/log.h"
#include "platform/device/credential_store.h"

#include <stdexcept>

namespace vashtel {
namespace {

// The name "dev" gives "dev.token", so environments of the same name share one stored token, and
// renaming one loses sight of its old token.
std::string TokenKey(const std::string& name) { return name + ".token"; }

}  // namespace

std::string EnvironmentModel::EnvironmentDescription::accessToken() {
    if (_accessToken.empty() && store) _accessToken = store->Get(TokenKey(name)).value_or("");
    return _accessToken;
}

void EnvironmentModel::EnvironmentDescription::accessToken(const std::string& value) {
    if (value.empty()) return;
    _accessToken = value;
    if (store) store->Set(TokenKey(name), value);
}

void EnvironmentModel::EnvironmentDescription::CloseSession() {
    _accessToken.clear();
    // The stored copy must go as well, or the next accessToken() would load it again.
    if (store) store->Delete(TokenKey(name));
}

EnvironmentModel::EnvironmentDescription& EnvironmentModel::Current() {
    // CurrentIndex accepts any number, so the range is checked here on use: with three
    // environments, 0 to 2 pass and 3 throws.
    if (currentIndex < 0 || std::size_t(currentIndex) >= environments.size()) {
        throw std::out_of_range("no environment " + std::to_string(currentIndex));
    }
    return environments[std::size_t(currentIndex)];
}

void EnvironmentModel::SetCredentials(CredentialStore& store) {
    // Only the environments present now get the pointer, and the store must outlive them.
    for (auto& environment : environments) environment.store = &store;
}

HttpRequest EnvironmentModel::PrepareQuery(const std::string& method, const std::string& path,
                                           std::optional<nlohmann::json> body) {
    EnvironmentDescription& environment = Current();
    Log::Info("Query: {} {} {}", method, environment.baseURL, path);
    HttpRequest request{.method = method, .url = environment.baseURL + path};
    if (std::string token = environment.accessToken(); !token.empty()) {
        request.headers.emplace_back("Authorization", "Bearer " + token);
    }
    request.headers.emplace_back("Accept", "*/*");
    request.headers.emplace_back("Content-Type", "application/json");
    if (body) request.body = body->dump();
    return request;
}

bool EnvironmentModel::ResponseQuery(const HttpRequest& request, const std::optional<HttpResponse>& response,
                                     const std::string& error,
                                     const std::function<void(const nlohmann::json&)>& target) {
    if (!response || !response->IsSuccess()) {
        std::string kind = response ? "ProtocolError" : "ConnectionError";
        std::string text = response ? response->body : "";
        std::string message = response ? "HTTP " + std::to_string(response->status) : error;
        Log::Warning("Error: {} / {}: -> {}", kind, message, text);
        return false;
    }
    if (auto token = response->Header("accessToken")) Current().accessToken(*token);
    Log::Info("({}) {} {} -> {}", response->status, request.method, SafeUrl(request.url), response->body);
    // Without a target the body is never parsed, so it need not be JSON. With one, a malformed
    // body throws out of Send, after the new token has already been kept.
    if (target) target(nlohmann::json::parse(response->body));
    return true;
}

Task<> EnvironmentModel::Send(std::string method, std::string path, std::optional<nlohmann::json> body,
                              std::function<void(const nlohmann::json&)> target) {
    HttpRequest request = PrepareQuery(method, path, std::move(body));
    std::optional<HttpResponse> response;
    std::string error;
    try {
        response = co_await client->Send(request);
    } catch (const HttpError& failure) {
        // The response stays empty here, which ResponseQuery logs as a ConnectionError with this
        // text; an answer with a failing status is a ProtocolError instead.
        error = failure.what();
    }
    ResponseQuery(request, response, error, target);
}

}  // namespace vashtel
