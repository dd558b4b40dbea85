#include "app/drive/driver.h"

#include "app/game_services.h"
#include "backend/gateway/cloud_functions.h"
#include "backend/models/scene_manager.h"
#include "backend/models/shared_models.h"
#include "backend/models/table_lookups.h"
#include "lobby/tutorial/tutor_controller.h"
#include "lobby/tutorial/tutorial_choice.h"
#include "platform/core/scheduler.h"
#include "platform/device/localization.h"
#include "platform/scene/engine.h"
#include "server/backend.h"
#include "server/records.h"
#include "server/rules/leagues.h"
#include "server/rules/lootboxes.h"
#include "server/rules/progression.h"

#include <fmt/format.h>

namespace vashtel {

namespace {

using Days = std::chrono::sys_days;

// A guest's house and first fighter, made through the calls the creation screens make: the house with
// a banner whose every entry is one of the catalog's choices, the server's stat options for the class,
// and the fighter on the first option.
Task<std::string> FoundHouse(std::string fighterName) {
    co_await CloudFunctions::InitializeServices();
    if (CloudFunctions::IsError) co_return CloudFunctions::ErrorMessage;
    co_await CloudFunctions::AnonymouslySignIn();
    if (CloudFunctions::IsError) co_return CloudFunctions::ErrorMessage;
    co_await CloudFunctions::InitializeModule();
    if (!co_await CloudFunctions::GetDojo()) {
        if (!co_await CloudFunctions::CreateDojo({0, 1, 2, 1, 4, 5}, Localization::LanguageCode()))
            co_return "the house was not created: " + CloudFunctions::ErrorMessage;
    }
    if (FighterData::fighters.empty()) {
        auto options = co_await CloudFunctions::GetNewFighterStats(0, 4);
        if (!options || options->empty()) co_return "no stat options: " + CloudFunctions::ErrorMessage;
        if (!co_await CloudFunctions::CreateFighter(fighterName, 0, 0, 0, 0, 0, options->front().seed))
            co_return "the fighter was not created: " + CloudFunctions::ErrorMessage;
    }
    co_return "";
}

}  // namespace

std::int64_t Driver::ClockOffsetMs() const {
    auto real = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    return (Now() - real).count();
}

void Driver::Advance(const std::string& span) {
    DateTime now = Now();
    if (span == "midnight") {
        SetNow(std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1));
    } else if (span == "monday") {
        // The next Monday's start of day; on a Monday, the one a week later.
        Days today = std::chrono::floor<std::chrono::days>(now);
        auto ahead = std::chrono::Monday - std::chrono::weekday(today);
        SetNow(today + (ahead.count() == 0 ? std::chrono::days(7) : std::chrono::days(ahead.count())));
    } else {
        SetNow(now + std::chrono::milliseconds(std::int64_t(ParseSpan(span) * 1000)));
    }
}

void Driver::MakeHouse(const std::string& fighterName) {
    // The splash's own start must have settled first: either it offers the two ways in, or it has
    // already left for another scene with a saved session.
    RunUntil(
        [&] {
            Object* guest = Find("Guest");
            return Engine::ActiveScene().Name() != "SC_Splash" || (guest && IsShown(*guest));
        },
        30, "the splash to settle");
    Task<std::string> founding = FoundHouse(fighterName);
    RunUntil([&] { return founding.IsDone(); }, 60, "the house and its fighter");
    if (std::string problem = founding.Result(); !problem.empty()) throw Failure{problem};
    // A house made here stands for a player past the first steps, so the lobby opens with neither a
    // tutorial nor the news over it.
    SetTutorials(true);
    for (const auto& item : CacheableData<News>::Instance().data)
        News::AddReadedNew(item.ID, game_->Services().Prefs());
    if (Engine::ActiveScene().Name() != "SC_Lobby") SceneManager::LoadGameScene(Scenes::SC_Lobby);
    RunUntil([] { return Engine::ActiveScene().Name() == "SC_Lobby"; }, 5, "the lobby");
    Frames(2);
}

namespace {

// The experience that `xp` still lacks to reach the first threshold of `column` above it in `table`;
// none when no threshold is left.
int ShortOfNextLevel(const server::Json& table, const char* column, int xp) {
    for (const auto& row : table["data"])
        if (int threshold = row[column].get<int>(); xp < threshold) return threshold - xp;
    return 0;
}

}  // namespace

