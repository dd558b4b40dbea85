/*
 * Signs players in and out by exchanging guest tokens or account credentials for a session, which
 * is kept in three places: the player id here, the token on the shared connection and a saved copy
 * in the credential store. Both sign-ins go through TakeSession, and each exchange passes through
 * Translated, so callers see AuthenticationError for a refusal and RequestFailedError for a failed
 * request.
 */
#include "platform/services/authentication.h"

#include "platform/core/log.h"

namespace vashtel {

namespace {

AuthErrorCode CodeOf(const HostedError& error) {
    if (error.Code() == "AccountAlreadyLinked") return AuthErrorCode::AccountAlreadyLinked;
    if (error.Code() == "InvalidSession") return AuthErrorCode::InvalidSession;
    if (error.Code() == "InvalidCredentials") return AuthErrorCode::InvalidCredentials;
    return AuthErrorCode::Other;
}

// Every failure of an exchange becomes one of the two error kinds that callers catch.
template <class Call>
auto Translated(Call call) -> decltype(call()) {
    try {
        co_return co_await call();
    } catch (const HostedError& error) {
        // A 503 becomes RequestFailedError with code 503, while a 401 whose code word is
        // InvalidCredentials becomes AuthenticationError with that code.
        if (error.Status() >= 500 || error.Code() == "BadAnswer")
            throw RequestFailedError(error.Status(), error.what());
        throw AuthenticationError(CodeOf(error), error.what());
    } catch (const HttpError& error) {
        // No answer arrived, so there is no HTTP status to pass on and the code is 0.
        throw RequestFailedError(0, error.what());
    }
}

}  // namespace

void Authentication::SwitchProfile(std::string profile) {
    // SavedKey depends on the profile, so switching while signed in would pair the current session
    // with another profile's saved one.
    if (IsSignedIn()) throw AuthenticationError(AuthErrorCode::InvalidUserState, "sign out before switching profile");
    profile_ = std::move(profile);
}

bool Authentication::SessionTokenExists() const { return credentials_.Get(SavedKey()).has_value(); }

Task<> Authentication::TakeSession(std::string path, nlohmann::json body) {
    // The lambda refers to path and body, which TakeSession takes by value so that they live in
    // its own frame across the await.
    nlohmann::json answer = co_await Translated([&]() { return connection_.PostJson(path, body); });
    // Indexing a missing key yields null, so an absent field fails here just like one of the wrong
    // type, before any session state changes.
    if (!answer["playerId"].is_string() || !answer["sessionToken"].is_string())
        throw RequestFailedError(0, "the sign-in answer has no session");
    playerId_ = answer["playerId"];
    std::string token = answer["sessionToken"];
    connection_.SetSessionToken(token);
    credentials_.Set(SavedKey(), token);
}

Task<> Authentication::SignInAnonymously() {
    if (IsSignedIn()) throw AuthenticationError(AuthErrorCode::InvalidUserState, "a player is signed in already");
    nlohmann::json body = nlohmann::json::object();
    // With a saved token the backend is asked to resume that session; without one the body stays
    // an empty object.
    if (auto saved = credentials_.Get(SavedKey())) body["sessionToken"] = *saved;
    try {
        co_await TakeSession("auth/guest", std::move(body));
    } catch (const AuthenticationError& error) {
        // Only an invalid session drops the saved token. After other failures it remains, so a
        // later attempt can still resume the same player.
        if (error.Code() == AuthErrorCode::InvalidSession) {
            credentials_.Delete(SavedKey());
            Expired.Emit();
        }
        throw;
    }
}

Task<> Authentication::SignInWithAccount(AccountToken token) {
    if (IsSignedIn()) throw AuthenticationError(AuthErrorCode::InvalidUserState, "a player is signed in already");
    co_await TakeSession("auth/account", {{"name", token.name}, {"password", token.password}});
}

Task<> Authentication::LinkWithAccount(AccountToken token, bool force) {
    if (!IsSignedIn()) throw AuthenticationError(AuthErrorCode::InvalidUserState, "nobody is signed in");
    nlohmann::json body = {{"name", token.name}, {"password", token.password}, {"force", force}};
    co_await Translated([&]() { return connection_.PostJson("auth/link", body); });
}

// Without clearing, the saved token survives and the next SignInAnonymously on this profile sends
// it again.
void Authentication::SignOut(bool clearCredentials) {
    if (clearCredentials) {
        credentials_.Delete(SavedKey());
        // This comes before the token is cleared below, because Post adds the authorization header
        // only while a token is set. The connection is a parameter, not a capture, since the
        // lambda object is gone before the coroutine finishes.
        if (!connection_.SessionToken().empty()) {
            // Ends the session on the backend too; nobody waits for it, and a failure only matters there.
            [[maybe_unused]] Task<> ending = [](HostedConnection& connection) -> Task<> {
                try {
                    co_await connection.Post("auth/sign-out", "{}");
                } catch (const std::exception& error) {
                    Log::Info("Sign-out did not reach the backend: {}", error.what());
                }
            }(connection_);
        }
    }
    playerId_.clear();
    connection_.SetSessionToken("");
}

Task<> Authentication::DeleteAccount() {
    if (!IsSignedIn()) throw AuthenticationError(AuthErrorCode::InvalidUserState, "nobody is signed in");
    co_await Translated([&]() { return connection_.PostJson("auth/delete", nlohmann::json::object()); });
    // Reached only once the backend has accepted the deletion; if the exchange throws, the player
    // stays signed in and the saved session is kept.
    credentials_.Delete(SavedKey());
    playerId_.clear();
    connection_.SetSessionToken("");
}

}  // namespace vashtel
