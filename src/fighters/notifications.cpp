/*
 * Keeps lists of item ids per fighter and answers whether a fighter, a kind or a single item still
 * carries a mark. Load fills memory from the settings text when the object is built. Changes edit
 * memory and then call Save, which raises the model before it writes the whole structure back as
 * JSON. An entry outlives its last mark, so the queries look at the lists and not just at the
 * entry's presence.
 */
#include "fighters/notifications.h"

#include "backend/records/fighter_data.h"
#include "backend/records/ordered_json.h"
#include "backend/settings/settings.h"
#include "platform/core/log.h"

#include <algorithm>

namespace vashtel {

NotificationsController& NotificationsController::Instance() {
    return SingletonDataModel<NotificationsController>::Instance();
}

// Missing, empty or unreadable text does not stop the load: the model is raised in each of these
// cases.
void NotificationsController::Load() {
    const auto& text = Settings::Instance().Notifications();
    if (text && !text->empty()) {
        try {
            // Members the text lacks keep what memory holds.
            FromJson(nlohmann::json::parse(*text), notifications);
        } catch (const std::exception& failure) {
            Log::Warning("The new-item marks could not be read: {}", failure.what());
        }
    }
    Raise();
}

void NotificationsController::Save() {
    Raise();
    Settings::Instance().Notifications(ToOrderedJson(notifications).dump());
}

void NotificationsController::Clear() {
    notifications = {};
    Save();
}

std::vector<std::string>& NotificationsController::ListOf(Notifications::Fighter& fighter, Kind kind) {
    switch (kind) {
        case Kind::Weapon: return fighter.weapons;
        case Kind::Spirit: return fighter.spirits;
        case Kind::Skill: return fighter.skills;
        // Wardrobe leaves the switch for the return below, which also gives every path a result.
        case Kind::Wardrobe: break;
    }
    return fighter.wardrobe;
}

const std::vector<std::string>& NotificationsController::ListOf(const Notifications::Fighter& fighter, Kind kind) {
    // The cast selects the overload above; without it this one would call itself. The list is
    // handed back as const.
    return ListOf(const_cast<Notifications::Fighter&>(fighter), kind);
}

const NotificationsController::Notifications::Fighter* NotificationsController::Find(
    const std::string& fighterId) const {
    for (const auto& fighter : notifications.fighters) {
        if (fighter.id == fighterId) return &fighter;
    }
    return nullptr;
}

void NotificationsController::Add(Kind kind, const std::string& fighterId, const std::string& itemId) {
    auto* entry = const_cast<Notifications::Fighter*>(Find(fighterId));
    // The entry is made on the fighter's first mark. Its lists start empty, so the early return
    // for a duplicate below cannot leave a new entry unsaved.
    if (!entry) entry = &notifications.fighters.emplace_back(Notifications::Fighter{.id = fighterId});
    auto& list = ListOf(*entry, kind);
    if (std::find(list.begin(), list.end(), itemId) != list.end()) return;
    list.push_back(itemId);
    Save();
}

bool NotificationsController::Has(Kind kind, const std::string& fighterId) const {
    const auto* entry = Find(fighterId);
    return entry && !ListOf(*entry, kind).empty();
}

bool NotificationsController::Has(Kind kind, const std::string& fighterId, const std::string& itemId) const {
    const auto* entry = Find(fighterId);
    if (!entry) return false;
    const auto& list = ListOf(*entry, kind);
    return std::find(list.begin(), list.end(), itemId) != list.end();
}

bool NotificationsController::Reset(Kind kind, const std::string& fighterId, const std::string& itemId) {
    auto* entry = const_cast<Notifications::Fighter*>(Find(fighterId));
    if (!entry) return false;
    auto& list = ListOf(*entry, kind);
    auto it = std::find(list.begin(), list.end(), itemId);
    if (it == list.end()) return false;
    list.erase(it);
    Save();
    return true;
}

bool NotificationsController::GetFighterNotification(const std::string& fighterId) const {
    const auto* entry = Find(fighterId);
    return entry &&
           (!entry->weapons.empty() || !entry->spirits.empty() || !entry->skills.empty() || !entry->wardrobe.empty());
}

bool NotificationsController::GetFightersNotification() const {
    // Walks the fighters, not the marks, so an entry left by a fighter no longer in this list does
    // not count.
    for (const auto& fighter : FighterData::fighters) {
        if (fighter && fighter->Id && GetFighterNotification(*fighter->Id)) return true;
    }
    return false;
}

void NotificationsController::CheckRewards(const std::string& fighterId, const RewardList* rewards) {
    // Both the pointer and the list it leads to may be empty; either ends the call with no marks.
    if (!rewards || !*rewards) return;
    for (const Reward& reward : **rewards) {
        if (reward.repeated || !reward.id) continue;
        // Each Add that makes a mark stores it by itself, so three new items write the settings
        // three times. Types not named here leave no mark.
        switch (reward.type) {
            case RewardType::Weapon: Add(Kind::Weapon, fighterId, *reward.id); break;
            case RewardType::Spirit: Add(Kind::Spirit, fighterId, *reward.id); break;
            case RewardType::SkillClass:
            case RewardType::SkillGral: Add(Kind::Skill, fighterId, *reward.id); break;
            case RewardType::AttireBasic:
            case RewardType::AttirePremium: Add(Kind::Wardrobe, fighterId, *reward.id); break;
            default: break;
        }
    }
}

void NotificationsController::RemoveFighterNotifications(const std::string& fighterId) {
    // Saves even if the fighter had no entry, unlike Reset.
    std::erase_if(notifications.fighters, [&](const auto& fighter) { return fighter.id == fighterId; });
    Save();
}

}  // namespace vashtel
