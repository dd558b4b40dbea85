/*
 * Runs a fighter's spirit: its walk along the floor, its animations, its effects and its shots.
 * Create picks the subclass, and InitializeSpirit must follow to bind the handlers and copy the
 * step effects before anything is shown. From then on Update drives it all: it moves the spirit,
 * flies the shots, runs callbacks that have come due and advances the animation, whose events come
 * back through Event. Listeners learn of hits, steps and effects through signals, while the
 * callers of moves and effects are told of the end by callbacks.
 */
#include "combat/presentation/stage_spirit.h"

#include "backend/catalogs/catalogs.h"
#include "foundation/audio/audio_manager.h"

#include <algorithm>
#include <cmath>

namespace vashtel {

namespace {

// A name that SoundTypeByName does not know is passed over in silence, like an empty one.
void PlayNamed(const std::string& sound) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio || sound.empty()) return;
    if (auto type = SoundTypeByName(sound)) audio->PlaySound(*type);
}

}  // namespace

// The spirit comes back without handlers or effect copies. InitializeSpirit adds them later, since
// a virtual BindEvents called from the base constructor would not reach the subclass.
std::unique_ptr<SpiritBehaviour> SpiritBehaviour::Create(const std::string& name, const SpiritsItem* item) {
    if (name == "goblin") return std::make_unique<GoblinSpiritBehaviour>(name, item);
    if (name == "golem") return std::make_unique<GolemSpiritBehaviour>(name, item);
    if (name == "harpy") return std::make_unique<HarpySpiritBehaviour>(name, item);
    if (name == "jinn") return std::make_unique<JinnSpiritBehaviour>(name, item);
    if (name == "oni") return std::make_unique<OniSpiritBehaviour>(name, item);
    if (name == "tengu") return std::make_unique<TenguSpiritBehaviour>(name, item);
    if (name == "troll") return std::make_unique<TrollSpiritBehaviour>(name, item);
    return std::make_unique<SpiritBehaviour>(name, item);
}

// Without a catalog item the defaults from the class stay. Melee has to be settled first, because
// it selects the timings and decides whether there is a shot.
SpiritBehaviour::SpiritBehaviour(std::string name, const SpiritsItem* item) : name_(std::move(name)) {
    if (item) {
        Melee = item->Melee;
        meleeRange = item->meleeRange;
        walkSpeed = item->walkSpeed;
        summonOffset = item->summonOffset[0];
        attackSound = item->attackSoundType;
        summonSound = item->summonSoundType;
    }
    motion_.SetTimings(&StageTimings::Spirit(Melee));
    // Every spirit is called up in a burst of light, which lasts until it shows (its summon's first
    // event); a ranged one shoots one shot from where it floats.
    const auto* summon = StageTimings::Spirit(Melee).Find("Summon");
    // The burst lasts until the first summon event; with no events it lasts the whole animation,
    // and with no summon timing 0.45. A first event at time 0.3 gives 0.3.
    const float appears = !summon ? 0.45f : summon->events.empty() ? summon->duration : summon->events.front().time;
    vfxSteps.push_back({"Summon", {{"EffectSummon", {0, 0}, std::nullopt}}, appears});
    // The template is empty, so only the projectile itself flies. The duration stays 0 because
    // ShowAttackDistanceVFX waits for the landing, not for a time.
    if (!Melee) vfxSteps.push_back({"Attack", {{"", {0, 0.2f}, ProjectileMovement{}}}, 0});
}

void SpiritBehaviour::InitializeSpirit(std::function<Vec2()> fighterHip, std::function<Vec2()> fighterFront) {
    fighterHip_ = std::move(fighterHip);
    fighterFront_ = std::move(fighterFront);
    // Bind never replaces an entry, so the old handlers must go before binding again.
    eventActions.clear();
    BindEvents();
    // flying_ holds pointers to the projectiles inside allVfxData and must not outlive those
    // copies.
    flying_.clear();
    allVfxData.clear();
    for (const VFXStep& step : vfxSteps) {
        for (const VFXNode& node : step.vfxNodes) allVfxData.push_back({node, step.name, node.source, 0});
    }
}

void SpiritBehaviour::Bind(const std::string& name, void (SpiritBehaviour::*handler)(const std::string&)) {
    // The first handler of a name wins.
    eventActions.emplace(name, [this, handler](const std::string& param) { (this->*handler)(param); });
}

void SpiritBehaviour::BindEvents() { Bind("Attack", &SpiritBehaviour::OnAttackEvent); }

void SpiritBehaviour::OnAttackEvent(const std::string&) {}

