#pragma once

#include "app/backend_host.h"
#include "backend/ads/ads_manager.h"
#include "backend/analytics/game_analytics.h"
#include "backend/startup/backend_stack.h"
#include "platform/device/curl_http_client.h"
#include "platform/device/folders.h"
#include "platform/device/preferences.h"
#include "platform/device/reachability.h"

#include <functional>
#include <memory>

namespace vashtel {

// Everything of one run that reaches beyond the game: the player's preferences, HTTP, the network
// check, the backend (started for the run when the build names none), the hosted services over it,
// the ads and analytics. Made before the first scene and kept until the game ends.
class GameServices {
public:
    struct Options {
        BackendHost::Options backend;
        // A network that the caller switches instead of the device's own check.
        bool switchableNetwork = false;
        // A client that stands between the backend stack and HTTP, made over the real one.
        std::function<std::unique_ptr<HttpClient>(HttpClient&)> httpFilter;
    };

    GameServices(const Options& options, const Folders& folders);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // Once a frame: moves HTTP on, and now and then looks whether the stand-in still runs.
    void Frame(double seconds);
    // Moves HTTP on until nothing is open or the real time is over; the driver's frames wait for the
    // backend this way, so that a journey does not depend on the machine's speed.
    void Settle(double realSeconds);
    // Only with a switchable network.
    void SetNetwork(bool reachable);

    Preferences& Prefs() { return preferences_; }
    BackendStack& Stack() { return *stack_; }
    BackendHost& Host() { return *host_; }

    static constexpr double kAliveCheckSeconds = 1.0;

private:
    Preferences preferences_;
    CurlHttpClient http_;
    std::unique_ptr<HttpClient> filter_;
    std::unique_ptr<Reachability> reachability_;
    std::unique_ptr<BackendHost> host_;
    std::unique_ptr<BackendStack> stack_;
    std::unique_ptr<GameAnalyticsManager> analytics_;
    std::unique_ptr<AdsManager> ads_;
    double sinceAliveCheck_ = 0;
};

}  // namespace vashtel
