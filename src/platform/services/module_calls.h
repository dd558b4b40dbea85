#pragma once

#include "platform/core/task.h"
#include "platform/services/hosted_connection.h"

#include <stdexcept>
#include <string>

namespace vashtel {

// Why a module call failed; a script error is the endpoint's own refusal and is not worth repeating.
enum class ModuleErrorReason { ScriptError, Unauthorized, NotFound, BadRequest, ServiceError, Network };

// A module call that failed; the message carries the module's own text when it sent one.
class ModuleCallError : public std::runtime_error {
public:
    ModuleCallError(ModuleErrorReason reason, const std::string& message)
        : std::runtime_error(message), reason_(reason) {}
    ModuleErrorReason Reason() const { return reason_; }

private:
    ModuleErrorReason reason_;
};

// Runs endpoints of the server modules for the signed-in player. A request id names one call: the
// backend answers a repeated id with the first answer instead of running the endpoint again.
class ModuleCalls {
public:
    explicit ModuleCalls(HostedConnection& connection) : connection_(connection) {}

    // The answer text as the endpoint gave it (a JSON record, a plain text or nothing).
    // The arguments are one JSON object as text, so that their order is the caller's.
    Task<std::string> CallModuleEndpoint(std::string module, std::string endpoint, std::string arguments,
                                         std::string requestId);

private:
    HostedConnection& connection_;
};

}  // namespace vashtel
