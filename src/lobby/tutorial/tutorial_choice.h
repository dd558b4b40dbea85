#pragma once

#include "lobby/tutorial/tutorial_record.h"

#include <optional>
#include <string>
#include <vector>

namespace vashtel {

struct CombatResultResponse;

// What the choice of a tutorial looks at when the player comes back to the lobby.
struct TutorialSituation {
    // The highest level among the player's fighters, 0 without fighters.
    int highestLevel = 0;
    // The answer of the last combat, before its rewards are applied; none when there was no combat.
    const CombatResultResponse* lastResult = nullptr;
    // Whether this build offers rewarded advertising.
    bool ads = true;
};

// The ids of the tutorials, the order in which they are tried.
inline const std::vector<std::string>& TutorialIds() {
    static const std::vector<std::string> ids{"Tutorial_T1", "Tutorial_T2", "Tutorial_T3", "Tutorial_T4",
                                              "Tutorial_T5", "Tutorial_T6", "Tutorial_T7", "Tutorial_T7b",
                                              "Tutorial_T8", "Tutorial_T8b"};
    return ids;
}

// Markers that other screens add when the player has done by himself what a tutorial would teach.
inline constexpr const char* kEquipedWeapon = "EquipedWeapon";
inline constexpr const char* kEquipedSpirit = "EquipedSpirit";
inline constexpr const char* kUsedAP = "UsedAP";

// The one tutorial to play on this visit, or none.
std::optional<std::string> ChooseTutorial(const TutorialSituation& situation, const TutorialRecord& record);

// Sends the analytics event of a finished tutorial, for the tutorials that have one.
void SendTutorialFinish(const std::string& id);

// The three first tutorials set the game mode to quick match when they start.
bool TutorialUsesQuickMatch(const std::string& id);

}  // namespace vashtel
