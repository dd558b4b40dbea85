#pragma once

#include "backend/catalogs/catalogs.h"
#include "backend/gateway/cloud_functions.h"
#include "backend/tables/table_cache.h"
#include "platform/core/completion.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"
#include "platform/device/http_client.h"
#include "platform/device/localization.h"
#include "platform/scene/content.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vashtel::testing {

// The REST functions as the leaderboard reads them: each bucket's rows, answered at once or held
// until the test lets them through, so a test can act while a load is under way.
class BucketRest : public HttpClient {
public:
    // A bucket that was never filled is answered with a null result, because operator[] inserts a
    // null value for a new key.
    std::map<std::string, nlohmann::json> buckets;
    // Bucket names in the order of the requests, noted before a request is refused or held, so
    // those count too.
    std::vector<std::string> asked;
    // Read once as each request comes in; clearing it later does not let go of requests already
    // held.
    bool hold = false;
    bool unreachable = false;

    Task<HttpResponse> Send(HttpRequest request) override {
        std::string bucket = nlohmann::json::parse(request.body).value("bucket", "");
        asked.push_back(bucket);
        if (unreachable) throw HttpError(HttpError::Kind::Connection, "POST unreachable");
        if (hold) {
            held_.emplace_back();
            // The coroutine waits on its own copy, because ReleaseOne removes the queue's entry
            // before setting it. Both copies stand for the same completion.
            Completion<> gate = held_.back();
            co_await gate.Wait();
        }
        co_return HttpResponse{200, nlohmann::json{{"result", buckets[bucket]}}.dump(), {}};
    }
    // Answers the oldest held request.
    void ReleaseOne() {
        // Needs at least one held request, since front() on an empty deque is undefined. The entry
        // is popped before Set because Set can resume the load at once, and that load may send
        // again and add to the queue.
        Completion<> gate = held_.front();
        held_.pop_front();
        gate.Set();
    }
    std::size_t Held() const { return held_.size(); }

private:
    std::deque<Completion<>> held_;
};

// A row of a bucket; the player's own rows name the player id the gateway reports.
inline nlohmann::json Row(const std::string& player, int idx, int position, int zone, const std::string& fighter,
                          int level = 6) {
    // The house, fighter name and level travel in one text split by bars, for example "House
    // bot-1|Bot1|6|1|0|0|0|0|", so none of the names may contain a bar.
    return {{"playerId", player},
            {"fighterIdx", idx},
            {"position", position},
            {"zone", zone},
            {"score", 100 - position},
            {"wins", 5},
            {"losses", 2},
            {"meta", "House " + player + "|" + fighter + "|" + std::to_string(level) + "|1|0|0|0|0|"}};
}

// The bucket name carries the league and tier: "L3T0_1" is league 3, tier 0. An empty bucket
// leaves the league pointer null, which makes a fighter without a league.
inline std::shared_ptr<FighterData> Fighter(int idx, const std::string& name, const std::string& bucket, int zone,
                                            int position = 3) {
    auto fighter = std::make_shared<FighterData>();
    fighter->Id = "fighter-" + std::to_string(idx);
    fighter->Idx = idx;
    fighter->Name = name;
    fighter->Level = 6;
    if (!bucket.empty()) {
        std::string raw = bucket + "|40|3|1";
        fighter->league = std::make_shared<LeagueDesc>(&raw, position, zone);
    }
    return fighter;
}

// The shared state a league screen reads: the REST fake, the tier table, the icons and the texts.
class LeagueTest : public ::testing::Test {
protected:
    BucketRest rest;
    std::string me;

    void SetUp() override {
        Log::SetConsole(false);
        BackendServices services;
        // The gateway gets a plain pointer to a member of this fixture, so TearDown has to replace
        // the services before the fixture goes.
        services.http = &rest;
        services.restAddress = "http://rest.test/";
        CloudFunctions::SetServices(services);
        CloudFunctions::leaderboardCache.clear();
        me = CloudFunctions::GetCurrentPlayerId();

        auto& leagues = CacheableData<Leagues>::Instance();
        leagues.data.clear();
        // Thirty tiers, L0T0 to L9T2. The last amount tells which tier was read: league 7, tier 2
        // gives 1000 * (7 + 1) + 2 = 8002.
        for (int l = 0; l < 10; ++l) {
            for (int t = 0; t < 3; ++t) {
                Leagues::Tier tier;
                tier.ID = "L" + std::to_string(l) + "T" + std::to_string(t);
                tier.Promote = 0.2f;
                tier.Descent = 0.15f;
                tier.T1RewardType = 17, tier.T1Lootbox = 9, tier.T1Amount = 1;
                tier.T2RewardType = 18, tier.T2Amount = 50 + t;
                tier.T3RewardType = 27, tier.T3Amount = 300;
                tier.ProRewardType = 1, tier.ProAmount = 1000 * (l + 1) + t;
                leagues.data.push_back(tier);
            }
        }
        auto icons = std::make_shared<IconsScriptableData>(
            IconsScriptableData::FromJson(nlohmann::json::parse(Content::ReadText("catalogs/icons.json"))));
        CharacterManager::Instance().SetAsset(icons);

        // Only leagues 0, 3 and 7 have a name here; the name of another league shows as its key,
        // such as "Leagues_5".
        Localization::Clear();
        Localization::LoadTable("en", R"({"name": "English", "texts": {"Culture": "en", "Leagues_0": "Wood",
            "Leagues_3": "Bronze", "Leagues_7": "Ruby", "Time_days": "{0}d {1}h", "Time_hours": "{0}h {1}m",
            "Time_minutes": "{0}m {1}s"}})",
                                "test");
        Localization::SetLanguage("en");
        FighterData::fighters.clear();
        SharedFighter() = {};
        CurrentRankingData::Instance().items.clear();
        CurrentRankingData::currentFighter = {};
    }
    void TearDown() override {
        // The engine shuts down while the REST fake is still attached, and only then are the
        // services emptied.
        Engine::Shutdown();
        CloudFunctions::SetServices({});
        FighterData::fighters.clear();
    }

    // Makes the fighter the current one, as the start-up does.
    static void MakeCurrent(const FighterData& fighter) { static_cast<FighterData&>(SharedFighter()) = fighter; }
};

}  // namespace vashtel::testing
