/*
 * Shows the player's past battles and opens a chosen one as a replay. The history controller
 * fetches the log into shared state before its base class is enabled; the mode buttons set the
 * selected mode in BattleLogDataModel, and the list picks the rows of that mode from it. Item
 * controllers turn a row into names, icons and texts, seen from the player's side whoever wrote
 * it. Choosing a row downloads that battle, stores it where the replay reads it and then loads the
 * replay scene.
 */
#include "lobby/panels/battle_log.h"

#include "backend/catalogs/catalogs.h"
#include "backend/gateway/cloud_functions.h"
#include "backend/models/scene_manager.h"
#include "figures/menu_figures.h"
#include "foundation/overlays/message_box.h"
#include "foundation/overlays/panels.h"
#include "lobby/leagues/ui_calls.h"
#include "platform/core/text_format.h"
#include "platform/device/localization.h"
#include "platform/scene/object.h"

#include <algorithm>

namespace vashtel {

namespace {

std::string Coloured(const char* colour, const std::string& text) {
    return "<color=" + std::string(colour) + ">" + text + "</color>";
}

// The class type serves as an index into the icon list. The range is tested on signed ints, so a
// negative value gives an empty name instead of a huge index.
std::string ClassIcon(const CharacterData& look) {
    const auto& icons = CharacterManager::Instance().Data().typeIcons;
    int index = static_cast<int>(look.ClassType);
    return index >= 0 && index < static_cast<int>(icons.size()) ? icons[static_cast<std::size_t>(index)] : "";
}

// A row is written from the side of whoever fought, so the player's side is found by the id.
bool WrittenByPlayer(const BattleLogItem& row) { return row.playerId == CloudFunctions::GetCurrentPlayerId(); }

// isWinner speaks for the writer of the row, so it is turned round for rows written by the other
// side: their false is the player's win.
bool PlayerWon(const BattleLogItem& row) { return WrittenByPlayer(row) ? row.isWinner : !row.isWinner; }

// In a row written by the other side the player stands as the opponent, hence the swap. The colour
// follows the person, not the column: the player is blue and the rival red in either case.
std::string PlayerName(const BattleLogItem& row) {
    return Coloured("#00A1FFFF", WrittenByPlayer(row) ? row.localName : row.opponentName);
}

std::string OpponentName(const BattleLogItem& row) {
    return Coloured("#FF1925FF", WrittenByPlayer(row) ? row.opponentName : row.localName);
}

const char* ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::FriendlyMatch: return "FriendlyMatch";
        case GameMode::LeagueMatch: return "LeagueMatch";
        // Any mode not named above counts as a quick match. The names complete the "GameMode_"
        // localization keys.
        default: return "QuickMatch";
    }
}

}  // namespace

void UIBattleHistoryController::OnEnable() {
    if (auto* list = GetObject().GetComponentInChildren<UIDojoBattleLogListController>(true)) {
        // The connection holds a handle, so a selection that arrives after this controller is gone
        // does nothing.
        Handle<UIBattleHistoryController> self(this);
        list_ = list->onValueChange.Connect([self](ItemDataModel* item) {
            if (self) Spawn(self->OnLogChangeSelection(item));
        });
    }
    Spawn(ReadLog());
}

void UIBattleHistoryController::OnDisable() {
    list_.Disconnect();
    BaseControlModelNoDataModel::OnDisable();
}

Task<> UIBattleHistoryController::ReadLog() {
    // The base class's OnEnable waits for this call to return, so what it sets off finds the log
    // already requested and answered.
    co_await CloudFunctions::GetBattleLog();
    BaseControlModelNoDataModel::OnEnable();
}

Task<> UIBattleHistoryController::OnLogChangeSelection(ItemDataModel* item) {
    auto* chosen = dynamic_cast<UIDojoBattleLogDataModel*>(item);
    // A null item, or one of another type, is no choice of a battle.
    if (!chosen) co_return;
    // Copied before the first co_await: the list reuses its items, so a refill during the download
    // could put another battle into this row.
    std::string battleId = chosen->row.battleId;
    ui::Play(SoundType::ButtonClick);
    UISceneTransition::Instance().Show();
    std::optional<std::string> text = co_await CloudFunctions::ReadRemoteBattle(battleId);
    std::shared_ptr<BattleNetworkResult> battle;
    if (text) {
        // A parse error is logged and leaves battle null, so it ends in the same message as a
        // failed download.
        try {
            battle = BattleNetworkResult::Parse(*text);
        } catch (const std::exception& error) {
            Log::Error("[ZVQ] The stored battle {} cannot be read: {}", battleId, error.what());
        }
    }
    // Both fighters are dereferenced below, so a record lacking either one is refused. The
    // transition shown above has to be hidden here, since no scene load follows.
    if (!battle || !battle->Result || !battle->Result->f1 || !battle->Result->f2) {
        UISceneTransition::Instance().Hide();
        MessageBox::ShowAccept("MSG_Warning", "UI_BattleLog_Unavailable", "UI_General_Accept");
        co_return;
    }
    // The replay flag, the last battle and the two log fighters are all set before the scene is
    // asked for, so the replay scene can read them from its start.
    battle->isReplay = true;
    BattleNetworkResult::lastBattle = battle;
    LogFighter1Data::Instance().Override(*battle->Result->f1);
    LogFighter2Data::Instance().Override(*battle->Result->f2);
    SceneManager::LoadGameScene(Scenes::SC_Combat_Replay);
}

