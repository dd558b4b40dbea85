#include "server/backend.h"

#include "server/crypto.h"
#include "server/rules/bots.h"
#include "server/rules/endpoints.h"
#include "server/rules/leagues.h"

#include <platform/core/log.h>

#include <fmt/format.h>

namespace vashtel::server {

namespace {

constexpr std::int64_t kSessionSeconds = 30LL * 86400;
constexpr std::size_t kMaxKeys = 32;
constexpr std::size_t kMaxKeyLength = 64;
constexpr std::size_t kMaxValueLength = 64 * 1024;

Reply Error(int status, const std::string& code, const std::string& message) {
    return {status, Json{{"code", code}, {"message", message}}.dump()};
}

Reply Ok(const Json& body) { return {200, body.dump()}; }

// A body that must be a JSON object; anything else is a bad request.
std::optional<Json> ParseObject(const std::string& body) {
    Json parsed = Json::parse(body.empty() ? "{}" : body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

std::string Marked(const RuleError& error) {
    return "<zvq>" + error.Code() + "</zvq>" + (error.Detail().empty() ? "" : " " + error.Detail());
}

bool ValidAccountName(const std::string& name) {
    if (name.size() < 3 || name.size() > 64) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '.' && c != '_' && c != '-' && c != '@') return false;
    return true;
}

}  // namespace

Backend::Backend(const BackendOptions& options, const Clock& clock, Random& random)
    : options_(options),
      clock_(clock),
      random_(random),
      tables_(GameTables::Load(options.tables)),
      storage_(options.database) {
    std::lock_guard lock(mutex_);
    if (!storage_.Meta("bots")) {
        Transaction transaction(storage_.Db());
        bots::SeedHouses(tables_, clock_, random_, storage_, options_.botHouses);
        storage_.SetMeta("bots", std::to_string(options_.botHouses));
        transaction.Commit();
    }
}

std::optional<std::string> Backend::SessionPlayer(const std::string& token) {
    if (token.empty() || token.size() > 128) return std::nullopt;
    return storage_.SessionPlayer(Sha256Hex(token), clock_.Now().time_since_epoch().count());
}

Reply Backend::NewSession(const std::string& playerId) {
    std::string token = NewToken();
    std::int64_t expires = clock_.Now().time_since_epoch().count() + kSessionSeconds;
    storage_.AddSession(Sha256Hex(token), playerId, expires);
    return Ok({{"playerId", playerId},
               {"sessionToken", token},
               {"expiresAt", FormatTime(TimePoint(std::chrono::seconds(expires)))}});
}

Reply Backend::SignInGuest(const std::string& body) {
    auto args = ParseObject(body);
    if (!args) return Error(400, "BadRequest", "the body must be a JSON object");
    std::lock_guard lock(mutex_);
    Transaction transaction(storage_.Db());
    Reply reply;
    if (args->contains("sessionToken")) {
        // Resuming a saved session gives a fresh token for the same player.
        if (!(*args)["sessionToken"].is_string()) return Error(400, "BadRequest", "sessionToken must be a text");
        std::string old = (*args)["sessionToken"];
        auto player = SessionPlayer(old);
        if (!player) return Error(401, "InvalidSession", "the saved session has expired");
        storage_.DeleteSession(Sha256Hex(old));
        reply = NewSession(*player);
    } else {
        reply = NewSession(storage_.CreatePlayer(false));
    }
    transaction.Commit();
    return reply;
}

Reply Backend::SignInAccount(const std::string& body) {
    auto args = ParseObject(body);
    if (!args || !(*args)["name"].is_string() || !(*args)["password"].is_string())
        return Error(400, "BadRequest", "name and password are needed");
    std::string name = (*args)["name"], password = (*args)["password"];
    if (!ValidAccountName(name) || password.size() < 8 || password.size() > 128)
        return Error(400, "BadRequest", "a name of 3 to 64 letters and a password of 8 to 128 characters");
    std::lock_guard lock(mutex_);
    Transaction transaction(storage_.Db());
    auto account = storage_.FindAccount(name);
    std::string playerId;
    if (account) {
        if (!VerifyPassword(password, account->password)) return Error(401, "InvalidCredentials", "wrong password");
        playerId = account->playerId;
    } else {
        // The first sign-in of an account creates its player.
        playerId = storage_.CreatePlayer(false);
        storage_.SaveAccount({name, HashPassword(password), playerId});
    }
    Reply reply = NewSession(playerId);
    transaction.Commit();
    return reply;
}

Reply Backend::Link(const std::string& token, const std::string& body) {
    auto args = ParseObject(body);
    if (!args || !(*args)["name"].is_string() || !(*args)["password"].is_string())
        return Error(400, "BadRequest", "name and password are needed");
    std::string name = (*args)["name"], password = (*args)["password"];
    bool force = args->value("force", false);
    if (!ValidAccountName(name) || password.size() < 8 || password.size() > 128)
        return Error(400, "BadRequest", "a name of 3 to 64 letters and a password of 8 to 128 characters");
    std::lock_guard lock(mutex_);
    Transaction transaction(storage_.Db());
    auto player = SessionPlayer(token);
    if (!player) return Error(401, "InvalidSession", "sign in first");
    auto account = storage_.FindAccount(name);
    if (account) {
        if (!VerifyPassword(password, account->password)) return Error(401, "InvalidCredentials", "wrong password");
        if (account->playerId != *player && !force)
            return Error(409, "AccountAlreadyLinked", "the account belongs to another player");
    }
    storage_.UnlinkAccounts(*player);
    storage_.SaveAccount({name, account ? account->password : HashPassword(password), *player});
    transaction.Commit();
    return Ok({{"playerId", *player}, {"account", name}});
}

Reply Backend::SignOut(const std::string& token) {
    std::lock_guard lock(mutex_);
    Transaction transaction(storage_.Db());
    if (!SessionPlayer(token)) return Error(401, "InvalidSession", "no such session");
    storage_.DeleteSession(Sha256Hex(token));
    transaction.Commit();
    return Ok(Json::object());
}

Reply Backend::DeleteAccount(const std::string& token) {
    std::lock_guard lock(mutex_);
    Transaction transaction(storage_.Db());
    auto player = SessionPlayer(token);
    if (!player) return Error(401, "InvalidSession", "sign in first");
    storage_.DeletePlayer(*player);
    transaction.Commit();
    return Ok(Json::object());
}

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
                     {"data", {{"name", "default"}, {"env", options_.environment}, {"ads", true}, {"hard", true}}}}}});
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
        if (auto state = storage_.LoadPlayer((*args)["playerId"])) {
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
