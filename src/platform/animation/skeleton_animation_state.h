#pragma once

#include "platform/animation/skeleton_data.h"
#include "platform/animation/skeleton_track_entry.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vashtel {

class Skeleton;

// Plays a skeleton's animations on numbered tracks. Each track shows one entry at a time and may
// queue more; higher tracks pose over lower ones. Update moves time on and reports starts, events,
// completions and ends, each once, in the order time passes them; Apply poses a skeleton.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Plays the animation at once, replacing the track's entry (cross-fading from it when a mix is
    // set) and dropping its queue. Null, with a warning, for a name the skeleton lacks.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // Queues the animation after the track's last entry. A delay above 0 counts from the start of
    // that entry; 0 or less counts from its end (one pass), less the mix. On an empty track it
    // plays after the delay.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry* GetCurrent(int track) const;

    // Cross-fade seconds between two animations, and for pairs without one of their own.
    void SetMix(std::string_view from, std::string_view to, float seconds);
    float GetMix(std::string_view from, std::string_view to) const;
    float defaultMix = 0;
    float timeScale = 1;

    void Update(float seconds);
    // Starts from the setup pose of the bones and the setup drawing order, then poses each track.
    void Apply(Skeleton& skeleton) const;

    const SkeletonData& Data() const { return *data_; }

    Signal<TrackEntry&> Started;
    Signal<TrackEntry&> Completed;
    Signal<TrackEntry&> Ended;
    Signal<TrackEntry&, const SkeletonEvent&> EventFired;

private:
    enum class NoteKind { Start, Event, Complete, End };
    struct Note {
        NoteKind kind;
        Handle<TrackEntry> entry;
        const SkeletonEvent* event = nullptr;
    };

    // The named animation, with room made for the track; nothing (and a warning) for a name the
    // skeleton lacks or a negative track.
    const Animation* FindForTrack(int track, std::string_view name);
    TrackEntry* Make(int track, const Animation& animation, bool loop);
    void Advance(std::size_t track, float seconds);
    void Report(TrackEntry& entry, float before, float now);
    void Dispose(std::unique_ptr<TrackEntry> entry);
    void Drain();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::unique_ptr<TrackEntry>> tracks_;
    std::map<std::pair<std::string, std::string>, float> mixes_;
    std::vector<Note> notes_;
    std::vector<std::unique_ptr<TrackEntry>> disposed_;
    bool draining_ = false;
};

}  // namespace vashtel
