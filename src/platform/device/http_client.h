#pragma once

#include "platform/core/task.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vashtel {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    // Seconds for the whole exchange; 0 leaves it to the connection.
    double timeout = 0;
};

struct HttpResponse {
    long status = 0;
    std::string body;
    HttpHeaders headers;

    // The first header of that name, whatever its case.
    std::optional<std::string> Header(std::string_view name) const;
    bool IsSuccess() const { return status >= 200 && status < 300; }
};

// A request that got no answer at all. Its message names the method and the address without its
// query, and never a header's value.
class HttpError : public std::runtime_error {
public:
    enum class Kind { Connection, Timeout, Cancelled };
    HttpError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind GetKind() const { return kind_; }

private:
    Kind kind_;
};

// Sends requests and gives their answers on the main thread. Any status is an answer; only a request
// that got none fails its task with HttpError.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

// An address fit for the log: the scheme, host and path, without credentials or query.
std::string SafeUrl(std::string_view url);

}  // namespace vashtel
