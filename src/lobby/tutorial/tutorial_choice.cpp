/*
 * Decides which tutorial, if any, suits the player's state, from the highest level, the last
 * combat's answer and the record of what is done. The rules run from top to bottom and the first
 * that fits wins, so their order is their priority.
 */
#include "lobby/tutorial/tutorial_choice.h"

#include "backend/analytics/game_analytics.h"
#include "backend/records/responses.h"

namespace vashtel {

namespace {

// A pair of tutorials that teach the same feature, one with advertising and one without: either one
// done counts for both.
std::optional<std::string> EitherOf(const TutorialRecord& record, bool ads, const char* withAds,
                                    const char* withoutAds) {
    // Having either one closes the pair, even if the advertising setting has changed since.
    if (record.Contains(withAds) || record.Contains(withoutAds)) return std::nullopt;
    return ads ? withAds : withoutAds;
}

}  // namespace

std::optional<std::string> ChooseTutorial(const TutorialSituation& situation, const TutorialRecord& record) {
    // Needs no combat result. Once all three are recorded, control falls through to the rules
    // below.
    if (situation.highestLevel <= 1) {
        for (const char* id : {"Tutorial_T1", "Tutorial_T2", "Tutorial_T3"})
            if (!record.Contains(id)) return id;
    }
    const CombatResultResponse* result = situation.lastResult;
    if (!result || !result->fighter) return std::nullopt;
    const FighterData& fighter = *result->fighter;

    if (fighter.XP >= 10 && fighter.XP <= 12 && !record.Contains("Tutorial_T4") && !record.Contains(kEquipedWeapon))
        return "Tutorial_T4";
    if (fighter.Level == 4 && !record.Contains("Tutorial_T5") && !record.Contains(kUsedAP)) return "Tutorial_T5";
    if (fighter.Level == 6 && !record.Contains("Tutorial_T6") && !record.Contains(kEquipedSpirit)) return "Tutorial_T6";
    // A finished pair does not end the search: at level 5 with "Tutorial_T7" recorded and 3 energy
    // left, the next rule can still offer its own pair.
    if (fighter.Level == 5)
        if (auto id = EitherOf(record, situation.ads, "Tutorial_T7", "Tutorial_T7b")) return id;
    if (result->hasData && fighter.DailyRewards.energy <= 4)
        if (auto id = EitherOf(record, situation.ads, "Tutorial_T8", "Tutorial_T8b")) return id;
    return std::nullopt;
}

void SendTutorialFinish(const std::string& id) {
    GameAnalyticsManager* analytics = GameAnalyticsManager::Instance();
    if (!analytics) return;
    if (id == "Tutorial_T1") analytics->Tuto1Finish();
    if (id == "Tutorial_T2") analytics->Tuto2Finish();
    if (id == "Tutorial_T7") analytics->TutoLeagueFinish();
}

bool TutorialUsesQuickMatch(const std::string& id) {
    return id == "Tutorial_T1" || id == "Tutorial_T2" || id == "Tutorial_T3";
}

}  // namespace vashtel
