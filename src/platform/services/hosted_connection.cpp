/*
 * Carries the services' requests to the backend and turns refusals into HostedError. Post hands
 * back whatever answer arrives; PostJson builds on it and accepts only a successful status with a
 * JSON object.
 */
#include "platform/services/hosted_connection.h"

namespace vashtel {

Task<HttpResponse> HostedConnection::Post(std::string path, std::string body, HttpHeaders extra) {
    HttpRequest request;
    request.method = "POST";
    request.url = base_ + path;
    request.body = std::move(body);
    request.timeout = kTimeoutSeconds;
    request.headers = {{"Content-Type", "application/json"}};
    if (!token_.empty()) request.headers.emplace_back("Authorization", "Bearer " + token_);
    for (auto& header : extra) request.headers.push_back(std::move(header));
    co_return co_await http_.Send(std::move(request));
}

Task<nlohmann::json> HostedConnection::PostJson(std::string path, nlohmann::json body) {
    HttpResponse response = co_await Post(std::move(path), body.dump());
    if (!response.IsSuccess()) throw ToHostedError(response);
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // either, so one check covers both cases.
    auto parsed = nlohmann::json::parse(response.body, nullptr, false);
    if (!parsed.is_object())
        throw HostedError(response.status, "BadAnswer", "the backend's answer is not a JSON object");
    co_return parsed;
}

HostedError ToHostedError(const HttpResponse& response) {
    auto parsed = nlohmann::json::parse(response.body, nullptr, false);
    // Defaults for a body without usable fields: a plain-text 404 gives the code word Status404.
    std::string code = "Status" + std::to_string(response.status);
    std::string message = "the backend answered " + std::to_string(response.status);
    if (parsed.is_object()) {
        if (auto it = parsed.find("code"); it != parsed.end() && it->is_string()) code = *it;
        // Read after code, so a reason replaces it when the body has both.
        if (auto it = parsed.find("reason"); it != parsed.end() && it->is_string()) code = *it;
        if (auto it = parsed.find("message"); it != parsed.end() && it->is_string()) message = *it;
    }
    return HostedError(response.status, code, message);
}

}  // namespace vashtel
