#include "app/server_process.h"
#include "project_root.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <cstdlib>
#include <random>

namespace vashtel {
namespace {

bool Runs(pid_t pid) { return pid > 0 && kill(pid, 0) == 0; }

// The stand-in backend as the game runs it: the program beside the game's, a child on a free
// loopback port that answers before the game goes on, comes back when it dies, and ends with it.
class ServerProcessTest : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vashtel-server-process-" + std::to_string(std::random_device()()));
    std::filesystem::path tables = ProjectRoot() / "content" / "tables";
};

TEST_F(ServerProcessTest, StartsAnswersComesBackAfterDyingAndStopsWithTheGame) {
    pid_t first = -1, second = -1;
    {
        ServerProcess server(folder, tables);
        first = server.Pid();
        EXPECT_TRUE(Runs(first));
        EXPECT_EQ(server.Address(), "http://127.0.0.1:" + std::to_string(server.Port()) + "/");
        EXPECT_TRUE(server.CheckAlive());
        EXPECT_TRUE(std::filesystem::exists(folder / "backend.db"));

        kill(first, SIGKILL);
        // The kill lands at once, but its report may take a moment.
        for (int i = 0; i < 200 && server.CheckAlive(); ++i) usleep(5000);
        second = server.Pid();
        EXPECT_NE(second, first);
        EXPECT_TRUE(Runs(second));
        EXPECT_TRUE(server.CheckAlive()) << "the same port answers again";
    }
    EXPECT_FALSE(Runs(second)) << "the backend ends with the game";
}

TEST_F(ServerProcessTest, AMissingProgramOrOneThatStopsAtOnceIsAFailureNotAHang) {
    EXPECT_THROW(ServerProcess(folder, tables, folder / "no-such-program"), std::runtime_error);
    // A program that exits at once: the tables folder it is given does not exist.
    EXPECT_THROW(ServerProcess(folder, folder / "no-tables"), std::runtime_error);
}

}  // namespace
}  // namespace vashtel