void HeavySpiritBehaviour::BindEvents() {
    SpiritBehaviour::BindEvents();
    // The cast to a base member pointer holds because BindEvents runs on a HeavySpiritBehaviour,
    // so the handler is called on one too.
    Bind("Stomp", static_cast<void (SpiritBehaviour::*)(const std::string&)>(&HeavySpiritBehaviour::OnStompEvent));
    Bind("StepLeft",
         static_cast<void (SpiritBehaviour::*)(const std::string&)>(&HeavySpiritBehaviour::OnStepLeftEvent));
    Bind("StepRight",
         static_cast<void (SpiritBehaviour::*)(const std::string&)>(&HeavySpiritBehaviour::OnStepRightEvent));
}

void HeavySpiritBehaviour::OnStompEvent(const std::string&) { OnStep.Emit("Stomp"); }
void HeavySpiritBehaviour::OnStepLeftEvent(const std::string&) { OnStep.Emit("StepLeft"); }
void HeavySpiritBehaviour::OnStepRightEvent(const std::string&) { OnStep.Emit("StepRight"); }

// The first step of that name counts. An unknown name gives 0, which makes ShowVFX finish at once.
float SpiritBehaviour::GetDuration(const std::string& name) const {
    for (const VFXStep& step : vfxSteps) {
        if (step.name == name) return step.duration;
    }
    return 0;
}

// Starts from wherever the spirit is now. A move still under way is replaced, and its callback is
// dropped without being called.
void SpiritBehaviour::MoveTo(float x, float seconds, std::function<void()> done) {
    from_ = x_;
    to_ = x;
    moveTime_ = 0;
    // Keeps the duration above zero, so that even a move of 0 seconds enters the branch in Update,
    // divides by a nonzero number and calls done.
    moveDuration_ = std::max(seconds, 1e-4f);
    moveDone_ = std::move(done);
}

void SpiritBehaviour::Play(const std::string& name) { motion_.Play(name, 1.0f); }
void SpiritBehaviour::Add(const std::string& name) { motion_.Queue(name, 1.6f); }

void SpiritBehaviour::SummonSpiritAnimation() {
    motion_.Play("Summon", 0.95f);
    Add("Idle");
}
// The walk and the idle keep going until the next move, and the spirit settles after its blow.
void SpiritBehaviour::AttackSpiritAnimation() {
    motion_.Play("Attack", 1.0f, {{0.5f, "Attack", {}}});
    Add("Idle");
}
// Nothing is queued behind it: Event deactivates the spirit when an animation completes while
// "Dismiss" is current.
void SpiritBehaviour::UnsummonSpiritAnimation() { motion_.Play("Dismiss", 0.7f); }
void SpiritBehaviour::MoveSpiritAnimation() { motion_.Play("Walk", 1.0f, {}, true); }
void SpiritBehaviour::IdleSpiritAnimation() { motion_.Play("Idle", 1.6f, {}, true); }

void SpiritBehaviour::ShowVFX(const std::string& name, std::function<void()> onFinished) {
    for (const VFXInstanceData& data : allVfxData) {
        if (data.name == name && !data.effect.particleSystem.empty())
            OnEffect.Emit(data.effect.particleSystem, At() + data.source);
    }
    const float duration = GetDuration(name);
    // With a positive duration the callback waits for Update; otherwise it runs before this call
    // returns, so callers must be ready for either. A null callback may be queued as well.
    if (duration > 0) {
        waiting_.push_back({duration, std::move(onFinished)});
    } else if (onFinished) {
        onFinished();
    }
}

void SpiritBehaviour::ShowSummonVFX() {
    const Vec2 front = fighterFront_ ? fighterFront_() : At();
    for (const VFXInstanceData& data : allVfxData) {
        if (data.name == "Summon" && !data.effect.particleSystem.empty())
            OnEffect.Emit(data.effect.particleSystem, front + data.source);
    }
}

void SpiritBehaviour::ShowAttackMeleeVFX(float, std::function<void()> onFinished) {
    ShowVFX("Attack", std::move(onFinished));
}

void SpiritBehaviour::ShowAttackDistanceVFX(Vec2 targetHip, std::function<void()> onFinished) {
    flying_.clear();
    // Starts the count of a new volley. With no "Attack" effect both counters stay 0, and the next
    // Update calls onFinished.
    arrived_ = shots_ = 0;
    shotsDone_ = std::move(onFinished);
    for (VFXInstanceData& data : allVfxData) {
        if (data.name != "Attack") continue;
        ++shots_;
        const Vec2 from = At() + data.source;
        if (!data.effect.particleSystem.empty()) OnEffect.Emit(data.effect.particleSystem, from);
        // A shot without a mover never lands, and the attack waits on it.
        if (!data.effect.projectile) continue;
        // Refers to the stored copy, not a local one, as flying_ keeps its address; allVfxData
        // must not grow or shrink while flying_ is in use.
        ProjectileMovement& shot = *data.effect.projectile;
        shot.onImpact = [this](const std::string& effect, Vec2 at) { OnEffect.Emit(effect, at); };
        // The landing stops the shot's effect and is counted; Update compares the count with
        // shots_ to end the attack.
        shot.StartMovement(from, targetHip, [this, effect = data.effect.particleSystem] {
            if (!effect.empty()) OnStopEffect.Emit(effect);
            ++arrived_;
        });
        flying_.push_back(&shot);
    }
}

