/*
 * Runs the CloudFunctions operations against a fake backend and checks what each one leaves
 * behind. An operation sends its request through the module or the REST service, applies the
 * answer to the shared house, fighter, result and cache objects, and reports through GatewayHooks.
 * All of that is static and outlives a test, so the fixture installs a fresh module and known
 * model values first and takes its hooks away afterwards. Tests that set further hooks or a clock
 * remove them themselves.
 */
#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/equipment_indices.h"
#include "backend/gateway/gateway_hooks.h"

#include "fake_backend.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

using testing::Drive;
using testing::FakeBackend;
using testing::FakeHttp;

// Serialises a real FighterData, so the fake answer has the same keys that the client reads.
nlohmann::json FighterJson(int idx, int level, const std::string& id = "f") {
    FighterData fighter;
    fighter.Idx = idx;
    fighter.Level = level;
    fighter.Id = id;
    return ToJson(fighter);
}

// The game module over the fake backend, with the analytics and warning hooks recorded.
struct OperationsTest : ::testing::Test {
    FakeBackend backend;
    std::vector<std::string> events;
    std::vector<std::string> warnings;
    int rerolls = 0;
    int enqueued = 0;

    void SetUp() override {
        // Operations reach the module through this static pointer, so it has to be bound to this
        // test's backend before any of them runs.
        CloudFunctions::module = std::make_shared<VashtelServicesBindings>(*backend.moduleCalls);
        GatewayHooks::analytics = [this](const std::string& name, const nlohmann::ordered_json& parameters) {
            // An event becomes its name, followed by its parameters if there are some. The ordered
            // JSON keeps the keys as they were added, so the text can be compared exactly.
            events.push_back(parameters.empty() ? name : name + " " + parameters.dump());
        };
        GatewayHooks::socialEvent = [this](const std::string& name) { events.push_back("social " + name); };
        GatewayHooks::mobileEvent = [this](const std::string& name) { events.push_back("mobile " + name); };
        GatewayHooks::showAccept = [this](std::string, std::string body, std::string) { warnings.push_back(body); };
        GatewayHooks::resetReroll = [this] { ++rerolls; };
        GatewayHooks::enqueueRewards = [this](const RewardList&) { ++enqueued; };
        // Levels 5 and 4 are the starting point for the level events: a result with house level 6
        // and fighter level 5 is one step up for each.
        SharedDojo().Level = 5;
        SharedDojo().Name = "Mine";
        SharedFighter().Idx = 0;
        SharedFighter().Level = 4;
    }
    void TearDown() override {
        // These hooks capture the fixture, so one left in place would reach a destroyed object
        // when a later test triggers it.
        GatewayHooks::analytics = nullptr;
        GatewayHooks::socialEvent = nullptr;
        GatewayHooks::mobileEvent = nullptr;
        GatewayHooks::showAccept = nullptr;
        GatewayHooks::resetReroll = nullptr;
        GatewayHooks::enqueueRewards = nullptr;
        LastCombatResult::Clear();
    }
    template <class T>
    T Run(Task<T> task) {
        // Result() throws a failed task's error again, so a test that expects the task itself to
        // fail drives it by hand instead of using Run.
        Drive(task);
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }
};

TEST_F(OperationsTest, AnAnswerErrorShowsItsWarningAndChangesNothing) {
    // The answer holds both an error and a house, so a name that is still Mine shows that the
    // error keeps the data from being applied.
    backend.ModuleAnswer("CreateDojo", {{"error", "NameTaken"}, {"dojoData", {{"Name", "Theirs"}}}});
    EXPECT_FALSE(Run(CloudFunctions::CreateDojo({1, 2}, "en")));
    EXPECT_EQ(warnings, std::vector<std::string>{"MSG_NameTaken"});
    EXPECT_TRUE(CloudFunctions::IsError);
    EXPECT_EQ(SharedDojo().Name, std::optional<std::string>("Mine"));
}

