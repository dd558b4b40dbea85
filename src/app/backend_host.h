#pragma once

#include "platform/core/date_time.h"
#include "platform/device/folders.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace vashtel {

namespace server {
class Backend;
}

// Where the stand-in backend of a run lives when the build names no address of its own.
enum class BackendPlace {
    // The vashtel-server program beside the game, as a child process that ends with the game.
    ChildProcess,
    // Inside the game's own process, on a clock the caller may move (the journey driver).
    InProcess,
};

// The backend one run of the game speaks to: the build's address, or a stand-in started for the run
// with its database in the player's data folder.
class BackendHost {
public:
    struct Options {
        BackendPlace place = BackendPlace::ChildProcess;
        // The in-process stand-in's clock; the wall clock when unset.
        std::function<DateTime()> clock;
        // The in-process stand-in's random seed, so that a journey plays the same every time.
        std::uint64_t seed = 0;
        std::filesystem::path tables;
    };

    // Throws when a stand-in cannot be started or never answers.
    static std::unique_ptr<BackendHost> Start(const Options& options, const Folders& folders);
    virtual ~BackendHost() = default;

    // "http://host:port/" or the build's address.
    virtual const std::string& Address() const = 0;
    // False when the stand-in was found dead since the last look; it is then started again on the same
    // port and database, so that the restart box's restart finds a backend.
    virtual bool CheckAlive() { return true; }
    // The stand-in's own services when it runs inside this process, for the journey driver's set-up.
    virtual server::Backend* InProcessServices() { return nullptr; }
};

// The stand-in's folder inside the player's data folder; it holds the database.
std::filesystem::path BackendFolder(const Folders& folders);

}  // namespace vashtel
