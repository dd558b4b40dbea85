/*
 * Puts the backend and its HTTP front together on a loopback port chosen by the system. Both
 * constructors make the data folder and build the backend on it, then bind, start the serving
 * thread and compose the address, so a finished object already answers.
 */
#include "server/embedded_server.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>

namespace vashtel::server {

namespace {
std::uint64_t FreshSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
}  // namespace

BackendOptions EmbeddedServer::Options(const std::string& dataFolder, const std::string& tablesFolder) {
    // Runs while backend_ is being initialised, so the folder exists before the backend gets a
    // database path inside it; an existing folder is no error.
    std::filesystem::create_directories(dataFolder);
    BackendOptions options;
    options.database = (std::filesystem::path(dataFolder) / "backend.db").string();
    options.tables = tablesFolder;
    return options;
}

EmbeddedServer::EmbeddedServer(const std::string& dataFolder, const std::string& tablesFolder)
    : ownClock_(std::make_unique<SystemClock>()),
      ownRandom_(std::make_unique<SeededRandom>(FreshSeed())),
      backend_(Options(dataFolder, tablesFolder), *ownClock_, *ownRandom_),
      http_(backend_) {
    Listen();
}

EmbeddedServer::EmbeddedServer(const std::string& dataFolder, const std::string& tablesFolder, Clock& clock,
                               Random& random)
    : backend_(Options(dataFolder, tablesFolder), clock, random), http_(backend_) {
    Listen();
}

void EmbeddedServer::Listen() {
    int port = http_.Bind("127.0.0.1", 0);
    if (port <= 0) throw std::runtime_error("the backend found no loopback port");
    http_.Start();
    address_ = "http://127.0.0.1:" + std::to_string(port) + "/";
}

}  // namespace vashtel::server
