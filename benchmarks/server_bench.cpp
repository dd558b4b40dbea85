// The backend's calls over loopback HTTP with 1,000 houses stored.
#include "server/backend.h"
#include "server/http_server.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>

namespace {

using vashtel::server::Json;

// One backend for every measurement: 1,000 computer-run houses and one player with a house and a fighter.
struct Stand {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "vashtel-server-bench";
    vashtel::server::SystemClock clock;
    vashtel::server::SeededRandom random{11};
    // Members are destroyed in reverse order, so the client goes first, then the HTTP server, then
    // the backend it was built on, and the random source and clock last. Keep this order when
    // adding members.
    std::unique_ptr<vashtel::server::Backend> backend;
    std::unique_ptr<vashtel::server::HttpServer> http;
    std::unique_ptr<httplib::Client> client;
    httplib::Headers headers;
    std::string playerId;

    Stand() {
        // Removes what an earlier run left, so that the houses and the player are made in an empty
        // database.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        vashtel::server::BackendOptions options;
        options.database = (folder / "game.db").string();
        const char* root = std::getenv("VASHTEL_ROOT");
        options.tables = std::string(root ? root : ".") + "/content/tables";
        options.botHouses = 1000;
        backend = std::make_unique<vashtel::server::Backend>(options, clock, random);
        http = std::make_unique<vashtel::server::HttpServer>(*backend);
        // Port 0 lets the system choose a free port. Bind returns the number the client needs, so
        // it comes before the client is made.
        int port = http->Bind("127.0.0.1", 0);
        http->Start();
        client = std::make_unique<httplib::Client>("127.0.0.1", port);
        // One connection is kept for all calls, so a pass doesn't pay for connecting, and small
        // requests are sent at once instead of being held back to be joined with later ones.
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true);
        // Sign-in posts directly because there is no token yet. The headers filled from its answer
        // go out with each later Call, so this must come before the first one.
        auto guest = Json::parse(client->Post("/auth/guest", "{}", "application/json")->body);
        playerId = guest["playerId"];
        headers = {{"Authorization", "Bearer " + guest["sessionToken"].get<std::string>()}};
        Call("CreateDojo", {{"banner", {1, 2, 3, 4, 5, 6}}, {"language", "en"}});
        // CreateFighter needs the seed of a stat set the server has offered, so one set is asked
        // for first and its seed is sent back.
        auto stats = Call("GetFighterStats", {{"ClassType", 0}, {"NumStats", 1}});
        Call("CreateFighter", {{"Name", "Bench"},
                               {"ClassType", 0},
                               {"SpecieIdx", 0},
                               {"Color1Idx", 0},
                               {"Color2Idx", 0},
                               {"EditablePartIdx", 0},
                               {"StatsSeed", stats["stats"][0]["seed"]}});
    }

    // Posts the arguments to a module endpoint as the signed-in player. Parsing runs without
    // exceptions: a body that isn't JSON comes back as a discarded value. The HTTP status is not
    // part of the result.
    Json Call(const std::string& endpoint, const Json& args) {
        auto answer = client->Post("/modules/VashtelServices/" + endpoint, headers, args.dump(), "application/json");
        return Json::parse(answer->body, nullptr, false);
    }

    // Built by the first benchmark that asks for it, before that benchmark's loop, so the set-up
    // isn't timed. Later benchmarks share the same player and database, with whatever the earlier
    // ones changed.
    static Stand& Get() {
        static Stand stand;
        return stand;
    }
};

