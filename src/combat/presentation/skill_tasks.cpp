#include "combat/engine/skill_manager.h"
#include "combat/presentation/playback_task.h"

#include <sstream>

namespace vashtel {

namespace {

// Splits a list of skill ids written "A,B".
std::vector<std::string> IdList(const std::string& text) {
    std::vector<std::string> ids;
    std::stringstream stream(text);
    for (std::string id; std::getline(stream, id, ',');) {
        if (!id.empty()) ids.push_back(id);
    }
    return ids;
}

// Shows, one after the other, the skills that the record used at one moment: before the fight, in
// the turn, in the hit, in its counter or in the early blow. `only` and `except` narrow the ids, so
// that a tree can place one skill at its own step.
class ShowSkill : public PlaybackTask {
public:
    SkillActivationType activationType = SkillActivationType::TurnSkill;
    std::string only;
    std::string except;

    void OnStart() override {
        Begin();
        uses_.clear();
        next_ = 0;
        showing_ = nullptr;
        const SkillUses* uses = Uses();
        if (!uses) return;
        const auto onlyIds = IdList(only), exceptIds = IdList(except);
        for (const SerializedSkill& use : *uses) {
            if (!onlyIds.empty() && std::ranges::find(onlyIds, use.id) == onlyIds.end()) continue;
            if (std::ranges::find(exceptIds, use.id) != exceptIds.end()) continue;
            uses_.push_back(use);
        }
    }

    TaskStatus OnUpdate() override {
        while (true) {
            if (showing_) {
                if (showing_->IsShowingSkill()) return TaskStatus::Running;
                showing_ = nullptr;
            }
            if (next_ >= uses_.size()) return TaskStatus::Success;
            Show(uses_[next_++]);
        }
    }

    static void Describe(Type<ShowSkill>& type) {
        type.Property("activationType", &ShowSkill::activationType)
            .Property("only", &ShowSkill::only)
            .Property("except", &ShowSkill::except);
    }

private:
    const SkillUses* Uses() const {
        CombatVisualizer& v = V();
        switch (activationType) {
            case SkillActivationType::PreSkill: return &v.GetPreskills();
            case SkillActivationType::TurnSkill: return &v.GetTurnInfo().ski;
            case SkillActivationType::HitSkill: return v.HasHit() ? &v.GetHitInfo().ski : nullptr;
            case SkillActivationType::CounterSkill:
                return v.HasHit() && v.GetHitInfo().cou ? &v.GetHitInfo().cou->ski : nullptr;
            case SkillActivationType::EarlyHitSkill: return v.IsEarlyHit() ? &v.GetTurnInfo().eHit->ski : nullptr;
        }
        return nullptr;
    }

    void Show(const SerializedSkill& use) {
        CombatVisualizer& v = V();
        CharacterBehaviour* executor = v.FighterOf(use.fid.value_or(""));
        if (!executor) return;
        CharacterBehaviour* receiver = executor == v.Char1() ? v.Char2() : v.Char1();
        SkillVisualizationParams params;
        params.Executor = Handle<Trackable>(static_cast<Trackable*>(executor));
        params.Receiver = Handle<Trackable>(static_cast<Trackable*>(receiver));
        params.Turn = activationType == SkillActivationType::PreSkill ? nullptr : &v.GetTurnInfo();
        v.Log().FillAction({ActionTypeHighlight::Skill, executor->objectId, "", use.id});
        const SkillData* data = v.Skills().GetSkillData(use.id);
        if (!data || !data->skillBehavior) {
            CharacterBehaviour::ApplySkillEffect(SkillFromName(use.id), params);
            return;
        }
        data->skillBehavior->ShowSkillOnCombat(*executor, params);
        showing_ = executor;
    }

    std::vector<SerializedSkill> uses_;
    std::size_t next_ = 0;
    CharacterBehaviour* showing_ = nullptr;
};

}  // namespace

void RegisterSkillDisplayTasks() { Types::Register<ShowSkill, BehaviorTask>("ShowSkill"); }

void RegisterPresentationTypes() {
    RegisterStageMovementTasks();
    RegisterBlowTasks();
    RegisterSkillDisplayTasks();
}

}  // namespace vashtel
