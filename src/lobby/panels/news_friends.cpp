/*
 * Fills the friends and news lists with rows for the bound views, and closes the two panels that
 * hold them. Each refresh throws the old rows away and builds new ones, so a choice is kept as
 * text in the list controller and not only as a flag on a row. The news list also writes read
 * marks to a preferences store, which SetStore hands in from outside. Closing either panel saves
 * the settings before it hides.
 */
#include "lobby/panels/news_friends.h"

#include "backend/gateway/cloud_functions.h"
#include "backend/models/table_lookups.h"
#include "backend/settings/settings.h"
#include "figures/banner.h"
#include "lobby/leagues/ui_calls.h"
#include "platform/device/localization.h"

namespace vashtel {

namespace {
// Borrowed, not owned: whoever calls SetStore must keep the store alive for as long as the news
// list can refresh. While it is null, news are still listed but none is marked read.
Preferences* newsStore = nullptr;
}  // namespace

void UIFriendsListController::selected(std::string name) {
    selected_ = std::move(name);
    Raise();
}

// Rows are rebuilt from the shared house, so a changed name, level or banner shows at the next
// refresh. The stored name is then matched against the new rows.
void UIFriendsListController::RefreshItems() {
    items_.Clear();
    const DojoData& house = SharedDojo();
    for (int i = 0; i < 6; ++i) {
        UIFriendsDataModel& row = items_.Add();
        row.name = house.Name.value_or("");
        row.level = house.Level;
        row.banner = house.Banner;
    }
    ClearSelection(items_);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].name == selected_) {
            items_[i].selected(true);
            // All six rows carry the same house name, so without this break a match would mark
            // every one of them.
            break;
        }
    }
}

void UIFriendsListController::Describe(Type<UIFriendsListController>& type) {
    type.Property("selected", &UIFriendsListController::selected, &UIFriendsListController::selected);
}

void UINewsListController::SetStore(Preferences* store) { newsStore = store; }

void UINewsListController::selected(std::string value) {
    selected_ = std::move(value);
    Raise();
}

void UINewsListController::RefreshItems() {
    items_.Clear();
    std::string language = Localization::LanguageCode();
    std::string pattern = Localization::Get("DateFormat");
    for (const News::New* item : News::GetByDate(CloudFunctions::GetCurrentServerTime())) {
        // Being listed is what counts as read: the mark is set for each current item here, with no
        // need for the player to choose its row.
        if (newsStore) News::AddReadedNew(item->ID, *newsStore);
        UINewsDataModel& row = items_.Add();
        if (language == "es") {
            row.title = item->Title_es, row.body = item->Body_es;
        } else if (language == "fr") {
            row.title = item->Title_fr, row.body = item->Body_fr;
        } else {
            // English is the fallback for any language code other than "es" and "fr".
            row.title = item->Title_en, row.body = item->Body_en;
        }
        auto starts = ParseIso8601(item->Starts);
        // A start time that cannot be parsed leaves the date blank, and the item is listed all the
        // same.
        row.date = starts ? FormatDate(*starts, pattern) : "";
    }
    ClearSelection(items_);
}

void UINewsListController::Describe(Type<UINewsListController>& type) {
    type.Property("selected", &UINewsListController::selected, &UINewsListController::selected);
}

void UIFriendsController::OnBack() {
    Settings::Instance().Save();
    ui::Play(SoundType::ButtonBackClick);
    ui::Hide("Friends");
}

void UIFriendsController::Describe(Type<UIFriendsController>& type) {
    type.Method("OnBack", &UIFriendsController::OnBack);
}

void UINewsController::OnBack() {
    Settings::Instance().Save();
    ui::Play(SoundType::ButtonBackClick);
    ui::Hide("News");
}

void UINewsController::Describe(Type<UINewsController>& type) { type.Method("OnBack", &UINewsController::OnBack); }

void UIFriendsListItemController::OnSelectItem() {
    ui::Play(SoundType::ButtonClick);
    BaseItemControlModel<UIFriendsDataModel>::OnSelectItem();
}

std::string UIFriendsListItemController::currentBanner() const {
    if (!model()) return "";
    // The model keeps the banner as ints, while the text is built from floats, hence the element
    // by element copy.
    return BannerText(std::vector<float>(model()->banner.begin(), model()->banner.end()));
}

void UIFriendsListItemController::Describe(Type<UIFriendsListItemController>& type) {
    using C = UIFriendsListItemController;
    DescribeItem(type);
    type.Property("nameText", &C::nameText)
        .Property("levelText", &C::levelText)
        .Property("currentBanner", &C::currentBanner);
}

void UINewsListItemController::OnSelectItem() {
    ui::Play(SoundType::ButtonClick);
    BaseItemControlModel<UINewsDataModel>::OnSelectItem();
}

void UINewsListItemController::Describe(Type<UINewsListItemController>& type) {
    using C = UINewsListItemController;
    DescribeItem(type);
    type.Property("titleText", &C::titleText).Property("bodyText", &C::bodyText).Property("dateText", &C::dateText);
}

}  // namespace vashtel
