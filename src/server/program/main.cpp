// vashtel-server: the stand-in backend on its own, for several clients.
#include "server/backend.h"
#include "server/http_server.h"

#include <platform/core/log.h>

#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>

namespace {

// The tables of the project this program belongs to: above the working folder, else above the program.
std::string FindTables(const char* program) {
    namespace fs = std::filesystem;
    std::error_code error;
    // The error code form of weakly_canonical does not throw; on failure it gives an empty path,
    // and the walk below then has no step to take.
    for (const fs::path& start : {fs::current_path(), fs::weakly_canonical(fs::path(program), error).parent_path()}) {
        for (fs::path folder = start; !folder.empty(); folder = folder.parent_path()) {
            if (fs::exists(folder / "content" / "tables" / "Statics.json"))
                return (folder / "content" / "tables").string();
            // The parent of a root is the root itself, so without this stop the walk would never
            // end.
            if (folder == folder.parent_path()) break;
        }
    }
    return "content/tables";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vashtel;
    server::BackendOptions options;
    // Set before parsing, so --tables replaces the found folder and leaving it out keeps it; the
    // other options keep their defaults the same way.
    options.tables = FindTables(argv[0]);
    std::string host = "127.0.0.1";
    int port = 8750;
    CLI::App app{"The Vashtel backend"};
    app.add_option("--port", port, "port to listen on (0 for any free port)");
    app.add_option("--database", options.database, "SQLite file that holds every player");
    app.add_option("--host", host, "address to listen on; loopback unless told otherwise");
    app.add_option("--tables", options.tables, "folder of the game's tables");
    app.add_option("--environment", options.environment, "environment code the start-up function names");
    app.add_flag("--debug", options.debug, "answer the debug-only endpoints");
    // The macro returns from main on --help or a bad argument, before the backend is built or a
    // port bound.
    CLI11_PARSE(app, argc, argv);

    // Declared before the backend so that they are destroyed after it, as it is given references
    // to them.
    server::SystemClock clock;
    server::SeededRandom random(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    server::Backend backend(options, clock, random);
    server::HttpServer http(backend);
    int bound = http.Bind(host, port);
    if (bound < 0) {
        Log::Error("[server] cannot listen on {}:{}", host, port);
        return 1;
    }
    Log::Info("[server] listening on {}:{}", host, bound);
    http.Run();
    return 0;
}