void SpiritBehaviour::StopAttackVFX() {
    for (const VFXInstanceData& data : allVfxData) {
        if (data.name == "Attack" && !data.effect.particleSystem.empty()) OnStopEffect.Emit(data.effect.particleSystem);
    }
}

bool SpiritBehaviour::IsShooting() const {
    // Landed shots stay in flying_ until the next volley, so each is asked whether it still flies.
    return std::ranges::any_of(flying_, [](const ProjectileMovement* shot) { return shot->IsFlying(); });
}
float SpiritBehaviour::ShotProgress() const { return flying_.empty() ? 0 : flying_.front()->Progress(); }
float SpiritBehaviour::ShotFrom() const { return flying_.empty() ? x_ : flying_.front()->From().x; }
float SpiritBehaviour::ShotTo() const { return flying_.empty() ? x_ : flying_.front()->To().x; }
float SpiritBehaviour::ShotHeight() const { return flying_.empty() ? 0 : flying_.front()->Height(); }

void SpiritBehaviour::PlaySummonSound() { PlayNamed("SpiritSummon"); }
void SpiritBehaviour::PlayUnsummonSound() { PlayNamed("SpiritUnsummon"); }
void SpiritBehaviour::PlaySpiritAttackSound() { PlayNamed(attackSound); }
void SpiritBehaviour::PlaySpiritSummonSound() { PlayNamed(summonSound); }

void SpiritBehaviour::Event(const StageMotion::Event& event) {
    if (event.name == StageMotion::kComplete) {
        // The end of any other animation needs no action here.
        if (motion_.Current() == "Dismiss") active_ = false;
        return;
    }
    if (event.name == StageMotion::kLoop) return;
    // The blow is what the tasks hear; any other event plays the step of its name.
    if (event.name == "Attack") {
        // Listeners hear the hit before the bound handler for the same event runs.
        OnHitAnimation.Emit();
    } else {
        ShowVFX(event.name, nullptr);
    }
    if (auto handler = eventActions.find(event.name); handler != eventActions.end()) handler->second(event.value);
}

void SpiritBehaviour::Update(float dt) {
    if (moveTime_ < moveDuration_) {
        moveTime_ = std::min(moveDuration_, moveTime_ + dt);
        const float t = moveTime_ / moveDuration_;
        // Speeds up over the first half and slows down over the second: t = 0.25 gives 0.125, 0.5
        // gives 0.5 and 0.75 gives 0.875. On a walk from 0 to 8 the spirit is then at 1, 4 and 7.
        const float eased = t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        x_ = from_ + (to_ - from_) * eased;
        if (moveTime_ >= moveDuration_) {
            // Cleared before the callback, so that done can start the next MoveTo without having
            // it wiped.
            moveDuration_ = moveTime_ = 0;
            if (auto done = std::move(moveDone_)) done();
        }
    }
    for (ProjectileMovement* shot : flying_) shot->Update(dt);
    // Comes after the shots have moved, so a landing counted in this tick also ends the attack in
    // this tick.
    if (shotsDone_ && arrived_ >= shots_) {
        auto done = std::move(shotsDone_);
        // Emptied explicitly, since a moved-from std::function has no specified content, and
        // before done runs, so that done may start another volley.
        shotsDone_ = nullptr;
        done();
    }
    for (Waiting& wait : waiting_) wait.time -= dt;
    // Due waits are taken out of waiting_ first and called afterwards, because a callback may call
    // ShowVFX, which appends to waiting_. A wait of 0.45 with steps of 0.1 comes due on the fifth
    // Update.
    std::vector<Waiting> due;
    std::erase_if(waiting_, [&](Waiting& wait) {
        if (wait.time > 0) return false;
        due.push_back(std::move(wait));
        return true;
    });
    for (Waiting& wait : due) {
        if (wait.done) wait.done();
    }
    // Advanced last, so a wait that an animation event starts here loses no time until the next
    // Update.
    motion_.Advance(dt, [this](const StageMotion::Event& event) { Event(event); });
}

}  // namespace vashtel
