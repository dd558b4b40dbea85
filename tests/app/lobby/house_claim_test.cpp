/*
 * Plays the house's reward claims through the real lobby scene, with every request crossing HTTP
 * to a backend running in the same process. The fixture signs a new player in and gives them a
 * house and one fighter; a test then sets the house's level in the backend's store, reads it back
 * and taps the track's cells. SharedDojo is the client's copy, so the checks compare it with what
 * the screens show. Answers arrive only while Poll runs, since the base scene's own Frames and
 * Seconds never serve the HTTP client.
 */
#include "lobby/house/house_claim.h"
#include "backend/gateway/cloud_functions.h"
#include "backend/startup/backend_stack.h"
#include "lobby/panels/roster.h"
#include "lobby/rewards/lootbox_model.h"
#include "lobby_scene.h"
#include "platform/device/curl_http_client.h"
#include "project_root.h"
#include "server/backend.h"
#include "server/http_server.h"

#include <random>

namespace vashtel::testing {
namespace {

constexpr const char* kTrack =
    "Screens/Root/House/Progression/TrackPanel/Content/Track/Well/Content/List/Scroll/Viewport/Content";

// The lobby over a stand-in backend on loopback, whose player the test can change behind the
// client's back.
class HouseClaim : public LobbyScene {
protected:
    void SetUp() override {
        LobbyScene::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // looked for here.
        if (HasFatalFailure()) return;
        std::filesystem::create_directories(folder / "client");
        server::BackendOptions options;
        options.database = (folder / "game.db").string();
        options.tables = (ProjectRoot() / "content" / "tables").string();
        backend = std::make_unique<server::Backend>(options, clock, random);
        http = std::make_unique<server::HttpServer>(*backend);
        // Port 0 lets the system pick a free one; the address given to the client stack is built
        // from the port that comes back.
        int port = http->Bind("127.0.0.1", 0);
        ASSERT_GT(port, 0);
        http->Start();
        stack = std::make_unique<BackendStack>(curl, Folders::Under(folder / "client"),
                                               "http://127.0.0.1:" + std::to_string(port) + "/");
        Run(CloudFunctions::InitializeServices());
        Run(CloudFunctions::AnonymouslySignIn());
        Run(CloudFunctions::InitializeModule());
        ASSERT_TRUE(Run(CloudFunctions::CreateDojo({0, 1, 2, 3, 4, 5}, "en")));
        auto stats = Run(CloudFunctions::GetNewFighterStats(0, 1));
        ASSERT_TRUE(stats && !stats->empty());
        ASSERT_TRUE(Run(CloudFunctions::CreateFighter("Rennick", 0, 0, 0, 0, 0, stats->front().seed)));
    }
    // Runs even when SetUp stopped early, where resetting a null pointer does nothing. The server
    // goes before the backend it refers to, and the folder with the database after both.
    void TearDown() override {
        stack.reset();
        http.reset();
        backend.reset();
        std::filesystem::remove_all(folder);
        LobbyScene::TearDown();
    }

    void Poll(int frames) {
        for (int i = 0; i < frames; ++i) {
            curl.Poll(2);
            Frames(1);
        }
    }
    template <class T>
    T Run(Task<T> task) {
        // Gives up after 3000 rounds, 100 seconds of game time at a thirtieth of a second a frame,
        // so a lost answer cannot hang the test.
        for (int i = 0; i < 3000 && !task.IsDone(); ++i) Poll(1);
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }
    void WaitShown(const std::string& path) {
        for (int i = 0; i < 300 && !Shown(path); ++i) Poll(1);
        EXPECT_TRUE(Shown(path)) << path;
    }
    // The house reaches a level on the server; the client reads it back.
    void Reach(int level, int claimed) {
        // Writing to the store leaves SharedDojo as it was; the GetDojo below is what brings the
        // new levels to the client.
        auto state = backend->Store().LoadPlayer(CloudFunctions::GetCurrentPlayerId());
        ASSERT_TRUE(state);
        state->dojo["Level"] = level;
        state->dojo["ClaimedLevel"] = claimed;
        backend->Store().SavePlayer(*state);
        ASSERT_TRUE(Run(CloudFunctions::GetDojo()));
    }
    void OpenTrack() {
        Show("House");
        Show("House.Progression");
        Poll(10);
    }
    // Cells are numbered from zero and start at level 2: level 5 is child 3, and level 1 has none.
    std::string Cell(int level) { return std::string(kTrack) + "/" + std::to_string(level - 2); }

