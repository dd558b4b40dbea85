/*
 * Checks the lobby's roster, friends, news and battle log panels through their controllers,
 * without loading any scene content. Tests fill shared tables and shared player data, add a
 * controller to an object of the active scene, refresh it or give it a model, and compare what it
 * shows. Lists turn the shared data into models, and item controllers turn one model into texts,
 * flags and looks. As that data is shared by the whole program, the fixture resets the roster, the
 * current fighter and the house before each test.
 */
#include "backend/gateway/cloud_functions.h"
#include "backend/models/table_lookups.h"
#include "backend/tables/table_cache.h"
#include "lobby/panels/battle_log.h"
#include "lobby/panels/news_friends.h"
#include "lobby/panels/roster.h"
#include "platform/core/log.h"
#include "platform/device/localization.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vashtel {
namespace {

// The id follows from the index, so Fighter(1) is "fighter-1". Level and class keep their defaults
// until a test sets them.
std::shared_ptr<FighterData> Fighter(int idx) {
    auto fighter = std::make_shared<FighterData>();
    fighter->Id = "fighter-" + std::to_string(idx);
    fighter->Idx = idx;
    fighter->Name = "Fighter" + std::to_string(idx);
    return fighter;
}

class Panels : public ::testing::Test {
protected:
    Object& screen = Engine::ActiveScene().CreateObject("Panel");

    void SetUp() override {
        Log::SetConsole(false);
        auto& statics = CacheableData<Statics>::Instance();
        // In each row the first number is the price in gems and the second the house level that
        // opens the slot: the third row costs 250 and opens at level 6. The tests below rest on
        // these values.
        statics.Slots = {{0, 1, 0}, {100, 3, 50}, {250, 6, 125}, {500, 10, 250}};
        FighterData::fighters.clear();
        // The casts make these assignments replace the FighterData and DojoData held in the shared
        // objects, so references to those objects stay good.
        static_cast<FighterData&>(SharedFighter()) = {};
        static_cast<DojoData&>(SharedDojo()) = {};
    }
    void TearDown() override {
        Engine::Shutdown();
        FighterData::fighters.clear();
    }

