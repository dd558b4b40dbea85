#include "platform/animation/sequence.h"

#include <algorithm>
#include <cmath>

namespace vashtel {

Sequence::Sequence() : Tween(0) { SetEase(Ease::Linear); }

Sequence& MakeSequence() { return Tweens::Make<Sequence>(); }

Sequence& Sequence::Place(double at, Tween& tween) {
    std::unique_ptr<Tween> owned = Tweens::Take(tween);
    if (!owned) return *this;  // already finished, or placed elsewhere
    owned->inSequence_ = true;
    // A child that loops forever would hide everything after it; it plays once here.
    if (owned->loops_ < 0) owned->loops_ = 1;
    lastStart_ = at;
    SetDuration(std::max(Duration(), at + owned->FullDuration()));
    items_.push_back({at, std::move(owned), nullptr});
    return *this;
}

Sequence& Sequence::Append(Tween& tween) { return Place(Duration(), tween); }
Sequence& Sequence::Join(Tween& tween) { return Place(lastStart_, tween); }
Sequence& Sequence::Insert(double at, Tween& tween) { return Place(std::max(at, 0.0), tween); }

Sequence& Sequence::AppendInterval(double seconds) {
    SetDuration(Duration() + std::max(seconds, 0.0));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(Duration(), std::move(callback));
}

Sequence& Sequence::InsertCallback(double at, std::function<void()> callback) {
    items_.push_back({std::max(at, 0.0), nullptr, std::move(callback)});
    SetDuration(std::max(Duration(), at));
    return *this;
}

void Sequence::Apply(float progress) {
    double position = double(progress) * Duration();
    // Going back (a new loop, or a yoyo on its way home) lets children that were done play again.
    if (position < position_) {
        for (auto& item : items_) {
            if (item.tween && position < item.start + item.tween->FullDuration()) item.tween->finished_ = false;
        }
        if (loopType_ == LoopType::Restart) position_ = -1;  // callbacks fire again in the new loop
    }
    for (auto& item : items_) {
        if (item.tween && item.tween->hasTarget_ && !item.tween->target_) continue;  // its object is gone
        if (item.callback) {
            if (item.start <= position && item.start > position_) item.callback();
        } else if (item.tween && position >= item.start && !item.tween->finished_) {
            item.tween->Goto(position - item.start);
        } else if (item.tween && position < item.start && item.tween->begun_) {
            item.tween->Goto(0);  // a yoyo going back before the child's start shows its first value
        }
        if (IsFinished()) return;  // a callback killed the sequence
    }
    position_ = position;
}

}  // namespace vashtel
