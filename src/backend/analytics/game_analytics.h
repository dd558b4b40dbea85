/*
 * Gives each game event a method of its own, so that event names and parameter keys are written
 * here and not at the call sites. These methods pack their arguments into a small JSON object and
 * pass it to Send, which queues or records it depending on the ready flag. The mobile and social
 * events go directly to their services and ignore that flag. The services are held by reference
 * and belong to the caller.
 */
#pragma once

#include "platform/core/handle.h"
#include "platform/core/task.h"
#include "platform/services/analytics_collector.h"
#include "platform/services/log_sinks.h"
#include "platform/services/services_core.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <string>

namespace vashtel {

// The game's analytics: named events with parameters for the backend's collector, queued until the
// collector may be used; "app_open" for the mobile analytics service; and two pass-through events.
class GameAnalyticsManager : public Trackable {
public:
    using Parameters = nlohmann::ordered_json;

    static constexpr const char* EVENT_LEVEL_START = "level_start";
    static constexpr const char* EVENT_LEVEL_FINISH = "level_finish";
    static constexpr const char* EVENT_WEAPON_PICKED = "weapon_picked";

    // The first service becomes the instance; a later one stays inert, as a second scene object would.
    GameAnalyticsManager(ServicesCore& core, AnalyticsCollector& collector, MobileAnalytics& mobile,
                         SocialService& social);
    ~GameAnalyticsManager() override;
    GameAnalyticsManager(const GameAnalyticsManager&) = delete;
    GameAnalyticsManager& operator=(const GameAnalyticsManager&) = delete;

    // Null before the first manager is built and again after it is destroyed.
    static GameAnalyticsManager* Instance() { return instance_; }
    bool IsInstance() const { return instance_ == this; }
    // Turns true once, when the collection has started, and does not go back.
    bool IsReady() const { return ready_; }
    std::size_t PendingCount() const { return pending_.size(); }

    // The default is an empty object and not a JSON null, so an event without parameters still
    // carries an object.
    void Send(const std::string& name, Parameters data = Parameters::object());
    void FlushPending();
    void OnPause(bool paused);
    void OnQuit();
    static std::string MiniDump(const Parameters& data);

    // Sent at once, even while events given to Send are still queued.
    void MobileAnalyticsEvent(const std::string& name) { mobile_.LogEvent(name); }
    void SocialEvent(const std::string& name) { social_.LogAppEvent(name); }

    void OnBoardingFinish() { Send("OnBoarding_Finish"); }
    void RecruitTovrinSecond() { Send("RecruitTovrin_Second"); }
    void Tuto1Finish() { Send("Tuto1_Finish"); }
    void Tuto2Finish() { Send("Tuto2_Finish"); }
    void TutoLeagueFinish() { Send("TutoLeague_Finish"); }
    void QuickMatch() { Send("QuickMatch"); }
    void SpendEnergy() { Send("SpendEnergy"); }
    void LeagueMatch() { Send("LeagueMatch"); }
    void SpendTicket() { Send("SpendTicket"); }
    void FriendlyMatch() { Send("FriendlyMatch"); }
    // HouseLevelUp(3) sends {"levelHouse": 3}. The double braces matter: a list of key and value
    // pairs becomes a JSON object, while single braces would make the array ["levelHouse", 3].
    void HouseLevelUp(int level) { Send("LvlUpHouse", {{"levelHouse", level}}); }
    void HouseLevel6() { Send("HouseLevel6"); }
    void LvlUpTovrin(int level) { Send("LvlUpTovrin", {{"levelTovrin", level}}); }
    void ViewAdsEnergy() { Send("ViewAdsEnergy"); }
    void BuyEnergy() { Send("BuyEnergy"); }
    void RerollAdsLeague() { Send("RerollAdsLeague"); }
    void RepeatedWeapon(const std::string& id) { Send("RepeatedWeapon", {{"weaponId", id}}); }
    void RepeatedSpirit(const std::string& id) { Send("RepeatedSpirit", {{"spiritId", id}}); }
    void UpgradeWeapon(const std::string& id) { Send("UpgradeWeapon", {{"weaponId", id}}); }
    void UpgradeSpirit(const std::string& id) { Send("UpgradeSpirit", {{"spiritId", id}}); }
    void UpgradeStat(const std::string& stat) { Send("UpgradeStat", {{"statId", stat}}); }
    void LogLevelStart(int level) { Send(EVENT_LEVEL_START, {{"level_index", level}}); }
    void LogLevelFinish(int level, bool victory, float time) {
        Send(EVENT_LEVEL_FINISH, {{"level_index", level}, {"victory", victory}, {"time", time}});
    }
    // The keys here are in snake case, so the id arrives as weapon_id, while RepeatedWeapon and
    // UpgradeWeapon send it as weaponId.
    void LogWeaponPicked(const std::string& id, const std::string& rarity, int level) {
        Send(EVENT_WEAPON_PICKED, {{"weapon_id", id}, {"rarity", rarity}, {"weapon_level", level}});
    }

    // The summary of one side of a computed combat.
    struct CombatSummary {
        // Combat sends every field, so an empty slot arrives as an empty string and a stat left
        // unset as 0, not as a missing key.
        std::string skill1, skill2, skill3, equippedSpirit, equippedWeapon1, equippedWeapon2, equippedWeapon3;
        int levelTovrin = 0, statACC = 0, statAGI = 0, statHP = 0, statSPE = 0, statSTR = 0, statTOU = 0;
        bool victory = false;
    };
    void Combat(const CombatSummary& summary);

    // Started by the constructor of the first manager. Standard exceptions are logged inside and
    // do not reach whoever awaits it.
    Task<> InitializeAnalyticsAsync();

private:
    Task<> WaitForServicesReadyAsync();
    // Logs "app_open" to the mobile analytics service once its dependencies are there.
    Task<> InitializeMobileAnalytics();

    // Set by the first constructor and cleared only by the manager it points to, so destroying a
    // later one leaves it alone.
    static inline GameAnalyticsManager* instance_ = nullptr;
    // These four services are not owned and must outlive the manager, whose coroutine uses them
    // across frames.
    ServicesCore& core_;
    AnalyticsCollector& collector_;
    MobileAnalytics& mobile_;
    SocialService& social_;
    bool ready_ = false;
    // Filled at the back and emptied from the front, which keeps the order of sending.
    std::deque<std::pair<std::string, Parameters>> pending_;
    // Declared last and so destroyed first, before the queue and the flag that the coroutine works
    // on.
    Task<> initTask_;
};

// Starts the social service and tells it when the app is active.
class SocialManager {
public:
    explicit SocialManager(SocialService& social) : social_(social) {}
    // Activates the app at once if the service is already initialised; otherwise starts the
    // initialisation and leaves the activation to InitCallback.
    void Awake();
    void InitCallback();

private:
    SocialService& social_;
};

}  // namespace vashtel