TEST_F(OperationsTest, CreatingFightersSendsTheFirstAndSecondEventsAndMakesTheNewOneCurrent) {
    // The first round sends OnBoarding_Finish, the second RecruitTovrin_Second and the third
    // nothing, so three rounds show that the events stop.
    for (int slot = 0; slot < 3; ++slot) {
        backend.ModuleAnswer("CreateFighter",
                             {{"error", ""}, {"fighterData", FighterJson(slot, 1, fmt::format("n{}", slot))}});
        EXPECT_TRUE(Run(CloudFunctions::CreateFighter("N", 0, 0, 0, 0, 0, 1)));
    }
    EXPECT_EQ(events, (std::vector<std::string>{"OnBoarding_Finish", "RecruitTovrin_Second"}));
    EXPECT_EQ(FighterData::fighters.back()->Id, std::optional<std::string>("n2"));
    // The current fighter is held in three places, the shared model and the server and local
    // selections, and all of them have to move to slot 2 together.
    EXPECT_EQ(SharedFighter().Idx, 2);
    EXPECT_EQ(EquipmentIndices::ServerSelectedFighterIdx, 2);
    EXPECT_EQ(EquipmentIndices::LocalSelectedFighterIdx, 2);

    backend.ModuleAnswer("CreateFighter", {{"error", ""}});
    EXPECT_FALSE(Run(CloudFunctions::CreateFighter("N", 0, 0, 0, 0, 0, 1))) << "an answer without a fighter failed";
    EXPECT_TRUE(CloudFunctions::ErrorMessage.starts_with("Error al ejecutar CreateFighter: "));
}

TEST_F(OperationsTest, AppliedCombatResultsSendTheirLevelEventsOnce) {
    auto& result = LastCombatResult::Instance();
    result.hasData = true;
    result.dojo = DojoData{};
    result.dojo->Level = 6;
    result.fighter = nlohmann::json(FighterJson(0, 5)).get<FighterData>();
    CloudFunctions::SetLastCombatResult();
    // The house goes from 5 to 6 and the fighter from 4 to 5. Each sends a general event with its
    // level, and both levels have an event of their own: the house's goes to analytics, the
    // fighter's to the social and mobile hooks.
    EXPECT_EQ(events, (std::vector<std::string>{R"(LvlUpHouse {"levelHouse":6})", "HouseLevel6",
                                                R"(LvlUpTovrin {"levelTovrin":5})", "social TovrinLevel5",
                                                "mobile TovrinLevel5"}));
    EXPECT_EQ(SharedDojo().Level, 6);
    EXPECT_EQ(SharedFighter().Level, 5);
    events.clear();
    CloudFunctions::SetLastCombatResult();
    EXPECT_TRUE(events.empty()) << "the result was cleared";
}

TEST_F(OperationsTest, AnUploadWithoutAFighterKeepsTheResultAndQueuesNothing) {
    // The answer has a winner and a loot box but no fighter. The result is still stored and the
    // reroll reset once, but the loot does not reach the reward queue.
    backend.ModuleAnswer("UploadCombat", {{"isWinner", true}, {"lootbox", {{{"type", 17}, {"amount", 1}}}}});
    BattleNetworkResult battle;
    auto answer = Run(CloudFunctions::UploadCombat(battle));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(LastCombatResult::Instance().hasData);
    EXPECT_TRUE(LastCombatResult::Instance().isWinner);
    EXPECT_EQ(enqueued, 0);
    EXPECT_EQ(rerolls, 1);
    // The battle is serialised first and travels as a string inside the body, not as a nested
    // object.
    EXPECT_TRUE(nlohmann::json::parse(backend.http.To("UploadCombat").back()->body)["json"].is_string());
}

TEST_F(OperationsTest, ASeasonWithNothingDueChangesNothing) {
    CloudFunctions::leaderboardCache.push_back({"L1T0_1", WallClock::Now() + std::chrono::minutes(5), {}});
    backend.ModuleAnswer("ClaimSeason", {{"hasData", false}});
    EXPECT_TRUE(Run(CloudFunctions::ClaimSeason(0)));
    EXPECT_EQ(CloudFunctions::leaderboardCache.size(), 1u);
    // With hasData true the same call empties the cached boards and fills the season result; with
    // false, above, the cached board stayed.
    backend.ModuleAnswer("ClaimSeason", {{"hasData", true}, {"position", 1}});
    EXPECT_TRUE(Run(CloudFunctions::ClaimSeason(0)));
    EXPECT_TRUE(CloudFunctions::leaderboardCache.empty());
    EXPECT_TRUE(LastSeasonResult::Instance().hasData);
}

