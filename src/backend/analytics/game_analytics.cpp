/*
 * Holds named events back until the services core is initialised, then passes them to the
 * collector in the order they came. The constructor starts a coroutine that waits for the core,
 * starts the collection, opens the gate and empties the queue. Send checks that gate on each call,
 * and pausing or quitting flushes the collector only once it is open. The social service is
 * handled apart from this, by a class that activates it at once or after its own initialisation.
 */
#include "backend/analytics/game_analytics.h"

#include "platform/core/log.h"
#include "platform/core/scheduler.h"

namespace vashtel {

GameAnalyticsManager::GameAnalyticsManager(ServicesCore& core, AnalyticsCollector& collector, MobileAnalytics& mobile,
                                           SocialService& social)
    : core_(core), collector_(collector), mobile_(mobile), social_(social) {
    if (instance_) return;
    instance_ = this;
    initTask_ = InitializeAnalyticsAsync();
}

GameAnalyticsManager::~GameAnalyticsManager() {
    if (instance_ == this) instance_ = nullptr;
}

// Checks once per frame and has no time limit; until the core reports Initialized, events stay in
// the queue.
Task<> GameAnalyticsManager::WaitForServicesReadyAsync() {
    while (core_.State() != ServicesState::Initialized) co_await NextFrame();
}

Task<> GameAnalyticsManager::InitializeMobileAnalytics() {
    if (mobile_.CheckAndFixDependencies() == MobileAnalytics::DependencyStatus::Available) {
        mobile_.LogEvent("app_open");
    } else {
        Log::Error("[Analytics] The mobile analytics service's dependencies are not available: Unavailable");
    }
    co_return;
}

Task<> GameAnalyticsManager::InitializeAnalyticsAsync() {
    // Copies the message, because the text behind what() belongs to the exception. A failure after
    // ready_ is set, for example in the mobile analytics step, is logged but leaves events flowing
    // to the collector.
    std::optional<std::string> failure;
    try {
        co_await WaitForServicesReadyAsync();
        collector_.StartDataCollection();
        // Must come before FlushPending, since Send would otherwise put each event straight back
        // into the queue.
        ready_ = true;
        FlushPending();
        co_await InitializeMobileAnalytics();
        Log::Info("[Analytics] Ready.");
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) Log::Error("[Analytics] Init failed: {}", *failure);
}

void GameAnalyticsManager::Send(const std::string& name, Parameters data) {
    if (!ready_) {
        pending_.emplace_back(name, std::move(data));
        return;
    }
    collector_.RecordEvent(name, std::move(data));
}

void GameAnalyticsManager::FlushPending() {
    while (!pending_.empty()) {
        // Moved out before pop_front destroys the element.
        auto [name, data] = std::move(pending_.front());
        pending_.pop_front();
        Send(name, std::move(data));
    }
}

void GameAnalyticsManager::OnPause(bool paused) {
    // Only entering the pause flushes; the resume does nothing.
    if (paused && ready_) {
        [[maybe_unused]] Task<> flushing = collector_.Flush();
    }
}

void GameAnalyticsManager::OnQuit() {
    if (ready_) {
        [[maybe_unused]] Task<> flushing = collector_.Flush();
    }
}

// Gives one line for reading: {"level": 3, "id": "x"} becomes "level:3, id:x". Strings lose their
// quotes, and an empty object gives an empty text. The final trim also strips commas and spaces
// that end the last value itself.
std::string GameAnalyticsManager::MiniDump(const Parameters& data) {
    std::string text;
    for (const auto& [key, value] : data.items())
        text += key + ":" + (value.is_string() ? value.get<std::string>() : value.dump()) + ", ";
    while (!text.empty() && (text.back() == ' ' || text.back() == ',')) text.pop_back();
    return text;
}

void GameAnalyticsManager::Combat(const CombatSummary& s) {
    // The three skills travel under ability keys; the other keys match their field names.
    Send("combat", {{"ability1", s.skill1},
                    {"ability2", s.skill2},
                    {"ability3", s.skill3},
                    {"equippedSpirit", s.equippedSpirit},
                    {"equippedWeapon1", s.equippedWeapon1},
                    {"equippedWeapon2", s.equippedWeapon2},
                    {"equippedWeapon3", s.equippedWeapon3},
                    {"levelTovrin", s.levelTovrin},
                    {"statACC", s.statACC},
                    {"statAGI", s.statAGI},
                    {"statHP", s.statHP},
                    {"statSPE", s.statSPE},
                    {"statSTR", s.statSTR},
                    {"statTOU", s.statTOU},
                    {"victory", s.victory}});
}

void SocialManager::Awake() {
    if (social_.IsInitialized()) {
        social_.ActivateApp();
    } else {
        // The callback captures this, so the manager must still exist when the initialisation
        // ends.
        social_.Init([this] { InitCallback(); });
    }
}

void SocialManager::InitCallback() {
    // The state is checked again, so a callback after a failed initialisation activates nothing.
    if (social_.IsInitialized()) social_.ActivateApp();
}

}  // namespace vashtel
