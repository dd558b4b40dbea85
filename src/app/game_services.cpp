/*
 * Sets up what one run needs around its scenes and takes it down again. The constructor hands the
 * preferences to four classes as their store, picks the network check, starts the backend host and
 * builds the service stack on the host's address, then puts analytics and ads on top. The order of
 * these steps matters, because the later parts use the earlier ones. After that, Frame has to be
 * called regularly, as it moves HTTP on and checks the host.
 */
#include "app/game_services.h"

#include "backend/gateway/gateway_hooks.h"
#include "backend/settings/settings.h"
#include "backend/startup/debug_options.h"
#include "backend/startup/splash_flow.h"
#include "build_settings.h"
#include "lobby/onboarding/play_video_once.h"
#include "lobby/panels/news_friends.h"
#include "lobby/tutorial/tutor_controller.h"
#include "platform/device/device_info.h"

#include <chrono>

namespace vashtel {

GameServices::GameServices(const Options& options, const Folders& folders)
    : preferences_(folders.data / "preferences.json") {
    Settings::SetStore(&preferences_);
    TutorController::SetStore(&preferences_);
    PlayVideoOnce::SetStore(&preferences_);
    UINewsListController::SetStore(&preferences_);
    if (options.switchableNetwork) {
        reachability_ = std::make_unique<FixedReachability>(true);
    } else {
        reachability_ = std::make_unique<InterfaceReachability>();
    }
    SplashController::reachability = reachability_.get();

    host_ = BackendHost::Start(options.backend, folders);
    if (options.httpFilter) filter_ = options.httpFilter(http_);
    // The cast gives both arms of the conditional one type. The stack sees the filter when there
    // is one and http_ itself otherwise.
    stack_ =
        std::make_unique<BackendStack>(filter_ ? *filter_ : static_cast<HttpClient&>(http_), folders, host_->Address());

    stack_->social.Init([this] {
        if (stack_->social.IsInitialized()) stack_->social.ActivateApp();
    });
    analytics_ = std::make_unique<GameAnalyticsManager>(stack_->core, stack_->collector, stack_->mobileAnalytics,
                                                        stack_->social);
    ads_ = std::make_unique<AdsManager>(stack_->ads, std::string(build_settings::AdsAndroidAppKey),
                                        std::string(build_settings::AdsIosAppKey),
                                        std::string(build_settings::AdsUnitId), DeviceInfo::DeviceId(folders.data));
    DebugOptions::Register(stack_->console, preferences_);
}

GameServices::~GameServices() {
    // The splash holds a raw pointer to what reachability_ owns, so it is cleared before the
    // members are destroyed.
    SplashController::reachability = nullptr;
    // Users go before what they use: ads and analytics were built from parts of the stack, and the
    // stack from the client and the host's address.
    ads_.reset();
    analytics_.reset();
    stack_.reset();
    filter_.reset();
    host_.reset();
    Settings::SetStore(nullptr);
    TutorController::SetStore(nullptr);
    PlayVideoOnce::SetStore(nullptr);
    UINewsListController::SetStore(nullptr);
}

void GameServices::Frame(double seconds) {
    http_.Poll(0);
    sinceAliveCheck_ += seconds;
    if (sinceAliveCheck_ < kAliveCheckSeconds) return;
    // Starting again from zero, rather than subtracting the interval, makes a gap of 3.5 seconds
    // cost one check, not three.
    sinceAliveCheck_ = 0;
    // ServerProcess restarts its child inside CheckAlive and still returns false, so the box also
    // follows a restart that worked.
    if (!host_->CheckAlive() && GatewayHooks::showRestartBox) GatewayHooks::showRestartBox("BackendStopped");
}

void GameServices::Settle(double realSeconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (http_.OpenCount() > 0 && std::chrono::steady_clock::now() < until) http_.Poll(5);
}

void GameServices::SetNetwork(bool reachable) {
    // With the device's own check the cast gives null and the call does nothing.
    if (auto* fixed = dynamic_cast<FixedReachability*>(reachability_.get())) fixed->reachable = reachable;
}

}  // namespace vashtel
