/*
 * Brings the backend up in a fixed order: services, sign-in, then the server module and the data
 * it supplies. DoInitialization drives the sequence and logs what goes wrong instead of throwing
 * it on. InitializeModule loads in two parallel groups with the version check between them.
 * IsInitialized is the shared signal: cleared at the start, set after the last load, and polled
 * once a frame by WaitUntilInitializationComplete.
 */
#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/gateway_hooks.h"
#include "backend/gateway/table_refresh.h"
#include "backend/tables/statics.h"
#include "platform/core/join.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"

namespace vashtel {

namespace {

// Hiding takes no account of showSpin, and a hook that is not set is passed over.
void BusyHook(bool show, bool showSpin) {
    if (show) {
        if (GatewayHooks::showBlocker) GatewayHooks::showBlocker(showSpin);
    } else if (GatewayHooks::hideBlocker) {
        GatewayHooks::hideBlocker();
    }
}

Task<> ServerTime() { co_await CloudFunctions::GetServerTime(); }

Task<> Dojo() { co_await CloudFunctions::GetDojo(); }

Task<> Fighters() { co_await CloudFunctions::GetFighters(); }

}  // namespace

Task<> CloudFunctions::InitializeModule() {
    Log::Info("[INIT] InitializeModule inicio: {:.2f}s UserID={} envName={}", SecondsSinceStart(), GetCurrentPlayerId(),
              environment);
    auto bindings = std::make_shared<VashtelServicesBindings>(*Services().moduleCalls);
    module = bindings;
    // Set in two places because the REST calls report through CloudFunctions::OnCallModule and the
    // module calls through their own bindings; both end at the same blocker.
    OnCallModule = BusyHook;
    bindings->OnCallModule = BusyHook;
    bindings->OnError = [](const std::string& text) {
        ++restartBoxesShown;
        if (GatewayHooks::showRestartBox) GatewayHooks::showRestartBox(text);
    };

    Log::Info("[INIT] Inicio tareas paralelas (cache/version/servertime): {:.2f}s", SecondsSinceStart());
    std::vector<Task<>> first;
    first.push_back(CacherVersionData::Initialize(false));
    first.push_back(ServerTime());
    co_await WhenAll(std::move(first));
    Log::Info("[INIT] Cache+ServerTime listos: {:.2f}s", SecondsSinceStart());

    // Has to follow the first group, since it reads the minimum version from the Statics table
    // that CacherVersionData::Initialize loads as its last step.
    co_await Statics::CheckVersion();
    if (GatewayHooks::loadNotifications) GatewayHooks::loadNotifications();
    SharedFighter().league.reset();

    Log::Info("[INIT] Inicio tareas paralelas (Dojo+Fighters): {:.2f}s", SecondsSinceStart());
    std::vector<Task<>> second;
    second.push_back(Dojo());
    second.push_back(Fighters());
    co_await WhenAll(std::move(second));
    Log::Info("[INIT] Dojo+Fighters listos: {:.2f}s", SecondsSinceStart());
    Log::Info("[INIT] InitializeModule completo: {:.2f}s UserID={} envName={}", SecondsSinceStart(),
              GetCurrentPlayerId(), environment);
    // Last on purpose: an exception from a step above leaves it false.
    IsInitialized = true;
}

Task<> CloudFunctions::DoInitialization() {
    Log::Info("[INIT] DoInitialization inicio: {:.2f}s", SecondsSinceStart());
    IsInitialized = false;
    // Runs beside the start without being awaited, so a slow answer holds nothing up. It handles
    // its own exceptions, and 12000 ms becomes a request timeout of 12 seconds.
    [[maybe_unused]] Task<> warmUp = WarmUpBack4App(12000);
    std::optional<std::string> failure;
    try {
        co_await InitializeServices();
        // A failure in here comes back as IsError and ErrorMessage, not as an exception, hence the
        // check that follows.
        if (IsError) {
            Log::Error("Error initializing services: {}", ErrorMessage);
            co_return;
        }
        // A player who is signed in already goes straight on to the module.
        if (!IsSignedIn()) {
            Log::Info("[INIT] Inicio Auth Anónimo (DoInitialization): {:.2f}s", SecondsSinceStart());
            co_await Services().authentication->SignInAnonymously();
            Log::Info("[INIT] Auth listo: {:.2f}s", SecondsSinceStart());
        }
        if (IsError) {
            Log::Error("Error signing in: {}", ErrorMessage);
            co_return;
        }
        Log::Info("[INIT] Inicio InitializeModule (DoInitialization): {:.2f}s", SecondsSinceStart());
        co_await InitializeModule();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) Log::Error("Error en DoInitialization: {}", *failure);
}

Task<> CloudFunctions::WaitUntilInitializationComplete() {
    while (!IsInitialized) co_await NextFrame();
}

}  // namespace vashtel
