#include "server/backend.h"
#include "server/reply_forms.h"
#include "server/rules/endpoints.h"
#include "server/rules/leagues.h"

#include <platform/core/log.h>

namespace vashtel::server {

namespace {

constexpr std::size_t kMaxKeys = 32;
constexpr std::size_t kMaxKeyLength = 64;
constexpr std::size_t kMaxValueLength = 64 * 1024;

}  // namespace

Reply Backend::LoadSave(const std::string& token, const std::string& body) {
    auto args = ParseObject(body);
    if (!args || !(*args)["keys"].is_array() || (*args)["keys"].size() > kMaxKeys)
        return Error(400, "BadRequest", "keys must be a list of at most 32 texts");
    std::string access = args->value("access", "protected");
    if (access != "protected" && access != "default")
        return Error(400, "BadRequest", "access must be \"protected\" or \"default\"");
    std::lock_guard lock(mutex_);
    auto player = SessionPlayer(token);
    if (!player) return Error(401, "InvalidSession", "sign in first");
    Json items = Json::object();
    for (const auto& key : (*args)["keys"]) {
        if (!key.is_string() || key.get<std::string>().size() > kMaxKeyLength)
            return Error(400, "BadRequest", "a key must be a text of at most 64 characters");
        auto value = storage_.LoadValue(*player, access, key);
        // A stored battle of the player's is readable by its id like any protected key.
        if (!value && access == "protected") value = storage_.LoadOwnBattle(key, *player);
        if (value) items[key.get<std::string>()] = Json::parse(*value);
    }
    return Ok({{"items", items}});
}

Reply Backend::WriteSave(const std::string& token, const std::string& body) {
    auto args = ParseObject(body);
    if (!args || !(*args)["items"].is_object() || (*args)["items"].size() > kMaxKeys)
        return Error(400, "BadRequest", "items must be an object of at most 32 keys");
    std::lock_guard lock(mutex_);
    Transaction transaction(storage_.Db());
    auto player = SessionPlayer(token);
    if (!player) return Error(401, "InvalidSession", "sign in first");
    for (const auto& [key, value] : (*args)["items"].items()) {
        std::string text = value.dump();
        if (key.size() > kMaxKeyLength || text.size() > kMaxValueLength)
            return Error(400, "BadRequest", "a key of at most 64 characters and a value of at most 64 KiB");
        // Only the default class is the client's to write; the protected one belongs to the rules.
        storage_.SaveValue(*player, "default", key, text);
    }
    transaction.Commit();
    return Ok(Json::object());
}

Reply Backend::LoadGameData(const std::string& token, const std::string& body) {
    auto args = ParseObject(body);
    if (!args || !(*args)["keys"].is_array() || (*args)["keys"].size() > kMaxKeys)
        return Error(400, "BadRequest", "keys must be a list of at most 32 texts");
    if (args->value("item", "") != "Cacheable") return Error(404, "NotFound", "no such game-data item");
    std::lock_guard lock(mutex_);
    if (!SessionPlayer(token)) return Error(401, "InvalidSession", "sign in first");
    Json items = Json::object();
    for (const auto& key : (*args)["keys"]) {
        if (!key.is_string()) return Error(400, "BadRequest", "a key must be a text");
        if (key == "Hashes") {
            items["Hashes"] = tables_.Hashes();
        } else if (auto it = tables_.Texts().find(key); it != tables_.Texts().end()) {
            items[key.get<std::string>()] = tables_.Table(key);
        }
    }
    return Ok({{"items", items}});
}

Reply Backend::CallModule(const std::string& token, const std::string& requestId, const std::string& name,
                          const std::string& body) {
    auto script = [](const std::string& message) {
        return Reply{422, Json{{"reason", "ScriptError"}, {"message", message}}.dump()};
    };
    std::lock_guard lock(mutex_);
    auto player = SessionPlayer(token);
    if (!player) return {401, Json{{"reason", "Unauthorized"}, {"message", "sign in first"}}.dump()};
    if (requestId.size() > 128) return {400, Json{{"reason", "BadRequest"}, {"message", "request id too long"}}.dump()};
    if (!requestId.empty())
        if (auto answer = storage_.FindAnswer(*player, requestId)) return {answer->status, answer->body};
    Endpoint endpoint = FindEndpoint(name);
    if (!endpoint) return {404, Json{{"reason", "EndpointNotFound"}, {"message", name}}.dump()};

    Reply reply;
    {
        Transaction transaction(storage_.Db());
        try {
            auto args = ParseObject(body);
            if (!args) throw RuleError("BadArgument", "the arguments must be a JSON object");
            if (IsDebugEndpoint(name) && !options_.debug)
                throw RuleError("DebugOnly", "this build has no debug console");
            auto state = storage_.LoadPlayer(*player);
            Context ctx{tables_, clock_, random_, storage_, *state, options_.debug};
            Json answer = endpoint(ctx, *args);
            storage_.SavePlayer(*state);
            if (answer.is_string()) {
                reply = {200, answer.get<std::string>(), "text/plain"};
            } else if (!answer.is_null()) {
                reply = {200, answer.dump()};
            } else {
                reply = {200, ""};
            }
            if (!requestId.empty()) storage_.SaveAnswer(*player, requestId, {reply.status, reply.body});
            transaction.Commit();
            return reply;
        } catch (const RuleError& error) {
            reply = script(Marked(error));
        } catch (const Json::exception& error) {
            Log::Warning("[server] {} failed on its data: {}", name, error.what());
            reply = script("<zvq>BadArgument</zvq> " + std::string(error.what()));
        }
    }
    // A refusal changes nothing, yet it is still the answer that a repeated request gets.
    if (!requestId.empty()) {
        Transaction transaction(storage_.Db());
        storage_.SaveAnswer(*player, requestId, {reply.status, reply.body});
        transaction.Commit();
    }
    return reply;
}

void Backend::Amend(const std::string& playerId, const std::function<void(Context&)>& change) {
    std::lock_guard lock(mutex_);
    Transaction transaction(storage_.Db());
    auto state = storage_.LoadPlayer(playerId);
    if (!state) throw std::invalid_argument("no player " + playerId);
    Context ctx{tables_, clock_, random_, storage_, *state, options_.debug};
    change(ctx);
    storage_.SavePlayer(*state);
    transaction.Commit();
}

void Backend::SetAds(bool offered) {
    std::lock_guard lock(mutex_);
    ads_ = offered;
}

Reply Backend::RestFunction(const std::string& name, const std::string& applicationId, const std::string& restKey,
                            const std::string& body) {
    if (applicationId != options_.applicationId || restKey != options_.restKey)
        return {401, Json{{"code", 101}, {"error", "unauthorized"}}.dump()};
    auto args = ParseObject(body);
    if (!args) return {400, Json{{"code", 107}, {"error", "invalid JSON"}}.dump()};
    std::lock_guard lock(mutex_);
    if (name == "GetStatics") {
        return Ok({{"result",
                    {{"version", "1"},
                     {"data", {{"name", "default"}, {"env", options_.environment}, {"ads", ads_}, {"hard", true}}}}}});
    }
    PlayerState nobody;
    if (name == "GetBucket") {
        if (!(*args)["bucket"].is_string())
            return {400, Json{{"code", 141}, {"error", "bucket must be a text"}}.dump()};
        Context ctx{tables_, clock_, random_, storage_, nobody};
        return Ok({{"result", leagues::Leaderboard(ctx, (*args)["bucket"])}});
    }
    if (name == "GetFightersRanking") {
        if (!(*args)["playerId"].is_string() || !(*args)["fighterIdx"].is_number_integer())
            return {400, Json{{"code", 141}, {"error", "playerId and fighterIdx are needed"}}.dump()};
        int idx = (*args)["fighterIdx"];
        Json rows = Json::array();
        Transaction transaction(storage_.Db());
        auto state = storage_.LoadPlayer((*args)["playerId"]);
        // Computer-run fighters stand in buckets only where the buckets put them.
        if (state && !state->isBot) {
            Context ctx{tables_, clock_, random_, storage_, *state};
            for (const auto& fighter : state->fighters) {
                if (idx >= 0 && fighter.value("Idx", 0) != idx) continue;
                Json row = leagues::RankingRow(ctx, fighter);
                if (!row.is_null()) rows.push_back(row);
            }
        }
        transaction.Commit();
        return Ok({{"result", {{"data", rows}, {"date", FormatTime(clock_.Now())}}}});
    }
    return {404, Json{{"code", 141}, {"error", "no such function"}}.dump()};
}

Reply Backend::Battle(const std::string& id) {
    std::lock_guard lock(mutex_);
    auto text = storage_.LoadBattle(id);
    if (!text) return Error(404, "NotFound", "no such battle");
    return {200, *text};
}

Reply Backend::Events(const std::string& token, const std::string& body) {
    auto args = ParseObject(body);
    if (!args || !(*args)["events"].is_array() || (*args)["events"].size() > 100)
        return Error(400, "BadRequest", "events must be a list of at most 100 events");
    std::lock_guard lock(mutex_);
    Transaction transaction(storage_.Db());
    auto player = SessionPlayer(token);
    if (!player) return Error(401, "InvalidSession", "sign in first");
    for (const auto& event : (*args)["events"]) {
        if (!event.is_object() || !event.contains("name") || !event.at("name").is_string())
            return Error(400, "BadRequest", "an event needs a name");
        storage_.AddEvent(*player, clock_.Now().time_since_epoch().count(), event.at("name"),
                          event.value("params", Json::object()).dump());
    }
    transaction.Commit();
    return Ok(Json::object());
}

}  // namespace vashtel::server
