/*
 * Keeps the running tweens in one shared state and moves them on once a frame. Add puts a tween in
 * a waiting list, Update shifts that list into the playing one and calls Goto with the tween's new
 * time. Goto waits out the delay, calls Begin once, then passes shaped progress to Apply until the
 * last loop ends in Finish. Finished and taken tweens stay in the lists, as finished entries or
 * null holes, until Update sweeps them.
 */
#include "platform/animation/tween.h"

#include "platform/core/log.h"
#include "platform/scene/engine.h"

#include <cmath>
#include <limits>

namespace vashtel {
namespace {

struct TweenState {
    std::vector<std::unique_ptr<Tween>> playing;
    std::vector<std::unique_ptr<Tween>> added;
    Connection step;
};

TweenState& State() {
    // Built on first use, so a tween made during static construction still finds its lists.
    static TweenState state;
    return state;
}

}  // namespace

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    // Shape prefers a curve over an ease, so an old curve has to go for the new ease to show.
    curve_.reset();
    return *this;
}

Tween& Tween::SetEase(Curve curve) {
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    delay_ = seconds < 0 ? 0 : seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1, the endless mark, and 0 counts as one loop.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const Trackable& target) {
    target_ = Handle<Trackable>(const_cast<Trackable*>(&target));
    // Tells a tween that never had a target from one whose target is gone; both have an empty
    // handle, but only the second is ended by Update.
    hasTarget_ = true;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) { return onStart_ = std::move(callback), *this; }
Tween& Tween::OnUpdate(std::function<void()> callback) { return onUpdate_ = std::move(callback), *this; }
Tween& Tween::OnComplete(std::function<void()> callback) { return onComplete_ = std::move(callback), *this; }

bool Tween::Targets(const Trackable& target) const { return hasTarget_ && target_.Get() == &target; }

double Tween::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return delay_ + duration_ * loops_;
}

void Tween::Kill(bool complete) {
    if (finished_) return;
    // An endless tween has no end to jump to, so it just stops where it is, without OnComplete.
    if (complete && loops_ >= 0) {
        Goto(FullDuration());
        return;
    }
    Finish(false);
}

float Tween::Shape(float t, long loop) const {
    // Odd loops run backwards: a yoyo of two loops ends on loop 1 with t = 1 turned into 0, back
    // at its start value.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    return curve_ ? curve_->Evaluate(t) : Evaluate(ease_, t);
}

bool Tween::Goto(double time) {
    if (finished_) return true;
    // Stored before the delay check, since Update adds each frame to it and the delay would
    // otherwise never pass.
    elapsed_ = time;
    if (time < delay_) return false;
    if (!begun_) {
        begun_ = true;
        Begin();
        if (onStart_) onStart_();
        if (finished_) return true;  // killed from its own start
    }
    double local = time - delay_;
    bool ended = loops_ >= 0 && local >= duration_ * loops_;
    if (ended) {
        // The end is shown from t = 1 of the last loop. With a duration of 2 and 3 loops, dividing
        // a local time of 6 would give the start of a fourth loop instead.
        Apply(Shape(1, loops_ - 1));
    } else {
        // With a duration of 2 and a delay of 1, time 6 is 5 local: loop 2, 1 second within it, t
        // = 0.5. An endless tween of zero duration stays at t = 0 of loop 0.
        long loop = duration_ > 0 ? long(local / duration_) : 0;
        double within = duration_ > 0 ? local - double(loop) * duration_ : 0;
        Apply(Shape(float(within / (duration_ > 0 ? duration_ : 1)), loop));
    }
    if (onUpdate_) onUpdate_();
    // If OnUpdate has already killed the tween, this does nothing and OnComplete stays silent.
    if (ended) Finish(true);
    return ended;
}

void Tween::Finish(bool completed) {
    if (finished_) return;
    // Set before any callback, so that a Kill from inside OnComplete returns at once.
    finished_ = true;
    // A sequence's child may play again in the next loop; it ends with its sequence.
    if (!inSequence_) MarkDead();
    if (completed && onComplete_) onComplete_();
    if (!inSequence_) done_.Set();
}

void Tweens::Add(std::unique_ptr<Tween> tween) {
    TweenState& state = State();
    if (!state.step.IsConnected()) {
        state.step =
            Engine::AddStep(FrameStep::Animate, [] { Update(Engine::DeltaTime(), Engine::UnscaledDeltaTime()); });
    }
    state.added.push_back(std::move(tween));
}

std::unique_ptr<Tween> Tweens::Take(Tween& tween) {
    for (auto* list : {&State().added, &State().playing}) {
        for (auto& owned : *list) {
            if (owned.get() == &tween) return std::move(owned);  // the hole is swept on the next update
        }
    }
    return nullptr;
}

int Tweens::Kill(const Trackable& target, bool complete) {
    int killed = 0;
    for (auto* list : {&State().playing, &State().added}) {
        // Goes by index because a completing tween's callbacks may add tweens and so reallocate
        // the list.
        for (std::size_t i = 0; i < list->size(); ++i) {
            Tween* tween = (*list)[i].get();
            if (tween && !tween->IsFinished() && tween->Targets(target)) {
                tween->Kill(complete);
                ++killed;
            }
        }
    }
    return killed;
}

std::size_t Tweens::Count() {
    std::size_t count = 0;
    for (auto* list : {&State().playing, &State().added}) {
        for (const auto& tween : *list) count += tween && !tween->IsFinished();
    }
    return count;
}

void Tweens::Update(double gameSeconds, double realSeconds) {
    TweenState& state = State();
    for (auto& tween : state.added) state.playing.push_back(std::move(tween));
    state.added.clear();
    // Callbacks may make, kill or take tweens; new ones wait in `added`, taken ones leave holes.
    for (std::size_t i = 0; i < state.playing.size(); ++i) {
        Tween* tween = state.playing[i].get();
        if (!tween || tween->finished_ || tween->paused_) continue;
        // Checked before Goto, so the setters never run for an object that is gone.
        if (tween->hasTarget_ && !tween->target_) {
            tween->Finish(false);
            continue;
        }
        // One failing tween must not keep the others from moving this frame.
        try {
            tween->Goto(tween->elapsed_ + (tween->unscaled_ ? realSeconds : gameSeconds));
        } catch (const std::exception& failure) {
            Log::Error("A tween failed and stops: {}", failure.what());
            tween->Finish(false);
        }
    }
    // Swept only after the loop, so indexes hold while callbacks run.
    std::erase_if(state.playing, [](const auto& tween) { return !tween || tween->finished_; });
}

}  // namespace vashtel
