#pragma once

#include "server/backend.h"
#include "server/http_server.h"

#include <string>

namespace vashtel::server {

// The backend inside the game's own process, for builds that name no backend address: a free loopback
// port and a database in the player's data folder. It stops when destroyed.
class EmbeddedServer {
public:
    EmbeddedServer(const std::string& dataFolder, const std::string& tablesFolder);

    // "http://127.0.0.1:<port>/", the base the client's services are given.
    const std::string& Address() const { return address_; }

private:
    static BackendOptions Options(const std::string& dataFolder, const std::string& tablesFolder);

    SystemClock clock_;
    SeededRandom random_;
    Backend backend_;
    HttpServer http_;
    std::string address_;
};

}  // namespace vashtel::server
