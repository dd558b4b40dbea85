#pragma once

#include "server/backend.h"
#include "server/http_server.h"

#include <memory>
#include <string>

namespace vashtel::server {

// The backend inside the game's own process, for builds that name no backend address: a free loopback
// port and a database in the player's data folder. It stops when destroyed.
class EmbeddedServer {
public:
    // On the wall clock with a fresh random seed.
    EmbeddedServer(const std::string& dataFolder, const std::string& tablesFolder);
    // On a clock and a random source of the caller's, which must outlive the server: the journeys move
    // time with them.
    EmbeddedServer(const std::string& dataFolder, const std::string& tablesFolder, Clock& clock, Random& random);

    // "http://127.0.0.1:<port>/", the base the client's services are given.
    const std::string& Address() const { return address_; }
    Backend& Services() { return backend_; }

private:
    static BackendOptions Options(const std::string& dataFolder, const std::string& tablesFolder);
    void Listen();

    std::unique_ptr<SystemClock> ownClock_;
    std::unique_ptr<SeededRandom> ownRandom_;
    Backend backend_;
    HttpServer http_;
    std::string address_;
};

}  // namespace vashtel::server
