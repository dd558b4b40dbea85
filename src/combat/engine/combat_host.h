#pragma once

#include "backend/analytics/game_analytics.h"
#include "backend/records/combat_record.h"
#include "combat/engine/combat_character.h"
#include "combat/engine/roll_source.h"
#include "platform/behavior/behavior_tree.h"
#include "platform/core/signal.h"
#include "platform/core/task.h"

#include <chrono>
#include <functional>
#include <memory>

namespace vashtel {

class SkillManager;

// The host of a fight: it builds the two fighter states and the empty record, runs the combat tree,
// offers the tree's tasks the fighters, the turn and the record writers, and finishes the record when
// a fighter dies.
class SerializedCombatBehaviour : public Trackable {
public:
    SerializedCombatBehaviour(const CombatTables& tables, const SkillManager& skills,
                              std::unique_ptr<BehaviorTree> tree);
    ~SerializedCombatBehaviour() override;

    // Both random sources; the host owns seeded ones until others are handed in.
    void SetRandom(RollSource& equations, RollSource& engine);
    RollSource& EquationsRandom() { return *equations_; }
    RollSource& EngineRandom() { return *engine_; }

    // Computes a whole fight in one call and returns its record (also the last battle).
    std::shared_ptr<BattleNetworkResult> Fight(std::shared_ptr<FighterData> myFighter,
                                               std::shared_ptr<FighterData> opponent,
                                               GameMode gameMode = GameMode::QuickMatch);
    // The steps of Fight: the fighters, the empty record, then the tree from its root.
    void StartOnboardingBattle(std::shared_ptr<FighterData> myFighter, std::shared_ptr<FighterData> opponent);
    void InitCharacters();
    void CreateBattle();

    SerializedCombatCharacter& SerializedChar1() { return *char1_; }
    SerializedCombatCharacter& SerializedChar2() { return *char2_; }
    SerializedCombatCharacter& CurrentAttacker() { return *attacker_; }
    SerializedCombatCharacter& CurrentDefender() { return *defender_; }
    SerializedCombatCharacter& Other(const SerializedCombatCharacter& fighter) {
        return &fighter == char1_.get() ? *char2_ : *char1_;
    }
    int IndexTurn = 0;
    // The gauge threshold of this fight, set once by SetMaxInterval.
    int maxInterval = 100;
    // The skills that either fighter holds, one bit per skill id.
    std::uint64_t SkillsInPlay() const { return skillsInPlay_; }
    BehaviorTree& Tree() { return *tree_; }
    const CombatTables& Tables() const { return tables_; }
    SerializedCombat& Combat() { return *combat_; }
    bool IsFinished() const { return finished_; }

    void SetAttackerAndDefender(SerializedCombatCharacter& att, SerializedCombatCharacter& def);

    // Record writers: each acts on the last turn, and hit-level ones on its last hit.
    // Returns false when the turn limit ends the fight instead.
    bool CreateNewTurn();
    void AddNewHit(bool multi);
    void SetIfTakeWeapon(bool flag);
    void SetDamage(int dmg, bool crit, bool brok);
    void SetSpiritual(int dmg);
    void AddEarly();
    void SetEarly(int dmg, bool brok);
    void SetDodge();
    void SetBlock();
    void SetDisarmament();
    void AddCounter();
    void SetCounter(int dmg, bool crit, bool brok);
    static SerializedSkill NewSkill(std::string_view id, const NullableString& fid, std::shared_ptr<SkillPayload> val);
    void SetPreSkill(std::string_view id, const NullableString& fid, std::shared_ptr<SkillPayload> val);
    void SetTurnSkill(std::string_view id, const NullableString& fid, std::shared_ptr<SkillPayload> val);
    void SetHitSkill(std::string_view id, const NullableString& fid, std::shared_ptr<SkillPayload> val);
    void SetEarlyHitSkill(std::string_view id, const NullableString& fid, std::shared_ptr<SkillPayload> val);
    void SetCounterHitSkill(std::string_view id, const NullableString& fid, std::shared_ptr<SkillPayload> val);

    // What the "combat" analytics event says of one fighter.
    static GameAnalyticsManager::CombatSummary CombatEventParameters(const FighterData& fighter, bool win);

    // A fighter has died: the record is finished, the tree stops, then each fighter's analytics event
    // goes out (the first fighter's first).
    void OnWin(SerializedCombatCharacter& winner);
    virtual void Finish(SerializedCombatCharacter& winner);

    // Raised once per fight when the record is done (after the upload when there is one).
    Signal<> OnBattleFinish;
    // Without an upload (or in a test scene) the fight finishes at once.
    std::function<Task<bool>(std::shared_ptr<BattleNetworkResult>)> Upload;
    bool IsTestScene = false;
    // Sends one "combat" event, to the game's analytics unless a caller puts something else here.
    std::function<void(const GameAnalyticsManager::CombatSummary&)> SendCombatEvent =
        [](const GameAnalyticsManager::CombatSummary& summary) {
            if (auto* analytics = GameAnalyticsManager::Instance()) analytics->Combat(summary);
        };
    // Writes each finished record to the log, indented.
    bool LogRecords = true;
    // A fight that reaches this turn is ended, the fighter with more health winning.
    int TurnLimit = 300;

protected:
    std::shared_ptr<BattleNetworkResult> BuildResult(SerializedCombatCharacter& winner);
    std::shared_ptr<BattleNetworkResult> result_;

private:
    Task<> UploadAndFinish(std::shared_ptr<BattleNetworkResult> result);
    void LogDuration() const;

    const CombatTables& tables_;
    const SkillManager& skills_;
    std::unique_ptr<BehaviorTree> tree_;
    std::unique_ptr<SeededRolls> ownEquations_ = std::make_unique<SeededRolls>(1);
    std::unique_ptr<SeededRolls> ownEngine_ = std::make_unique<SeededRolls>(2);
    RollSource* equations_ = ownEquations_.get();
    RollSource* engine_ = ownEngine_.get();
    std::shared_ptr<FighterData> myFighter_;
    std::shared_ptr<FighterData> opponent_;
    GameMode gameMode_ = GameMode::QuickMatch;
    std::unique_ptr<SerializedCombatCharacter> char1_;
    std::unique_ptr<SerializedCombatCharacter> char2_;
    SerializedCombatCharacter* attacker_ = nullptr;
    SerializedCombatCharacter* defender_ = nullptr;
    std::shared_ptr<SerializedCombat> combat_;
    std::uint64_t skillsInPlay_ = 0;
    // The skill nodes of the tree, switched off for every fight in which nobody holds their skill.
    struct SkillNode {
        BehaviorTask* task;
        std::uint64_t bit;
        TaskStatus idleResult;
        bool skipped;
    };
    std::vector<SkillNode> skillNodes_;
    bool finished_ = false;
    std::chrono::steady_clock::time_point startBattleTime_;
};

}  // namespace vashtel
