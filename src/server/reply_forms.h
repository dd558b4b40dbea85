#pragma once

#include "server/backend.h"
#include "server/rules/context.h"

#include <optional>
#include <string>

namespace vashtel::server {

// The shapes of the backend's answers on the wire, shared by its services.
inline Reply Error(int status, const std::string& code, const std::string& message) {
    return {status, Json{{"code", code}, {"message", message}}.dump()};
}

inline Reply Ok(const Json& body) { return {200, body.dump()}; }

// A body that must be a JSON object; anything else is a bad request.
inline std::optional<Json> ParseObject(const std::string& body) {
    Json parsed = Json::parse(body.empty() ? "{}" : body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

// A refusal of the rules as the client's module transport reads it: the code between the markers.
inline std::string Marked(const RuleError& error) {
    return "<zvq>" + error.Code() + "</zvq>" + (error.Detail().empty() ? "" : " " + error.Detail());
}

}  // namespace vashtel::server
