#pragma once

#include "project_root.h"
#include "server/backend.h"
#include "server/http_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace vashtel::server::testing {

using Json = nlohmann::json;

// Monday 2026-12-28 12:00:00 UTC: inside an open league week.
inline TimePoint Monday() { return TimePoint(std::chrono::seconds(1798459200)); }

// One answer of the backend, read back from the wire.
struct Answer {
    int status = 0;
    std::string text;
    Json json;
    // The code between the error markers, when the answer is a refusal.
    std::string Code() const {
        std::string message = json.is_object() ? json.value("message", "") : "";
        auto open = message.find("<zvq>"), close = message.find("</zvq>");
        if (open == std::string::npos || close == std::string::npos) return {};
        return message.substr(open + 5, close - open - 5);
    }
};

// A backend on a loopback port with a fresh database, a clock that moves only when told, and a client.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        Stop();
        std::filesystem::remove_all(folder_);
    }

    void Start(bool debug = false) {
        if (folder_.empty()) {
            folder_ = std::filesystem::temp_directory_path() /
                      ("vashtel-server-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
            std::filesystem::create_directories(folder_);
        }
        BackendOptions options;
        options.database = (folder_ / "game.db").string();
        options.tables = (ProjectRoot() / "content/tables").string();
        options.debug = debug;
        options.botHouses = 40;
        backend_ = std::make_unique<Backend>(options, clock_, random_);
        http_ = std::make_unique<HttpServer>(*backend_);
        port_ = http_->Bind("127.0.0.1", 0);
        ASSERT_GT(port_, 0);
        http_->Start();
        client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
        client_->set_tcp_nodelay(true);
        client_->set_keep_alive(true);
        // The answers are what is tested, not their speed: under the sanitizers on a busy machine a
        // fight's check can take longer than the client's usual five seconds.
        client_->set_read_timeout(std::chrono::seconds(60));
        client_->set_write_timeout(std::chrono::seconds(60));
    }

    void Stop() {
        client_.reset();
        http_.reset();
        backend_.reset();
    }

    Answer Post(const std::string& path, const Json& body, const std::string& token = {},
                const httplib::Headers& extra = {}) {
        httplib::Headers headers = extra;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        auto result = client_->Post(path, headers, body.dump(), "application/json");
        Answer answer;
        if (!result) {
            answer.text = httplib::to_string(result.error());
            return answer;
        }
        answer.status = result->status;
        answer.text = result->body;
        answer.json = Json::parse(result->body, nullptr, false);
        return answer;
    }

    Answer Call(const std::string& endpoint, const Json& args, const std::string& requestId = {}) {
        httplib::Headers headers;
        if (!requestId.empty()) headers.emplace("X-Request-Id", requestId);
        return Post("/modules/VashtelServices/" + endpoint, args, token_, headers);
    }

    Json Rest(const std::string& name, const Json& body) {
        httplib::Headers headers = {{"X-Parse-Application-Id", "Hv4NpRw8KdT2mXc6LqZ1sGf9BjY3nWe7PuA5rKo0"},
                                    {"X-Parse-REST-API-Key", "Jd8Wq3Lz6RnT0vBc5XyH2kMp9GsF4aUe1NoP7hQi"}};
        return Post("/functions/" + name, body, {}, headers).json;
    }

    Json Protected(const std::vector<std::string>& keys) {
        return Post("/cloud-save/load", {{"keys", keys}, {"access", "protected"}}, token_).json["items"];
    }

    // Signs in a new guest and makes it the caller.
    std::string Guest() {
        auto answer = Post("/auth/guest", Json::object());
        token_ = answer.json["sessionToken"];
        playerId_ = answer.json["playerId"];
        return token_;
    }

    // A guest with a house and a first fighter of the class.
    Json NewPlayer(int classType = 0, int specie = 0) {
        Guest();
        EXPECT_EQ(Call("CreateDojo", {{"banner", {1, 2, 3, 4, 5, 6}}, {"language", "en"}}).status, 200);
        return AddFighter(classType, specie, "Ryo");
    }

    Json AddFighter(int classType, int specie, const std::string& name) {
        auto stats = Call("GetFighterStats", {{"ClassType", classType}, {"NumStats", 4}});
        int seed = stats.json["stats"][0]["seed"];
        auto made = Call("CreateFighter", {{"Name", name},
                                           {"ClassType", classType},
                                           {"SpecieIdx", specie},
                                           {"Color1Idx", 1},
                                           {"Color2Idx", 2},
                                           {"EditablePartIdx", 0},
                                           {"StatsSeed", seed}});
        return made.json["fighterData"];
    }

    // Changes the caller's stored data directly, to set up a case that play would take long to reach.
    void Patch(const std::function<void(PlayerState&)>& change) {
        auto state = backend_->Store().LoadPlayer(playerId_);
        ASSERT_TRUE(state.has_value());
        change(*state);
        backend_->Store().SavePlayer(*state);
    }

    Json Dojo() { return Protected({"Dojo"})["Dojo"]; }
    Json Fighter(int slot) { return Protected({"Fighter" + std::to_string(slot)})["Fighter" + std::to_string(slot)]; }

    // A fight that adds up: the two strike in turn with fixed blows until the loser falls.
    static Json Combat(int mode, const std::string& player1, const Json& f1, const std::string& player2, const Json& f2,
                       bool firstWins) {
        std::string one = f1["Id"], two = f2["Id"];
        int hp1 = f1["Stats"][0], hp2 = f2["Stats"][0];
        Json turns = Json::array();
        // The winner deals bigger blows, so that it stands at the end.
        int blowOne = firstWins ? 31 : 9, blowTwo = firstWins ? 9 : 31;
        for (int turn = 1; hp1 > 0 && hp2 > 0; ++turn) {
            bool oneAttacks = turn % 2 == 1;
            Json hit = {{"ski", Json::array()}, {"multiHit", false}, {"dodg", false}, {"bloc", false},
                        {"crit", false},        {"disa", false},     {"brok", false}, {"cou", nullptr}};
            int& target = oneAttacks ? hp2 : hp1;
            int blow = std::min(target, oneAttacks ? blowOne : blowTwo);
            hit["dmg"] = blow;
            turns.push_back({{"tNum", turn},
                             {"att", {{"id", oneAttacks ? one : two}, {"curHp", oneAttacks ? hp1 : hp2}}},
                             {"def", {{"id", oneAttacks ? two : one}, {"curHp", oneAttacks ? hp2 : hp1}}},
                             {"newWep", false},
                             {"sAtk", false},
                             {"ski", Json::array()},
                             {"eHit", nullptr},
                             {"hits", Json::array({hit})}});
            target -= blow;
        }
        Json p2 = player2.empty() ? Json(nullptr) : Json(player2);
        return {{"gameMode", mode},
                {"player1Id", player1},
                {"fighter1Id", one},
                {"player2Id", p2},
                {"fighter2Id", two},
                {"winner", firstWins ? one : two},
                {"result", {{"f1", f1}, {"f2", f2}, {"s", Json::array()}, {"t", turns}}}};
    }

    // A quick match of the caller's current fighter against the first candidate of the search.
    Answer QuickMatch(int slot, bool win, const std::string& requestId = {}) {
        auto found = Call("MatchMaking", {{"Count", 4}});
        if (found.status != 200 || found.json["items"].empty()) return found;
        const Json& opponent = found.json["items"][0];
        Json record = Combat(0, playerId_, Fighter(slot), opponent["playerId"], opponent["fighter"], win);
        return Call("UploadCombat", {{"json", record.dump()}}, requestId);
    }

    ManualClock clock_{Monday()};
    SeededRandom random_{7};
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<HttpServer> http_;
    std::unique_ptr<httplib::Client> client_;
    std::filesystem::path folder_;
    int port_ = 0;
    std::string token_;
    std::string playerId_;
    static inline int counter_ = 0;
};

}  // namespace vashtel::server::testing