void Driver::Give(const std::string& what, int amount) {
    using namespace server::records;
    // "xp-left N" and "reputation-left N" bring the fighter or the house within N of its next level, so
    // that the next match levels it up whether it is won or lost. One that is that close already is left.
    if (what == "xp-left" || what == "reputation-left") {
        bool house = what == "reputation-left";
        int missing = 0;
        server::Backend* backend = game_->Services().Host().InProcessServices();
        if (!backend) throw Failure{"give needs the stand-in backend inside the driver"};
        backend->Amend(CloudFunctions::GetCurrentPlayerId(), [&](server::Context& ctx) {
            const server::Json& owner = house ? ctx.player.dojo : ctx.player.fighters.at(ctx.player.selected);
            missing = house
                          ? ShortOfNextLevel(ctx.tables.Table("DojoLevelUpRewards"), "XP", owner.value("XP", 0))
                          : ShortOfNextLevel(ctx.tables.Table("LevelUpRewards"), "FighterNextXP", owner.value("XP", 0));
        });
        if (missing > amount) Give(house ? "reputation" : "xp", missing - amount);
        return;
    }
    static const std::map<std::string, int> kinds{{"xp", kXP},
                                                  {"reputation", kReputation},
                                                  {"coins", kCoins},
                                                  {"gems", kGems},
                                                  {"metals", kMetals},
                                                  {"prisms", kPrisms},
                                                  {"points", kAttributePoints},
                                                  {"energy", kEnergy},
                                                  {"tickets", kLeagueTicket},
                                                  {"lootbox", kLootbox},
                                                  {"league", -1}};
    auto kind = kinds.find(what);
    if (kind == kinds.end())
        throw Failure{
            "give xp, reputation, xp-left, reputation-left, coins, gems, metals, prisms, points, energy, tickets, "
            "lootbox or league"};
    server::Backend* backend = game_->Services().Host().InProcessServices();
    if (!backend) throw Failure{"give needs the stand-in backend inside the driver"};
    bool joined = true;
    backend->Amend(CloudFunctions::GetCurrentPlayerId(), [&](server::Context& ctx) {
        server::Json& fighter = ctx.player.fighters.at(ctx.player.selected);
        if (kind->second < 0) {
            joined = server::leagues::GrantPoints(ctx, fighter, amount);
            return;
        }
        server::Json rewards = server::Json::array();
        server::Json lootbox;
        if (kind->second == kXP) {
            server::progression::GrantXp(ctx, fighter, amount, rewards, lootbox);
        } else if (kind->second == kLootbox) {
            // N is the box's number; what it holds goes to the fighter as an opened box pays it.
            server::lootboxes::Open(ctx, fighter, amount);
        } else if (kind->second == kReputation) {
            server::progression::GrantReputation(ctx, amount, rewards);
        } else {
            server::progression::GrantAmount(ctx, fighter, kind->second, amount);
        }
    });
    if (!joined) throw Failure{"give league needs a fighter that plays a league"};
    // The client's models came from the server before the change, so the game starts again as a
    // returning player does and reads them afresh.
    SceneManager::Restart();
    RunUntil([] { return Engine::ActiveScene().Name() == "SC_Lobby"; }, 60, "the lobby again");
    Frames(2);
}

void Driver::GiveItem(const std::string& kind, const std::string& id) {
    using namespace server::records;
    static const std::map<std::string, int> kinds{{"weapon", kWeapon}, {"spirit", kSpirit}, {"skin", kAttireBasic}};
    server::Backend* backend = game_->Services().Host().InProcessServices();
    if (!backend) throw Failure{"give needs the stand-in backend inside the driver"};
    std::string problem;
    backend->Amend(CloudFunctions::GetCurrentPlayerId(), [&](server::Context& ctx) {
        int type = kinds.at(kind);
        const server::Json* row = type == kWeapon   ? ctx.tables.Weapon(id)
                                  : type == kSpirit ? ctx.tables.Spirit(id)
                                                    : ctx.tables.Attire(id);
        if (!row) {
            problem = fmt::format("the tables hold no {} {}", kind, id);
            return;
        }
        server::progression::GrantItem(ctx, ctx.player.fighters.at(ctx.player.selected), type, id);
    });
    if (!problem.empty()) throw Failure{problem};
    SceneManager::Restart();
    RunUntil([] { return Engine::ActiveScene().Name() == "SC_Lobby"; }, 60, "the lobby again");
    Frames(2);
}

void Driver::ExpectRecord(const std::string& pointer, const std::string& value) {
    server::Backend* backend = game_->Services().Host().InProcessServices();
    if (!backend) throw Failure{"expect record needs the stand-in backend inside the driver"};
    std::string battleId;
    backend->Amend(CloudFunctions::GetCurrentPlayerId(), [&](server::Context& ctx) {
        if (!ctx.player.battleLog.empty()) battleId = ctx.player.battleLog.back().value("battleId", "");
    });
    if (battleId.empty()) throw Failure{"the stand-in holds no fight of this player"};
    server::Reply reply = backend->Battle(battleId);
    if (reply.status != 200) throw Failure{"the stand-in lost the fight " + battleId};
    auto record = nlohmann::json::parse(reply.body, nullptr, false);
    nlohmann::json::json_pointer at;
    try {
        at = nlohmann::json::json_pointer(pointer);
    } catch (const nlohmann::json::exception&) {
        throw Failure{"not a JSON pointer: " + pointer};
    }
    if (record.is_discarded() || !record.contains(at)) throw Failure{"the fight's record has nothing at " + pointer};
    const auto& found = record.at(at);
    std::string text = found.is_string() ? found.get<std::string>() : found.dump();
    if (text != value) throw Failure{fmt::format("the fight's record has {} at {}, not {}", text, pointer, value)};
}

void Driver::SetTutorials(bool done) {
    if (done) {
        for (const std::string& id : TutorialIds()) TutorController::Remember(id);
        return;
    }
    TutorController::Flush();
    // The tutorial is chosen on arriving in the lobby, so the lobby is entered again.
    if (Engine::ActiveScene().Name() == "SC_Lobby") {
        SceneManager::Restart();
        RunUntil([] { return Engine::ActiveScene().Name() == "SC_Lobby"; }, 30, "the lobby again");
        Frames(2);
    }
}

}  // namespace vashtel
