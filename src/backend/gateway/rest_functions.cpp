/*
 * Calls the REST functions by POST and turns their JSON answers into typed values. Back4AppCall
 * adds the environment, retries and throws when the last attempt fails; Back4AppCallTyped wraps
 * it, unpacks "result" and gives nullopt in place of an exception. The getters at the end are thin
 * calls to the typed form, so their callers test for an empty answer. WarmUpBack4App goes around
 * both, with one send, no busy hook and no retry.
 */
#include "backend/gateway/cloud_functions.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"

namespace vashtel {

namespace {

HttpRequest RestRequest(const std::string& function, std::string body) {
    auto& services = CloudFunctions::Services();
    HttpRequest request;
    request.method = "POST";
    // The address is joined as it stands, so restAddress has to bring its own trailing slash.
    request.url = services.restAddress + "functions/" + function;
    request.body = std::move(body);
    request.headers = {{"Content-Type", "application/json"},
                       {"X-Parse-Application-Id", services.applicationId},
                       {"X-Parse-REST-API-Key", services.restKey}};
    return request;
}

void Busy(bool show, bool showSpin) {
    if (CloudFunctions::OnCallModule) CloudFunctions::OnCallModule(show, showSpin);
}

}  // namespace

Task<std::string> CloudFunctions::Back4AppCall(std::string function, std::optional<nlohmann::ordered_json> parameters,
                                               bool showSpin) {
    Busy(true, showSpin);
    // Missing parameters become an empty object, so there is somewhere to put the environment. An
    // "env" passed by the caller is overwritten.
    nlohmann::ordered_json body = parameters ? std::move(*parameters) : nlohmann::ordered_json::object();
    body["env"] = env;
    // Written out once, before the loop, so every attempt sends the same body.
    std::string text = body.dump();
    for (int attempt = 1;; ++attempt) {
        // Carries the error out of the handler, because C++ does not allow co_await inside a catch
        // block and the wait between attempts comes after it.
        std::optional<HttpError> failure;
        try {
            HttpResponse response = co_await Services().http->Send(RestRequest(function, text));
            // The status is not looked at: an error's body is read like any other, and has no result.
            Busy(false, showSpin);
            co_return response.body;
        } catch (const HttpError& error) {
            failure = error;
        }
        // Tested after the send, so even a limit of 0 gives one attempt. With the limit at 3,
        // failures one and two are each followed by a one-second wait and the third is thrown.
        if (attempt >= VashtelServicesBindings::maxRetries) {
            Busy(false, showSpin);
            Log::Error("Error in Back4AppCall: {} - {}", function, failure->what());
            throw *failure;
        }
        co_await WaitRealtime(1.0);
    }
}

// Several failures end as nullopt here: a send that failed after its retries, a text that is not
// JSON, a missing or null "result", and a result that does not fit T. A caller that must tell them
// apart has just the log.
template <class T>
Task<std::optional<T>> CloudFunctions::Back4AppCallTyped(std::string function,
                                                         std::optional<nlohmann::ordered_json> parameters,
                                                         bool showSpin) {
    // Declared outside the try so the log line can show the answer that could not be read; it is
    // still empty when the send itself failed.
    std::string text;
    std::optional<std::string> failure;
    try {
        text = co_await Back4AppCall(function, std::move(parameters), showSpin);
        auto parsed = nlohmann::json::parse(text);
        auto result = parsed.at("result");
        if (result.is_null()) throw std::runtime_error("the answer has no result");
        co_return result.template get<T>();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    Log::Error("Error in Back4AppCall: {} - {} ", text, *failure);
    co_return std::nullopt;
}

Task<> CloudFunctions::WarmUpBack4App(int timeoutMs) {
    double start = SecondsSinceStart();
    nlohmann::ordered_json body = {{"version", Services().appVersion},
                                   {"random", SecondsSinceStart()},
                                   {"env", env.empty() ? std::string("prd") : env},
                                   {"warmup", true}};
    HttpRequest request = RestRequest("GetStatics", body.dump());
    // Milliseconds in, seconds out; dividing by 1000.0 keeps the fraction, so 2500 gives 2.5.
    request.timeout = timeoutMs / 1000.0;
    try {
        co_await Services().http->Send(std::move(request));
        Log::Info("[INIT] WarmUp Back4app ok: {:.2f}s (t={:.2f}s)", SecondsSinceStart() - start, SecondsSinceStart());
    } catch (const std::exception& error) {
        Log::Info("[INIT] WarmUp Back4app falló (no bloqueante): {} {} (t={:.2f}s)",
                  dynamic_cast<const HttpError*>(&error) ? "HttpError" : "exception", error.what(),
                  SecondsSinceStart());
    }
}

Task<std::optional<StaticsResponse>> CloudFunctions::GetStatics() {
    return Back4AppCallTyped<StaticsResponse>(
        "GetStatics", nlohmann::ordered_json{{"version", Services().appVersion}, {"random", SecondsSinceStart()}},
        true);
}

Task<std::optional<std::vector<LeaderboardEntry>>> CloudFunctions::GetBucket(std::string bucket) {
    return Back4AppCallTyped<std::vector<LeaderboardEntry>>(
        "GetBucket", nlohmann::ordered_json{{"bucket", bucket}, {"random", SecondsSinceStart()}}, true);
}

Task<std::optional<RankingsResponse>> CloudFunctions::GetFightersRanking(int fighterIdx) {
    return Back4AppCallTyped<RankingsResponse>(
        "GetFightersRanking", nlohmann::ordered_json{{"playerId", GetCurrentPlayerId()}, {"fighterIdx", fighterIdx}},
        false);
}

}  // namespace vashtel
