#include "server/backend.h"

#include "server/crypto.h"
#include "server/reply_forms.h"
#include "server/rules/bots.h"

#include <platform/core/log.h>

#include <fmt/format.h>

namespace vashtel::server {

namespace {

constexpr std::int64_t kSessionSeconds = 30LL * 86400;
// How long a resumed session's old token still works: the answer with the new one may be lost on the
// way, and the client then has only the old token to come back with.
constexpr std::int64_t kResumeGraceSeconds = 10 * 60;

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
        storage_.ShortenSession(Sha256Hex(old), clock_.Now().time_since_epoch().count() + kResumeGraceSeconds);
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

}  // namespace vashtel::server
