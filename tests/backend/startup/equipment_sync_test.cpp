/*
 * Checks which backend calls CheckDataToSend makes when the fighter being edited differs from the
 * roster record that stands for the server's state. SetUp puts one fighter on both sides, so a
 * test changes one side, calls Sync() and reads the requests as text. The roster, the selection,
 * the two selected indices and the running flag are shared static state, so whatever a test leaves
 * there reaches the next one unless SetUp or TearDown writes it again.
 */
#include "backend/startup/equipment_sync.h"

#include "backend/gateway/equipment_indices.h"
#include "fake_backend.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

using testing::Drive;
using testing::FakeBackend;
using testing::FakeHttp;

// A null id gives an item with no id, which is how the tests express an empty slot.
LeveledItem Item(const char* id, int lvl = 1) { return {id ? NullableString(id) : std::nullopt, lvl}; }

// A roster of one fighter as the server last sent it, open in the fighter screens.
struct SyncTest : ::testing::Test {
    FakeBackend backend;

    void SetUp() override {
        CloudFunctions::module = std::make_shared<VashtelServicesBindings>(*backend.moduleCalls);
        for (auto endpoint : {"EquipWeapons", "EquipSpirit", "EquipWardrobe", "SetCurrentFighter"})
            backend.ModuleAnswer(endpoint, nlohmann::json::object());
        FighterData server;
        server.Id = "f0";
        server.Idx = 0;
        server.EquippedWeapons = {Item("b"), Item("a")};
        server.EquippedSpirit = Item("s1");
        // The roster gets its own copy of the record, so a test can edit the selection without
        // changing what counts as the server's side.
        FighterData::fighters = {std::make_shared<FighterData>(server)};
        SharedSelected().Override(server);
        EquipmentIndices::ServerSelectedFighterIdx = 0;
        EquipmentIndices::LocalSelectedFighterIdx = 0;
    }
    void TearDown() override { SharedSelected().Override(SelectedData{}); }

    std::vector<std::string> Sync() {
        // Clearing first means the result holds only this run's requests, even when a test calls
        // Sync() twice.
        backend.http.sent.clear();
        auto task = CloudFunctionsBehaviour::CheckDataToSend();
        Drive(task);
        EXPECT_TRUE(task.IsDone());
        std::vector<std::string> calls;
        for (const auto& request : backend.http.sent)
            calls.push_back(request.url.substr(request.url.rfind('/') + 1) + " " + request.body);
        return calls;
    }
};

TEST_F(SyncTest, OnlyWhatDiffersIsSentAndASecondRunSendsNothing) {
    auto& selected = SharedSelected();
    // The server side holds b, a. The same two ids in another order count as a change, so
    // EquipWeapons goes out.
    selected.EquippedWeapons = {Item("a"), Item("b")};
    selected.EquippedSpirit = Item(nullptr);
    selected.CharacterData.EquippedSkin = "skin1";
    EXPECT_EQ(Sync(), (std::vector<std::string>{R"(EquipWeapons {"fighterIdx":0,"weaponsIds":["a","b"]})",
                                                R"(EquipSpirit {"fighterIdx":0,"spiritId":null})",
                                                R"(EquipWardrobe {"fighterIdx":0,"skinId":"skin1"})"}));
    // The first run's successful calls must have updated the roster record, or the same three
    // differences would be sent again.
    EXPECT_TRUE(Sync().empty());
}

TEST_F(SyncTest, LevelsAndBlankSpiritsAreNotChanges) {
    auto& selected = SharedSelected();
    selected.EquippedWeapons = {Item("b", 5), Item("a", 9)};
    FighterData::fighters[0]->EquippedSpirit = Item(nullptr);
    // Neither spirit has an id, so levels 1 and 3 do not make them different.
    selected.EquippedSpirit = LeveledItem{std::nullopt, 3};
    EXPECT_TRUE(Sync().empty());
}

TEST_F(SyncTest, ANewFighterIsSentAloneAndOnlyASuccessCounts) {
    EquipmentIndices::LocalSelectedFighterIdx = 1;
    FighterData second;
    second.Idx = 1;
    FighterData::fighters.push_back(std::make_shared<FighterData>(second));
    backend.Module("SetCurrentFighter", [](const HttpRequest&) -> HttpResponse { FakeHttp::Unreachable(); });
    // The failing call is tried three times and the task still finishes, as Sync() expects.
    EXPECT_EQ(Sync().size(), 3u) << "three attempts";
    EXPECT_EQ(EquipmentIndices::ServerSelectedFighterIdx, 0) << "a failed call is not recorded as sent";

    backend.ModuleAnswer("SetCurrentFighter", "");
    EXPECT_EQ(Sync(), std::vector<std::string>{R"(SetCurrentFighter {"fighterIdx":1})"});
    EXPECT_EQ(EquipmentIndices::ServerSelectedFighterIdx, 1);
    EXPECT_FALSE(CloudFunctionsBehaviour::isCheckDataToSend);
}

TEST_F(SyncTest, NothingLoadedOrARunUnderWaySendsNothing) {
    SharedSelected().Id.reset();
    // An empty weapon list differs from b, a, yet nothing may be sent while the selection has no
    // id; otherwise an unloaded selection would clear the server's weapons.
    SharedSelected().EquippedWeapons.clear();
    EXPECT_TRUE(Sync().empty());
    SharedSelected().Id = "f0";
    // Setting the flag by hand imitates a run in progress. It is reset below because it is static
    // and would silence the syncs of later tests.
    CloudFunctionsBehaviour::isCheckDataToSend = true;
    EXPECT_TRUE(Sync().empty());
    CloudFunctionsBehaviour::isCheckDataToSend = false;
}

TEST_F(SyncTest, TheQuitWaitsForTheSyncButAtMostTwoSeconds) {
    SharedSelected().EquippedWeapons = {Item("a")};
    backend.Module("EquipWeapons", [](const HttpRequest&) -> HttpResponse { FakeHttp::Unreachable(); });
    double start = Scheduler::RealTime();
    auto quit = CloudFunctionsBehaviour::FlushBeforeQuit();
    Drive(quit);
    EXPECT_TRUE(quit.IsDone());
    EXPECT_NEAR(Scheduler::RealTime() - start, 2.0, 0.11);
    Drive(quit, 5);
}

TEST(BackgroundReset, StartsAgainOnlyAfterMoreThanTheLimit) {
    DateTime left = MakeDateTime(2026, 3, 2, 10, 0, 0);
    // Exactly 600 seconds is within the limit and 600.5 is over it, so the comparison must keep
    // fractions: cut to whole seconds, both would be 600.
    EXPECT_FALSE(CloudFunctionsBehaviour::IsTooLong(left, left + std::chrono::seconds(600), 600));
    EXPECT_TRUE(CloudFunctionsBehaviour::IsTooLong(left, left + std::chrono::milliseconds(600500), 600));
}

}  // namespace
}  // namespace vashtel
