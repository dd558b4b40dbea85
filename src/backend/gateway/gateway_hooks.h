#pragma once

#include "backend/records/responses.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace vashtel {

// What the gateway asks of the layers above it: the overlays, the new-item markers, the tutorial, the
// reward queue and analytics. The app connects each of these; one left empty is simply skipped.
struct GatewayHooks {
    // The busy overlay around a call, with or without its spinner, and its end.
    static inline std::function<void(bool showSpin)> showBlocker;
    static inline std::function<void()> hideBlocker;
    // A message box of localisation keys with one button and no callback.
    static inline std::function<void(std::string title, std::string body, std::string button)> showAccept;
    // A message box of keys with accept and cancel; the callback hears which one was pressed.
    static inline std::function<void(std::string title, std::string body, std::string accept, std::string cancel,
                                     std::function<void(bool accepted)>)>
        showAcceptCancel;
    // The restart box of a server-module error, with the server's text; its button restarts the game.
    static inline std::function<void(std::string errorText)> showRestartBox;

    // Starts the game again from the splash scene, even when it is the active one.
    static inline std::function<void()> restart;

    // New-item markers of the fighter screens.
    static inline std::function<void(const std::string& fighterId, const RewardList& rewards)> checkRewards;
    static inline std::function<void(const std::string& fighterId)> removeFighterNotifications;
    static inline std::function<void()> clearNotifications;
    static inline std::function<void()> loadNotifications;
    static inline std::function<void(const std::string& marker)> addTutorialData;
    static inline std::function<void()> flushTutorial;

    // The lobby's lootbox model, reward queue and quick-match reroll.
    static inline std::function<void(const RewardList& rewards, const RewardList& lootbox,
                                     const std::optional<FighterData>& fighter, const std::optional<DojoData>& dojo)>
        overrideLootbox;
    static inline std::function<void(const RewardList& rewards)> enqueueRewards;
    static inline std::function<void()> resetReroll;

    // Analytics: a custom event with its parameters, and the two pass-through services.
    static inline std::function<void(const std::string& name, const nlohmann::ordered_json& parameters)> analytics;
    static inline std::function<void(const std::string& name)> socialEvent;
    static inline std::function<void(const std::string& name)> mobileEvent;

    // Opening a store page and quitting, for the version gate.
    static inline std::function<void(const std::string& url)> openLink;
    static inline std::function<void()> quit;

    static void Analytics(const std::string& name,
                          const nlohmann::ordered_json& parameters = nlohmann::ordered_json::object()) {
        if (analytics) analytics(name, parameters);
    }
};

}  // namespace vashtel
