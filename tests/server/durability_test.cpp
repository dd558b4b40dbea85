/*
 * Runs the HTTP server in a forked child, changes a house through it, kills the child and reads
 * the database file from the parent. SIGKILL cannot be caught, so nothing can be written on the
 * way out: a change answered with 200 must already have reached the file. The port comes back
 * through a pipe.
 */
#include "server_fixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vashtel::server::testing {
namespace {

// Every call that was answered is still there after the server process is killed without warning.
TEST(DurabilityTest, AnsweredCallsSurviveAKill) {
    // The process id keeps the folders of runs that overlap apart.
    auto folder = std::filesystem::temp_directory_path() / ("vashtel-kill-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    BackendOptions options;
    options.database = (folder / "game.db").string();
    options.tables = (ProjectRoot() / "content/tables").string();
    options.botHouses = 10;
    ManualClock clock(Monday());

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The backend is built after the fork, so the parent holds no copy of its threads or its
        // open database.
        SeededRandom random(3);
        Backend backend(options, clock, random);
        HttpServer http(backend);
        // Port 0 lets the system pick a free port. It is sent before Run starts, so the parent's
        // first request may come too early and is retried.
        int port = http.Bind("127.0.0.1", 0);
        if (write(pipeEnds[1], &port, sizeof port) != sizeof port) _exit(1);
        http.Run();
        // _exit keeps the child from returning into the test runner and from flushing output
        // buffers copied from the parent.
        _exit(0);
    }
    int port = 0;
    ASSERT_EQ(read(pipeEnds[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
    close(pipeEnds[0]);
    close(pipeEnds[1]);

    httplib::Client client("127.0.0.1", port);
    std::string token, player;
    // Up to 200 tries with 10 ms between them, about two seconds of pauses in all.
    for (int attempt = 0; attempt < 200 && token.empty(); ++attempt) {
        if (auto answer = client.Post("/auth/guest", "{}", "application/json")) {
            auto json = Json::parse(answer->body);
            token = json["sessionToken"];
            player = json["playerId"];
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ASSERT_FALSE(token.empty());
    httplib::Headers headers = {{"Authorization", "Bearer " + token}};
    auto made = client.Post("/modules/VashtelServices/CreateDojo", headers,
                            R"({"banner":[1,2,3,4,5,6],"language":"en"})", "application/json");
    ASSERT_TRUE(made && made->status == 200);
    std::string name = Json::parse(made->body)["dojoData"]["Name"];
    auto renamed = client.Post("/modules/VashtelServices/ChangeDojo", headers,
                               R"({"Name":"Kept Hall","Banner":[6,5,4,3,2,1]})", "application/json");
    ASSERT_TRUE(renamed && renamed->status == 200);

    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is gone, so that its hold on the database has ended before Storage
    // opens the file.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    Storage storage(options.database);
    auto state = storage.LoadPlayer(player);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->dojo["Name"], "Kept Hall");
    EXPECT_EQ(state->dojo["Banner"], Json::array({6, 5, 4, 3, 2, 1}));
    // The first name differed, so finding Kept Hall proves that the rename was stored and not just
    // the creation.
    EXPECT_NE(name, "Kept Hall");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vashtel::server::testing
