/*
 * Builds a backend on a temporary database, signs in a guest and gives it a house and a fighter
 * through the same Call the rest of the code can use. The steps depend on each other: Call sends
 * the token from sign-in, and CreateFighter needs a seed from GetFighterStats. Get holds the
 * single instance, so what one fuzz input changes is still there for the next.
 */
#pragma once

#include "server/backend.h"

#include <nlohmann/json.hpp>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace vashtel::fuzz {

// A stand-in backend with a fresh database and one signed-in player who has a house and a fighter:
// the state most requests need before they reach their own rules. Made once per fuzzing process.
struct FuzzBackend {
    // A fixed start time and a fixed seed give each process the same starting point.
    server::ManualClock clock{server::TimePoint(std::chrono::seconds(1798459200))};
    server::SeededRandom random{7};
    std::filesystem::path folder;
    std::unique_ptr<server::Backend> backend;
    std::string token, playerId;
    nlohmann::json fighter;

    FuzzBackend() {
        // Fuzzing processes that run side by side each get their own database through the process
        // id.
        folder = std::filesystem::temp_directory_path() / ("vashtel-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        server::BackendOptions options;
        options.database = (folder / "fuzz.db").string();
        const char* root = std::getenv("VASHTEL_ROOT");
        // The environment variable wins over the source folder compiled into the program.
        options.tables = std::string(root ? root : VASHTEL_SOURCE_ROOT) + "/content/tables";
        options.botHouses = 20;
        backend = std::make_unique<server::Backend>(options, clock, random);
        auto guest = nlohmann::json::parse(backend->SignInGuest("{}").body);
        token = guest["sessionToken"];
        playerId = guest["playerId"];
        Call("CreateDojo", {{"banner", {1, 2, 3, 4, 5, 6}}, {"language", "en"}});
        auto stats = nlohmann::json::parse(Call("GetFighterStats", {{"ClassType", 0}, {"NumStats", 4}}).body);
        auto made = nlohmann::json::parse(Call("CreateFighter", {{"Name", "Ryo"},
                                                                 {"ClassType", 0},
                                                                 {"SpecieIdx", 0},
                                                                 {"Color1Idx", 1},
                                                                 {"Color2Idx", 2},
                                                                 {"EditablePartIdx", 0},
                                                                 {"StatsSeed", stats["stats"][0]["seed"]}})
                                              .body);
        fighter = made["fighterData"];
    }
    ~FuzzBackend() {
        // Members are destroyed only after this body, so the backend is let go by hand before the
        // folder with its database is deleted.
        backend.reset();
        std::filesystem::remove_all(folder);
    }

    server::Reply Call(const std::string& endpoint, const nlohmann::json& args) {
        return backend->CallModule(token, "", endpoint, args.dump());
    }

    static FuzzBackend& Get() {
        static FuzzBackend instance;
        return instance;
    }
};

}  // namespace vashtel::fuzz