void UIBattleHistoryGamemodeController::Choose(GameMode mode) {
    ui::Play(SoundType::ButtonClick);
    // The mode is written before Raise, so that listeners read the new one.
    BattleLogDataModel::Instance().selectedGamemode = mode;
    BattleLogDataModel::Instance().Raise();
}

void UIBattleHistoryGamemodeController::Describe(Type<UIBattleHistoryGamemodeController>& type) {
    using C = UIBattleHistoryGamemodeController;
    type.Property("QuickSelected", &C::QuickSelected)
        .Property("FriendlySelected", &C::FriendlySelected)
        .Property("LeagueSelected", &C::LeagueSelected)
        .Method("OnQuickButtonDown", &C::OnQuickButtonDown)
        .Method("OnFriendlyButtonDown", &C::OnFriendlyButtonDown)
        .Method("OnLeagueButtonDown", &C::OnLeagueButtonDown);
}

void UIDojoBattleLogListController::RefreshItems() {
    const auto& log = BattleLogDataModel::Instance();
    items_.Clear();
    std::vector<const BattleLogItem*> shown;
    for (const auto& row : log.items) {
        // Inserting at the front reverses the log's order: rows A, B, C are shown as C, B, A. Only
        // pointers are gathered here; the rows are copied into the items below.
        if (row.gameMode == log.selectedGamemode) shown.insert(shown.begin(), &row);
    }
    // Add may hand back an item from an earlier fill, so the whole row is overwritten. After five
    // rows and then two, the list has size two and the other three items wait for reuse.
    for (const BattleLogItem* row : shown) items_.Add().row = *row;
    // Reused items may still be selected from the last fill. This has to follow the filling,
    // because it covers only the items in use, and right after Clear there are none.
    ClearSelection(items_);
}

bool UIDojoBattleLogListController::noRows() const {
    const auto& log = BattleLogDataModel::Instance();
    // Asks the log itself and not the list's items, so the answer does not depend on whether the
    // list has been refilled.
    return std::none_of(log.items.begin(), log.items.end(),
                        [&](const BattleLogItem& row) { return row.gameMode == log.selectedGamemode; });
}

void UIDojoBattleLogListController::Describe(Type<UIDojoBattleLogListController>& type) {
    type.Property("noRows", &UIDojoBattleLogListController::noRows);
}

std::string UIDojoBattleLogItemController::currentPlayerId() const { return CloudFunctions::GetCurrentPlayerId(); }

bool UIDojoBattleLogItemController::isCurrentPlayer() const {
    // Row() can be null, and the getters below test for it, answering with false, zero, null or
    // empty text.
    const BattleLogItem* row = Row();
    return row && WrittenByPlayer(*row);
}

bool UIDojoBattleLogItemController::isWinner() const {
    const BattleLogItem* row = Row();
    return row && PlayerWon(*row);
}

std::string UIDojoBattleLogItemController::nameLocal() const {
    const BattleLogItem* row = Row();
    return row ? PlayerName(*row) : "";
}

std::string UIDojoBattleLogItemController::nameOpponet() const {
    const BattleLogItem* row = Row();
    return row ? OpponentName(*row) : "";
}

std::string UIDojoBattleLogItemController::winner() const {
    const BattleLogItem* row = Row();
    if (!row) return "";
    // Both names come back with their colour tags, so body() and other users must not colour them
    // again.
    return PlayerWon(*row) ? PlayerName(*row) : OpponentName(*row);
}

std::string UIDojoBattleLogItemController::looser() const {
    const BattleLogItem* row = Row();
    if (!row) return "";
    return PlayerWon(*row) ? OpponentName(*row) : PlayerName(*row);
}

std::string UIDojoBattleLogItemController::versus() const {
    const BattleLogItem* row = Row();
    if (!row) return "";
    // The pattern depends on who wrote the row, but the name put into it is the rival's in both
    // cases.
    std::string pattern =
        Localization::Get(WrittenByPlayer(*row) ? "UI_BattleLog_Chall_You" : "UI_BattleLog_Chall_Other");
    return FormatText(Localization::CurrentCulture(), pattern, OpponentName(*row));
}

std::string UIDojoBattleLogItemController::body() const {
    const BattleLogItem* row = Row();
    if (!row) return "";
    // The row's phrase picks the sentence: 3 reads "UI_Dojo_BattleLog_3". In the pattern {0} is
    // the winner and {1} the loser.
    std::string pattern = Localization::Get(FormatText("UI_Dojo_BattleLog_{0}", row->phrase));
    return FormatText(Localization::CurrentCulture(), pattern, winner(), looser());
}

