#include "lobby/tutorial/tutor_runner.h"

#include "platform/core/log.h"
#include "platform/core/scheduler.h"
#include "platform/device/localization.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vashtel {

namespace {

Vec2 Centre(const Rect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

Rect Around(Vec2 centre, float width, float height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

std::string TutorialText(const std::string& key) { return Localization::Get("Tutorial/" + key); }

bool Inside(const Rect& rect, const Rect& screen) {
    return rect.x >= screen.x && rect.y >= screen.y && rect.Right() <= screen.Right() && rect.Top() <= screen.Top();
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Top() && b.y < a.Top();
}

// The bubble's place by a target: beside it as the step says; where a narrow screen leaves no room
// on that side, under the target (or over it) and within the screen, never over the target itself.
// The step's offset moves the bubble wherever it goes, so that a step can keep it off what lies
// around its target.
Rect PlaceBubble(const Rect& target, const TextStep& step, const Rect& screen) {
    const float w = step.rect.width, h = step.rect.height;
    const float side = (target.width + w) * (step.horizontalFlip ? 0.5f : -0.5f);
    Rect beside = Around(Centre(target) + Vec2{side + step.rect.x, step.rect.y}, w, h);
    if (Inside(beside, screen)) return beside;
    constexpr float kGap = 16;
    const float x = std::clamp(Centre(target).x + step.rect.x, screen.x + w / 2, screen.Right() - w / 2);
    Rect below = Around({x, target.y - kGap - h / 2 + step.rect.y}, w, h);
    if (Inside(below, screen) && !Overlap(below, target)) return below;
    Rect above = Around({x, target.Top() + kGap + h / 2 + step.rect.y}, w, h);
    if (Inside(above, screen) && !Overlap(above, target)) return above;
    beside.x = std::clamp(beside.x, screen.x, screen.Right() - w);
    beside.y = std::clamp(beside.y, screen.y, screen.Top() - h);
    return beside;
}

}  // namespace

bool TutorRunner::SetArea(const std::string& name, std::function<void()> onButtonClick, Connection* listener) {
    view_.SetPassThrough(true);
    auto rect = view_.TargetRect(name);
    if (!rect) {
        Log::Error("Tuto Target {} not found.", name);
        return false;
    }
    view_.ShowHole(*rect, true);
    // An area that only lets presses through to whatever lies under it needs no button of its own.
    if (!onButtonClick) return true;
    if (!view_.HasButton(name)) {
        Log::Warning("Target {} does not have a Button component.", name);
        return false;
    }
    Connection connection = view_.ListenToButton(name, std::move(onButtonClick));
    if (listener) *listener = std::move(connection);
    return true;
}

bool TutorRunner::SetNoClickArea(const std::string& name) {
    view_.SetPassThrough(false);
    auto rect = view_.TargetRect(name);
    if (!rect) {
        Log::Error("Tuto Target {} not found.", name);
        return false;
    }
    view_.ShowHole(*rect, false);
    return true;
}

void TutorRunner::ShowHand(float degrees) {
    auto hole = view_.HoleRect();
    if (!hole) return;
    // The hand sits on the side of the hole opposite to where it points.
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 d{std::cos(radians), std::sin(radians)};
    const Vec2 centre = Centre(*hole) + Vec2{d.x * hole->width * -0.45f, d.y * hole->height * -0.5f};
    view_.ShowHand(centre, degrees);
}

Task<> TutorRunner::WaitClick() {
    waitClick_ = true;
    co_await NextFrame();
    while (waitClick_) co_await NextFrame();
    for (TutorPanel panel : {TutorPanel::Bubble, TutorPanel::Mentor}) {
        if (!view_.PanelShown(panel) || !view_.Typing(panel)) continue;
        view_.FinishTyping(panel);
        waitClick_ = true;
        while (waitClick_) co_await NextFrame();
    }
    view_.HideHole();
    view_.HidePanel(TutorPanel::Bubble);
    view_.HidePanel(TutorPanel::Mentor);
}

Task<> TutorRunner::WaitSignal(std::string name) {
    while (lastSignal_ != name) co_await NextFrame();
    lastSignal_.clear();
}

Task<> TutorRunner::Run(const ActivateObjetcStep& step) {
    view_.SetButtonInteractable(step.target, step.activate);
    co_await NextFrame();
}

Task<> TutorRunner::Run(const AreaStep& step) {
    if (step.goThrough)
        SetArea(step.target);
    else
        SetNoClickArea(step.target);
    co_await NextFrame();
}

Task<> TutorRunner::Run(const ButtonStep& step) {
    bool waitingForClick = true;
    // The listener lives in this frame, so it goes with the step whichever way the step ends.
    Connection listener;
    SetArea(step.target, [&waitingForClick] { waitingForClick = false; }, &listener);
    ShowHand(step.handRotation);
    while (waitingForClick) co_await NextFrame();
    view_.HideHole();
    view_.HideHand();
    view_.HidePanel(TutorPanel::Bubble);
    view_.HidePanel(TutorPanel::Mentor);
}

Task<> TutorRunner::Run(const NPCTextStep& step) {
    const Rect rect{step.rect.x, step.rect.y, step.rect.width, step.rect.height};
    view_.ShowPanel(TutorPanel::Mentor, rect, false, TutorialText(step.localizationKey));
    if (step.waitClick) co_await WaitClick();
    view_.HidePanel(TutorPanel::Mentor);
}

Task<> TutorRunner::Run(const TextStep& step) {
    Rect placed = Around({step.rect.x, step.rect.y}, step.rect.width, step.rect.height);
    // Beside the target: on its right when mirrored, on its left otherwise.
    if (auto target = step.target.empty() ? std::nullopt : view_.TargetRect(step.target))
        placed = PlaceBubble(*target, step, view_.ScreenRect());
    view_.ShowPanel(TutorPanel::Bubble, placed, step.horizontalFlip, TutorialText(step.localizationKey));
    if (step.waitClick) co_await WaitClick();
}

Task<> TutorRunner::Run(const vashtel::WaitSignal& step) { co_await WaitSignal(step.signalName); }

Task<> TutorRunner::Run(const WaitStep& step) {
    Log::Debug("WaitStep.Run");
    co_await Wait(step.seconds);
}

Task<> TutorRunner::RunStep(const TutorStep& step) {
    return std::visit([this](const auto& s) { return Run(s); }, step);
}

bool TutorRunner::CanPlay(const TutorStep& step) const {
    const std::string& target = StepBase(step).target;
    if (target.empty()) return true;
    if (!view_.TargetRect(target)) return false;
    const bool needsButton =
        std::holds_alternative<ButtonStep>(step) || std::holds_alternative<ActivateObjetcStep>(step);
    if (!needsButton) return true;
    // A hidden button can never be pressed, so waiting for its press would keep the veil for good.
    const bool press = std::holds_alternative<ButtonStep>(step);
    return view_.HasButton(target) && (!press || view_.TargetShown(target));
}

Task<> TutorRunner::Play(TutorSequence sequence, std::function<void()> onComplete) {
    std::size_t last = sequence.steps.size();
    for (std::size_t i = 0; i < sequence.steps.size(); ++i)
        if (StepBase(sequence.steps[i]).active) last = i;
    bool inLastStep = false;
    try {
        co_await Wait(0.25);
        for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
            co_await Wait(0.5);
            const TutorStep& step = sequence.steps[i];
            if (!StepBase(step).active) continue;
            if (!CanPlay(step)) {
                Log::Error("Tutorial step {} ({}) skipped: its target {} is missing or cannot be pressed.", i + 1,
                           StepKind(step), StepBase(step).target);
                continue;
            }
            inLastStep = i == last;
            co_await RunStep(step);
        }
    } catch (const TaskCancelled&) {
        if (inLastStep && !Scheduler::IsShuttingDown() && onComplete) onComplete();
        throw;
    }
    if (onComplete) onComplete();
}

}  // namespace vashtel
