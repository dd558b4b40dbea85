/*
 * Wraps another HttpClient and decides per request, from a seeded generator, whether and how the
 * exchange goes wrong. Send draws the fault first, then throws, waits, or passes the request on
 * and spoils the body. All draws share one generator, so repeating a run needs the same requests
 * in the same order.
 */
#include "app/drive/faulty_http.h"

#include "platform/core/scheduler.h"

#include <fmt/format.h>

namespace vashtel {

FaultyHttpClient::FaultyHttpClient(HttpClient& inner, std::uint64_t seed, double rate)
    : inner_(inner), random_(seed), rate_(rate) {}

FaultyHttpClient::Fault FaultyHttpClient::Choose() {
    // The draw lies in [0, 1), so a rate of 0 spoils nothing and a rate of 1 spoils every
    // exchange.
    if (std::uniform_real_distribution<double>(0, 1)(random_) >= rate_) return Fault::None;
    ++faults_;
    // Relies on the faults standing side by side in the enum from LoseRequest to Garble; one added
    // outside that range would not be drawn.
    return Fault(std::uniform_int_distribution<int>(int(Fault::LoseRequest), int(Fault::Garble))(random_));
}

std::string FaultyHttpClient::Spoil(Fault fault, std::string body, std::mt19937_64& random) {
    if (fault == Fault::CutShort) {
        // At least one byte goes: a body of 10 keeps 0 to 9. The check for empty keeps size() - 1
        // from wrapping around.
        body.resize(body.empty() ? 0 : std::uniform_int_distribution<std::size_t>(0, body.size() - 1)(random));
    } else if (fault == Fault::Garble) {
        // Control characters are never valid JSON outside whitespace, so a garbled body never parses
        // as some other, plausible answer.
        std::uniform_int_distribution<int> junk(1, 8);
        if (body.empty()) body = "\x01";
        int count = std::uniform_int_distribution<int>(1, 6)(random);
        for (int i = 0; i < count; ++i) {
            body[std::uniform_int_distribution<std::size_t>(0, body.size() - 1)(random)] = char(junk(random));
        }
    }
    return body;
}

Task<HttpResponse> FaultyHttpClient::Send(HttpRequest request) {
    Fault fault = Choose();
    // Built before the request is moved into the inner client, since the later error still needs
    // it.
    std::string what = fmt::format("{} {}", request.method, SafeUrl(request.url));
    if (fault == Fault::LoseRequest) throw HttpError(HttpError::Kind::Connection, "the network lost " + what);
    if (fault == Fault::Delay) co_await WaitRealtime(std::uniform_real_distribution<double>(0.5, 12)(random_));
    HttpResponse response = co_await inner_.Send(std::move(request));
    if (fault == Fault::LoseAnswer) throw HttpError(HttpError::Kind::Timeout, "the network lost the answer to " + what);
    if (fault == Fault::CutShort || fault == Fault::Garble)
        response.body = Spoil(fault, std::move(response.body), random_);
    co_return response;
}

}  // namespace vashtel
