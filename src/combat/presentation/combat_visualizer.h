#pragma once

#include "backend/records/combat_record.h"
#include "combat/engine/combat_tables.h"
#include "combat/presentation/combat_log.h"
#include "combat/presentation/stage_effects.h"
#include "combat/presentation/stage_fighter.h"
#include "platform/behavior/behavior_tree.h"
#include "platform/core/signal.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace vashtel {

class SkillManager;

// Plays one combat record on the stage: it keeps the record cursor (the turns and hits still to show,
// who attacks in the current turn) and runs the playback tree, whose tasks read the cursor, drive the
// two stage fighters and move the cursor on.
class CombatVisualizer : public Trackable {
public:
    CombatVisualizer(const CombatTables& tables, const SkillManager& skills, std::unique_ptr<BehaviorTree> tree);
    ~CombatVisualizer() override;

    // The visualizer of the open combat scene.
    static CombatVisualizer*& Instance();

    // Checks that a record can be played: both fighters, known species, weapons, spirits and skills,
    // and turns that name the two fighters. Returns the reason when it cannot, or nothing.
    static std::optional<std::string> Validate(const BattleNetworkResult& battle, const CombatTables& tables,
                                               const SkillManager& skills, int speciesCount);

    // Checks the record, sets both fighters up from it and starts playback; the record is consumed as
    // it plays. A record that cannot be played raises OnFailure instead, and false comes back.
    bool StartBattle(std::shared_ptr<BattleNetworkResult> battle, CharacterBehaviour& char1, CharacterBehaviour& char2);
    // The species the stage can show, for the check of a record.
    int speciesCount = 9;
    // Game seconds without a step of the record after which playback gives up.
    float stallSeconds = 30;
    // Moves the fighters' time on and ticks the tree.
    void Update(float dt);
    // The game time of the frame being played, for tasks that wait.
    float DeltaTime() const { return dt_; }

    // Cursor.
    void NextTurn();
    void NextHit();
    void RemoveLastHit();
    bool IsThereNextTurn() const { return !turns_.empty(); }
    bool HasHit() const { return hits_ && !hits_->empty(); }
    const SerializedTurn& GetTurnInfo() const { return currentTurn_; }
    const SerializedHit& GetHitInfo() const { return hits_->front(); }
    bool IsTakingNewWeapon() const { return currentTurn_.newWep; }
    bool IsSpiritualAttack() const { return currentTurn_.sAtk; }
    bool IsEarlyHit() const { return currentTurn_.eHit.has_value(); }
    const SerializedEarlyHit& GetEarlyHitInfo() const { return *currentTurn_.eHit; }
    bool IsBlockedHit() const { return GetHitInfo().bloc; }
    bool IsDodgedHit() const { return GetHitInfo().dodg; }
    bool IsDisarmamentHit() const { return GetHitInfo().disa; }
    bool IsSuccessCounterHit() const { return GetHitInfo().cou.has_value(); }
    const SerializedCounterHit& GetCounterHitInfo() const { return *GetHitInfo().cou; }
    bool IsMultiHit() const { return hits_ && hits_->size() > 1; }
    // A record never marks a turn as a heal; a heal shows through its skill.
    bool IsHealed() const { return false; }
    const SkillUses& GetPreskills() const { return battle_->Result->s; }
    std::string GetWinner() const { return battle_->Winner.value_or(""); }
    void FinishBattle();
    bool IsFinished() const { return finished_; }
    bool HasFailed() const { return failed_; }
    // Stops playback and tells the scene why.
    void Fail(const std::string& reason);

    CharacterBehaviour* Char1() const { return char1_; }
    CharacterBehaviour* Char2() const { return char2_; }
    CharacterBehaviour& CurrentAttacker() const { return *attacker_; }
    CharacterBehaviour& CurrentDefender() const { return *defender_; }
    bool IsChar1CurrentAttacker() const { return attacker_ == char1_; }
    // The stage fighter of a record id (whole ids), or none.
    CharacterBehaviour* FighterOf(const std::string& id) const;

    const SkillManager& Skills() const { return skills_; }
    CameraController& Camera() { return camera_; }
    // The backdrop darkens while a spirit is called, and brightens when it is dismissed.
    void ShowDramaticEffect(bool shown) { OnDramaticEffect.Emit(shown); }
    Signal<bool> OnDramaticEffect;
    BehaviorTree& Tree() { return *tree_; }
    LogSingleton& Log() { return log_; }

    Signal<const std::string&> OnFinishBattle;
    // Raised once, with the reason, when a record cannot be played to its end.
    Signal<const std::string&> OnFailure;
    Signal<> OnCriticalHitEvent;
    // Raised when a turn has been shown to its end, before the next one begins.
    Signal<const SerializedTurn&> OnTurnShown;

private:
    const CombatTables& tables_;
    const SkillManager& skills_;
    std::unique_ptr<BehaviorTree> tree_;
    std::shared_ptr<BattleNetworkResult> battle_;
    std::deque<SerializedTurn> turns_;
    SerializedTurn currentTurn_;
    std::deque<SerializedHit>* hits_ = nullptr;
    std::deque<SerializedHit> turnHits_;
    CharacterBehaviour* char1_ = nullptr;
    CharacterBehaviour* char2_ = nullptr;
    CharacterBehaviour* attacker_ = nullptr;
    CharacterBehaviour* defender_ = nullptr;
    LogSingleton log_;
    Connections connections_;
    bool finished_ = false;
    bool failed_ = false;
    float dt_ = 0;
    float sinceProgress_ = 0;
    CameraController camera_;
};

// Registers the playback tasks under their content names.
void RegisterPresentationTypes();

}  // namespace vashtel
