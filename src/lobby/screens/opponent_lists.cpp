/*
 * Turns the shared search answers into lists of card models and gives each card the texts and
 * pictures it shows. A refresh drops the old models, copies candidates from the shared answer into
 * new ones and clears the selection; GetEnumerator then hands out plain pointers to them. A card
 * controller reads its candidate through its model whenever a getter is called, but keeps banner,
 * look and weapon pictures as its own copies, which Raise fills before it calls the base Raise.
 */
#include "lobby/screens/opponent_lists.h"

#include "backend/catalogs/catalogs.h"
#include "backend/catalogs/rarity_frames.h"
#include "backend/tables/table_cache.h"
#include "figures/menu_figures.h"
#include "lobby/screens/game_modes.h"
#include "platform/core/log.h"

#include <algorithm>

namespace vashtel {
namespace {

std::vector<float> BannerOf(const DojoData& dojo) { return {dojo.Banner.begin(), dojo.Banner.end()}; }

// Clears the selection after a rebuild without announcing it.
template <class List>
void ClearSelection(List& list) {
    // The old cells are destroyed by the rebuild, so a kept selection would point at a model that
    // no longer exists.
    list.SelectItem(nullptr, true);
}

}  // namespace

template <class Answer>
void OpponentCardsList<Answer>::RefreshItems() {
    // The model only decides whether the list is bound at all; the candidates come from the shared
    // instance. Without either, the old cards stay.
    auto* answer = this->model() ? &Answer::Instance() : nullptr;
    if (!answer || !answer->items) return;
    items.clear();
    auto& candidates = *answer->items;
    // The shared answer keeps this order afterwards, as the cards show it; ties fall as they may.
    std::sort(candidates.begin(), candidates.end(),
              [](const MatchMakingItem& a, const MatchMakingItem& b) { return a.ranking < b.ranking; });
    // Two candidates fill cards 0 and 1 and leave 2 and 3 without an item; of six, the last two in
    // the order get no card.
    for (int i = 0; i < kCards; ++i) {
        auto cell = std::make_unique<UIOpponentDataModel>();
        if (i < int(candidates.size())) cell->item = candidates[i];
        items.push_back(std::move(cell));
    }
    ClearSelection(*this);
}

// The list keeps ownership of its cells, so these pointers hold only until the next RefreshItems.
template <class Answer>
std::vector<IDataModel*> OpponentCardsList<Answer>::GetEnumerator() {
    std::vector<IDataModel*> cells;
    cells.reserve(items.size());
    for (auto& item : items) cells.push_back(item.get());
    return cells;
}

// The member bodies live in this source file, so a list over another answer type needs its own
// instantiation here to link.
template class OpponentCardsList<OpponetsListData>;
template class OpponentCardsList<OpponetsLeagueListData>;

void UIDojosListController::RefreshItems() {
    auto& answer = OpponetsFriendlyListData::Instance();
    // An answer without items keeps the old cards, whereas an empty one clears them all.
    if (!model() || !answer.items) return;
    items.clear();
    for (const MatchMakingItem& house : *answer.items) {
        auto cell = std::make_unique<UIDojoDataModel>();
        cell->item = house;
        items.push_back(std::move(cell));
    }
    ClearSelection(*this);
}

std::vector<IDataModel*> UIDojosListController::GetEnumerator() {
    std::vector<IDataModel*> cells;
    cells.reserve(items.size());
    for (auto& item : items) cells.push_back(item.get());
    return cells;
}

void UIFriendlyOpponentsListController::RefreshItems() {
    if (!model()) return;
    items.clear();
    // A null result means no fighters to show and still yields a full row of empty cards, so the
    // previous house's fighters do not linger.
    const std::vector<FighterData>* fighters = DojoFightersData::Instance().GetCurrentFighters();
    for (int i = 0; i < OpponentCardsList<OpponetsListData>::kCards; ++i) {
        auto cell = std::make_unique<UIOpponentDataModel>();
        if (fighters && i < int(fighters->size())) {
            // Only these three fields are filled; score keeps its default, and that is what
            // Ranking prints for such a card.
            MatchMakingItem& item = cell->item.emplace();
            item.playerId = DojoFightersData::currentPlayerId;
            item.dojo = DojoFightersData::currentDojo;
            item.fighter = (*fighters)[i];
        }
        items.push_back(std::move(cell));
    }
    ClearSelection(*this);
}

std::vector<IDataModel*> UIFriendlyOpponentsListController::GetEnumerator() {
    std::vector<IDataModel*> cells;
    cells.reserve(items.size());
    for (auto& item : items) cells.push_back(item.get());
    return cells;
}

// Opponent card -------------------------------------------------------------------------------------

const MatchMakingItem* UIOpponentItemController::Candidate() const {
    // Null covers both an unbound card and an empty one, so the getters need a single test.
    return model() && model()->item ? &*model()->item : nullptr;
}

std::string UIOpponentItemController::Name() const {
    const auto* item = Candidate();
    return item && item->fighter ? item->fighter->Name.value_or("") : "";
}

std::string UIOpponentItemController::Level() const {
    const auto* item = Candidate();
    return item && item->fighter ? std::to_string(item->fighter->Level) : "";
}

std::string UIOpponentItemController::Ranking() const {
    const auto* item = Candidate();
    // The number shown is the score field; the order of the cards comes from the separate ranking
    // field.
    return item ? std::to_string(item->score) : "";
}

std::string UIOpponentItemController::DojoName() const {
    const auto* item = Candidate();
    return item && item->dojo ? item->dojo->Name.value_or("") : "";
}

std::string UIOpponentItemController::Stat(int index) const {
    const auto* item = Candidate();
    // The index is not checked here. Describe binds 0 to 5, in the order Hp, Str, Tou, Agi, Acc,
    // Spe.
    return item && item->fighter ? std::to_string(item->fighter->Stats[index]) : "";
}

bool UIOpponentItemController::isWeaponEquipped(int slot) const {
    const auto* item = Candidate();
    // Weapons fill the slots from the front: with two equipped, slots 0 and 1 give true and slot 2
    // gives false.
    return item && item->fighter && int(item->fighter->EquippedWeapons.size()) > slot;
}

void UIOpponentItemController::OnSelectItem() {
    if (!Candidate()) return;
    PlayClick();
    BaseItemControlModel<UIOpponentDataModel>::OnSelectItem();
}

void UIOpponentItemController::Raise() {
    if (const auto* item = Candidate()) {
        // A candidate that lacks its house or names a weapon the tables do not know keeps the card's
        // previous pictures.
        try {
            // This test comes before the first assignment and guards the dereferences of both
            // below.
            if (!item->dojo || !item->fighter) throw std::runtime_error("a candidate without house or fighter");
            Banner = BannerOf(*item->dojo);
            characterData = item->fighter->CharacterData;
            const auto& catalog = WeaponManager::Instance().Data();
            for (int k = 0; k < 3; ++k) {
                // A free slot is skipped, not cleared, so its strings may stem from an earlier
                // candidate; isWeaponEquipped tells whether they count.
                if (!isWeaponEquipped(k)) continue;
                std::string id = item->fighter->EquippedWeapons[k].id.value_or("");
                const auto* row = CacheableData<Weapons>::Instance().GetById(id);
                if (!row) throw std::runtime_error("the weapon " + id + " is not in the weapons table");
                const WeaponItem* look = catalog.GetWeaponById(id);
                // A weapon that is in the table but has no catalog entry gets an empty icon, and
                // still a frame by its rarity.
                images_[k] = look ? look->weaponIcon : "";
                frames_[k] = RarityFrame(catalog.frames, row->Rarity);
            }
        } catch (const std::exception& error) {
            Log::Error("[ZVQ] Opponent card: {}", error.what());
            return;
        }
    }
    // An empty card comes straight here, so the base Raise also runs when a card loses its
    // candidate.
    BaseItemControlModel<UIOpponentDataModel>::Raise();
}

void UIOpponentItemController::Describe(Type<UIOpponentItemController>& type) {
    using Self = UIOpponentItemController;
    DescribeItem(type);
    // The template index counts from zero and the bound name from one: weapon1Image reads
    // images_[0].
    type.Property("data", &Self::data)
        .Property("noData", &Self::noData)
        .Property("selected", &Self::selected)
        .Property("Name", &Self::Name)
        .Property("Level", &Self::Level)
        .Property("Ranking", &Self::Ranking)
        .Property("DojoName", &Self::DojoName)
        .Property("characterData", &Self::characterData)
        .Property("Hp", &Self::template StatAt<0>)
        .Property("Str", &Self::template StatAt<1>)
        .Property("Tou", &Self::template StatAt<2>)
        .Property("Agi", &Self::template StatAt<3>)
        .Property("Acc", &Self::template StatAt<4>)
        .Property("Spe", &Self::template StatAt<5>)
        .Property("isWeapon1Equipped", &Self::template WeaponEquippedAt<0>)
        .Property("isWeapon2Equipped", &Self::template WeaponEquippedAt<1>)
        .Property("isWeapon3Equipped", &Self::template WeaponEquippedAt<2>)
        .Property("weapon1Image", &Self::template WeaponImageAt<0>)
        .Property("weapon2Image", &Self::template WeaponImageAt<1>)
        .Property("weapon3Image", &Self::template WeaponImageAt<2>)
        .Property("weapon1Frame", &Self::template WeaponFrameAt<0>)
        .Property("weapon2Frame", &Self::template WeaponFrameAt<1>)
        .Property("weapon3Frame", &Self::template WeaponFrameAt<2>);
}

// House card ----------------------------------------------------------------------------------------

std::string UIDojoItemController::Level() const {
    return model() && model()->item.dojo ? std::to_string(model()->item.dojo->Level) : "";
}

std::string UIDojoItemController::DojoName() const {
    return model() && model()->item.dojo ? model()->item.dojo->Name.value_or("") : "";
}

void UIDojoItemController::OnSelectItem() {
    PlayClick();
    BaseItemControlModel<UIDojoDataModel>::OnSelectItem();
}

void UIDojoItemController::Raise() {
    // An unbound card still passes the refresh on, while a bound one without a house stops before
    // the base Raise and keeps its banner.
    if (!model()) return BaseItemControlModel<UIDojoDataModel>::Raise();
    if (!model()->item.dojo) {
        Log::Error("[ZVQ] House card: a candidate without house");
        return;
    }
    Banner = BannerOf(*model()->item.dojo);
    BaseItemControlModel<UIDojoDataModel>::Raise();
}

void UIDojoItemController::Describe(Type<UIDojoItemController>& type) {
    using Self = UIDojoItemController;
    DescribeItem(type);
    type.Property("selected", &Self::selected).Property("Level", &Self::Level).Property("DojoName", &Self::DojoName);
}

}  // namespace vashtel
