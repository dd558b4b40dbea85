#pragma once

#include "backend/models/shared_models.h"
#include "foundation/binding/control.h"
#include "lobby/leagues/stable_items.h"
#include "platform/device/preferences.h"

#include <string>
#include <vector>

namespace vashtel {

struct UIFriendsDataModel : ItemDataModel {
    std::string name;
    int level = 0;
    std::vector<int> banner;
};

struct UINewsDataModel : ItemDataModel {
    std::string title, body, date;
};

// The friends list. There is no friends service yet, so it shows the player's own house six times,
// which is what the panel is for until one comes.
class UIFriendsListController : public BaseListControlModel<CurrentFighterData> {
public:
    void RefreshItems() override;
    std::vector<IDataModel*> GetEnumerator() override { return items_.Enumerate(); }
    std::string selected() const { return selected_; }
    void selected(std::string name);
    static void Describe(Type<UIFriendsListController>& type);

private:
    StableItems<UIFriendsDataModel> items_;
    std::string selected_;
};

// The news of the moment on the server's clock, in the player's language; opening them marks them read.
class UINewsListController : public BaseListControlModel<CurrentFighterData> {
public:
    // Where the read marks are kept; the app hands in the player's preferences.
    static void SetStore(Preferences* store);

    void RefreshItems() override;
    std::vector<IDataModel*> GetEnumerator() override { return items_.Enumerate(); }
    std::string selected() const { return selected_; }
    void selected(std::string value);
    static void Describe(Type<UINewsListController>& type);

private:
    StableItems<UINewsDataModel> items_;
    std::string selected_;
};

// The two panels themselves; closing saves the settings, as leaving any panel does.
class UIFriendsController : public BaseControlModelNoDataModel {
public:
    void OnBack();
    static void Describe(Type<UIFriendsController>& type);
};

class UINewsController : public BaseControlModelNoDataModel {
public:
    void OnBack();
    static void Describe(Type<UINewsController>& type);
};

class UIFriendsListItemController : public BaseItemControlModel<UIFriendsDataModel> {
public:
    std::string nameText() const { return model() ? model()->name : ""; }
    std::string levelText() const { return model() ? "Lv. " + std::to_string(model()->level) : ""; }
    // The house's banner, for the cell's banner view.
    std::string currentBanner() const;
    void OnSelectItem() override;
    static void Describe(Type<UIFriendsListItemController>& type);
};

class UINewsListItemController : public BaseItemControlModel<UINewsDataModel> {
public:
    std::string titleText() const { return model() ? model()->title : ""; }
    std::string bodyText() const { return model() ? model()->body : ""; }
    std::string dateText() const { return model() ? model()->date : ""; }
    void OnSelectItem() override;
    static void Describe(Type<UINewsListItemController>& type);
};

}  // namespace vashtel
