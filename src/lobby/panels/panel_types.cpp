/*
 * Registers the panel controllers under the names by which content refers to them. Each call pairs
 * a class with its base and a string, so a class that is renamed must keep its old string or the
 * content that uses it has to change too.
 */
#include "lobby/panels/panel_types.h"

#include "lobby/panels/battle_log.h"
#include "lobby/panels/news_friends.h"
#include "lobby/panels/roster.h"

namespace vashtel {

void RegisterLobbyPanelTypes() {
    Types::Register<UIRosterListController, BaseControlModel<>>("UIRosterListController");
    // The base given here is the roster list itself and not the common control model, matching the
    // C++ inheritance: this class overrides only the unlock rule and takes its bindings from the
    // list.
    Types::Register<UIRosterSelection, UIRosterListController>("UIRosterSelection");
    Types::Register<UIRosterPanelController, BaseControlModel<>>("UIRosterPanelController");
    Types::Register<UIRosterItemController, BaseControlModel<>>("UIRosterItemController");
    Types::Register<UIFriendsListController, BaseControlModel<>>("UIFriendsListController");
    Types::Register<UINewsListController, BaseControlModel<>>("UINewsListController");
    Types::Register<UIFriendsController, BaseControlModel<>>("UIFriendsController");
    Types::Register<UINewsController, BaseControlModel<>>("UINewsController");
    Types::Register<UIFriendsListItemController, BaseControlModel<>>("UIFriendsListItemController");
    Types::Register<UINewsListItemController, BaseControlModel<>>("UINewsListItemController");
    Types::Register<UIBattleHistoryController, BaseControlModel<>>("UIBattleHistoryController");
    Types::Register<UIBattleHistoryGamemodeController, BaseControlModel<>>("UIBattleHistoryGamemodeController");
    Types::Register<UIDojoBattleLogListController, BaseControlModel<>>("UIDojoBattleLogListController");
    Types::Register<UIDojoBattleLogItemController, BaseControlModel<>>("UIDojoBattleLogItemController");
}

}  // namespace vashtel
