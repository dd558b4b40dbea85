/*
 * Starts the services in the environment the server names, and signs the player in, links, signs
 * out or deletes the account. The platform's sign-in answers by events, so the two account methods
 * share one pattern: connect listeners to a PlatformWait, start the platform page, poll until the
 * wait ends, then read the outcome. Most failures are left in IsError and ErrorMessage for the
 * caller to check, while the delete calls let exceptions through.
 */
#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/gateway_hooks.h"
#include "backend/settings/settings.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"

namespace vashtel {

namespace {

BackendServices& Svc() { return CloudFunctions::Services(); }

struct Environment {
    const char* code;
    const char* name;
};
// The codes that lead away from production. A code not listed here runs as "production" with env
// "prd".
constexpr Environment kEnvironments[] = {{"tst", "testing"}, {"dev", "development"}, {"qwl", "Quillon"}};

// What a platform sign-in or link waits for: its end, and the failure when there was one.
struct PlatformWait {
    // Whoever ends the wait clears this last, after failure and result are written, because the
    // polling loop goes on to read them as soon as it is false.
    bool waiting = true;
    std::optional<std::string> failure;
    LinkResult result = LinkResult::None;
};

// Started from a listener and not awaited, so an exception would reach nobody; it is stored in the
// wait instead. Taking the shared_ptr by value keeps the wait alive until this ends.
Task<> SignInWithToken(std::shared_ptr<PlatformWait> wait) {
    try {
        co_await Svc().authentication->SignInWithAccount(Svc().platformAccount->AccessToken());
    } catch (const std::exception& error) {
        wait->failure = error.what();
    }
    wait->waiting = false;
}

Task<> LinkWithToken(std::shared_ptr<PlatformWait> wait, bool forced) {
    try {
        wait->result = co_await CloudFunctions::DoLinkWithAccountAsync(forced);
    } catch (const std::exception& error) {
        wait->failure = error.what();
        wait->result = LinkResult::Error;
    }
    wait->waiting = false;
}

}  // namespace

Task<> CloudFunctions::InitializeServices() {
    IsError = false;
    // Services that have left the uninitialized state keep their environment: a repeated call
    // clears IsError and changes nothing else.
    if (Svc().core->State() != ServicesState::Uninitialized) co_return;
    std::optional<std::string> failure;
    try {
        Log::Info("[INIT] Inicio Back4app.GetStatics: {:.2f}s", SecondsSinceStart());
        // Comes before the core is initialized because the answer names the environment to
        // initialize it with.
        auto statics = co_await GetStatics();
        Log::Info("[INIT] Back4app.GetStatics listo: {:.2f}s", SecondsSinceStart());
        if (!statics) throw std::runtime_error("GetStatics gave no answer");
        BuildConfig::current = {statics->version.value_or("default"), statics->data.name.value_or("default"),
                                statics->data.ads, statics->data.hard};
        // With "dev", env stays "dev" and environment becomes "development". With no code, or one
        // not in the table, environment stays "production" and env is replaced by "prd" after the
        // loop.
        std::string code = statics->data.env.value_or("");
        env = code;
        environment = "production";
        bool known = false;
        for (const auto& candidate : kEnvironments) {
            if (code == candidate.code) {
                environment = candidate.name;
                known = true;
            }
        }
        if (!known) env = "prd";
        Log::Info("[ZVQ] Inicializa el servicio en el entorno... {} -> {}", code, environment);
        Log::Info("[INIT] Inicio servicios: {:.2f}s", SecondsSinceStart());
        co_await Svc().core->Initialize({environment, "default"});
        Log::Info("[INIT] Servicios listos: {:.2f}s", SecondsSinceStart());
        Log::Info("[ZVQ] Servicios en modo {}", environment);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        IsError = true;
        ErrorMessage = "Error al inicializar servicios: " + *failure;
    }
}

Task<> CloudFunctions::AnonymouslySignIn() {
    if (IsSignedIn()) co_return;
    IsError = false;
    try {
        co_await Svc().authentication->SignInAnonymously();
    } catch (const AuthenticationError& error) {
        // This one code is passed over without a flag or a log line, so the caller sees IsError
        // false.
        if (error.Code() != AuthErrorCode::InvalidUserState) {
            IsError = true;
            ErrorMessage = std::string("Error al iniciar sesion: ") + error.what();
            Log::Error("AuthenticationException: {} {}", error.ErrorCode(), error.what());
        }
    } catch (const RequestFailedError& error) {
        IsError = true;
        ErrorMessage = std::string("Error al iniciar sesion: ") + error.what();
        Log::Error("RequestFailedException: {} {}", error.ErrorCode(), error.what());
    } catch (const std::exception& error) {
        IsError = true;
        ErrorMessage = std::string("Error al iniciar sesion: ") + error.what();
        Log::Error("RequestFailedException: {}", error.what());
    }
}

// Signs in with the platform account and falls back to an anonymous sign-in when that fails. A
// player who is already signed in is left as is, with IsError untouched.
Task<> CloudFunctions::AccountSignIn() {
    if (IsSignedIn()) co_return;
    IsError = false;
    auto wait = std::make_shared<PlatformWait>();
    std::optional<std::string> failure;
    {
        // Lives in the inner block, so it is gone before the anonymous fallback starts.
        Connections listeners;
        listeners += Svc().authentication->Expired.Connect(
            [] { Log::Info("Player session could not be refreshed and expired."); });
        // A cancelled or failed page ends the wait as a failure, so the fallback below runs.
        listeners += Svc().platformAccount->SignInFailed.Connect([wait](const std::string& reason) {
            Log::Error("OnSignInFailed {}", reason);
            wait->failure = reason;
            wait->waiting = false;
        });
        // Connected before Authenticate, so an event raised during that call is not missed. The
        // platform's sign-in is half the way: the wait goes on until SignInWithToken has passed
        // the token to the authentication service.
        listeners +=
            Svc().platformAccount->SignedIn.Connect([wait] { [[maybe_unused]] Task<> signIn = SignInWithToken(wait); });
        try {
            Svc().platformAccount->Authenticate(false);
            while (wait->waiting) co_await WaitRealtime(0.1);
            if (wait->failure) throw std::runtime_error(*wait->failure);
            Settings::Instance().IdentityProvider(IdentityProviders::Provider);
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    if (failure) {
        Log::Error("AccountSignIn: {}", *failure);
        IsError = true;
        ErrorMessage = "Error al iniciar sesión: " + *failure;
        // Sits outside the handler because co_await is not allowed there. It clears IsError when
        // it begins, so a fallback that works ends without the flag, though ErrorMessage still
        // holds the account failure.
        co_await AnonymouslySignIn();
    }
}

Task<LinkResult> CloudFunctions::LinkWithAccountAsync(bool forced) {
    if (!IsSignedIn()) co_return LinkResult::None;
    IsError = false;
    auto wait = std::make_shared<PlatformWait>();
    std::optional<std::string> failure;
    {
        Connections listeners;
        listeners += Svc().platformAccount->SignedIn.Connect(
            [wait, forced] { [[maybe_unused]] Task<> link = LinkWithToken(wait, forced); });
        listeners += Svc().platformAccount->SignInFailed.Connect([wait](const std::string& reason) {
            wait->failure = reason;
            wait->result = LinkResult::Error;
            wait->waiting = false;
        });
        try {
            // A platform account that is already signed in is linked at once; otherwise the page
            // is opened and the SignedIn listener starts the same link.
            if (Svc().platformAccount->IsSignedIn()) {
                [[maybe_unused]] Task<> link = LinkWithToken(wait, forced);
            } else {
                Svc().platformAccount->Authenticate(false);
            }
            while (wait->waiting) co_await WaitRealtime(0.1);
            if (wait->failure) throw std::runtime_error(*wait->failure);
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    if (failure) {
        IsError = true;
        ErrorMessage = "Error al iniciar sesión: " + *failure;
        co_return LinkResult::Error;
    }
    // The provider is stored for a completed link alone. AlreadyLinked is returned as a normal
    // result with IsError false, so the caller can decide whether to call again with forced.
    if (wait->result == LinkResult::Success) Settings::Instance().IdentityProvider(IdentityProviders::Provider);
    co_return wait->result;
}

Task<LinkResult> CloudFunctions::DoLinkWithAccountAsync(bool forced) {
    try {
        co_await Svc().authentication->LinkWithAccount(Svc().platformAccount->AccessToken(), forced);
    } catch (const AuthenticationError& error) {
        // Just this error becomes a result. Others are thrown on to LinkWithToken, which records
        // them as LinkResult::Error.
        if (error.Code() == AuthErrorCode::AccountAlreadyLinked) co_return LinkResult::AlreadyLinked;
        throw;
    }
    co_return LinkResult::Success;
}

void CloudFunctions::SignOut() { Svc().authentication->SignOut(false); }

Task<> CloudFunctions::DeletePlayerData() {
    auto bindings = Module();
    co_await bindings->DeletePlayerData();
}

Task<> CloudFunctions::DeleteUser() {
    // The player's data goes first, while the account the module call runs under still exists. An
    // exception at this step or the next stops the rest, so the local settings and the tutorial
    // state are kept.
    co_await DeletePlayerData();
    co_await Svc().authentication->DeleteAccount();
    Svc().platformAccount->SignOut();
    Svc().authentication->SignOut(true);
    Settings::Instance().Flush();
    if (GatewayHooks::flushTutorial) GatewayHooks::flushTutorial();
}

bool CloudFunctions::IsSignedIn() { return Svc().authentication && Svc().authentication->IsSignedIn(); }
bool CloudFunctions::IsLoggedIn() { return Svc().platformAccount && Svc().platformAccount->IsSignedIn(); }

std::string CloudFunctions::GetCurrentPlayerId() {
    // Lets log lines ask for the id before the authentication service exists.
    if (!Svc().authentication) return "NotInitialized";
    return Svc().authentication->PlayerId();
}

}  // namespace vashtel
