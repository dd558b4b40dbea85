/*
 * Shows a league's leaderboard and loads recorded battles over HTTP. GetLeaderboard takes a
 * bucket's rows from leaderboardCache while they are valid and otherwise fetches and caches them.
 * It then unpacks each row's meta text into the shared ranking and copies the player's own results
 * to the roster. FlushLeaderboard removes one bucket from that cache, which makes the next request
 * fetch it again.
 */
#include "backend/gateway/cloud_functions.h"
#include "platform/core/log.h"

#include <charconv>

namespace vashtel {

namespace {

// Keeps empty fields, so positions stay fixed: "a||c" gives "a", "" and "c". Empty text gives one
// empty field, never an empty list.
std::vector<std::string> SplitMeta(const std::string& meta) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        auto bar = meta.find('|', start);
        fields.push_back(meta.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return fields;
}

// The whole field has to be a number that fits an int: "12" gives 12, while "12a", an empty field,
// an overflow or a missing index gives 0.
int IntField(const std::vector<std::string>& fields, std::size_t index) {
    if (index >= fields.size()) return 0;
    int value = 0;
    const std::string& text = fields[index];
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

Task<> CloudFunctions::GetLeaderboard(const LeagueDesc& league) {
    std::string bucket = league.Bucket;
    std::optional<std::vector<LeaderboardEntry>> entries;
    auto cached = std::find_if(leaderboardCache.begin(), leaderboardCache.end(),
                               [&](const auto& item) { return item.Id == bucket; });
    if (cached != leaderboardCache.end() && cached->IsValid()) {
        entries = cached->Entries;
    } else {
        // An expired entry is removed before the wait, so it is gone even if the fetch brings
        // nothing. The iterator is invalid from here on and is not used again.
        if (cached != leaderboardCache.end())
            std::erase_if(leaderboardCache, [&](const auto& item) { return item.Id == bucket; });
        entries = co_await GetBucket(bucket);
        // A missing answer is not cached, and the rows shown stay as they were.
        if (!entries) co_return;
        // Stores the moment of expiry rather than the age. The rows are copied because the loop
        // below still reads them.
        leaderboardCache.push_back({bucket, WallClock::Now() + kLeaderboardLife, *entries});
    }

    auto& ranking = CurrentRankingData::Instance();
    ranking.items.clear();
    std::string me = GetCurrentPlayerId();
    for (const auto& row : *entries) {
        // Meta fields go by position: house name, fighter name, level, class, species, two
        // colours, editable part and skin. "A|B|7|2" gives level 7 and class 2, leaves the other
        // numbers at 0 and the skin at its default.
        auto fields = SplitMeta(row.meta.value_or(""));
        RankingData::RankingEntry entry;
        std::string playerId = row.playerId.value_or("");
        // The player id alone would not be unique, as one player can have several fighters ranked:
        // p1_0 and p1_2 are different rows.
        entry.Id = fmt::format("{}_{}", playerId, row.fighterIdx);
        entry.rank = row.position + 1;
        entry.dojoName = fields.size() > 0 ? fields[0] : "";
        entry.fighterName = fields.size() > 1 ? fields[1] : "";
        entry.fighterLevel = IntField(fields, 2);
        entry.wins = row.wins;
        entry.losses = row.losses;
        entry.score = row.score;
        CharacterData look;
        look.ClassType = static_cast<ClassType>(IntField(fields, 3));
        look.SpecieIdx = IntField(fields, 4);
        look.Color1Idx = static_cast<float>(IntField(fields, 5));
        look.Color2Idx = static_cast<float>(IntField(fields, 6));
        look.EditablePartIdx = static_cast<float>(IntField(fields, 7));
        if (fields.size() > 8) look.EquippedSkin = fields[8];
        entry.characterData = look;
        entry.zone = static_cast<RankingData::Zone>(row.zone);
        ranking.items.push_back(std::move(entry));
        if (playerId == me) {
            for (auto& fighter : FighterData::fighters) {
                // Only a fighter that already has a league is refreshed; none is created here.
                if (!fighter || fighter->Idx != row.fighterIdx || !fighter->league) continue;
                fighter->league->position = row.position + 1;
                fighter->league->score = row.score;
                fighter->league->wins = row.wins;
                fighter->league->losses = row.losses;
            }
        }
    }
    ranking.Raise();
}

void CloudFunctions::FlushLeaderboard(const LeagueDesc& league) {
    std::erase_if(leaderboardCache, [&](const auto& item) { return item.Id == league.Bucket; });
}

Task<std::optional<std::string>> CloudFunctions::ReadRemoteBattle(std::string battleId) {
    IsError = false;
    // The id becomes part of the address, so it is escaped rather than trusted.
    std::string escaped;
    // The bytes are read as unsigned because std::isalnum is undefined for negative values. "a/b"
    // becomes "a%2Fb", and a character of two UTF-8 bytes becomes two escapes.
    for (unsigned char c : battleId) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += static_cast<char>(c);
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    std::string address = Services().battlesAddress + escaped;
    Log::Info("[ZVQ] Loading battle {}", address);
    try {
        HttpRequest request;
        request.url = address;
        HttpResponse response = co_await Services().http->Send(std::move(request));
        // An unsuccessful status and an HttpError both give an empty result with IsError still
        // false; other exceptions set IsError and the message.
        if (!response.IsSuccess()) co_return std::nullopt;
        co_return response.body;
    } catch (const HttpError&) {
        co_return std::nullopt;
    } catch (const std::exception& error) {
        IsError = true;
        ErrorMessage = error.what();
    }
    co_return std::nullopt;
}

}  // namespace vashtel
