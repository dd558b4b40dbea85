/*
 * Shares the current leaderboard out among the list parts and works out what a single row
 * displays. A part copies the rows whose zone it takes into its own items, and a row controller
 * reads the item set as its model. Raise settles the name and level strings before listeners are
 * told, and it replaces the board's values when the row id leads to one of the player's own
 * fighters.
 */
#include "lobby/leagues/ranking_lists.h"

#include "backend/catalogs/catalogs.h"
#include "backend/gateway/cloud_functions.h"
#include "figures/menu_figures.h"
#include "lobby/leagues/ui_calls.h"

#include <charconv>

namespace vashtel {

// At 24 rows the middle part takes them all and the other two stay empty; at 25 a row of zone 3
// goes to the top, zone 4 to the middle and zone 5 below. Once split, a zone outside 0 to 5 is
// taken by no part.
bool UIRankingPart::Takes(RankingData::Zone zone, std::size_t rows) const {
    int z = static_cast<int>(zone);
    if (rows <= kSplitAbove) return part_ == Part::Mid;
    switch (part_) {
        case Part::Top: return z >= 0 && z <= 3;
        case Part::Mid: return z == 4;
        case Part::Low: return z == 5;
    }
    return false;
}

void UIRankingPart::RefreshItems() {
    items_.Clear();
    const auto& rows = CurrentRankingData::Instance().items;
    for (const auto& row : rows) {
        // The size passed is that of the whole board, not of this part, so the three parts agree
        // on whether it is split.
        if (Takes(row.zone, rows.size())) AssignRow(items_.Add(), row);
    }
    // AssignRow does not touch an item's selection, so it is reset separately here.
    ClearSelection(items_);
}

// Fields are copied one by one, so a field added to the entry reaches the lists only if it is
// added here too.
void AssignRow(RankingData::RankingEntry& to, const RankingData::RankingEntry& from) {
    to.Id = from.Id;
    to.rank = from.rank;
    to.fighterLevel = from.fighterLevel;
    to.fighterName = from.fighterName;
    to.dojoName = from.dojoName;
    to.wins = from.wins;
    to.losses = from.losses;
    to.score = from.score;
    to.characterData = from.characterData;
    to.zone = from.zone;
}

// For player "p1" the id "p1_2" gives slot 2, and so does "p1_2_9"; "p1_" and "p1_2x" give null.
// The pointer belongs to the fighter list, so use it at once rather than keep it.
const FighterData* UIRankingItemController::GetLocalFighterByComposeId(const std::string& id) {
    auto bar = id.find('_');
    if (id.empty() || bar == std::string::npos) return nullptr;
    if (id.substr(0, bar) != CloudFunctions::GetCurrentPlayerId()) return nullptr;
    std::string_view rest(id);
    rest.remove_prefix(bar + 1);
    // Only the part up to a further bar is the slot, as a split at every bar would give it.
    rest = rest.substr(0, rest.find('_'));
    int idx = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), idx);
    if (error != std::errc() || end != rest.data() + rest.size()) return nullptr;
    for (const auto& fighter : FighterData::fighters) {
        // Matches the fighter's own Idx, not its position in the list, and steps over null
        // entries.
        if (fighter && fighter->Idx == idx) return fighter.get();
    }
    return nullptr;
}

// Rank, wins, losses and score come from the row even for the player's own fighters. With no row
// the three strings keep their last values.
void UIRankingItemController::Raise() {
    if (const RankingData::RankingEntry* row = model()) {
        if (const FighterData* local = GetLocalFighterByComposeId(row->Id)) {
            fighterLevel = std::to_string(local->Level);
            fighterName = local->Name.value_or("");
            dojoName = SharedDojo().Name.value_or("");
        } else {
            fighterLevel = std::to_string(row->fighterLevel);
            fighterName = row->fighterName;
            dojoName = row->dojoName;
        }
    }
    BaseItemControlModel<RankingData::RankingEntry>::Raise();
}

std::string UIRankingItemController::rank() const { return model() ? std::to_string(model()->rank) : ""; }
std::string UIRankingItemController::wins() const { return model() ? std::to_string(model()->wins) : ""; }
std::string UIRankingItemController::loses() const { return model() ? std::to_string(model()->losses) : ""; }
std::string UIRankingItemController::score() const { return model() ? std::to_string(model()->score) : ""; }

std::string UIRankingItemController::classIcon() const {
    if (!model() || !model()->characterData) return "";
    const auto& icons = CharacterManager::Instance().Data().typeIcons;
    // The signed cast lets a negative class fail the range check instead of turning into a huge
    // index.
    int index = static_cast<int>(model()->characterData->ClassType);
    return index >= 0 && index < static_cast<int>(icons.size()) ? icons[static_cast<std::size_t>(index)] : "";
}

void UIRankingItemController::SetDataModel(const Handle<Trackable>& row) {
    // A handle to another type casts to null, which the getters answer with empty strings.
    SetModel(dynamic_cast<RankingData::RankingEntry*>(row.Get()));
    Raise();
}

void UIRankingItemController::OnSelectItem() {
    ui::Play(SoundType::ButtonClick);
    BaseItemControlModel<RankingData::RankingEntry>::OnSelectItem();
}

void UIRankingItemController::Describe(Type<UIRankingItemController>& type) {
    using C = UIRankingItemController;
    DescribeItem(type);
    type.Property("isFirst", &C::isFirst)
        .Property("isSecond", &C::isSecond)
        .Property("isThird", &C::isThird)
        .Property("isPromote", &C::isPromote)
        .Property("isNormal", &C::isNormal)
        .Property("isDescend", &C::isDescend)
        .Property("rank", &C::rank)
        .Property("wins", &C::wins)
        .Property("loses", &C::loses)
        .Property("score", &C::score)
        .Property("fighterLevel", &C::fighterLevel)
        .Property("fighterName", &C::fighterName)
        .Property("dojoName", &C::dojoName)
        .Property("classIcon", &C::classIcon)
        .Property("offset", &C::offset)
        .Property("scale", &C::scale)
        .Property("characterData", &C::characterData)
        .Property("dataModel", &C::dataModel, &C::SetDataModel)
        .Property("selected", &C::selected);
}

}  // namespace vashtel
