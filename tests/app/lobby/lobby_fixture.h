#pragma once

#include "app/game.h"
#include "backend/account/account_panels.h"
#include "backend/ads/ads_manager.h"
#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/gateway_hooks.h"
#include "backend/settings/settings.h"
#include "backend/startup/backend_stack.h"
#include "backend/startup/service_overlays.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/navigation/show_behaviour.h"
#include "foundation/overlays/overlay_types.h"
#include "foundation/widgets/widget_types.h"
#include "game_scenes.h"
#include "lobby/screens/main_screen.h"
#include "lobby/screens/resource_distributor.h"
#include "log_lines.h"
#include "platform/core/log.h"
#include "platform/device/curl_http_client.h"
#include "platform/device/preferences.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"
#include "project_root.h"
#include "stand_in_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace vashtel {

// The real lobby scene over a fresh stand-in backend on a loopback port: a guest with a house and
// one fighter, the gateway's whole stack, the rewarded ads, and the scene's buttons to press.
class LobbyTest : public ::testing::Test, protected StandInServer {
protected:
    using StandInServer::Run;  // not the test's own
    std::unique_ptr<AdsManager> ads;
    std::unique_ptr<Preferences> preferences;
    std::vector<std::string> problems, restartBoxes, events, scenesLoaded;

    void SetUp() override {
        // Every type of the game: the lobby's scene holds the screens of the whole lobby.
        ReadyGameScenes();
        LoadGameTexts("English");
        preferences = std::make_unique<Preferences>(folder / "preferences.json");
        Settings::SetStore(preferences.get());
        // A new player's settings and a game with nothing carried over, as on a first start, whatever
        // an earlier test of the same program chose, searched or won.
        Settings::Instance().Load();
        OpponetsListData::ResetAllResponse();
        OpponetsLeagueListData::ResetAllResponse();
        OpponetsListData::Instance().items.emplace();
        LastCombatResult::Clear();
        ResourceDistributorController::rewards.clear();
        CollectLogLines(problems);
        GatewayHooks::showRestartBox = [this](std::string text) { restartBoxes.push_back(std::move(text)); };
        GatewayHooks::analytics = [this](const std::string& name, const nlohmann::ordered_json&) {
            events.push_back(name);
        };

        StartServer();
        ads = std::make_unique<AdsManager>(stack->ads, "key", "key", "unit", "player");
        SignIn();
        FoundHouse("Tovrin");
    }

    void TearDown() override {
        Engine::Shutdown();
        Log::SetListener(nullptr);
        GatewayHooks::showRestartBox = nullptr;
        GatewayHooks::analytics = nullptr;
        ads.reset();
        StopServer();
        // The settings outlive the test; its preferences file does not.
        Settings::SetStore(nullptr);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    }

    void OpenLobby() {
        Engine::LoadScene("SC_Lobby");
        Frames(3);
    }

    // Lets the game run: frames of a fiftieth of a second, with the HTTP client polled between.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            http.Poll(2);
            Engine::Frame(0.02);
        }
    }

    void Step() override { Frames(1); }

    // Runs until the condition holds, at most the given seconds of game time.
    template <class Condition>
    bool Until(Condition condition, double seconds = 20) {
        for (int i = 0; i < seconds * 50 && !condition(); ++i) Frames(1);
        return condition();
    }

    static Object* Find(const char* name) { return Engine::ActiveScene().Root().FindDeep(name); }
    static Button& ButtonOf(const char* name) {
        Object* found = Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found->GetComponentInChildren<Button>(true);
    }
    void Tap(const char* name) {
        ButtonOf(name).Click();
        Frames(3);
    }
    static bool Shown(const char* path) {
        auto* root = RootShowBehaviour::Instance();
        return root && root->IsActive(path);
    }
};

}  // namespace vashtel