TEST_F(OperationsTest, EquippingAFighterOutsideTheRosterChangesNoModel) {
    std::vector<std::string> markers;
    // This hook captures a local by reference and TearDown does not clear it, so the test has to
    // do so before it ends.
    GatewayHooks::addTutorialData = [&](const std::string& marker) { markers.push_back(marker); };
    backend.ModuleAnswer("EquipWeapons", nlohmann::json::object());
    SharedFighter().EquippedWeapons = {LeveledItem{std::string("kept"), 1}};
    // Slot 3 is not in the roster. The request and the tutorial marker still go out, but the
    // current fighter in slot 0 keeps its weapon although the list sent is empty.
    EXPECT_TRUE(Run(CloudFunctions::EquipWeapons(3, {})));
    EXPECT_EQ(backend.http.To("EquipWeapons").back()->body, R"({"fighterIdx":3,"weaponsIds":[]})");
    EXPECT_EQ(markers, std::vector<std::string>{"EquipedWeapon"});
    EXPECT_EQ(SharedFighter().EquippedWeapons.size(), 1u);
    GatewayHooks::addTutorialData = nullptr;
}

TEST_F(OperationsTest, AReleaseTheServerMadeAlwaysReloadsEvenForASlotTheDeviceDoesNotKnow) {
    std::vector<std::string> removed;
    int restarts = 0;
    GatewayHooks::removeFighterNotifications = [&](const std::string& id) { removed.push_back(id); };
    GatewayHooks::restart = [&] { ++restarts; };
    backend.ModuleAnswer("WeleaseFightewByIdx", "");
    FighterData::fighters = {std::make_shared<FighterData>(FighterJson(0, 1, "first").get<FighterData>())};
    // Slot 1 is marked as loaded although slot 0 is released: the fighters behind it move down, so
    // a list kept by slot number would belong to the wrong one.
    OpponetsListData::slots[1].hasData = true;

    Run(CloudFunctions::WeleaseFightewByIdx(0));
    EXPECT_FALSE(CloudFunctions::IsError);
    EXPECT_EQ(removed, std::vector<std::string>{"first"});
    EXPECT_FALSE(OpponetsListData::IsResponse(1)) << "slots shift after a release";
    EXPECT_EQ(restarts, 1);

    // The server accepts this release too, so the reload happens, but there is no known fighter
    // whose notifications could be removed.
    Run(CloudFunctions::WeleaseFightewByIdx(3));
    EXPECT_TRUE(CloudFunctions::IsError) << "the unknown slot is reported";
    EXPECT_EQ(removed.size(), 1u);
    EXPECT_EQ(restarts, 2) << "the game reloads what the server now holds";

    GatewayHooks::removeFighterNotifications = nullptr;
    GatewayHooks::restart = nullptr;
    FighterData::fighters.clear();
}

TEST_F(OperationsTest, UpgradeFailuresAndPurchasesReportAsTheyShould) {
    backend.Module("UpgradeWeapon", [](const HttpRequest&) {
        return FakeHttp::Json({{"reason", "ScriptError"}, {"message", "<zvq>NotEnoughMetals</zvq>"}}, 422);
    });
    EXPECT_FALSE(Run(CloudFunctions::UpgradeWeapon(0, "w")));
    EXPECT_TRUE(CloudFunctions::IsError);
    // This prefix marks an exception from the call; an answer that arrived without its fighter
    // gets "Error al ejecutar" instead.
    EXPECT_TRUE(CloudFunctions::ErrorMessage.starts_with("Exception al ejecutar UpgradeWeapon: "));

    backend.ModuleAnswer("BuyHard", {{"dojo", {{"Gems", 3}}}});
    // The failed upgrade has set the flag, and the last check needs it to start out false.
    CloudFunctions::IsError = false;
    Run(CloudFunctions::BuyHard(BuyableItem::LeagueTicket));
    EXPECT_EQ(events.back(), "BuyEnergy");
    EXPECT_EQ(SharedDojo().Gems, 3);
    backend.Module("BuyHard", [](const HttpRequest&) -> HttpResponse { FakeHttp::Unreachable(); });
    // A purchase passes the failure on to its caller through the task, where the upgrade turned it
    // into false and a flag.
    auto failed = CloudFunctions::BuyHard(BuyableItem::Energy);
    Drive(failed);
    EXPECT_TRUE(failed.HasFailed());
    EXPECT_FALSE(CloudFunctions::IsError) << "a purchase leaves the flag as it was";
}

