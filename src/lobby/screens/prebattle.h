#pragma once

#include "foundation/binding/control.h"
#include "lobby/screens/lobby_model.h"
#include "lobby/screens/local_bots.h"

#include <string>

namespace vashtel {

// The screen before a match: four opponents to choose from, a new draw on request, and the way
// back to the main screen. Empty cards cannot be chosen.
// The result of the last match with what it brought, and the way to the next one.
class MatchResultController : public BaseControlModel<LobbyModel> {
public:
    std::string ResultTitle() const;
    std::string Rewards() const;
    bool LevelUp() const { return Lobby().lastLevelUp; }
    void OnNext();
    void OnHome();
    static void Describe(Type<MatchResultController>& type);
};

class PrebattleController : public BaseControlModel<LobbyModel> {
public:
    static constexpr int kCandidates = 4;

    std::string CandidateName(int slot) const;
    std::string CandidateHouse(int slot) const;
    std::string CandidateLevel(int slot) const;
    bool CandidateChosen(int slot) const { return chosen_ == slot; }
    bool HasChoice() const { return chosen_ >= 0; }
    int Draws() const { return draws_; }

    // One getter and one handler per card, so that content names each card's values.
    template <int N>
    std::string Name() const {
        return CandidateName(N);
    }
    template <int N>
    std::string House() const {
        return CandidateHouse(N);
    }
    template <int N>
    std::string Level() const {
        return CandidateLevel(N);
    }
    template <int N>
    bool Chosen() const {
        return CandidateChosen(N);
    }
    template <int N>
    void OnChoose() {
        Choose(N);
    }

    void Choose(int slot);
    void OnReroll();
    // Spends what the mode costs, fights the chosen opponent and shows the result.
    void OnFight();
    void OnBack();

    static void Describe(Type<PrebattleController>& type);

protected:
    void OnEnable() override;

private:
    const MatchMakingItem* Candidate(int slot) const;

    MatchMakingResponse answer_;
    int chosen_ = -1;
    int draws_ = 0;
};

}  // namespace vashtel
