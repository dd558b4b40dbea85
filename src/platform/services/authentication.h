#pragma once

#include "platform/core/signal.h"
#include "platform/core/task.h"
#include "platform/device/credential_store.h"
#include "platform/services/hosted_connection.h"

#include <stdexcept>
#include <string>

namespace vashtel {

// The codes of a refused sign-in that callers tell apart.
enum class AuthErrorCode {
    // A sign-in while a player is signed in already.
    InvalidUserState = 10000,
    // The platform account belongs to another player.
    AccountAlreadyLinked = 10001,
    InvalidSession = 10002,
    InvalidCredentials = 10003,
    Other = 10099,
};

// A sign-in, link or deletion that the backend refused.
class AuthenticationError : public std::runtime_error {
public:
    AuthenticationError(AuthErrorCode code, const std::string& message) : std::runtime_error(message), code_(code) {}
    AuthErrorCode Code() const { return code_; }
    int ErrorCode() const { return static_cast<int>(code_); }

private:
    AuthErrorCode code_;
};

// A request of the services that got no answer or a broken one.
class RequestFailedError : public std::runtime_error {
public:
    RequestFailedError(long code, const std::string& message) : std::runtime_error(message), code_(code) {}
    long ErrorCode() const { return code_; }

private:
    long code_;
};

// What the platform account hands over once its page is filled in: a name and a password. Both are
// secrets as far as the log is concerned.
struct AccountToken {
    std::string name;
    std::string password;
    bool IsEmpty() const { return name.empty(); }
};

// Signs the player in and keeps the session: a guest, a resumed saved session or a platform account,
// in profiles that each keep their own saved session.
class Authentication {
public:
    Authentication(HostedConnection& connection, CredentialStore& credentials)
        : connection_(connection), credentials_(credentials) {}

    void SwitchProfile(std::string profile);
    const std::string& Profile() const { return profile_; }
    bool SessionTokenExists() const;
    bool IsSignedIn() const { return !playerId_.empty(); }
    const std::string& PlayerId() const { return playerId_; }

    // Resumes the saved session of the profile, or makes a new guest when there is none.
    Task<> SignInAnonymously();
    Task<> SignInWithAccount(AccountToken token);
    // Attaches the account to the signed-in player; force takes it from another player.
    Task<> LinkWithAccount(AccountToken token, bool force);
    // Forgets the session here; clearing also drops the saved one and ends it on the backend.
    void SignOut(bool clearCredentials);
    Task<> DeleteAccount();

    // The saved session had run out and could not be resumed.
    Signal<> Expired;

private:
    std::string SavedKey() const { return "session." + profile_; }
    Task<> TakeSession(std::string path, nlohmann::json body);

    HostedConnection& connection_;
    CredentialStore& credentials_;
    std::string profile_ = "default";
    std::string playerId_;
};

}  // namespace vashtel