    // The random suffix keeps runs at the same time from sharing a database.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("vashtel-house-claim-{:x}", std::random_device()());
    server::ManualClock clock{server::TimePoint(std::chrono::seconds(1798459200))};
    server::SeededRandom random{11};
    std::unique_ptr<server::Backend> backend;
    std::unique_ptr<server::HttpServer> http;
    CurlHttpClient curl;
    std::unique_ptr<BackendStack> stack;
};

TEST_F(HouseClaim, OnlyTheReadyLevelOpensItsClaimAndTheCurrencyShowsWhatCame) {
    // Levels 2 and 3 are both unclaimed, but only 2 follows the last claimed one.
    Reach(3, 1);
    OpenTrack();
    int metals = SharedDojo().Metals;
    Tap(Cell(3));
    Poll(5);
    EXPECT_FALSE(Shown("OpenReward")) << "a level that waits for the one before it opened the claim";

    Tap(Cell(2));
    WaitShown("OpenReward.MetalsReward");
    EXPECT_EQ(SharedDojo().ClaimedLevel, 2);
    EXPECT_EQ(SharedDojo().Metals, metals + 80);
    EXPECT_EQ(TextOf("Screens/Root/OpenReward/MetalsReward/Amount"), "+80 metals");
    Tap("Screens/Root/OpenReward/MetalsReward/MetalsRewardDone");
    // Half a second is 16 frames here, time for the screen to close.
    Seconds(0.5);
    EXPECT_FALSE(Shown("OpenReward"));
}

TEST_F(HouseClaim, AChestWaitsForTheFighterWhoTakesItThenOpens) {
    Reach(5, 4);
    // A second fighter in the house, as the roster would have it.
    auto second = std::make_shared<FighterData>(*FighterData::fighters.front());
    second->Idx = 1;
    second->Id = "fighter-tovrin";
    second->Name = "Tovrin";
    FighterData::fighters.push_back(second);
    OpenTrack();
    Tap(Cell(5));
    WaitShown("OpenReward.SelectFighter");
    auto& claim = Control<UIMainOpenReward>("Screens/Root/OpenReward");
    EXPECT_FALSE(claim.canOpen());
    EXPECT_EQ(SharedDojo().ClaimedLevel, 4) << "the chest was claimed before a fighter was chosen";

    // The choice lists the house's four places; one without a fighter cannot take the chest.
    const std::string list = "Screens/Root/OpenReward/SelectFighter/Choice/Content/Fighters/Well/Content/List/Content/";
    EXPECT_EQ(TextOf(list + "1/Created/Name"), "Tovrin");
    EXPECT_TRUE(Find(list + "2/Lock").IsActiveSelf());
    // Calls the item directly instead of tapping a button, so the refusal checked is the item's
    // own.
    Control<UIRosterItemController>(list + "2").OnSelectItem();
    Frames(2);
    EXPECT_FALSE(claim.canOpen());
    Tap(list + "1");
    EXPECT_TRUE(claim.canOpen());
    EXPECT_EQ(claim.fighterIndex, 1);
    // Back to the first fighter, the only one the backend knows; the second exists just in the
    // client's list.
    Tap(list + "0");
    EXPECT_EQ(claim.fighterIndex, 0);
    // Index 0 still names the same fighter once the last entry is gone.
    FighterData::fighters.pop_back();
    Tap("Screens/Root/OpenReward/SelectFighter/Choice/Content/OpenChest");
    WaitShown("OpenReward.OpenLootbox.LootBox");
    EXPECT_EQ(SharedDojo().ClaimedLevel, 5);
    ASSERT_TRUE(LastLootbox::Instance().lootbox && !LastLootbox::Instance().lootbox->empty());
    EXPECT_EQ(LastLootbox::Instance().ChestKind(), 5);
}

}  // namespace
}  // namespace vashtel::testing
