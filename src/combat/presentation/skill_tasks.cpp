#include "combat/engine/skill_manager.h"
#include "combat/presentation/playback_task.h"

#include <sstream>

namespace vashtel {

// Content names a skill by its id ("Theft").
template <>
struct ValueTraits<SkillEnum> {
    static constexpr ValueKind kind = ValueKind::String;
    static Value To(SkillEnum v) { return std::string(SkillName(v)); }
    static bool From(const Value& value, SkillEnum& out) {
        const auto* text = std::get_if<std::string>(&value);
        return text && Parse(*text, out);
    }
    static bool Parse(std::string_view text, SkillEnum& out) {
        out = SkillFromName(text);
        return out != SkillEnum::None || text == "None";
    }
};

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

// The record's list of skill uses for a moment of the fight; none when the moment has none.
const SkillUses* UsesOf(CombatVisualizer& v, SkillActivationType moment) {
    switch (moment) {
        case SkillActivationType::PreSkill: return &v.GetPreskills();
        case SkillActivationType::TurnSkill: return &v.GetTurnInfo().ski;
        case SkillActivationType::HitSkill: return v.HasHit() ? &v.GetHitInfo().ski : nullptr;
        case SkillActivationType::CounterSkill:
            return v.HasHit() && v.IsSuccessCounterHit() ? &v.GetCounterHitInfo().ski : nullptr;
        case SkillActivationType::EarlyHitSkill: return v.IsEarlyHit() ? &v.GetEarlyHitInfo().ski : nullptr;
    }
    return nullptr;
}

// Whether the record used a skill at a moment.
class CheckSkill : public PlaybackCondition {
public:
    SkillEnum skillID = SkillEnum::None;
    SkillActivationType activationType = SkillActivationType::TurnSkill;
    void OnStart() override {
        const SkillUses* uses = UsesOf(V(), activationType);
        result_ = uses &&
                  std::ranges::any_of(*uses, [&](const SerializedSkill& use) { return use.id == SkillName(skillID); });
    }
    static void Describe(Type<CheckSkill>& type) {
        type.Property("skillID", &CheckSkill::skillID).Property("activationType", &CheckSkill::activationType);
    }
};

// Shows, one after the other, the skills that the record used at one moment: before the fight, in
// the turn, in the hit, in its counter or in the early blow. A display of one skill shows that skill's
// uses; the plain one shows every other use, narrowed by `only` and `except`. Each use floats the
// skill's name over the fighter who used it, writes its log line and plays the skill's display.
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
        started_ = false;
        const SkillUses* uses = UsesOf(V(), activationType);
        if (uses) {
            const auto onlyIds = IdList(only), exceptIds = IdList(except);
            const std::string_view own = Own() == SkillEnum::None ? std::string_view() : SkillName(Own());
            for (const SerializedSkill& use : *uses) {
                if (!own.empty() && use.id != own) continue;
                if (!onlyIds.empty() && std::ranges::find(onlyIds, use.id) == onlyIds.end()) continue;
                if (std::ranges::find(exceptIds, use.id) != exceptIds.end()) continue;
                uses_.push_back(use);
            }
        }
        Started();
    }

    TaskStatus OnUpdate() override {
        if (!started_) return TaskStatus::Running;
        while (true) {
            if (showing_) {
                if (showing_->IsShowingSkill()) return TaskStatus::Running;
                showing_ = nullptr;
            }
            if (next_ >= uses_.size()) return Ready() ? TaskStatus::Success : TaskStatus::Running;
            Show(uses_[next_++]);
        }
    }

    static void Describe(Type<ShowSkill>& type) {
        type.Property("activationType", &ShowSkill::activationType)
            .Property("only", &ShowSkill::only)
            .Property("except", &ShowSkill::except);
    }

protected:
    // The skill of a display of one skill; None for the plain display.
    virtual SkillEnum Own() const { return SkillEnum::None; }
    // Called once the uses are known; the plain display starts at once.
    virtual void Started() { StartDisplay(); }
    // What else a display waits for before it ends (a blow it carries).
    virtual bool Ready() const { return true; }
    virtual void Sound() {}
    void StartDisplay() {
        started_ = true;
        if (!uses_.empty()) Sound();
    }
    bool HasUses() const { return !uses_.empty(); }
    bool IsStarted() const { return started_; }

private:
    void Show(const SerializedSkill& use) {
        CombatVisualizer& v = V();
        // The turn's attacker shows it when the use is the attacker's, the defender otherwise.
        const bool byAttacker = use.fid == v.CurrentAttacker().objectId;
        CharacterBehaviour* executor = activationType == SkillActivationType::PreSkill
                                           ? v.FighterOf(use.fid.value_or(""))
                                           : (byAttacker ? &v.CurrentAttacker() : &v.CurrentDefender());
        if (!executor) return;
        CharacterBehaviour* receiver = executor == v.Char1() ? v.Char2() : v.Char1();
        SkillVisualizationParams params;
        params.Executor = Handle<Trackable>(static_cast<Trackable*>(executor));
        params.Receiver = Handle<Trackable>(static_cast<Trackable*>(receiver));
        params.Turn = activationType == SkillActivationType::PreSkill ? nullptr : &v.GetTurnInfo();
        const std::string name = v.Log().translate ? v.Log().translate("Skill_" + use.id) : use.id;
        v.Log().FillAction({ActionTypeHighlight::Skill, executor->objectId, "", name});
        executor->SetSkill(name);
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
    bool started_ = false;
};

