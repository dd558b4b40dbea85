#pragma once

#include "platform/core/task.h"
#include "platform/device/http_client.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace vashtel {

// An answer of the hosted backend that says no: its status, its code word and its message.
class HostedError : public std::runtime_error {
public:
    HostedError(long status, std::string code, const std::string& message)
        : std::runtime_error(message), status_(status), code_(std::move(code)) {}
    long Status() const { return status_; }
    const std::string& Code() const { return code_; }

private:
    long status_;
    std::string code_;
};

// The way to the hosted backend that every service shares: its address, the HTTP client and the
// session token of the signed-in player, which goes in each request and never into the log.
class HostedConnection {
public:
    // A backend that stops answering fails the call after this long instead of holding the game.
    static constexpr double kTimeoutSeconds = 20;

    HostedConnection(HttpClient& http, std::string baseAddress) : http_(http), base_(std::move(baseAddress)) {}

    void SetSessionToken(std::string token) { token_ = std::move(token); }
    const std::string& SessionToken() const { return token_; }
    const std::string& BaseAddress() const { return base_; }
    HttpClient& Http() { return http_; }

    // Posts a JSON body to base + path. The answer comes back whatever its status; only a request
    // without an answer fails, with HttpError.
    Task<HttpResponse> Post(std::string path, std::string body, HttpHeaders extra = {});
    // The same, for calls that want a JSON object back: any other status or body fails with HostedError.
    Task<nlohmann::json> PostJson(std::string path, nlohmann::json body);

private:
    HttpClient& http_;
    std::string base_;
    std::string token_;
};

// Reads the code word and message of a refusal; bodies that are not JSON still give a usable error.
HostedError ToHostedError(const HttpResponse& response);

}  // namespace vashtel
