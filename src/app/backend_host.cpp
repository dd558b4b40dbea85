/*
 * Chooses the backend for a run and hides the choice behind BackendHost. Start returns a plain
 * holder for a configured address, a server inside this process, or a child process. The
 * in-process form joins the caller's clock and seed to an embedded server, so a driver can control
 * both.
 */
#include "app/backend_host.h"

#include "app/server_process.h"
#include "backend/startup/backend_stack.h"
#include "server/embedded_server.h"

namespace vashtel {

namespace {

// The build's own backend, elsewhere.
class ConfiguredBackend : public BackendHost {
public:
    explicit ConfiguredBackend(std::string address) : address_(std::move(address)) {}
    const std::string& Address() const override { return address_; }

private:
    std::string address_;
};

// The stand-in's clock for the driver: whatever the game's wall clock says, read from the server's
// own thread, in whole seconds.
class FollowingClock : public server::Clock {
public:
    explicit FollowingClock(std::function<DateTime()> source) : source_(std::move(source)) {}
    // The source is asked anew at each call, and floor drops the fraction: 7.9 seconds reads as 7.
    server::TimePoint Now() const override { return std::chrono::floor<std::chrono::seconds>(source_()); }

private:
    std::function<DateTime()> source_;
};

class InProcessBackend : public BackendHost {
public:
    InProcessBackend(const Options& options, const Folders& folders)
        : clock_(options.clock
                     ? options.clock
                     : [] { return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()); }),
          random_(options.seed),
          server_(BackendFolder(folders).string(), options.tables.string(), clock_, random_) {}
    const std::string& Address() const override { return server_.Address(); }
    server::Backend* InProcessServices() override { return &server_.Services(); }

private:
    // The server is built from the clock and the random source, so both are declared before it and
    // outlive it.
    FollowingClock clock_;
    server::SeededRandom random_;
    server::EmbeddedServer server_;
};

}  // namespace

std::filesystem::path BackendFolder(const Folders& folders) { return folders.data / "backend"; }

std::unique_ptr<BackendHost> BackendHost::Start(const Options& options, const Folders& folders) {
    // A configured address wins over the requested place. The clock and seed are used only by the
    // in-process form.
    if (std::string address = BackendStack::ConfiguredAddress(); !address.empty())
        return std::make_unique<ConfiguredBackend>(address);
    if (options.place == BackendPlace::InProcess) return std::make_unique<InProcessBackend>(options, folders);
    return std::make_unique<ServerProcess>(BackendFolder(folders), options.tables);
}

}  // namespace vashtel
