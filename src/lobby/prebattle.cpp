/*
 * Draws a set of practice opponents, shows them as four cards and keeps the player's choice among
 * them. Enabling the screen and rerolling both replace the whole answer and clear the choice.
 * Every card text goes through Candidate, so a slot without an opponent shows blanks.
 */
#include "lobby/prebattle.h"

#include "foundation/navigation/show_behaviour.h"
#include "platform/core/log.h"

namespace vashtel {

void PrebattleController::OnEnable() {
    BaseControlModel<LobbyModel>::OnEnable();
    // Practice opponents leave the slot unanswered, so each visit draws a fresh set.
    OnReroll();
}

// Null when the answer has no list or the slot lies outside it, so a draw of three leaves slot 3
// empty. The pointer reaches into the current answer and is stale after the next reroll.
const MatchMakingItem* PrebattleController::Candidate(int slot) const {
    if (!answer_.items || slot < 0 || slot >= int(answer_.items->size())) return nullptr;
    return &(*answer_.items)[slot];
}

std::string PrebattleController::CandidateName(int slot) const {
    const MatchMakingItem* item = Candidate(slot);
    return item && item->fighter ? item->fighter->Name.value_or("") : "";
}

std::string PrebattleController::CandidateHouse(int slot) const {
    const MatchMakingItem* item = Candidate(slot);
    return item && item->dojo ? item->dojo->Name.value_or("") : "";
}

std::string PrebattleController::CandidateLevel(int slot) const {
    const MatchMakingItem* item = Candidate(slot);
    return item && item->fighter ? std::to_string(item->fighter->Level) : "";
}

void PrebattleController::Choose(int slot) {
    // A tap on an empty card keeps the earlier choice.
    if (!Candidate(slot)) return;
    chosen_ = slot;
    Raise();
}

void PrebattleController::OnReroll() {
    try {
        answer_ = DrawBots(LoadBotPool(), kCandidates, Random::Shared());
    } catch (const std::exception& error) {
        Log::Error("No practice opponents: {}", error.what());
        // A failed draw also drops the previous opponents, so the cards go blank and the player
        // can try again.
        answer_ = {};
    }
    // The choice is an index, so keeping it would point at a different opponent in the new set.
    chosen_ = -1;
    ++draws_;
    Raise();
}

void PrebattleController::OnBack() {
    if (auto* root = RootShowBehaviour::Instance()) root->Show("MainScreen", false);
}

void PrebattleController::Describe(Type<PrebattleController>& type) {
    using Self = PrebattleController;
    // Bindings need a separate member function for each card, so the slot is a template argument.
    // Slots count from 0 and names from 1: N = 0 binds "Name1" and "OnChoose1".
    auto card = [&type]<int N>(std::integral_constant<int, N>) {
        std::string n = std::to_string(N + 1);
        type.Property("Name" + n, &Self::template Name<N>)
            .Property("House" + n, &Self::template House<N>)
            .Property("Level" + n, &Self::template Level<N>)
            .Property("Chosen" + n, &Self::template Chosen<N>)
            .Method("OnChoose" + n, &Self::template OnChoose<N>);
    };
    card(std::integral_constant<int, 0>{});
    card(std::integral_constant<int, 1>{});
    card(std::integral_constant<int, 2>{});
    card(std::integral_constant<int, 3>{});
    type.Property("HasChoice", &Self::HasChoice).Method("OnReroll", &Self::OnReroll).Method("OnBack", &Self::OnBack);
}

}  // namespace vashtel
