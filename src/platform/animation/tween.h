#pragma once

#include "platform/animation/curve.h"
#include "platform/animation/ease.h"
#include "platform/core/completion.h"
#include "platform/core/handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vashtel {

enum class LoopType { Restart, Yoyo };

// A change over time: a delay, then one or more loops of an eased progress from 0 to 1 that a
// subclass turns into values. The tween system owns every tween; callers keep a reference for the
// frame or a Handle for longer, and a tween whose target has gone ends quietly.
class Tween : public Trackable {
public:
    ~Tween() override;

    Tween& SetEase(Ease ease);
    Tween& SetEase(Curve curve);
    Tween& SetDelay(double seconds);
    // A count of loops, or -1 to loop until killed.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on real time, whatever the time scale.
    Tween& SetUnscaled(bool unscaled = true);
    // The object the tween changes: killing by target finds it, and it ends when the target dies.
    Tween& SetTarget(const Trackable& target);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // Stops where it is, or first jumps to the end and completes.
    void Kill(bool complete = false);
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    bool IsPlaying() const { return !paused_ && !finished_; }
    bool IsFinished() const { return finished_; }
    bool Targets(const Trackable& target) const;

    double Duration() const { return duration_; }
    double Delay() const { return delay_; }
    // The delay and every loop; infinite for a tween that loops forever.
    double FullDuration() const;

    // Resumes the awaiting task when the tween completes or is killed.
    Task<> Wait() const { return done_.Wait(); }

protected:
    explicit Tween(double duration) : duration_(duration < 0 ? 0 : duration) {}
    // Called once, the first time the tween plays past its delay: the moment to read start values.
    virtual void Begin() {}
    // Shows the eased progress of the current loop.
    virtual void Apply(float progress) = 0;
    void SetDuration(double duration) { duration_ = duration; }

private:
    friend class Tweens;
    friend class Sequence;

    // Moves to a time since the tween was made (its delay included). True once it has reached its end.
    bool Goto(double time);
    void Finish(bool completed);
    float Shape(float t, long loop) const;

    double duration_;
    double delay_ = 0;
    double elapsed_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    std::optional<Curve> curve_;
    bool unscaled_ = false;
    bool paused_ = false;
    bool begun_ = false;
    bool finished_ = false;
    bool inSequence_ = false;
    bool hasTarget_ = false;
    Handle<Trackable> target_;
    std::function<void()> onStart_, onUpdate_, onComplete_;
    Completion<> done_;
};

// The tween system: makes tweens, moves them on in the frame's animation step, and kills them by target.
class Tweens {
public:
    // Makes a tween of type T that starts playing in the next animation step.
    template <class T, class... A>
    static T& Make(A&&... arguments) {
        auto tween = std::unique_ptr<T>(new T(std::forward<A>(arguments)...));
        T& made = *tween;
        Add(std::move(tween));
        return made;
    }
    // Kills every tween of the target; returns how many there were.
    static int Kill(const Trackable& target, bool complete = false);
    static std::size_t Count();
    // Moves every playing tween on by the frame's game or real time.
    static void Update(double gameSeconds, double realSeconds);

private:
    friend class Sequence;
    static void Add(std::unique_ptr<Tween> tween);
    // Hands a tween over to a sequence, which plays it from then on.
    static std::unique_ptr<Tween> Take(Tween& tween);
};

}  // namespace vashtel
