#pragma once

#include "backend/records/nullable.h"
#include "platform/core/record.h"

#include <string>
#include <vector>

namespace vashtel {

// Which build the start-up answer describes: its version, name and which purchases it offers.
struct BuildConfig {
    std::string ver = "default";
    std::string name = "default";
    bool ads = true;
    bool hard = true;

    // The build's configuration, the defaults until the start-up answer replaces it.
    static BuildConfig current;

    static constexpr auto Fields() {
        return std::tuple{Field("ver", &BuildConfig::ver), Field("name", &BuildConfig::name),
                          Field("ads", &BuildConfig::ads), Field("hard", &BuildConfig::hard)};
    }
};

inline BuildConfig BuildConfig::current;

// The start-up answer: the configuration version and the build it belongs to.
struct StaticsResponse {
    struct Data {
        NullableString name;
        NullableString env;
        bool ads = false;
        bool hard = false;

        static constexpr auto Fields() {
            return std::tuple{Field("name", &Data::name), Field("env", &Data::env), Field("ads", &Data::ads),
                              Field("hard", &Data::hard)};
        }
    };

    NullableString version;
    Data data;

    static constexpr auto Fields() {
        return std::tuple{Field("version", &StaticsResponse::version), Field("data", &StaticsResponse::data)};
    }
};

// One row of a league bucket's leaderboard; meta joins the fields that the league screens show.
struct LeaderboardEntry {
    NullableString playerId;
    int fighterIdx = 0;
    int position = 0;
    int zone = 0;
    int score = 0;
    int wins = 0;
    int losses = 0;
    NullableString meta;

    static constexpr auto Fields() {
        return std::tuple{
            Field("playerId", &LeaderboardEntry::playerId), Field("fighterIdx", &LeaderboardEntry::fighterIdx),
            Field("position", &LeaderboardEntry::position), Field("zone", &LeaderboardEntry::zone),
            Field("score", &LeaderboardEntry::score),       Field("wins", &LeaderboardEntry::wins),
            Field("losses", &LeaderboardEntry::losses),     Field("meta", &LeaderboardEntry::meta)};
    }
};

// The league standing of the player's fighters.
struct RankingsResponse {
    struct RankingData {
        int fighterIdx = 0;
        NullableString league;
        NullableString bucket;
        int position = 0;
        int score = 0;
        bool rewards = false;
        int zone = 0;

        static constexpr auto Fields() {
            return std::tuple{Field("fighterIdx", &RankingData::fighterIdx),
                              Field("league", &RankingData::league),
                              Field("bucket", &RankingData::bucket),
                              Field("position", &RankingData::position),
                              Field("score", &RankingData::score),
                              Field("rewards", &RankingData::rewards),
                              Field("zone", &RankingData::zone)};
        }
    };

    std::vector<RankingData> data;
    NullableString date;

    static constexpr auto Fields() {
        return std::tuple{Field("data", &RankingsResponse::data), Field("date", &RankingsResponse::date)};
    }
};

}  // namespace vashtel
