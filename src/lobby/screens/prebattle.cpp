#include "lobby/screens/prebattle.h"

#include "foundation/navigation/show_behaviour.h"
#include "lobby/screens/local_match.h"
#include "platform/core/log.h"
#include "platform/core/text_format.h"
#include "platform/device/localization.h"

namespace vashtel {

void PrebattleController::OnEnable() {
    BaseControlModel<LobbyModel>::OnEnable();
    // Practice opponents leave the slot unanswered, so each visit draws a fresh set.
    OnReroll();
}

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
    if (!Candidate(slot)) return;
    chosen_ = slot;
    Raise();
}

void PrebattleController::OnReroll() {
    try {
        answer_ = DrawBots(LoadBotPool(), kCandidates, Random::Shared());
    } catch (const std::exception& error) {
        Log::Error("No practice opponents: {}", error.what());
        answer_ = {};
    }
    chosen_ = -1;
    ++draws_;
    Raise();
}

void PrebattleController::OnFight() {
    const MatchMakingItem* chosen = Candidate(chosen_);
    LobbyModel& lobby = Lobby();
    if (!chosen || !chosen->fighter || !lobby.Playable()) return;
    if (lobby.mode == GameMode::QuickMatch) lobby.energy -= lobby.statics.EnergyPerBattle;
    if (lobby.mode == GameMode::LeagueMatch) --lobby.tickets;

    auto mine = std::make_shared<FighterData>();
    mine->Id = "current";
    mine->Name = lobby.fighterName;
    mine->Level = lobby.fighterLevel;
    mine->Stats.fill(14);
    mine->Tiers.fill(2);
    mine->Weapons = {LeveledItem{.id = std::string(kBotWeapons[0]), .lvl = 2}};
    mine->EquippedWeapons = mine->Weapons;
    LocalMatchResult result = PlayLocalMatch(mine, std::make_shared<FighterData>(*chosen->fighter), lobby.mode);

    // Friendly matches bring nothing; the others bring more for a win.
    bool paid = lobby.mode != GameMode::FriendlyMatch;
    lobby.lastWon = result.won;
    lobby.lastFighterXp = paid ? (result.won ? 120 : 40) : 0;
    lobby.lastHouseXp = paid ? (result.won ? 30 : 10) : 0;
    lobby.fighterXp += lobby.lastFighterXp;
    lobby.houseXp += lobby.lastHouseXp;
    lobby.lastLevelUp = lobby.fighterXp >= lobby.fighterNextXp;
    if (lobby.lastLevelUp) {
        lobby.fighterXp -= lobby.fighterNextXp;
        ++lobby.fighterLevel;
    }
    if (result.won && lobby.mode == GameMode::LeagueMatch) lobby.ranking += 18;
    if (auto* root = RootShowBehaviour::Instance()) root->Show("MatchResult", false);
    lobby.Raise();
}

std::string MatchResultController::ResultTitle() const {
    return Localization::Get(Lobby().lastWon ? "Result_Victory" : "Result_Defeat");
}

std::string MatchResultController::Rewards() const {
    return FormatText(Localization::CurrentCulture(), Localization::Get("Result_Rewards"), Lobby().lastFighterXp,
                      Lobby().lastHouseXp);
}

void MatchResultController::OnNext() {
    if (auto* root = RootShowBehaviour::Instance()) root->Show(ModeScreen(Lobby().mode), false);
}

void MatchResultController::OnHome() {
    if (auto* root = RootShowBehaviour::Instance()) root->Show("MainScreen", false);
}

void MatchResultController::Describe(Type<MatchResultController>& type) {
    using Self = MatchResultController;
    type.Property("ResultTitle", &Self::ResultTitle)
        .Property("Rewards", &Self::Rewards)
        .Property("LevelUp", &Self::LevelUp)
        .Method("OnNext", &Self::OnNext)
        .Method("OnHome", &Self::OnHome);
}

void PrebattleController::OnBack() {
    if (auto* root = RootShowBehaviour::Instance()) root->Show("MainScreen", false);
}

void PrebattleController::Describe(Type<PrebattleController>& type) {
    using Self = PrebattleController;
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
    type.Property("HasChoice", &Self::HasChoice)
        .Method("OnReroll", &Self::OnReroll)
        .Method("OnFight", &Self::OnFight)
        .Method("OnBack", &Self::OnBack);
}

}  // namespace vashtel
