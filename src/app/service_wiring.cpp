#include "app/game.h"
#include "app/game_services.h"

#include "backend/account/account_panels.h"
#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/gateway_hooks.h"
#include "backend/models/scene_manager.h"
#include "backend/startup/debug_options.h"
#include "backend/startup/service_overlays.h"
#include "backend/startup/splash_flow.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/navigation/show_behaviour.h"
#include "foundation/overlays/message_box.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"
#include "platform/scene/content.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"

#include <chrono>

namespace vashtel {

namespace {

// The box waits a frame, for the message box of the scene just built to wake.
Task<> ShowRestartBoxSoon(std::string text) {
    co_await NextFrame();
    if (GatewayHooks::showRestartBox) GatewayHooks::showRestartBox(text);
}

}  // namespace

// A scene that is missing or cannot be built leaves the cover and the restart box on screen instead
// of an empty window: the player starts again from the splash rather than being stuck.
void BuildSceneOrRestartBox(Scene& scene) {
    std::string file = "scenes/" + scene.Name() + ".xml";
    if (Content::Exists(file)) {
        try {
            auto start = std::chrono::steady_clock::now();
            ContentLoader::BuildScene(scene);
            Log::Info("[INIT] Scene {} built in {:.1f} ms: {:.2f}s", scene.Name(),
                      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                      CloudFunctions::SecondsSinceStart());
            return;
        } catch (const std::exception& failure) {
            Log::Error("Scene {} failed to load: {}", scene.Name(), failure.what());
        }
    } else {
        Log::Error("Scene {} is missing", scene.Name());
    }
    std::vector<Object*> built;
    for (const auto& child : scene.Root().Children()) built.push_back(child.get());
    for (Object* child : built) child->Destroy();
    ContentLoader::Instantiate("SceneFailed", scene.Root());
    [[maybe_unused]] Task<> box = ShowRestartBoxSoon(scene.Name());
}

void ConnectServices(GameServices& services) {
    static Connections connections;
    connections.Clear();

    SplashController::showNoInternet = [](std::function<void()> dismissed) {
        MessageBox::ShowAccept("MSG_Error", "No_Internet_Title", "UI_General_Accept", std::move(dismissed));
    };
    SplashController::showRegistration = [] {
        auto* root = RootShowBehaviour::Instance();
        if (!root || !root->GetObject().FindDeep("Register")) return false;
        root->Show("Register", false);
        return true;
    };
    Engine::SetSceneBuilder(BuildSceneOrRestartBox);

    GatewayHooks::analytics = [](const std::string& name, const nlohmann::ordered_json& parameters) {
        if (auto* analytics = GameAnalyticsManager::Instance()) analytics->Send(name, parameters);
    };
    GatewayHooks::socialEvent = [](const std::string& name) {
        if (auto* analytics = GameAnalyticsManager::Instance()) analytics->SocialEvent(name);
    };
    GatewayHooks::mobileEvent = [](const std::string& name) {
        if (auto* analytics = GameAnalyticsManager::Instance()) analytics->MobileAnalyticsEvent(name);
    };
    connections += Engine::Paused.Connect([](bool paused) {
        if (auto* analytics = GameAnalyticsManager::Instance()) analytics->OnPause(paused);
    });
    connections += Engine::Quitting.Connect([] {
        if (auto* analytics = GameAnalyticsManager::Instance()) analytics->OnQuit();
    });

    // The pages the services show over the game live above every scene.
    BackendStack& stack = services.Stack();
    UIAccountPageController::account = &stack.platformAccount;
    UIHouseAdController::ads = &stack.ads;
    UIDebugConsoleController::console = &stack.console;
    // Built while inactive, so that they wake and bind once they are whole.
    Object& overlays = Engine::PersistentScene().CreateObject("Services");
    overlays.SetActive(false);
    for (const char* page : {"AccountPage", "HouseAd", "DebugConsole"}) ContentLoader::Instantiate(page, overlays);
    overlays.SetActive(true);
    // The mediation's test page plays the house's own video, the reward going to the log.
    DebugOptions::openTestSuite = [] {
        if (auto* ads = AdsManager::Instance()) {
            [[maybe_unused]] Task<> showing = ads->ShowRewarded(
                [](const std::string& name, int amount) { Log::Info("[ZVQ] [ADS] Test reward {} {}", name, amount); });
        }
    };
}

}  // namespace vashtel