    // List must produce UIRosterDataModel items, since the cast is not checked. Each call builds a
    // new list on a child of its own, so it sees the tables as they are now, and the ids are
    // copied out before that child is destroyed.
    template <class List>
    std::vector<std::string> Slots() {
        Object& holder = screen.CreateChild("List");
        auto& list = holder.AddComponent<List>();
        list.RefreshItems();
        std::vector<std::string> ids;
        for (IDataModel* item : list.GetEnumerator()) ids.push_back(static_cast<UIRosterDataModel*>(item)->id);
        holder.Destroy();
        return ids;
    }
};

TEST_F(Panels, TheHouseLevelOpensRosterSlots) {
    FighterData::fighters = {Fighter(0), Fighter(1)};
    SharedDojo().Level = 0;
    // At level 0 even the first row, which needs level 1, is closed, so four locked slots are
    // listed although two fighters exist.
    EXPECT_EQ(Slots<UIRosterListController>(), (std::vector<std::string>(4, "Locked")));
    SharedDojo().Level = 6;
    // Level 6 meets the rows for levels 1, 3 and 6, which makes three open slots: two hold
    // fighters, the third is free, and the fourth waits for level 10.
    EXPECT_EQ(Slots<UIRosterListController>(),
              (std::vector<std::string>{"fighter-0", "fighter-1", "Unlocked", "Locked"}));
    // Rows count wherever they stand in the table.
    std::swap(CacheableData<Statics>::Instance().Slots[0], CacheableData<Statics>::Instance().Slots[3]);
    // The row for level 10 now comes first. Stopping at the first row that is too high would open
    // no slot, while counting the rows that are met still gives three.
    EXPECT_EQ(Slots<UIRosterListController>(),
              (std::vector<std::string>{"fighter-0", "fighter-1", "Unlocked", "Locked"}));
    // The selection offers fighters to choose, so the slot that is open but empty appears as
    // locked here.
    EXPECT_EQ(Slots<UIRosterSelection>(), (std::vector<std::string>{"fighter-0", "fighter-1", "Locked", "Locked"}));
}

TEST_F(Panels, ARosterCellShowsItsSlotAndTheCurrentFighterCannotBeReleased) {
    FighterData::fighters = {Fighter(0), Fighter(1)};
    FighterData::fighters[1]->Level = 7;
    // This is a copy, not the same object, so the cell has to recognise the current fighter by its
    // data.
    static_cast<FighterData&>(SharedFighter()) = *FighterData::fighters[1];
    // 100 gems fall short of the 250 for slot 2 and match the price of slot 1 exactly, which tests
    // both sides of the limit.
    SharedDojo().Gems = 100;
    auto& cell = screen.AddComponent<UIRosterItemController>();
    auto slot = [](std::string id, int at) {
        auto cell = std::make_unique<UIRosterDataModel>();
        cell->id = std::move(id);
        cell->slot = at;
        return cell;
    };
    // The models are owned by these locals and the cell is given plain pointers, so they must last
    // until the cell is cleared at the end. The locked one reuses slot 1 just for its price of
    // 100.
    auto current = slot("fighter-1", 1), other = slot("fighter-0", 0), free = slot("Unlocked", 2),
         cheap = slot("Locked", 1);
    FighterData::fighters[0]->CharacterData.ClassType = ClassType::Raider;
    FighterData::fighters[1]->CharacterData.ClassType = ClassType::Strategist;
    // The class is the index: Strategist is 2, so it picks {5, 6}.
    cell.offsets = {{0, 0}, {0, 0}, {5, 6}, {0, 0}};
    cell.SetModel(current.get());
    EXPECT_TRUE(cell.IsCreated());
    EXPECT_EQ(cell.characterData.ClassType, ClassType::Strategist);
    EXPECT_EQ(cell.offset, Vec2(5, 6));
    EXPECT_FALSE(cell.canBeDeleted());
    EXPECT_EQ(cell.Name(), "Fighter1");
    EXPECT_EQ(cell.Level(), "7");
    cell.SetModel(other.get());
    EXPECT_TRUE(cell.canBeDeleted());
    cell.SetModel(free.get());
    EXPECT_TRUE(cell.IsUnlocked());
    EXPECT_FALSE(cell.afordable());  // 250 gems
    EXPECT_EQ(cell.Price(), "250");
    EXPECT_EQ(cell.LevelToUnlock(), "6");
    EXPECT_EQ(cell.Name(), "");
    EXPECT_EQ(cell.characterData.ClassType, ClassType::Raider) << "an empty slot keeps the last figure";
    EXPECT_FALSE(cell.fighterNotification());
    cell.SetModel(cheap.get());
    EXPECT_TRUE(cell.IsLocked());
    EXPECT_TRUE(cell.afordable());  // exactly the price
    // Clears the cell before the models it was given are destroyed with the test's locals.
    cell.SetModel(nullptr);
}

// The friends panel shows six cells of the player's own house, each with its name, level and banner.
TEST_F(Panels, EachFriendsCellShowsTheHouseWithItsBanner) {
    SharedDojo().Name = "Tovrin";
    SharedDojo().Level = 4;
    SharedDojo().Banner = {3, 1, 4, 1, 5, 9};
    auto& list = screen.AddComponent<UIFriendsListController>();
    list.RefreshItems();
    ASSERT_EQ(list.GetEnumerator().size(), 6u);
    auto& cell = screen.CreateChild("Friend").AddComponent<UIFriendsListItemController>();
    // The last of the six is taken, since a list that filled only its first cell properly would
    // fail here.
    cell.SetModel(static_cast<UIFriendsDataModel*>(list.GetEnumerator()[5]));
    EXPECT_EQ(cell.nameText(), "Tovrin");
    EXPECT_EQ(cell.levelText(), "Lv. 4");
    // The six banner numbers are written in their stored order, separated by single spaces.
    EXPECT_EQ(cell.currentBanner(), "3 1 4 1 5 9");
}

TEST_F(Panels, NewsComeInTheLanguageAndAreMarkedReadOnce) {
    auto file = std::filesystem::temp_directory_path() / "vashtel-news-test.json";
    // A mark left by an earlier run would make the item count as read already, so the file goes
    // before the preferences open it.
    std::filesystem::remove(file);
    Preferences preferences(file);
    UINewsListController::SetStore(&preferences);
    News::New item;
    item.ID = "n1";
    item.Title_en = "Hello", item.Title_fr = "Bonjour", item.Title_es = "Hola";
    item.Body_en = "Body", item.Body_fr = "Corps", item.Body_es = "Cuerpo";
    item.Starts = "2020-03-02T10:00:00.000Z";
    item.Ends = "2099-01-01T00:00:00.000Z";
    News::New late = item;
    late.ID = "n2";
    // Its start lies in 2098, so this item is not yet due; that is why two items in the table give
    // one row below.
    late.Starts = "2098-01-01T00:00:00.000Z";
    CacheableData<News>::Instance().data = {item, late};
    Localization::Clear();
    // German gets a table, so it can be chosen as the language, but the news has no German text.
    // The "de" case therefore falls back to the English title and body.
    for (const char* code : {"en", "fr", "de"}) {
        Localization::LoadTable(
            code, std::string(R"({"name": ")") + code + R"(", "texts": {"DateFormat": "dd/MM/yyyy"}})", "test");
    }
    auto& list = screen.AddComponent<UINewsListController>();
    struct Case {
        const char* language;
        std::string title, body;
    };
    for (const Case& c : {Case{"fr", "Bonjour", "Corps"}, Case{"de", "Hello", "Body"}}) {
        Localization::SetLanguage(c.language);
        list.RefreshItems();
        ASSERT_EQ(list.GetEnumerator().size(), 1u);
        auto* row = static_cast<UINewsDataModel*>(list.GetEnumerator()[0]);
        EXPECT_EQ(row->title, c.title);
        EXPECT_EQ(row->body, c.body);
        // The day comes first in this format, so 2 March 2020 reads "02/03/2020".
        EXPECT_EQ(row->date, "02/03/2020");
    }
    // Two refreshes have shown the item, yet its id is stored once, not repeated for each showing.
    EXPECT_EQ(preferences.GetString("NewsReaded"), "n1");
    EXPECT_TRUE(News::GetUnreadedByDate(CloudFunctions::GetCurrentServerTime(), preferences).empty());
    // The store is a local of this test, so the controller's pointer to it is cleared before it
    // goes out of scope.
    UINewsListController::SetStore(nullptr);
    std::filesystem::remove(file);
}

// A row is written from the side of playerId: the local name, result and points are theirs. The
// opponent's points are the same number with the sign turned, so 12 for one is -12 for the other.
BattleLogItem LogRow(GameMode mode, std::string id, std::string player, bool won, int points = 0) {
    BattleLogItem row;
    row.gameMode = mode;
    row.battleId = std::move(id);
    row.playerId = std::move(player);
    row.isWinner = won;
    row.localName = "Mine";
    row.opponentName = "Theirs";
    row.localEloPoints = points;
    row.opponentEloPoints = -points;
    return row;
}

TEST_F(Panels, TheLogListsTheChosenModeNewestFirst) {
    auto& log = BattleLogDataModel::Instance();
    std::string me = CloudFunctions::GetCurrentPlayerId();
    log.items = {LogRow(GameMode::QuickMatch, "A", me, true), LogRow(GameMode::LeagueMatch, "B", me, true),
                 LogRow(GameMode::QuickMatch, "C", me, false)};
    auto& tabs = screen.AddComponent<UIBattleHistoryGamemodeController>();
    auto& list = screen.AddComponent<UIDojoBattleLogListController>();
    // Refreshes on every call, so each list reflects the tab pressed just before it.
    auto ids = [&] {
        list.RefreshItems();
        std::vector<std::string> shown;
        for (IDataModel* item : list.GetEnumerator())
            shown.push_back(static_cast<UIDojoBattleLogDataModel*>(item)->row.battleId);
        return shown;
    };
    tabs.OnQuickButtonDown();
    EXPECT_TRUE(tabs.QuickSelected());
    // These rows carry no dates, so the order comes from their place in the log: A was added
    // before C, and the list runs from the end.
    EXPECT_EQ(ids(), (std::vector<std::string>{"C", "A"}));
    tabs.OnLeagueButtonDown();
    EXPECT_TRUE(tabs.LeagueSelected());
    EXPECT_FALSE(tabs.QuickSelected());
    EXPECT_EQ(ids(), (std::vector<std::string>{"B"}));
    tabs.OnFriendlyButtonDown();
    EXPECT_TRUE(ids().empty());
}

TEST_F(Panels, ARowIsToldFromThePlayersSide) {
    Localization::Clear();
    Localization::LoadTable("en", R"({"name": "English", "texts": {"UI_BattleLog_Chall_You": "You challenged {0}",
        "UI_BattleLog_Chall_Other": "{0} challenged you", "UI_Dojo_BattleLog_3": "{0} beat {1}",
        "Date_Format": "dd/MM HH:mm"}})",
                            "test");
    Localization::SetLanguage("en");
    std::string me = CloudFunctions::GetCurrentPlayerId();
    auto& cell = screen.AddComponent<UIDojoBattleLogItemController>();
    UIDojoBattleLogDataModel attacked;
    // Someone else challenged and won 12 points, so the current player is this row's opponent. The
    // cell must turn everything round: "Theirs" becomes the player's own name, the win a loss and
    // the 12 a -12.
    attacked.row = LogRow(GameMode::LeagueMatch, "X", "someone-else", true, 12);
    // The number completes the text's key: 3 selects "UI_Dojo_BattleLog_3".
    attacked.row.phrase = 3;
    attacked.row.dateUTC = "2026-12-28T18:05:00Z";
    attacked.row.localCharacterData.ClassType = ClassType::Raider;
    attacked.row.opponentCharacterData.ClassType = ClassType::Sprinter;
    // Both lists are indexed by class, with 0 for none, 1 for Raider and 3 for Sprinter. The
    // player's Sprinter thus gets the offset {30, 0} and the opposing Raider the scale 0.8.
    cell.offsets = {{0, 0}, {10, 0}, {0, 0}, {30, 0}};
    cell.scale = {{1, 1}, {0.8f, 0.8f}, {1, 1}, {1.2f, 1.2f}};
    cell.SetModel(&attacked);
    EXPECT_FALSE(cell.isCurrentPlayer());
    EXPECT_FALSE(cell.isWinner());
    EXPECT_EQ(cell.nameLocal(), "<color=#00A1FFFF>Theirs</color>");
    EXPECT_EQ(cell.versus(), "<color=#FF1925FF>Mine</color> challenged you");
    EXPECT_EQ(cell.body(), "<color=#FF1925FF>Mine</color> beat <color=#00A1FFFF>Theirs</color>");
    EXPECT_EQ(cell.eloScore(), -12);
    EXPECT_EQ(cell.elo(), "<color=#FF1925FF>-12</color>");
    EXPECT_EQ(cell.date, "28/12 18:05");
    EXPECT_TRUE(cell.isLeague());
    // The figures follow the sides too: the player's own look is the row's opponent here.
    EXPECT_EQ(cell.localCharacterData().ClassType, ClassType::Sprinter);
    EXPECT_EQ(cell.opponentCharacterData().ClassType, ClassType::Raider);
    EXPECT_EQ(cell.localOffset(), Vec2(30, 0));
    EXPECT_EQ(cell.opponentScale(), Vec2(0.8f, 0.8f));

    UIDojoBattleLogDataModel mine;
    // The same cell now gets a row the player wrote, so nothing is turned round and the Raider is
    // their own figure. Zero points are shown with a plus sign, in green.
    mine.row = LogRow(GameMode::QuickMatch, "Y", me, true, 0);
    mine.row.localCharacterData.ClassType = ClassType::Raider;
    cell.SetModel(&mine);
    EXPECT_EQ(cell.localCharacterData().ClassType, ClassType::Raider);
    EXPECT_EQ(cell.localOffset(), Vec2(10, 0));
    EXPECT_EQ(cell.opponentScale(), Vec2(1, 1)) << "a look without a class keeps its size";
    EXPECT_TRUE(cell.isWinner());
    EXPECT_EQ(cell.versus(), "You challenged <color=#FF1925FF>Theirs</color>");
    EXPECT_EQ(cell.elo(), "<color=#00FF00FF>+0</color>");
    // Both models live on this test's stack and the cell belongs to the scene, so it must not keep
    // pointing at them.
    cell.SetModel(nullptr);
}

}  // namespace
}  // namespace vashtel
