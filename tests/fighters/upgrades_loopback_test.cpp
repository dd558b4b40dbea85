/*
 * Drives the stat roll and the weapon upgrade against an embedded server on loopback, to see that
 * a refused purchase leaves the screens usable. Calls go from a controller through the backend
 * stack and the HTTP client to the server, and the test itself polls the client and advances the
 * scheduler to let replies arrive. A press is therefore checked twice: right after the call, when
 * nothing has been polled yet, and again after Settle.
 */
#include "fighters/item_upgrades.h"
#include "fighters/stat_roll.h"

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

std::filesystem::path Root() {
    // Without the variable the paths start at the working directory, which then has to be the one
    // holding content/tables.
    const char* root = std::getenv("VASHTEL_ROOT");
    return root ? root : ".";
}

// A new guest's house and first fighter on a stand-in backend over loopback: a level-1 fighter with
// no attribute point and a house without metal, so every purchase is refused by the server.
struct UpgradesLoopback : ::testing::Test {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("vashtel-upgrades-{:x}", std::random_device()());
    std::unique_ptr<server::EmbeddedServer> backend;
    CurlHttpClient http;
    std::unique_ptr<BackendStack> stack;

    void SetUp() override {
        std::filesystem::create_directories(folder / "server");
        backend = std::make_unique<server::EmbeddedServer>((folder / "server").string(),
                                                           (Root() / "content" / "tables").string());
        stack = std::make_unique<BackendStack>(http, Folders::Under(folder / "client"), backend->Address());
        // The restart box is replaced by a function that does nothing, so no interface is needed
        // when it is called.
        GatewayHooks::showRestartBox = [](const std::string&) {};
        Run(CloudFunctions::InitializeServices());
        Run(CloudFunctions::AnonymouslySignIn());
        Run(CloudFunctions::InitializeModule());
        ASSERT_TRUE(Run(CloudFunctions::CreateDojo({0, 1, 2, 3, 4, 5}, "en")));
        // The fighter is created from a seed the server has just offered, so the stats have to be
        // fetched first.
        auto stats = Run(CloudFunctions::GetNewFighterStats(0, 4));
        ASSERT_TRUE(stats && !stats->empty());
        ASSERT_TRUE(Run(CloudFunctions::CreateFighter("Tovrin", 0, 0, 0, 0, 0, stats->front().seed)));
        SelectedFighterData::Instance().Override(*FighterData::fighters.front());
    }
    void TearDown() override {
        GatewayHooks::showRestartBox = nullptr;
        // The client goes first, while its server is still up, and the folder last, once both have
        // let go of it.
        stack.reset();
        backend.reset();
        std::filesystem::remove_all(folder);
    }
    template <class T>
    T Run(Task<T> task) {
        // Result is read after the loop has run; a task still pending when the turns run out fails
        // the expectation.
        Settle([&] { return task.IsDone(); });
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }
    void Settle(const std::function<bool()>& done) {
        // At most 3000 turns of 0.01, or 30 in scheduler time, so a lost reply ends in a failure
        // and not in a hang.
        for (int i = 0; i < 3000 && !done(); ++i) {
            http.Poll(2);
            Scheduler::Advance(0.01, 0.01);
        }
    }
};

TEST_F(UpgradesLoopback, ARefusedRollLeavesTheScreenReadyAndASecondPressSpendsNothing) {
    LastUpgradeStatResult::stat = static_cast<int>(Stat::STR);
    UIUpgradeStatsController roll;
    Task<> first = roll.PlaySlotRoll();
    EXPECT_FALSE(roll.CanClose()) << "closing waits while the roll is under way";
    Task<> second = roll.PlaySlotRoll();
    EXPECT_TRUE(second.IsDone()) << "a second press while rolling is ignored";
    Settle([&] { return first.IsDone(); });
    ASSERT_TRUE(first.IsDone());
    EXPECT_FALSE(LastUpgradeStatResult::Instance().hasData);
    EXPECT_FALSE(roll.isRullete);
    EXPECT_TRUE(roll.CanClose()) << "a roll the server refused can be closed or tried again";
}

TEST_F(UpgradesLoopback, AnUpgradeTheHouseCannotPayStaysOnItsMainPage) {
    const auto& fighter = SelectedFighterData::Instance();
    ASSERT_FALSE(fighter.Weapons.empty());
    SelectedFighterData::currentWeaponID = *fighter.Weapons.front().id;
    // Taken by value, since fighter refers to the shared data that an upgrade would change.
    int level = fighter.Weapons.front().lvl;
    UIWeaponUpgradeController upgrade;
    Task<> press = upgrade.OnUpgradeConfirmed();
    // The flag is up as soon as the call returns, before any polling, so a press straight after it
    // can be turned away.
    EXPECT_TRUE(upgrade.upgrading);
    Task<> again = upgrade.OnUpgradeConfirmed();
    EXPECT_TRUE(again.IsDone()) << "a second press while buying buys nothing";
    Settle([&] { return press.IsDone(); });
    EXPECT_TRUE(CloudFunctions::IsError);
    EXPECT_FALSE(upgrade.upgrading);
    EXPECT_EQ(SelectedFighterData::Instance().Weapons.front().lvl, level);
}

}  // namespace
}  // namespace vashtel
