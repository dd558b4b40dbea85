/*
 * Pushes the player's local fighter choice and equipment to the server, and restarts the game
 * after a long pause. CheckDataToSend compares the shared selected fighter with its roster entry
 * and sends only the parts that differ; isCheckDataToSend keeps two runs from overlapping.
 * FlushBeforeQuit gives one such run a limited time. The pause handler measures the time away and
 * signs out when it exceeds secondsToReset.
 */
#include "backend/startup/equipment_sync.h"

#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/equipment_indices.h"
#include "backend/gateway/gateway_hooks.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"
#include "platform/scene/engine.h"

namespace vashtel {

namespace {

// Used for the log; an item without an id leaves an empty place, as in "a,,b,".
std::string Ids(const std::vector<LeveledItem>& items) {
    std::string text;
    for (const auto& item : items) text += item.id.value_or("") + ",";
    return text;
}

// Only ids and their order count: "a,b" against "b,a" is a change, while a difference in another
// field is not.
bool SameWeapons(const std::vector<LeveledItem>& a, const std::vector<LeveledItem>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id) return false;
    return true;
}

// Two empty slots are equal whatever their ids; filling or clearing the slot is a change.
bool SpiritChanged(const LeveledItem& a, const LeveledItem& b) {
    if (a.IsEmpty() != b.IsEmpty()) return true;
    return !a.IsEmpty() && a.id != b.id;
}

// Clears the run's flag on every way out, a failure included.
struct RunFlag {
    RunFlag() { CloudFunctionsBehaviour::isCheckDataToSend = true; }
    ~RunFlag() { CloudFunctionsBehaviour::isCheckDataToSend = false; }
};

}  // namespace

Task<> CloudFunctionsBehaviour::CheckDataToSend() {
    auto& selected = SharedSelected();
    if (!selected.Id || isCheckDataToSend) co_return;
    // Lives in the coroutine's frame, so the flag stays set across each co_await below.
    RunFlag running;
    // Copied, so that the index recorded as sent is the one that was sent, even if the selection
    // changes during the wait.
    int local = EquipmentIndices::LocalSelectedFighterIdx;
    // Only a call that the server took counts as sent; a failed one is tried again next time.
    if (EquipmentIndices::ServerSelectedFighterIdx != local && co_await CloudFunctions::SetCurrentFighter(local))
        EquipmentIndices::ServerSelectedFighterIdx = local;

    auto server = std::find_if(FighterData::fighters.begin(), FighterData::fighters.end(),
                               [&](const auto& fighter) { return fighter && fighter->Idx == selected.Idx; });
    if (server == FighterData::fighters.end()) co_return;
    // Copies, since each push rewrites the roster entry and the shared fighters.
    FighterData was = **server;
    FighterData now = selected;
    if (!SameWeapons(now.EquippedWeapons, was.EquippedWeapons)) {
        Log::Info("[ZVQ] Weapons changed: {} -> {}", now.Idx, Ids(now.EquippedWeapons));
        co_await CloudFunctions::EquipWeapons(now.Idx, now.EquippedWeapons);
    }
    if (SpiritChanged(now.EquippedSpirit, was.EquippedSpirit)) {
        // An emptied slot is passed as no value, not as an empty item.
        std::optional<LeveledItem> spirit;
        if (!now.EquippedSpirit.IsEmpty()) spirit = now.EquippedSpirit;
        co_await CloudFunctions::EquipSpirit(now.Idx, spirit);
    }
    if (now.CharacterData.EquippedSkin != was.CharacterData.EquippedSkin)
        co_await CloudFunctions::EquipWardrobe(now.Idx, now.CharacterData.EquippedSkin);
}

Task<> CloudFunctionsBehaviour::FlushBeforeQuit() {
    auto sync = CheckDataToSend();
    // The deadline keeps a slow server from holding up the exit; the wait ends sooner once the
    // sync is done.
    double until = Scheduler::RealTime() + kQuitWaitSeconds;
    while (!sync.IsDone() && Scheduler::RealTime() < until) co_await NextFrame();
}

// Strictly longer: with a limit of 60, exactly 60 seconds away is not too long.
bool CloudFunctionsBehaviour::IsTooLong(DateTime lostFocus, DateTime now, float seconds) {
    return std::chrono::duration<double>(now - lostFocus).count() > seconds;
}

void CloudFunctionsBehaviour::Awake() {
    // Gives a resume with no pause before it a time to measure from.
    lostFocusTime = WallClock::Now();
    paused_ = Engine::Paused.Connect([this](bool paused) { OnPause(paused); });
}

void CloudFunctionsBehaviour::Start() {
    if (doInitialization) {
        [[maybe_unused]] Task<> starting = StartBackend();
    }
}

Task<> CloudFunctionsBehaviour::StartBackend() { co_await CloudFunctions::DoInitialization(); }

void CloudFunctionsBehaviour::OnPause(bool paused) {
    if (paused) {
        lostFocusTime = WallClock::Now();
        return;
    }
    if (!IsTooLong(lostFocusTime, WallClock::Now(), secondsToReset)) return;
    CloudFunctions::SignOut();
    if (GatewayHooks::restart) GatewayHooks::restart();
}

void CloudFunctionsBehaviour::Describe(Type<CloudFunctionsBehaviour>& type) {
    type.Property("doInitialization", &CloudFunctionsBehaviour::doInitialization)
        .Property("secondsToReset", &CloudFunctionsBehaviour::secondsToReset);
}

}  // namespace vashtel
