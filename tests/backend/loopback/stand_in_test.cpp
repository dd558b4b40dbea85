/*
 * Runs the client's whole stack over real HTTP against a server embedded in the test process,
 * which serves the tables from the content folder. Each test gets its own server, client folders
 * and stack, and Run turns the network and the scheduler until a call's task is done. The tests
 * follow a guest from the first start through creating a house and a fighter to a second sign-in,
 * and check how refused and empty answers come back.
 */
#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/gateway_hooks.h"
#include "backend/startup/backend_stack.h"
#include "platform/core/scheduler.h"
#include "platform/device/curl_http_client.h"
#include "server/embedded_server.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace vashtel {
namespace {

// Without the variable the path is relative, so the tests then have to be run from the folder that
// contains content/tables.
std::filesystem::path Root() {
    const char* root = std::getenv("VASHTEL_ROOT");
    return root ? root : ".";
}

// A fresh stand-in backend on a loopback port and the client's whole stack pointed at it.
struct StandInTest : ::testing::Test {
    // The random suffix keeps runs at the same time from sharing, and at the end deleting, each
    // other's files.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("vashtel-stand-in-{:x}", std::random_device()());
    std::unique_ptr<server::EmbeddedServer> backend;
    CurlHttpClient http;
    std::unique_ptr<BackendStack> stack;
    std::vector<std::string> restartBoxes;

    void SetUp() override {
        std::filesystem::create_directories(folder / "server");
        backend = std::make_unique<server::EmbeddedServer>((folder / "server").string(),
                                                           (Root() / "content" / "tables").string());
        // The server has to exist first, because the stack is given the address it listens on.
        stack = std::make_unique<BackendStack>(http, Folders::Under(folder / "client"), backend->Address());
        GatewayHooks::showRestartBox = [this](std::string text) { restartBoxes.push_back(text); };
    }
    void TearDown() override {
        GatewayHooks::showRestartBox = nullptr;
        // The client goes before the server it talks to, and the folder last, once neither of them
        // uses its files any more.
        stack.reset();
        backend.reset();
        std::filesystem::remove_all(folder);
    }
    template <class T>
    T Run(Task<T> task) {
        // Both halves are needed: Poll moves the transfers, Advance resumes the tasks waiting on
        // them. The limit of 3000 turns at 0.01 each stops waiting for a stuck call after 30
        // seconds of scheduler time.
        for (int i = 0; i < 3000 && !task.IsDone(); ++i) {
            http.Poll(2);
            Scheduler::Advance(0.01, 0.01);
        }
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }
    void Start() {
        Run(CloudFunctions::InitializeServices());
        // Services and sign-in report trouble through the flag, so it is checked between steps;
        // otherwise a failure would only show up later, in a step that depends on it.
        ASSERT_FALSE(CloudFunctions::IsError) << CloudFunctions::ErrorMessage;
        Run(CloudFunctions::AnonymouslySignIn());
        ASSERT_FALSE(CloudFunctions::IsError) << CloudFunctions::ErrorMessage;
        Run(CloudFunctions::InitializeModule());
    }
};

TEST_F(StandInTest, AGuestStartsCreatesAHouseAndAFighterAndComesBackWithThem) {
    Start();
    EXPECT_TRUE(CloudFunctions::IsInitialized);
    EXPECT_TRUE(FighterData::fighters.empty());
    EXPECT_EQ(CloudFunctions::env, "prd");
    EXPECT_TRUE(std::filesystem::exists(folder / "client" / "cache" / "tables" / "Statics.json"));

    ASSERT_TRUE(Run(CloudFunctions::CreateDojo({0, 1, 2, 3, 4, 5}, "en"))) << CloudFunctions::ErrorMessage;
    auto stats = Run(CloudFunctions::GetNewFighterStats(0, 4));
    ASSERT_TRUE(stats && !stats->empty()) << CloudFunctions::ErrorMessage;
    // The seed comes from the stats the server has just offered, so the fighter is created from
    // one of its own proposals.
    ASSERT_TRUE(Run(CloudFunctions::CreateFighter("Tovrin", 0, 0, 0, 0, 0, stats->front().seed)))
        << CloudFunctions::ErrorMessage;
    EXPECT_EQ(FighterData::fighters.size(), 1u);
    std::string player = CloudFunctions::GetCurrentPlayerId();

    // A later run resumes the saved session and reads the same house and fighter back.
    CloudFunctions::SignOut();
    // The roster is static and would still hold Tovrin; emptying it proves that the second start
    // reads the fighter back from the server.
    FighterData::fighters.clear();
    Run(CloudFunctions::AnonymouslySignIn());
    EXPECT_EQ(CloudFunctions::GetCurrentPlayerId(), player);
    Run(CloudFunctions::InitializeModule());
    ASSERT_EQ(FighterData::fighters.size(), 1u);
    EXPECT_EQ(FighterData::fighters[0]->Name, std::optional<std::string>("Tovrin"));
    EXPECT_EQ(SharedFighter().Name, std::optional<std::string>("Tovrin"));
    EXPECT_TRUE(restartBoxes.empty());
}

TEST_F(StandInTest, ARefusedCallReachesTheRestartBoxWithTheServersWord) {
    Start();
    EXPECT_FALSE(Run(CloudFunctions::UpgradeWeapon(0, "no-such-weapon")));
    EXPECT_TRUE(CloudFunctions::IsError);
    // One refusal must give exactly one box, besides the false result and the error flag.
    ASSERT_EQ(restartBoxes.size(), 1u);
    EXPECT_FALSE(restartBoxes[0].empty());
    EXPECT_EQ(restartBoxes[0].find('<'), std::string::npos) << "the markers are taken off";
}

TEST_F(StandInTest, TheRestFunctionsAnswerWithTheBuildsKeys) {
    Start();
    auto ranking = Run(CloudFunctions::GetFightersRanking(-1));
    ASSERT_TRUE(ranking);
    EXPECT_TRUE(ranking->data.empty());
    auto bucket = Run(CloudFunctions::GetBucket("L0T0_0"));
    EXPECT_TRUE(bucket.has_value());
    EXPECT_FALSE(Run(CloudFunctions::ReadRemoteBattle("no-such-battle")));
    // An empty ranking and an unknown battle are ordinary answers: they come back empty and,
    // unlike the refused upgrade above, leave the flag clear.
    EXPECT_FALSE(CloudFunctions::IsError);
}

}  // namespace
}  // namespace vashtel