// The display of one skill, with the attacker's sound as it starts.
// A fighter's fixed sound of a skill, played as its display starts.
using SkillSound = void (CharacterBehaviour::*)();

template <SkillEnum Skill, SkillSound Cue = nullptr>
class Visualize : public ShowSkill {
protected:
    SkillEnum Own() const override { return Skill; }
    void Sound() override {
        if constexpr (Cue != nullptr) (V().CurrentAttacker().*Cue)();
    }
};

// A display with a move of the attacker toward the defender.
template <SkillEnum Skill, SkillSound Cue>
class VisualizeMove : public Visualize<Skill, Cue> {
public:
    Shared<float> secondsToGo;
    Vec2 offset{0, 0};
    template <class T>
    static void Describe(Type<T>& type) {
        type.Property("secondsToGo", static_cast<Shared<float> T::*>(&VisualizeMove::secondsToGo))
            .Property("offset", static_cast<Vec2 T::*>(&VisualizeMove::offset));
    }

protected:
    // Before the defender, at the reach of the attacker's weapon, moved by the offset.
    float Target() {
        CharacterBehaviour& defender = this->V().CurrentDefender();
        const float scale = static_cast<float>(defender.LocalDirecction);
        return this->V().CurrentAttacker().GetPositionToAttack(defender.CurrentPos) + offset.x * scale + offset.x;
    }
    void DefaultTime(float seconds) {
        if (!secondsToGo.IsBound() && secondsToGo.Get() == 0) secondsToGo = seconds;
    }
};

// The lunges: the attacker darts in on its animation's lunge event.
template <SkillEnum Skill>
class VisualizeLunge : public VisualizeMove<Skill, &CharacterBehaviour::PlayPerfectLungeSound> {
public:
    void OnAwake() override { this->DefaultTime(0.3f); }

protected:
    void Started() override {
        CharacterBehaviour& attacker = this->V().CurrentAttacker();
        Signal<>& event = Skill == SkillEnum::PerfectLunge      ? attacker.OnPerfectLunge
                          : Skill == SkillEnum::TreacherousBlow ? attacker.OnTreacherousBlow
                                                                : attacker.OnBrutalOnslaught;
        moved_ = false;
        this->handlers_ += event.Connect([this, &attacker] {
            if (moved_) return;
            moved_ = true;
            attacker.MoveTo(this->Target(), this->secondsToGo);
        });
        this->StartDisplay();
    }

private:
    bool moved_ = false;
};

// The thief runs to its victim first, then shows the theft.
class VisualizeTheft : public VisualizeMove<SkillEnum::Theft, &CharacterBehaviour::PlayTheftSound> {
public:
    void OnAwake() override { DefaultTime(0.5f); }
    TaskStatus OnUpdate() override {
        if (!IsStarted() && arrived_) StartDisplay();
        return ShowSkill::OnUpdate();
    }

protected:
    void Started() override {
        arrived_ = false;
        if (!HasUses()) {
            StartDisplay();
            return;
        }
        RunTo(V().CurrentAttacker(), Target(), secondsToGo, arrived_);
    }

private:
    bool arrived_ = false;
};

// A display that carries a blow in place of its plain feedback: it waits for the striker's hit event,
// starts the display there and then shows what the blow does, without a knockback or a reaction.
template <SkillEnum Skill, SkillSound Cue>
class VisualizeBlow : public Visualize<Skill, Cue> {
public:
    TaskStatus OnUpdate() override {
        // A strike cut short by another animation still lands.
        if (!landed_ && striker_->Animation() != animation_) Landing();
        return ShowSkill::OnUpdate();
    }

protected:
    virtual CharacterBehaviour& Striker() = 0;
    // Whether the display starts with the blow rather than at once.
    virtual bool StartsWithBlow() const { return true; }
    virtual void Land() = 0;
    void Started() override {
        landed_ = false;
        striker_ = &Striker();
        animation_ = striker_->Animation();
        this->handlers_ += striker_->OnHitAttackAnimation.Connect([this] { Landing(); });
        if (!StartsWithBlow()) this->StartDisplay();
    }
    bool Ready() const override { return landed_; }

private:
    void Landing() {
        if (landed_) return;
        landed_ = true;
        if (StartsWithBlow()) this->StartDisplay();
        Land();
    }
    CharacterBehaviour* striker_ = nullptr;
    std::string animation_;
    bool landed_ = false;
};

// The current hit, shown with the defender's skill.
template <SkillEnum Skill, SkillSound Cue>
class VisualizeHitBlow : public VisualizeBlow<Skill, Cue> {
protected:
    CharacterBehaviour& Striker() override { return this->V().CurrentAttacker(); }
    void Land() override {
        const SerializedHit& hit = this->V().GetHitInfo();
        StrikeLands(this->V().CurrentAttacker(), this->V().CurrentDefender(), hit.dmg, hit.crit, hit.brok, hit.disa,
                    false);
    }
};

