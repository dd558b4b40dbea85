#pragma once

#include "platform/device/http_client.h"

#include <cstdint>
#include <random>

namespace vashtel {

// Passes requests on to another client and now and then spoils one: the request is lost, the answer is
// lost after the server acted, it arrives late, cut short or garbled. A run of the game over it shows how
// the game bears a poor network; the seed makes the same choices again.
class FaultyHttpClient : public HttpClient {
public:
    enum class Fault { None, LoseRequest, LoseAnswer, Delay, CutShort, Garble };

    FaultyHttpClient(HttpClient& inner, std::uint64_t seed, double rate = 0.08);

    Task<HttpResponse> Send(HttpRequest request) override;
    std::size_t FaultCount() const { return faults_; }
    void SetRate(double rate) { rate_ = rate; }

    // What the fault does to a body that has arrived; the body stays broken whatever it held, so a reader
    // that accepts it has a fault of its own.
    static std::string Spoil(Fault fault, std::string body, std::mt19937_64& random);

private:
    Fault Choose();

    HttpClient& inner_;
    std::mt19937_64 random_;
    double rate_;
    std::size_t faults_ = 0;
};

}  // namespace vashtel
