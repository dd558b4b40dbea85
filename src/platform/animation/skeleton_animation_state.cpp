/*
 * Moves skeleton animations along on tracks and tells listeners what happened. A track owns its
 * current entry, which owns the queue behind it through next_ and the entry it fades from through
 * mixingFrom_. Changes don't call listeners directly: they append notes, and discarded entries
 * wait in disposed_, until Drain delivers the notes in order and then frees those entries. Public
 * calls that change a track finish their work before they drain, so listeners meet tracks in a
 * settled state. Apply only reads the tracks and poses the skeleton.
 */
#include "platform/animation/skeleton_animation_state.h"

#include "platform/animation/skeleton.h"
#include "platform/core/log.h"

#include <algorithm>
#include <cmath>

namespace vashtel {

// Moves lastTime_ along too, so the next step does not report the events that were jumped over.
void TrackEntry::SetTrackTime(float seconds) {
    trackTime_ = seconds;
    lastTime_ = seconds;
}

// With a duration of 2 and a track time of 5, a looping entry stands at 1 and any other at 2. The
// early return keeps fmod from dividing by zero.
float TrackEntry::AnimationTime() const {
    float duration = animation_->duration;
    if (duration <= 0) return 0;
    if (loop) return std::fmod(trackTime_, duration);
    return std::min(trackTime_, duration);
}

// The share of the new entry in a fade: 0.1 seconds into a fade of 0.4 gives 0.25. With nothing to
// fade from it is 1, which also avoids a division by zero.
float TrackEntry::MixWeight() const {
    if (!mixingFrom_ || mixDuration_ <= 0) return 1;
    return std::min(1.0f, mixTime_ / mixDuration_);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

// Nobody hears the ends of a state that goes away with its figure.
AnimationState::~AnimationState() = default;

// Returns an entry that nobody owns yet; both callers put it into a unique_ptr at once.
TrackEntry* AnimationState::Make(int track, const Animation& animation, bool loop) {
    auto* entry = new TrackEntry();
    entry->animation_ = &animation;
    entry->track_ = track;
    entry->loop = loop;
    return entry;
}

const Animation* AnimationState::FindForTrack(int track, std::string_view name) {
    const Animation* animation = data_->FindAnimation(name);
    if (!animation || track < 0) {
        Log::Warning("skeleton '{}' has no animation '{}'", data_->name, name);
        return nullptr;
    }
    if (tracks_.size() <= std::size_t(track)) tracks_.resize(track + 1);
    return animation;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = FindForTrack(track, name);
    if (!animation) return nullptr;
    std::unique_ptr<TrackEntry> entry(Make(track, *animation, loop));
    std::unique_ptr<TrackEntry> current = std::move(tracks_[track]);
    if (current) {
        // The queue goes first, so that it does not travel along with an entry that is kept for
        // fading.
        Dispose(std::move(current->next_));
        entry->mixDuration_ = GetMix(current->Name(), animation->name);
        // An entry still waiting out its delay has shown nothing, so there is nothing to fade
        // from.
        if (current->started_ && entry->mixDuration_ > 0) {
            // Only one fade at a time: what the current entry was fading from goes now.
            Dispose(std::move(current->mixingFrom_));
            entry->mixingFrom_ = std::move(current);
        } else {
            Dispose(std::move(current));
        }
    }
    TrackEntry* made = entry.get();
    made->started_ = true;
    tracks_[track] = std::move(entry);
    notes_.push_back({NoteKind::Start, Handle<TrackEntry>(made)});
    // Runs after the new entry is in place, so a listener that asks for the current entry finds
    // it.
    Drain();
    return made;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = FindForTrack(track, name);
    if (!animation) return nullptr;
    std::unique_ptr<TrackEntry> entry(Make(track, *animation, loop));
    TrackEntry* made = entry.get();
    if (!tracks_[track]) {
        // The delay is held by the entry itself and counted down in Advance, as there is no
        // earlier entry to measure from.
        made->delay_ = std::max(0.0f, delay);
        tracks_[track] = std::move(entry);
        if (made->delay_ <= 0) {
            made->started_ = true;
            notes_.push_back({NoteKind::Start, Handle<TrackEntry>(made)});
        }
        Drain();
        return made;
    }
    TrackEntry* last = tracks_[track].get();
    while (last->next_) last = last->next_.get();
    made->mixDuration_ = GetMix(last->Name(), animation->name);
    // startAt_ is measured on the track time of the entry before. If that lasts 2 seconds and the
    // mix is 0.2, a delay of 0 starts at 1.8, -0.5 at 1.3 and 1 at 1.
    made->startAt_ = delay > 0 ? delay : std::max(0.0f, last->Duration() + delay - made->mixDuration_);
    last->next_ = std::move(entry);
    return made;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || std::size_t(track) >= tracks_.size()) return;
    Dispose(std::move(tracks_[track]));
    Drain();
}

void AnimationState::ClearTracks() {
    for (auto& entry : tracks_) Dispose(std::move(entry));
    Drain();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || std::size_t(track) >= tracks_.size()) return nullptr;
    return tracks_[track].get();
}

void AnimationState::SetMix(std::string_view from, std::string_view to, float seconds) {
    mixes_[{std::string(from), std::string(to)}] = seconds;
}

float AnimationState::GetMix(std::string_view from, std::string_view to) const {
    // The pair is ordered: a mix from "walk" to "run" says nothing about "run" to "walk".
    auto it = mixes_.find({std::string(from), std::string(to)});
    return it == mixes_.end() ? defaultMix : it->second;
}

