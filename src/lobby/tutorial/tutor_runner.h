#pragma once

#include "lobby/tutorial/tutor_sequence.h"
#include "lobby/tutorial/tutor_view.h"
#include "platform/core/handle.h"
#include "platform/core/task.h"

#include <functional>
#include <string>

namespace vashtel {

// Plays the steps of one tutorial over a view, and hears the taps on the veil and the signals of the
// screens. A step whose target is not registered is skipped, so that the veil never traps a player.
class TutorRunner : public Trackable {
public:
    explicit TutorRunner(TutorView& view) : view_(view) {}

    // A screen reports that something a step may wait for has happened; only the latest one is kept.
    void Signal(std::string name) { lastSignal_ = std::move(name); }
    // A tap on the veil.
    void OnClick() { waitClick_ = false; }
    const std::string& LastSignal() const { return lastSignal_; }

    // A hole over the target that lets presses through. With a callback, a press of the target's button
    // calls it while the listener lives. False when the target, or the button a callback needs, is missing.
    bool SetArea(const std::string& name, std::function<void()> onButtonClick = {}, Connection* listener = nullptr);
    // A hole over the target that takes every press; the veil only shows the way.
    bool SetNoClickArea(const std::string& name);
    void ShowHand(float degrees);
    void HideHand() { view_.HideHand(); }
    void HideArea() { view_.HideHole(); }

    // Waits for a tap on the veil. A tap while a text still types only completes that text.
    Task<> WaitClick();
    // Waits until the signal has been given, consuming it; one given earlier counts at once.
    Task<> WaitSignal(std::string name);
    Task<> RunStep(const TutorStep& step);

    // Plays the sequence, half a second before each step. onComplete is called once at the end, and
    // also when the sequence is cut short during its last step (that step opened another scene).
    Task<> Play(TutorSequence sequence, std::function<void()> onComplete);

    TutorView& View() { return view_; }

private:
    Task<> Run(const ActivateObjetcStep& step);
    Task<> Run(const AreaStep& step);
    Task<> Run(const ButtonStep& step);
    Task<> Run(const NPCTextStep& step);
    Task<> Run(const TextStep& step);
    Task<> Run(const vashtel::WaitSignal& step);
    Task<> Run(const WaitStep& step);
    // Whether the step can play; one that names a missing target, a missing button, or a button to
    // press that is not on screen, cannot.
    bool CanPlay(const TutorStep& step) const;

    TutorView& view_;
    std::string lastSignal_;
    bool waitClick_ = false;
};

}  // namespace vashtel
