/*
 * Posts calls to server module endpoints over the hosted connection, and turns transport errors
 * and unsuccessful responses into a ModuleCallError whose reason tells them apart.
 */
#include "platform/services/module_calls.h"

namespace vashtel {

namespace {

// The code is tested before the status, so a ScriptError sent with status 400 is not reported as
// BadRequest. A status with no case of its own, such as 500, becomes ServiceError.
ModuleErrorReason ReasonOf(const HostedError& error) {
    if (error.Code() == "ScriptError") return ModuleErrorReason::ScriptError;
    if (error.Status() == 401) return ModuleErrorReason::Unauthorized;
    if (error.Status() == 404) return ModuleErrorReason::NotFound;
    if (error.Status() == 400) return ModuleErrorReason::BadRequest;
    return ModuleErrorReason::ServiceError;
}

}  // namespace

Task<std::string> ModuleCalls::CallModuleEndpoint(std::string module, std::string endpoint, std::string arguments,
                                                  std::string requestId) {
    HttpResponse response;
    try {
        HttpHeaders headers;
        // An empty id sends no header at all, rather than a header with an empty value.
        if (!requestId.empty()) headers.emplace_back("X-Request-Id", requestId);
        response = co_await connection_.Post("modules/" + module + "/" + endpoint, std::move(arguments), headers);
    } catch (const HttpError& error) {
        throw ModuleCallError(ModuleErrorReason::Network, error.what());
    }
    if (!response.IsSuccess()) {
        HostedError error = ToHostedError(response);
        throw ModuleCallError(ReasonOf(error), error.what());
    }
    co_return response.body;
}

}  // namespace vashtel
