/*
 * Checks a combat record, takes its turns into a queue and runs the playback tree over them.
 * StartBattle must succeed before the cursor is used, since it sets the fighters and the queue.
 * From then on Update moves the fighters, the camera and the tree, while NextTurn, NextHit and
 * RemoveLastHit step through the record and restart the stall clock. Playback ends either through
 * FinishBattle or through Fail, and each leaves a flag that keeps Update from ticking the tree
 * again.
 */
#include "combat/presentation/combat_visualizer.h"

#include "combat/engine/skill_manager.h"
#include "platform/core/log.h"

#include <fmt/format.h>

namespace vashtel {

CombatVisualizer*& CombatVisualizer::Instance() {
    static CombatVisualizer* instance = nullptr;
    return instance;
}

CombatVisualizer::CombatVisualizer(const CombatTables& tables, const SkillManager& skills,
                                   std::unique_ptr<BehaviorTree> tree)
    : tables_(tables), skills_(skills), tree_(std::move(tree)) {
    tree_->SetContext(this);
    Instance() = this;
}

CombatVisualizer::~CombatVisualizer() {
    // A visualizer made later may have taken the place already, and its entry must survive this
    // one's end.
    if (Instance() == this) Instance() = nullptr;
}

// The fighters are checked first because the later checks compare every skill, turn and the winner
// with their two ids. The first problem found is the one returned.
std::optional<std::string> CombatVisualizer::Validate(const BattleNetworkResult& battle, const CombatTables& tables,
                                                      const SkillManager& skills, int speciesCount) {
    if (!battle.Result || !battle.Result->f1 || !battle.Result->f2) return "the record has no fighters";
    const SerializedCombat& combat = *battle.Result;
    std::string ids[2];
    int index = 0;
    for (const auto* fighter : {combat.f1.get(), combat.f2.get()}) {
        if (!fighter->Id || fighter->Id->empty()) return "a fighter has no id";
        ids[index++] = *fighter->Id;
        if (fighter->CharacterData.SpecieIdx < 0 || fighter->CharacterData.SpecieIdx >= speciesCount) {
            return fmt::format("fighter {} is of an unknown species {}", *fighter->Id,
                               fighter->CharacterData.SpecieIdx);
        }
        for (const LeveledItem& weapon : fighter->EquippedWeapons) {
            if (!tables.weapons.GetLevelByIdAndLvl(weapon)) {
                return fmt::format("fighter {} holds an unknown weapon {}", *fighter->Id, weapon.id.value_or(""));
            }
        }
        // Having no spirit is allowed here; only a spirit turn, further down, requires one.
        if (!fighter->EquippedSpirit.IsEmpty() && !tables.spirits.GetLevelByIdAndLvl(fighter->EquippedSpirit)) {
            return fmt::format("fighter {} has an unknown spirit {}", *fighter->Id, *fighter->EquippedSpirit.id);
        }
    }
    if (ids[0] == ids[1]) return "both fighters have the same id";
    auto checkUses = [&](const SkillUses& uses) -> std::optional<std::string> {
        for (const SerializedSkill& use : uses) {
            if (!skills.GetSkillData(use.id)) return fmt::format("unknown skill {}", use.id);
            if (use.fid != ids[0] && use.fid != ids[1]) return fmt::format("skill {} names no fighter", use.id);
        }
        return std::nullopt;
    };
    if (auto error = checkUses(combat.s)) return error;
    for (const SerializedTurn& turn : combat.t) {
        if (turn.att.id != ids[0] && turn.att.id != ids[1]) return fmt::format("turn {} names no attacker", turn.tNum);
        if (auto error = checkUses(turn.ski)) return error;
        if (turn.eHit) {
            if (auto error = checkUses(turn.eHit->ski)) return error;
        }
        if (turn.sAtk && turn.hits.size() != 1) return fmt::format("spirit turn {} has no single strike", turn.tNum);
        // The check above has left just two possible ids, so an attacker that is not the first
        // fighter must be the second.
        const FighterData& attacker = turn.att.id == ids[0] ? *combat.f1 : *combat.f2;
        if (turn.sAtk && attacker.EquippedSpirit.IsEmpty())
            return fmt::format("spirit turn {} has no spirit", turn.tNum);
        for (const SerializedHit& hit : turn.hits) {
            if (auto error = checkUses(hit.ski)) return error;
            if (hit.cou) {
                if (auto error = checkUses(hit.cou->ski)) return error;
            }
        }
    }
    if (battle.Winner != ids[0] && battle.Winner != ids[1]) return "the winner is neither fighter";
    return std::nullopt;
}

bool CombatVisualizer::StartBattle(std::shared_ptr<BattleNetworkResult> battle, CharacterBehaviour& char1,
                                   CharacterBehaviour& char2) {
    // Reset before the checks: Fail does nothing while `failed_` is set, so a second refused
    // record would otherwise raise no OnFailure.
    finished_ = failed_ = false;
    if (!battle) {
        Fail("there is no fight to show");
        return false;
    }
    if (auto error = Validate(*battle, tables_, skills_, speciesCount)) {
        Fail(*error);
        return false;
    }
    battle_ = std::move(battle);
    char1.InitCharacter(*battle_->Result->f1, tables_);
    char2.InitCharacter(*battle_->Result->f2, tables_);
    char1_ = &char1;
    char2_ = &char2;
    attacker_ = char1_;
    defender_ = char2_;
    // Drops the connections of an earlier fight, so that a fighter used again does not write each
    // log line twice.
    connections_.Clear();
    for (CharacterBehaviour* fighter : {char1_, char2_}) {
        connections_ += fighter->OnCriticalHit.Connect([this] { OnCriticalHitEvent.Emit(); });
        connections_ += fighter->OnLog.Connect([this](int kind, const std::string& who, const std::string& extra) {
            log_.FillAction({static_cast<ActionTypeHighlight>(kind), who, who, extra});
        });
    }
    log_.char1Id = char1.objectId;
    log_.char1Name = char1.characterName;
    log_.char2Name = char2.characterName;
    log_.isChar1Attacking = [this] { return IsChar1CurrentAttacker(); };
    // The turns are moved out of the shared record, while its fighters, opening skills and winner
    // stay there for later reads.
    turns_.assign(std::make_move_iterator(battle_->Result->t.begin()),
                  std::make_move_iterator(battle_->Result->t.end()));
    battle_->Result->t.clear();
    hits_ = nullptr;
    sinceProgress_ = 0;
    // The camera starts in the middle, with the reach its scene gave it.
    camera_.Reset();
    tree_->Variables().Reset();
    tree_->Start();
    return true;
}

void CombatVisualizer::Fail(const std::string& reason) {
    // Only the first reason is reported; StartBattle clears the flag for the next fight.
    if (failed_) return;
    failed_ = true;
    tree_->Stop();
    Log::Error("The fight cannot be shown: {}", reason);
    OnFailure.Emit(reason);
}

void CombatVisualizer::Update(float dt) {
    dt_ = dt;
    if (failed_) return;
    // The fighters and the camera keep moving after the fight has finished, as the check for that
    // comes below them.
    if (char1_) char1_->Update(dt);
    if (char2_) char2_->Update(dt);
    camera_.Update(dt);
    if (!tree_->IsEnabled() || finished_) return;
    // A step that waits for an event which never comes would hold the fight for ever.
    sinceProgress_ += dt;
    if (sinceProgress_ > stallSeconds) {
        Fail(fmt::format("playback stopped in turn {}", currentTurn_.tNum));
        return;
    }
    // The tree may end in the very tick that calls FinishBattle, so `finished_` is read again
    // after the tick. Ending without it counts as a failure.
    if (tree_->Tick() != TaskStatus::Running && !finished_) Fail("the playback tree ended before the fight");
}

CharacterBehaviour* CombatVisualizer::FighterOf(const std::string& id) const {
    if (char1_ && char1_->objectId == id) return char1_;
    if (char2_ && char2_->objectId == id) return char2_;
    return nullptr;
}

void CombatVisualizer::NextTurn() {
    sinceProgress_ = 0;
    // Without this NextHit would keep the hits of the turn before. It happens even when no turn is
    // left, in which case the current turn and the attacker stay as they were.
    hits_ = nullptr;
    if (turns_.empty()) return;
    currentTurn_ = std::move(turns_.front());
    turns_.pop_front();
    // Whole ids: one id may hold the other.
    const bool first = currentTurn_.att.id == char1_->objectId;
    attacker_ = first ? char1_ : char2_;
    defender_ = first ? char2_ : char1_;
}

void CombatVisualizer::NextHit() {
    sinceProgress_ = 0;
    // Loads the hits once per turn, so repeated calls do not bring back hits already played. With
    // three hits, the first call loads three, RemoveLastHit leaves two, and the next call keeps
    // those two. An emptied queue is still set, so it is not filled again either.
    if (hits_) return;
    turnHits_.assign(currentTurn_.hits.begin(), currentTurn_.hits.end());
    hits_ = &turnHits_;
}

void CombatVisualizer::RemoveLastHit() {
    sinceProgress_ = 0;
    // Takes the hit at the front, the one GetHitInfo has been returning, not the one at the back.
    if (hits_ && !hits_->empty()) hits_->pop_front();
}

void CombatVisualizer::FinishBattle() {
    // Set before the signal, so that listeners already see the fight as finished.
    finished_ = true;
    OnFinishBattle.Emit(GetWinner());
}

}  // namespace vashtel
