#pragma once

#include "backend/models/shared_models.h"
#include "foundation/binding/control.h"
#include "lobby/leagues/class_placement.h"
#include "lobby/leagues/stable_items.h"
#include "platform/core/value.h"

#include <string>

namespace vashtel {

// One row of the house's battle log, as it is listed.
struct UIDojoBattleLogDataModel : ItemDataModel {
    BattleLogItem row;
};

// The battle history panel: it reads the log when it opens, and replays the match of a chosen row.
class UIBattleHistoryController : public BaseControlModelNoDataModel {
public:
    // Downloads the stored record and opens the replay scene with it. When the record cannot be had,
    // the cover goes again and a message tells the player.
    Task<> OnLogChangeSelection(ItemDataModel* item);
    static void Describe(Type<UIBattleHistoryController>&) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> ReadLog();
    Connection list_;
};

// The three mode tabs over the log.
class UIBattleHistoryGamemodeController : public BaseListControlModel<BattleLogDataModel> {
public:
    bool QuickSelected() const { return Mode() == GameMode::QuickMatch; }
    bool FriendlySelected() const { return Mode() == GameMode::FriendlyMatch; }
    bool LeagueSelected() const { return Mode() == GameMode::LeagueMatch; }
    void OnQuickButtonDown() { Choose(GameMode::QuickMatch); }
    void OnFriendlyButtonDown() { Choose(GameMode::FriendlyMatch); }
    void OnLeagueButtonDown() { Choose(GameMode::LeagueMatch); }
    static void Describe(Type<UIBattleHistoryGamemodeController>& type);

private:
    static GameMode Mode() { return BattleLogDataModel::Instance().selectedGamemode; }
    static void Choose(GameMode mode);
};

// The rows of the chosen mode, newest first.
class UIDojoBattleLogListController : public BaseListControlModel<BattleLogDataModel> {
public:
    // No match of the chosen mode is kept.
    bool noRows() const;
    void RefreshItems() override;
    std::vector<IDataModel*> GetEnumerator() override { return items_.Enumerate(); }
    static void Describe(Type<UIDojoBattleLogListController>& type);

private:
    StableItems<UIDojoBattleLogDataModel> items_;
};

// A row told from the player's side, whichever side wrote it.
class UIDojoBattleLogItemController : public BaseItemControlModel<UIDojoBattleLogDataModel> {
public:
    Color winColor = Color::FromHex(0x2FBF8F, 0.35f);
    Color loseColor = Color::FromHex(0xF0513C, 0.35f);
    std::string date;
    // The menu figures' place and size in the row, by the class of each look.
    std::vector<Vec2> offsets = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    std::vector<Vec2> scale = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};

    std::string currentPlayerId() const;
    bool isCurrentPlayer() const;
    bool isWinner() const;
    bool isLooser() const { return !isWinner(); }
    std::string nameLocal() const;
    std::string nameOpponet() const;
    std::string winner() const;
    std::string looser() const;
    std::string versus() const;
    std::string body() const;
    std::string gameModeIcon() const;
    std::string gameModeText() const;
    Color background() const { return isWinner() ? winColor : loseColor; }
    std::string localClassIcon() const;
    std::string opponentClassIcon() const;
    // The player's own side of the row and the other side, whoever wrote it.
    CharacterData localCharacterData() const { return OwnLook() ? *OwnLook() : CharacterData{}; }
    CharacterData opponentCharacterData() const { return OtherLook() ? *OtherLook() : CharacterData{}; }
    Vec2 localOffset() const { return ByClass(offsets, OwnLook()); }
    Vec2 opponentOffset() const { return ByClass(offsets, OtherLook()); }
    Vec2 localScale() const { return ByClass(scale, OwnLook(), {1, 1}); }
    Vec2 opponentScale() const { return ByClass(scale, OtherLook(), {1, 1}); }
    bool isLeague() const;
    int eloScore() const;
    std::string elo() const;
    bool selected() const { return model() && model()->selected(); }

    void OnSelectItem() override;
    void Raise() override;
    static void Describe(Type<UIDojoBattleLogItemController>& type);

private:
    const BattleLogItem* Row() const { return model() ? &model()->row : nullptr; }
    const CharacterData* OwnLook() const;
    const CharacterData* OtherLook() const;
};

}  // namespace vashtel
