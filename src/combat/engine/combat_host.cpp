/*
 * Runs one fight at a time through a behaviour tree and writes down what happens. Fight builds
 * both characters and an empty record, then ticks the tree, whose nodes reach the fight through
 * this object as their context. The setters write to the newest turn, hit, early hit or counter,
 * so each entry must be added before its details are set. A death or the turn limit leads to
 * OnWin, which closes the record, stops the tree and hands the result on. The tree is reused
 * between fights, while characters and record are made anew.
 */
#include "combat/engine/combat_host.h"

#include "combat/engine/skill_manager.h"
#include "combat/engine/skills/skill_task.h"
#include "platform/core/log.h"

#include <algorithm>

namespace vashtel {

SerializedCombatBehaviour::SerializedCombatBehaviour(const CombatTables& tables, const SkillManager& skills,
                                                     std::unique_ptr<BehaviorTree> tree)
    : tables_(tables), skills_(skills), tree_(std::move(tree)) {
    tree_->SetContext(this);
    // Skill nodes are collected once, each with its skill's bit, so that CreateBattle can switch
    // off idle ones without searching the tree. A skipped condition answers Failure and any other
    // node Success; in a sequence, Failure ends the branch while Success lets the next sibling
    // run.
    for (SkillTaskBase* node : tree_->FindTasks<SkillTaskBase>()) {
        skillNodes_.push_back({node, std::uint64_t{1} << static_cast<int>(node->Skill()),
                               node->IsCondition() ? TaskStatus::Failure : TaskStatus::Success, false});
    }
}

SerializedCombatBehaviour::~SerializedCombatBehaviour() = default;

// Only the addresses are kept, so both sources must outlive the fights that use them.
void SerializedCombatBehaviour::SetRandom(RollSource& equations, RollSource& engine) {
    equations_ = &equations;
    engine_ = &engine;
}

std::shared_ptr<BattleNetworkResult> SerializedCombatBehaviour::Fight(std::shared_ptr<FighterData> myFighter,
                                                                      std::shared_ptr<FighterData> opponent,
                                                                      GameMode gameMode) {
    gameMode_ = gameMode;
    StartOnboardingBattle(std::move(myFighter), std::move(opponent));
    // One tick has to carry the whole fight. OnWin sets finished_ and result_ while it runs, which
    // is why a tick that ends without them is an error.
    tree_->Tick();
    if (!finished_) throw CombatDataError("the combat tree ended before a fighter died");
    return result_;
}

// The order matters: CreateBattle reads the skills of the characters InitCharacters made, and the
// tree starts last, when its nodes have a record to write to and fresh variables.
void SerializedCombatBehaviour::StartOnboardingBattle(std::shared_ptr<FighterData> myFighter,
                                                      std::shared_ptr<FighterData> opponent) {
    startBattleTime_ = std::chrono::steady_clock::now();
    myFighter_ = std::move(myFighter);
    opponent_ = std::move(opponent);
    InitCharacters();
    CreateBattle();
    tree_->Variables().Reset();
    tree_->Start();
}

void SerializedCombatBehaviour::InitCharacters() {
    char1_ = std::make_unique<SerializedCombatCharacter>(myFighter_, tables_, *this);
    char2_ = std::make_unique<SerializedCombatCharacter>(opponent_, tables_, *this);
    // Turns, skills and the winner are recorded by Id alone, so two fighters with the same one
    // could not be told apart.
    if (char1_->Id() == char2_->Id()) throw CombatDataError("both fighters have the Id " + char1_->Id());
    char1_->OnFighterWin = [this](SerializedCombatCharacter& killer) { OnWin(killer); };
    char2_->OnFighterWin = [this](SerializedCombatCharacter& killer) { OnWin(killer); };
    // The earlier fight's characters are gone by now, so these plain pointers must be set again.
    // The first fighter is only the starting choice; SetAttackerAndDefender changes the roles.
    attacker_ = char1_.get();
    defender_ = char2_.get();
}

void SerializedCombatBehaviour::CreateBattle() {
    IndexTurn = 0;
    // OnWin ignores calls while this is true, so it has to be cleared before each fight.
    finished_ = false;
    result_.reset();
    // A new object each time, because the result of the previous fight still shares the old one.
    combat_ = std::make_shared<SerializedCombat>();
    combat_->f1 = myFighter_;
    combat_->f2 = opponent_;
    combat_->t.reserve(32);
    char1_->InitializeSkills(skills_);
    char2_->InitializeSkills(skills_);
    // A skill is in play if either fighter holds it. With skills 2 and 5 on one side and 5 on the
    // other, nodes for 2 and 5 run and a node for 3 is skipped.
    skillsInPlay_ = char1_->SkillMask() | char2_->SkillMask();
    for (SkillNode& node : skillNodes_) {
        bool idle = !(skillsInPlay_ & node.bit);
        // The flag mirrors what the tree was last told, so only nodes whose state differs from the
        // previous fight are changed.
        if (idle == node.skipped) continue;
        node.skipped = idle;
        tree_->SetSkipped(*node.task, idle, node.idleResult);
    }
}

// Call this before CreateNewTurn, which copies the current roles into the turn. The references
// must be the two characters of this fight, since their addresses are kept.
void SerializedCombatBehaviour::SetAttackerAndDefender(SerializedCombatCharacter& att, SerializedCombatCharacter& def) {
    attacker_ = &att;
    defender_ = &def;
}

bool SerializedCombatBehaviour::CreateNewTurn() {
    // Turns count from 1 to TurnLimit - 1: with a limit of 5, turns 1 to 4 are made and the fifth
    // call ends the fight. On equal health the first fighter wins.
    if (IndexTurn + 1 >= TurnLimit) {
        // A fight that cannot end by itself (no damage on either side) is cut off here.
        SerializedCombatCharacter& winner = char2_->CurrentHealth > char1_->CurrentHealth ? *char2_ : *char1_;
        Log::Error("Combat reached turn {} without a death; {} wins on health ({} against {})", TurnLimit, winner.Id(),
                   winner.CurrentHealth, Other(winner).CurrentHealth);
        // Ends the fight the same way a death does, so the result is built and reported; false
        // tells the caller that no turn was added.
        OnWin(winner);
        return false;
    }
    ++IndexTurn;
    SerializedTurn& turn = combat_->t.emplace_back();
    turn.tNum = IndexTurn;
    // Health is copied before any hit of this turn, so the record shows what each fighter entered
    // the turn with.
    turn.att = {attacker_->NetworkFighter->Id, attacker_->CurrentHealth};
    turn.def = {defender_->NetworkFighter->Id, defender_->CurrentHealth};
    return true;
}

// Starts the hit that SetDamage, SetDodge, SetBlock, SetDisarmament, AddCounter and SetHitSkill
// then write to. A turn must exist.
void SerializedCombatBehaviour::AddNewHit(bool multi) { combat_->t.back().hits.emplace_back().multiHit = multi; }

void SerializedCombatBehaviour::SetIfTakeWeapon(bool flag) { combat_->t.back().newWep = flag; }

void SerializedCombatBehaviour::SetDamage(int dmg, bool crit, bool brok) {
    SerializedHit& hit = combat_->t.back().hits.back();
    hit.dmg = dmg;
    hit.crit = crit;
    hit.brok = brok;
}

// Adds its own hit, so no AddNewHit comes before it; a SetHitSkill that follows attaches to this
// hit.
void SerializedCombatBehaviour::SetSpiritual(int dmg) {
    SerializedTurn& turn = combat_->t.back();
    turn.sAtk = true;
    turn.hits.emplace_back().dmg = dmg;
}

// Must come before SetEarly and SetEarlyHitSkill, which dereference the early hit without a check.
void SerializedCombatBehaviour::AddEarly() { combat_->t.back().eHit.emplace(); }

void SerializedCombatBehaviour::SetEarly(int dmg, bool brok) {
    SerializedEarlyHit& early = *combat_->t.back().eHit;
    early.dmg = dmg;
    early.brok = brok;
}

void SerializedCombatBehaviour::SetDodge() { combat_->t.back().hits.back().dodg = true; }
void SerializedCombatBehaviour::SetBlock() { combat_->t.back().hits.back().bloc = true; }
void SerializedCombatBehaviour::SetDisarmament() { combat_->t.back().hits.back().disa = true; }
// Must come before SetCounter and SetCounterHitSkill, which write into the counter created here.
void SerializedCombatBehaviour::AddCounter() { combat_->t.back().hits.back().cou.emplace(); }

void SerializedCombatBehaviour::SetCounter(int dmg, bool crit, bool brok) {
    SerializedHit& hit = combat_->t.back().hits.back();
    hit.cou->dmg = dmg;
    hit.cou->crit = crit;
    hit.cou->brok = brok;
    // A hit that was countered is no longer marked as part of a multiple hit, whatever AddNewHit
    // set.
    hit.multiHit = false;
}

SerializedSkill SerializedCombatBehaviour::NewSkill(std::string_view id, const NullableString& fid,
                                                    std::shared_ptr<SkillPayload> val) {
    return SerializedSkill{std::string(id), fid, std::move(val)};
}

// Goes on the fight itself, not on a turn, so it works before the first CreateNewTurn.
void SerializedCombatBehaviour::SetPreSkill(std::string_view id, const NullableString& fid,
                                            std::shared_ptr<SkillPayload> val) {
    combat_->s.push_back(NewSkill(id, fid, std::move(val)));
}
void SerializedCombatBehaviour::SetTurnSkill(std::string_view id, const NullableString& fid,
                                             std::shared_ptr<SkillPayload> val) {
    combat_->t.back().ski.push_back(NewSkill(id, fid, std::move(val)));
}
void SerializedCombatBehaviour::SetHitSkill(std::string_view id, const NullableString& fid,
                                            std::shared_ptr<SkillPayload> val) {
    combat_->t.back().hits.back().ski.push_back(NewSkill(id, fid, std::move(val)));
}
void SerializedCombatBehaviour::SetEarlyHitSkill(std::string_view id, const NullableString& fid,
                                                 std::shared_ptr<SkillPayload> val) {
    combat_->t.back().eHit->ski.push_back(NewSkill(id, fid, std::move(val)));
}
void SerializedCombatBehaviour::SetCounterHitSkill(std::string_view id, const NullableString& fid,
                                                   std::shared_ptr<SkillPayload> val) {
    combat_->t.back().hits.back().cou->ski.push_back(NewSkill(id, fid, std::move(val)));
}

void SerializedCombatBehaviour::OnWin(SerializedCombatCharacter& winner) {
    // The first call decides the winner. A second death, or further damage to a fallen fighter,
    // changes nothing and sends no second result.
    if (finished_) return;
    finished_ = true;
    // The result is finished before the events go out, one for each fighter with its own victory
    // flag.
    Finish(winner);
    if (SendCombatEvent) {
        const std::string& winnerId = winner.Id();
        SendCombatEvent(CombatEventParameters(*myFighter_, myFighter_->Id == winnerId));
        SendCombatEvent(CombatEventParameters(*opponent_, opponent_->Id == winnerId));
    }
}

// Reads the fighter's record, not the state of the fight, so stats are without spirit boosts and
// weapons are those equipped at the start. Skills not held and empty weapon slots become empty
// strings.
GameAnalyticsManager::CombatSummary SerializedCombatBehaviour::CombatEventParameters(const FighterData& fighter,
                                                                                     bool win) {
    auto holds = [&](std::string_view id) {
        bool held = std::find(fighter.Skills.begin(), fighter.Skills.end(), id) != fighter.Skills.end();
        return held ? std::string(id) : std::string();
    };
    auto weapon = [&](std::size_t i) {
        const auto& weapons = fighter.EquippedWeapons;
        return i < weapons.size() ? weapons[i].id.value_or("") : std::string();
    };
    auto stat = [&](Stat which) { return fighter.Stats[static_cast<std::size_t>(which)]; };
    GameAnalyticsManager::CombatSummary summary;
    summary.skill1 = holds("Beverage");
    summary.skill2 = holds("PerfectGuard");
    summary.skill3 = holds("WeaponCoating");
    summary.equippedSpirit = fighter.HasSpirit() ? *fighter.EquippedSpirit.id : "";
    summary.equippedWeapon1 = weapon(0);
    summary.equippedWeapon2 = weapon(1);
    summary.equippedWeapon3 = weapon(2);
    summary.levelTovrin = fighter.Level;
    summary.statACC = stat(Stat::ACC);
    summary.statAGI = stat(Stat::AGI);
    summary.statHP = stat(Stat::HP);
    summary.statSPE = stat(Stat::SPE);
    summary.statSTR = stat(Stat::STR);
    summary.statTOU = stat(Stat::TOU);
    summary.victory = win;
    return summary;
}

// Shares combat_ with the result instead of copying it, so a later write to the record would show
// in the result too. The tree is stopped here because the fight is decided.
std::shared_ptr<BattleNetworkResult> SerializedCombatBehaviour::BuildResult(SerializedCombatCharacter& winner) {
    result_ = BattleNetworkResult::Create(gameMode_, myFighter_->userID, myFighter_->Id, opponent_->userID,
                                          opponent_->Id, winner.NetworkFighter->Id, combat_);
    if (LogRecords) Log::Info("{}", result_->Indented());
    tree_->Stop();
    return result_;
}

void SerializedCombatBehaviour::Finish(SerializedCombatCharacter& winner) {
    auto result = BuildResult(winner);
    // Without an upload, OnBattleFinish runs before Fight returns. With one, the work is spawned
    // and Fight does not wait for its outcome.
    if (IsTestScene || !Upload) {
        OnBattleFinish();
        LogDuration();
        return;
    }
    Spawn(UploadAndFinish(std::move(result)));
}

Task<> SerializedCombatBehaviour::UploadAndFinish(std::shared_ptr<BattleNetworkResult> result) {
    // A failed upload leaves OnBattleFinish uncalled, but the duration is logged either way.
    // Members are used after the wait, so this object must still exist then.
    if (co_await Upload(std::move(result))) OnBattleFinish();
    LogDuration();
}

void SerializedCombatBehaviour::LogDuration() const {
    if (!LogRecords) return;
    // Counted from StartOnboardingBattle, so on the upload path the time includes the upload.
    std::chrono::duration<float> took = std::chrono::steady_clock::now() - startBattleTime_;
    Log::Info("ZVQ: Battle took {} seconds", took.count());
}

}  // namespace vashtel