void BM_GetServerTime(benchmark::State& state) {
    auto& stand = Stand::Get();
    for (auto _ : state) benchmark::DoNotOptimize(stand.Call("GetServerTime", Json::object()));
}
// Five repetitions are run, and only their summary, such as mean, median and deviation, is
// printed.
BENCHMARK(BM_GetServerTime)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MatchMaking(benchmark::State& state) {
    auto& stand = Stand::Get();
    for (auto _ : state) benchmark::DoNotOptimize(stand.Call("MatchMaking", {{"Count", 4}}));
}
BENCHMARK(BM_MatchMaking)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MatchMakingDojos(benchmark::State& state) {
    auto& stand = Stand::Get();
    for (auto _ : state) benchmark::DoNotOptimize(stand.Call("MatchMakingDojos", {{"name", "iron"}, {"number", 10}}));
}
BENCHMARK(BM_MatchMakingDojos)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Reads the fighter from its save once, before the loop, and collects the ids of all its weapons.
// Each pass then sends the same list, so the loop times only the EquipWeapons call.
void BM_EquipWeapons(benchmark::State& state) {
    auto& stand = Stand::Get();
    Json fighter = Json::parse(stand.client
                                   ->Post("/cloud-save/load", stand.headers,
                                          R"({"keys":["Fighter0"],"access":"protected"})", "application/json")
                                   ->body)["items"]["Fighter0"];
    Json ids = Json::array();
    for (const auto& weapon : fighter["Weapons"]) ids.push_back(weapon["id"]);
    for (auto _ : state) benchmark::DoNotOptimize(stand.Call("EquipWeapons", {{"fighterIdx", 0}, {"weaponsIds", ids}}));
}
BENCHMARK(BM_EquipWeapons)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Each pass uploads a new won fight in its shortest form: one turn with one hit. The hit's damage
// equals the opponent's full health, so a single blow is enough for the player's fighter to be the
// winner.
void BM_UploadCombat(benchmark::State& state) {
    auto& stand = Stand::Get();
    for (auto _ : state) {
        state.PauseTiming();
        // Energy back to full before each fight, outside the measured time.
        auto player = stand.backend->Store().LoadPlayer(stand.playerId);
        player->fighters[0]["DailyRewards"]["energy"] = 30;
        player->fighters[0]["DailyRewards"]["energyDateTime"] = nullptr;
        // The changes above are made to a loaded player, so they must be saved before the calls
        // below.
        stand.backend->Store().SavePlayer(*player);
        Json fighter = player->fighters[0];
        Json found = stand.Call("MatchMaking", {{"Count", 1}});
        // This refers into the answer, so found has to stay alive until the record is built.
        const Json& opponent = found["items"][0]["fighter"];
        Json hit = {{"ski", Json::array()}, {"multiHit", false}, {"dodg", false}, {"bloc", false},
                    {"crit", false},        {"disa", false},     {"brok", false}, {"dmg", opponent["Stats"][0]},
                    {"cou", nullptr}};
        // Both sides carry their full health here, taken from the first stat: the turn is recorded
        // as it stands before the hit.
        Json turn = {{"tNum", 1},
                     {"att", {{"id", fighter["Id"]}, {"curHp", fighter["Stats"][0]}}},
                     {"def", {{"id", opponent["Id"]}, {"curHp", opponent["Stats"][0]}}},
                     {"newWep", false},
                     {"sAtk", false},
                     {"ski", Json::array()},
                     {"eHit", nullptr},
                     {"hits", Json::array({hit})}};
        Json record = {
            {"gameMode", 0},
            {"player1Id", stand.playerId},
            {"fighter1Id", fighter["Id"]},
            {"player2Id", found["items"][0]["playerId"]},
            {"fighter2Id", opponent["Id"]},
            {"winner", fighter["Id"]},
            {"result", {{"f1", fighter}, {"f2", opponent}, {"s", Json::array()}, {"t", Json::array({turn})}}}};
        // Written out before the clock resumes. The endpoint takes the record as a string inside
        // its JSON arguments, so Call escapes the text again, and that part is timed.
        std::string text = record.dump();
        state.ResumeTiming();
        benchmark::DoNotOptimize(stand.Call("UploadCombat", {{"json", text}}));
    }
}
BENCHMARK(BM_UploadCombat)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