void AnimationState::Update(float seconds) {
    seconds *= timeScale;
    for (std::size_t track = 0; track < tracks_.size(); ++track) {
        if (tracks_[track]) Advance(track, seconds * tracks_[track]->timeScale);
    }
    // Listeners are called after all tracks have moved, so none of them sees one track ahead of
    // another.
    Drain();
}

void AnimationState::Advance(std::size_t track, float seconds) {
    TrackEntry* entry = tracks_[track].get();
    if (!entry->started_) {
        entry->delay_ -= seconds;
        if (entry->delay_ > 0) return;
        // What the step has left after the delay is played: a delay of 0.1 and a step of 0.25
        // leave 0.15.
        seconds = -entry->delay_;
        entry->delay_ = 0;
        entry->started_ = true;
        notes_.push_back({NoteKind::Start, Handle<TrackEntry>(entry)});
    }
    float before = entry->lastTime_;
    entry->trackTime_ += seconds;
    Report(*entry, before, entry->trackTime_);
    entry->lastTime_ = entry->trackTime_;
    if (TrackEntry* from = entry->mixingFrom_.get()) {
        // The faded-out animation keeps moving, but its events and completions are no longer heard.
        from->trackTime_ += seconds * from->timeScale;
        // The fade runs on the new entry's scaled time, so a timeScale of 2 halves its length.
        entry->mixTime_ += seconds;
        if (entry->mixTime_ >= entry->mixDuration_) Dispose(std::move(entry->mixingFrom_));
    }
    TrackEntry* next = entry->next_.get();
    if (!next || entry->trackTime_ < next->startAt_) return;
    // A next entry due at 1.8 when the track time is 1.95 begins 0.15 seconds in.
    float overflow = entry->trackTime_ - next->startAt_;
    std::unique_ptr<TrackEntry> previous = std::move(tracks_[track]);
    // Only the ownership moves, so the raw pointer next stays valid.
    tracks_[track] = std::move(previous->next_);
    if (next->mixDuration_ > 0) {
        Dispose(std::move(previous->mixingFrom_));
        next->mixingFrom_ = std::move(previous);
    } else {
        Dispose(std::move(previous));
    }
    next->started_ = true;
    notes_.push_back({NoteKind::Start, Handle<TrackEntry>(next)});
    // Lies before time 0, so the first span given to Report includes events at the very start.
    next->lastTime_ = -1;
    // The leftover time runs through the same steps again, so one long update can pass several
    // short queued entries.
    Advance(track, overflow);
}

void AnimationState::Report(TrackEntry& entry, float before, float now) {
    Handle<TrackEntry> handle(entry);
    // The callbacks write notes instead of calling listeners, who could replace the entry while
    // Advance still works on it.
    ReportPassed(
        entry.animation_->events, entry.Duration(), entry.loop, before, now,
        [&](const SkeletonEvent& event) { notes_.push_back({NoteKind::Event, handle, &event}); },
        [&] { notes_.push_back({NoteKind::Complete, handle}); });
}

// Ends the queue and the faded entry before the entry itself, and keeps it in memory so that its
// End note still finds it.
void AnimationState::Dispose(std::unique_ptr<TrackEntry> entry) {
    if (!entry) return;
    Dispose(std::move(entry->next_));
    Dispose(std::move(entry->mixingFrom_));
    // An entry that never began has nothing to end.
    if (entry->started_) notes_.push_back({NoteKind::End, Handle<TrackEntry>(entry.get())});
    disposed_.push_back(std::move(entry));
}

void AnimationState::Drain() {
    // A listener that changes a track gets here again; the outer loop, still running, delivers the
    // new notes.
    if (draining_) return;
    draining_ = true;
    // Listeners may set animations while they hear of others: their notes join the end of the list.
    for (std::size_t i = 0; i < notes_.size(); ++i) {
        // A copy, because a listener may add notes and so make the vector move its elements.
        Note note = notes_[i];
        TrackEntry* entry = note.entry.Get();
        if (!entry) continue;
        switch (note.kind) {
            case NoteKind::Start:
                entry->Started(*entry);
                Started(*entry);
                break;
            case NoteKind::Event:
                entry->EventFired(*entry, *note.event);
                EventFired(*entry, *note.event);
                break;
            case NoteKind::Complete:
                entry->Completed(*entry);
                Completed(*entry);
                break;
            case NoteKind::End:
                entry->Ended(*entry);
                Ended(*entry);
                break;
        }
    }
    notes_.clear();
    for (auto& entry : disposed_) entry->MarkDead();
    disposed_.clear();
    draining_ = false;
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Starting afresh keeps one frame's pose from piling up on the last. Slot colours and
    // attachments are not reset here and stay as they were.
    skeleton.SetBonesToSetupPose();
    skeleton.ResetDrawOrder();
    for (const auto& entry : tracks_) {
        if (!entry || !entry->started_) continue;
        if (const TrackEntry* from = entry->mixingFrom_.get()) {
            // The old animation is applied at its full alpha, and the new one goes over it with a
            // growing weight.
            from->animation_->Apply(skeleton, from->AnimationTime(), from->alpha);
        }
        entry->animation_->Apply(skeleton, entry->AnimationTime(), entry->alpha * entry->MixWeight());
    }
}

}  // namespace vashtel