std::string UIDojoBattleLogItemController::gameModeIcon() const {
    const BattleLogItem* row = Row();
    if (!row) return "";
    const auto& icons = CharacterManager::Instance().Data().gameModeIcons;
    int index = static_cast<int>(row->gameMode);
    // Same range test as for class icons: a mode without an icon gives an empty name.
    return index >= 0 && index < static_cast<int>(icons.size()) ? icons[static_cast<std::size_t>(index)] : "";
}

std::string UIDojoBattleLogItemController::gameModeText() const {
    const BattleLogItem* row = Row();
    return row ? Localization::Get(std::string("GameMode_") + ModeName(row->gameMode)) : "";
}

std::string UIDojoBattleLogItemController::localClassIcon() const {
    const BattleLogItem* row = Row();
    if (!row) return "";
    return ClassIcon(WrittenByPlayer(*row) ? row->localCharacterData : row->opponentCharacterData);
}

std::string UIDojoBattleLogItemController::opponentClassIcon() const {
    const BattleLogItem* row = Row();
    if (!row) return "";
    return ClassIcon(WrittenByPlayer(*row) ? row->opponentCharacterData : row->localCharacterData);
}

const CharacterData* UIDojoBattleLogItemController::OwnLook() const {
    const BattleLogItem* row = Row();
    if (!row) return nullptr;
    // Points into the row itself, so the look is valid only as long as that row.
    return WrittenByPlayer(*row) ? &row->localCharacterData : &row->opponentCharacterData;
}

const CharacterData* UIDojoBattleLogItemController::OtherLook() const {
    const BattleLogItem* row = Row();
    if (!row) return nullptr;
    return WrittenByPlayer(*row) ? &row->opponentCharacterData : &row->localCharacterData;
}

bool UIDojoBattleLogItemController::isLeague() const {
    const BattleLogItem* row = Row();
    return row && row->gameMode == GameMode::LeagueMatch;
}

int UIDojoBattleLogItemController::eloScore() const {
    const BattleLogItem* row = Row();
    if (!row) return 0;
    // The points of the player's own side, which may be negative.
    return WrittenByPlayer(*row) ? row->localEloPoints : row->opponentEloPoints;
}

std::string UIDojoBattleLogItemController::elo() const {
    int score = eloScore();
    // A score of -12 gives a red "-12", 15 a green "+15", and 0, also the answer without a row, a
    // green "+0". The minus sign comes from to_string, so only the plus is added.
    return std::string("<color=") + (score < 0 ? "#FF1925FF" : "#00FF00FF") + ">" + (score < 0 ? "" : "+") +
           std::to_string(score) + "</color>";
}

void UIDojoBattleLogItemController::Raise() {
    // Cleared first so that a missing row or an unreadable date does not leave the previous row's
    // date. The text must be ready before the base class raises the change, as bindings read the
    // field directly.
    date.clear();
    if (const BattleLogItem* row = Row()) {
        if (auto when = ParseIso8601(row->dateUTC)) date = FormatDate(*when, Localization::Get("Date_Format"));
    }
    BaseItemControlModel<UIDojoBattleLogDataModel>::Raise();
}

void UIDojoBattleLogItemController::OnSelectItem() {
    ui::Play(SoundType::ButtonClick);
    BaseItemControlModel<UIDojoBattleLogDataModel>::OnSelectItem();
}

void UIDojoBattleLogItemController::Describe(Type<UIDojoBattleLogItemController>& type) {
    using C = UIDojoBattleLogItemController;
    DescribeItem(type);
    type.Property("currentPlayerId", &C::currentPlayerId)
        .Property("isCurrentPlayer", &C::isCurrentPlayer)
        .Property("isWinner", &C::isWinner)
        .Property("isLooser", &C::isLooser)
        .Property("nameLocal", &C::nameLocal)
        .Property("nameOpponet", &C::nameOpponet)
        .Property("winner", &C::winner)
        .Property("looser", &C::looser)
        .Property("versus", &C::versus)
        .Property("body", &C::body)
        .Property("gameModeIcon", &C::gameModeIcon)
        .Property("gameModeText", &C::gameModeText)
        .Property("background", &C::background)
        .Property("winColor", &C::winColor)
        .Property("loseColor", &C::loseColor)
        .Property("localClassIcon", &C::localClassIcon)
        .Property("opponentClassIcon", &C::opponentClassIcon)
        .Property("localCharacterData", &C::localCharacterData)
        .Property("opponentCharacterData", &C::opponentCharacterData)
        .Property("localOffset", &C::localOffset)
        .Property("opponentOffset", &C::opponentOffset)
        .Property("localScale", &C::localScale)
        .Property("opponentScale", &C::opponentScale)
        .Property("date", &C::date)
        .Property("isLeague", &C::isLeague)
        .Property("eloScore", &C::eloScore)
        .Property("elo", &C::elo)
        .Property("selected", &C::selected);
}

}  // namespace vashtel