// The defender's early blow, carried by the attacker's Sturdiness.
class VisualizeSturdinessEarly : public VisualizeBlow<SkillEnum::Sturdiness, &CharacterBehaviour::PlayBerserkerSound> {
protected:
    CharacterBehaviour& Striker() override { return V().CurrentDefender(); }
    bool StartsWithBlow() const override { return false; }
    void Started() override {
        V().CurrentDefender().ShowEarlyVFX();
        VisualizeBlow::Started();
    }
    void Land() override {
        const SerializedEarlyHit& early = V().GetEarlyHitInfo();
        StrikeLands(V().CurrentDefender(), V().CurrentAttacker(), early.dmg, false, early.brok, false, false);
    }
};

// The defender's counter, carried by the attacker's Sturdiness.
class VisualizeSturdinessCounter
    : public VisualizeBlow<SkillEnum::Sturdiness, &CharacterBehaviour::PlayBerserkerSound> {
protected:
    CharacterBehaviour& Striker() override { return V().CurrentDefender(); }
    bool StartsWithBlow() const override { return false; }
    void Land() override {
        const SerializedCounterHit& counter = V().GetCounterHitInfo();
        StrikeLands(V().CurrentDefender(), V().CurrentAttacker(), counter.dmg, counter.crit, counter.brok, false,
                    false);
    }
};

template <class T>
void RegisterDisplay(std::string name) {
    Types::Register<T, ShowSkill>(std::move(name));
}

}  // namespace

void RegisterSkillDisplayTasks() {
    using enum SkillEnum;
    using S = CharacterBehaviour;
    Types::Register<CheckSkill, BehaviorTask>("CheckSkill");
    Types::Register<ShowSkill, BehaviorTask>("ShowSkill");
    RegisterDisplay<Visualize<ActionReaction>>("VisualizeActionReaction");
    RegisterDisplay<Visualize<Analysis, &S::PlayPerfectLungeSound>>("VisualizeAnalysis");
    RegisterDisplay<Visualize<Berserker, &S::PlayBerserkerSound>>("VisualizeBerserker");
    RegisterDisplay<Visualize<Beverage, &S::PlayBeverageSound>>("VisualizeBeverage");
    RegisterDisplay<Visualize<Confusion, &S::PlayConfusionSound>>("VisualizeConfusion");
    RegisterDisplay<Visualize<DesperateSummon>>("VisualizeDesperateSummon");
    RegisterDisplay<Visualize<EnergyDrink, &S::PlayBeverageSound>>("VisualizeEnergyDrink");
    RegisterDisplay<Visualize<ExposedSpell, &S::PlayBerserkerSound>>("VisualizeExposedSpell");
    RegisterDisplay<Visualize<Gift>>("VisualizeGift");
    RegisterDisplay<Visualize<Hardening>>("VisualizeHardening");
    RegisterDisplay<Visualize<InnerStrength, &S::PlayBerserkerSound>>("VisualizeInnerStrength");
    RegisterDisplay<Visualize<KeenEye>>("VisualizeKeenEye");
    RegisterDisplay<Visualize<LightFeet, &S::PlayBerserkerSound>>("VisualizeLightFeet");
    RegisterDisplay<Visualize<ParalyzingShadow, &S::PlayBerserkerSound>>("VisualizeParalyzingShadow");
    RegisterDisplay<Visualize<PerfectGuard, &S::PlayPerfectGuardSound>>("VisualizePerfectGuard");
    RegisterDisplay<Visualize<Plea>>("VisualizePlea");
    RegisterDisplay<Visualize<Recycling>>("VisualizeRecycling");
    RegisterDisplay<Visualize<SlowSpell, &S::PlaySlowSpellSound>>("VisualizeSlowSpell");
    RegisterDisplay<Visualize<TurbulenceArea, &S::PlayBerserkerSound>>("VisualizeTurbulenceArea");
    RegisterDisplay<VisualizeLunge<PerfectLunge>>("VisualizePerfectLunge");
    RegisterDisplay<VisualizeLunge<TreacherousBlow>>("VisualizeTreacherousBlow");
    RegisterDisplay<VisualizeLunge<BrutalOnslaught>>("VisualizeBrutalOnslaught");
    RegisterDisplay<VisualizeTheft>("VisualizeTheft");
    RegisterDisplay<VisualizeHitBlow<Ironclad, nullptr>>("VisualizeIronclad");
    RegisterDisplay<VisualizeHitBlow<Sturdiness, &S::PlayBerserkerSound>>("VisualizeSturdinessHit");
    RegisterDisplay<VisualizeSturdinessEarly>("VisualizeSturdinessEarly");
    RegisterDisplay<VisualizeSturdinessCounter>("VisualizeSturdinessCounter");
}

void RegisterPresentationTypes() {
    RegisterStageMovementTasks();
    RegisterBlowTasks();
    RegisterSpiritTasks();
    RegisterSkillDisplayTasks();
}

}  // namespace vashtel