TEST_F(OperationsTest, TheLeaderboardIsCachedForFifteenMinutesAndReadsItsMeta) {
    DateTime now = MakeDateTime(2026, 3, 3, 12, 0, 0);
    // The source reads now by reference, so adding minutes to it moves the game's clock.
    WallClock::SetSource([&] { return now; });
    auto own = std::make_shared<FighterData>();
    own->Idx = 1;
    own->league = std::make_shared<LeagueDesc>();
    FighterData::fighters = {std::make_shared<FighterData>(), own};
    // Signing in gives the player the id that the first row carries; together with fighterIdx 1 it
    // marks that row as belonging to own.
    auto signIn = CloudFunctions::AnonymouslySignIn();
    backend.http.routes["functions/GetBucket"] = [](const HttpRequest&) {
        return FakeHttp::Json(
            {{"result",
              {{{"playerId", "guest-player-0001"},
                {"fighterIdx", 1},
                {"position", 0},
                {"score", 30},
                {"wins", 3},
                {"meta", "Home|Ana|12|2|3|4|5|6|skin7"}},
               {{"playerId", "other"}, {"fighterIdx", 0}, {"position", 1}, {"meta", "Away|Bo|x|1"}}}}});
    };
    LeagueDesc league;
    league.Bucket = "L1T0_1";
    Run(CloudFunctions::GetLeaderboard(league));
    now += std::chrono::minutes(14);
    Run(CloudFunctions::GetLeaderboard(league));
    EXPECT_EQ(backend.http.To("functions/GetBucket").size(), 1u);
    // A reference to the shared list, so the checks after the failed refresh below see its current
    // content.
    const auto& rows = CurrentRankingData::Instance().items;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Id, "guest-player-0001_1");
    // The meta text is split at its bars: the third field is the level, the fourth the class and
    // the ninth the skin. In the second row x gives level 0, the 1 after it still gives Raider,
    // and the text ends before a skin.
    EXPECT_EQ(rows[0].fighterLevel, 12);
    EXPECT_EQ(rows[0].characterData->EquippedSkin, std::optional<std::string>("skin7"));
    EXPECT_EQ(rows[1].fighterLevel, 0) << "a level that is not a number";
    EXPECT_EQ(rows[1].characterData->ClassType, ClassType::Raider) << "the fields after it still count";
    EXPECT_FALSE(rows[1].characterData->EquippedSkin);
    // The server counts positions from 0 and the model from 1, so the first place becomes 1.
    EXPECT_EQ(own->league->position, 1);
    EXPECT_EQ(own->league->wins, 3);

    // Now 16 minutes have passed, more than the cached board lasts, so this call has to ask the
    // backend again.
    now += std::chrono::minutes(2);
    backend.http.routes["functions/GetBucket"] = [](const HttpRequest&) -> HttpResponse { FakeHttp::Unreachable(); };
    Run(CloudFunctions::GetLeaderboard(league));
    EXPECT_EQ(rows.size(), 2u) << "a missing answer keeps the rows shown";
    EXPECT_TRUE(CloudFunctions::leaderboardCache.empty()) << "and is not cached";
    WallClock::SetSource(nullptr);
}

TEST_F(OperationsTest, APlayerWithoutAHouseKeepsNothingOfTheHouseOfThePlayerBefore) {
    // The set-up's house stands for the player who signed out before this one signed in.
    backend.save = {{"Dojo", nullptr}};
    // False here means that there is no house, not that the call failed; the shared model still
    // has to be emptied.
    EXPECT_FALSE(Run(CloudFunctions::GetDojo()));
    EXPECT_FALSE(SharedDojo().Name.has_value());
    EXPECT_EQ(SharedDojo().Level, 0);
    backend.save = {{"Dojo", ToJson(DojoData{.Name = "Theirs", .Level = 2})}};
    EXPECT_TRUE(Run(CloudFunctions::GetDojo()));
    EXPECT_EQ(SharedDojo().Name, std::optional<std::string>("Theirs"));
}

TEST_F(OperationsTest, AStoredBattleIsFetchedByItsEscapedId) {
    // Each slash in the id becomes %2F, so the whole id stays one path segment and its dots cannot
    // climb to another folder.
    backend.http.routes["R%2F..%2Fsecret"] = [](const HttpRequest&) { return FakeHttp::Text("{}"); };
    backend.http.routes["gone"] = [](const HttpRequest&) { return FakeHttp::Json({{"code", "NotFound"}}, 404); };
    auto found = Run(CloudFunctions::ReadRemoteBattle("R/../secret"));
    EXPECT_EQ(found, std::optional<std::string>("{}"));
    EXPECT_EQ(backend.http.sent.back().url, "http://battles.test/R%2F..%2Fsecret");
    // A battle that is not there gives an empty optional and leaves the error flag alone.
    EXPECT_FALSE(Run(CloudFunctions::ReadRemoteBattle("gone")));
    EXPECT_FALSE(CloudFunctions::IsError);
}

}  // namespace
}  // namespace vashtel
