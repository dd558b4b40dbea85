/*
 * Ties the names that content uses for the league screens to their C++ classes, in a single call
 * to RegisterLeagueTypes. Each entry gives the class, the base it is registered under and its name
 * as text. The entries cover the league window with its fighter strip, the leaderboard parts and
 * rows, the badge and rules panel, and the steps and reward lists of the season's end.
 */
#include "lobby/leagues/league_types.h"

#include "lobby/leagues/league_info.h"
#include "lobby/leagues/league_window.h"
#include "lobby/leagues/ranking_lists.h"
#include "lobby/leagues/season_rewards.h"

namespace vashtel {

void RegisterLeagueTypes() {
    Types::Register<UILeagueWindowController, BaseControlModel<>>("UILeagueWindowController");
    Types::Register<UIFightersListController, BaseControlModel<>>("UIFightersListController");
    Types::Register<UIFightersItemController, BaseControlModel<>>("UIFightersItemController");
    // UIRankingPart is registered ahead of the top, mid and low parts, which name it as their base
    // instead of BaseControlModel. A new part of the leaderboard that derives from it belongs
    // after this entry.
    Types::Register<UIRankingPart, BaseControlModel<>>("UIRankingPart");
    Types::Register<UIRankingTopController, UIRankingPart>("UIRankingTopController");
    Types::Register<UIRankingMidController, UIRankingPart>("UIRankingMidController");
    Types::Register<UIRankingLowController, UIRankingPart>("UIRankingLowController");
    Types::Register<UIRankingItemController, BaseControlModel<>>("UIRankingItemController");
    Types::Register<UILeagueInfoController, BaseControlModel<>>("UILeagueInfoController");
    Types::Register<UILeaguePanelInfoController, BaseControlModel<>>("UILeaguePanelInfoController");
    Types::Register<UILeaguesListController, BaseControlModel<>>("UILeaguesListController");
    Types::Register<UILigueButtonController, BaseControlModel<>>("UILigueButtonController");
    Types::Register<UILeagueStepTrackController, BaseControlModel<>>("UILeagueStepTrackController");
    Types::Register<RewardsStep1Controller, BaseControlModel<>>("RewardsStep1Controller");
    Types::Register<RewardsStep2Controller, BaseControlModel<>>("RewardsStep2Controller");
    Types::Register<RewardsStep3Controller, BaseControlModel<>>("RewardsStep3Controller");
    Types::Register<UILeagueRewardsListController, BaseControlModel<>>("UILeagueRewardsListController");
    Types::Register<UILeagueRewardItemController, BaseControlModel<>>("UILeagueRewardItemController");
}

}  // namespace vashtel
