#include "server/embedded_server.h"
#include "server_fixture.h"

namespace vashtel::server::testing {
namespace {

// The game's own copy of the backend answers on loopback and keeps its data where it is told.
TEST(EmbeddedServerTest, ServesOnLoopbackFromTheDataFolder) {
    auto folder = std::filesystem::temp_directory_path() / ("vashtel-embedded-" + std::to_string(::getpid()));
    {
        EmbeddedServer server(folder.string(), (ProjectRoot() / "content/tables").string());
        ASSERT_EQ(server.Address().rfind("http://127.0.0.1:", 0), 0u);
        httplib::Client client(server.Address().substr(0, server.Address().size() - 1));
        auto answer = client.Post("/auth/guest", "{}", "application/json");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "backend.db"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vashtel::server::testing
