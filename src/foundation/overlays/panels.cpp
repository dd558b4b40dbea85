/*
 * Shows and hides panels, popups and the scene cover, keeping the current panel and the current
 * popup in static handles. A panel's Show puts the one it replaces on a shared history, and Back
 * takes the last entry off and shows it again. The fade-in of a panel or popup ends by switching
 * off the transition overlay through the registered UITransitionManager, if there is one. Input is
 * switched at once, without waiting for the fade.
 */
#include "foundation/overlays/panels.h"

#include "foundation/overlays/overlay.h"
#include "platform/animation/transform_tweens.h"
#include "platform/animation/tween.h"
#include "platform/core/scheduler.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace vashtel {
namespace {

// The handle turns empty when its component is destroyed, so the next call finds or adds a group
// again instead of using a stale one.
CanvasGroup& GroupOf(Object& object, Handle<CanvasGroup>& cache) {
    if (!cache) {
        cache = object.GetComponent<CanvasGroup>();
        if (!cache) cache = &object.AddComponent<CanvasGroup>();
    }
    return *cache;
}

void SetInput(CanvasGroup& group, bool on) {
    group.blocksRaycasts = on;
    group.interactable = on;
}

void ShowTransition() {
    if (UITransitionManager* manager = UITransitionManager::Instance()) manager->ShowTransition();
}

void HideTransition() {
    if (UITransitionManager* manager = UITransitionManager::Instance()) manager->HideTransition();
}

Button* ButtonNamed(Object& root, const char* name) {
    Object* object = root.FindDeep(name);
    return object ? object->GetComponent<Button>() : nullptr;
}

}  // namespace

void UITransitionManager::Awake() {
    // The first live manager keeps the place; a later one destroys its own object without
    // registering.
    if (UITransitionManager* other = instance_.Get(); other && other != this) {
        GetObject().Destroy();
        return;
    }
    instance_ = this;
    if (!transitionObject) transitionObject = GetObject().FindDeep("Transition");
}

// The flag makes this a switch and not a counter: two shows are ended by a single hide, and a hide
// without a show changes nothing.
void UITransitionManager::ShowTransition() {
    Object* overlay = transitionObject.Get();
    if (!overlay || isTransitioning_) return;
    overlay->SetActive(true);
    isTransitioning_ = true;
}

void UITransitionManager::HideTransition() {
    Object* overlay = transitionObject.Get();
    if (!overlay || !isTransitioning_) return;
    overlay->SetActive(false);
    isTransitioning_ = false;
}

std::vector<Handle<UICanvas>>& UICanvas::panelHistory() {
    static std::vector<Handle<UICanvas>> history;
    return history;
}

void UICanvas::Awake() {
    if (!backButton) backButton = ButtonNamed(GetObject(), "Back");
}

CanvasGroup& UICanvas::Group() { return GroupOf(GetObject(), canvasGroup_); }

void UICanvas::Show() {
    Group();
    UICanvas* current = currentPanel_.Get();
    if (current && current != this) {
        panelHistory().push_back(current);
        StartRoutine(Switch(current));
    } else {
        ShowTransition();
        ShowStep();
    }
    // Added on every show, as the panels have always done: a panel shown twice answers twice.
    if (Button* back = backButton.Get()) {
        Handle<UICanvas> self(this);
        backListeners_ += back->onClick.Connect([self] {
            if (self) self->Back();
        });
    }
}

// The overlay goes on and the old panel starts its 0.2 s fade at 0, the new panel starts at 0.3,
// and the overlay goes off at about 0.5. Until ShowStep runs, CurrentPanel still returns the old
// panel.
Task<> UICanvas::Switch(Handle<UICanvas> from) {
    ShowTransition();
    if (UICanvas* previous = from.Get()) previous->Hide();
    co_await Wait(kSwitchDelay);
    ShowStep();
}

void UICanvas::ShowStep() {
    currentPanel_ = this;
    FadeGroup(Group(), 1, kFade).OnComplete([] { HideTransition(); });
    SetInput(Group(), true);
}

void UICanvas::Hide() {
    FadeGroup(Group(), 0, kFade);
    SetInput(Group(), false);
    backListeners_.Clear();
}

void UICanvas::Back() {
    if (panelHistory().empty()) return;
    Hide();
    Handle<UICanvas> previous = panelHistory().back();
    panelHistory().pop_back();
    // Set before Show so that the panel finds itself current and takes the direct branch. With A
    // and then B shown, the history is [A]; Back on B empties it, whereas without this line A's
    // Show would push B again.
    currentPanel_ = previous;
    if (UICanvas* panel = previous.Get()) panel->Show();
}

void UICanvas::Describe(Type<UICanvas>& type) {
    type.Method("Show", &UICanvas::Show).Method("Hide", &UICanvas::Hide).Method("Back", &UICanvas::Back);
}

void UIPopup::Awake() {
    if (!yesButton) yesButton = ButtonNamed(GetObject(), "Yes");
    if (!noButton) noButton = ButtonNamed(GetObject(), "No");
}

CanvasGroup& UIPopup::Group() { return GroupOf(GetObject(), canvasGroup_); }

void UIPopup::Show() {
    Group();
    // The current popup may be this one: its Hide drops the old button listeners, so a second Show
    // does not make one click answer twice. It must run before AddListenersButtons, or the new
    // listeners would go too.
    if (UIPopup* current = currentPopup_.Get()) current->Hide();
    AddListenersButtons();
    currentPopup_ = this;
    // Opening a popup does not switch the overlay on; its fade still switches it off.
    FadeGroup(Group(), 1, kFade).OnComplete([] { HideTransition(); });
    SetInput(Group(), true);
}

void UIPopup::Hide() {
    FadeGroup(Group(), 0, kFade);
    SetInput(Group(), false);
    if (currentPopup_.Get() == this) currentPopup_ = nullptr;
    RemoveListenersButtons();
}

void UIPopup::AddListenersButtons() {
    Handle<UIPopup> self(this);
    if (Button* yes = yesButton.Get()) {
        buttonListeners_ += yes->onClick.Connect([self] {
            if (!self) return;
            self->OnYes.Emit();
            // A handler of OnYes may have destroyed the popup, so the handle is tested again.
            if (self) self->Close();
        });
    }
    if (Button* no = noButton.Get()) {
        buttonListeners_ += no->onClick.Connect([self] {
            if (!self) return;
            self->OnNo.Emit();
            if (self) self->Close();
        });
    }
}

void UIPopup::RemoveListenersButtons() { buttonListeners_.Clear(); }

void UIPopup::SetConfirmationActions(std::function<void()> yesAction, std::function<void()> noAction) {
    OnYes.DisconnectAll();
    OnNo.DisconnectAll();
    if (yesAction) actions_ += OnYes.Connect(std::move(yesAction));
    if (noAction) actions_ += OnNo.Connect(std::move(noAction));
}

void UIPopup::Describe(Type<UIPopup>& type) {
    type.Event("OnYes", &UIPopup::OnYes)
        .Event("OnNo", &UIPopup::OnNo)
        .Method("Show", &UIPopup::Show)
        .Method("Close", &UIPopup::Close);
}

void PopupFrame::Awake() {
    if (Button* close = ButtonNamed(GetObject(), "Close")) {
        Handle<PopupFrame> self(this);
        close_ = close->onClick.Connect([self] {
            if (self) self->onClose.Emit();
        });
    }
}

void PopupFrame::OnEnable() {
    Object* window = GetObject().Find("Window");
    if (!window) return;
    // Reset on each opening; otherwise a second one would scale from 1 to 1 and show no pop.
    window->Local().scale = {0.8f, 0.8f};
    ScaleTo(*window, {1, 1}, kPop).SetEase(Ease::OutBack).SetUnscaled();
}

UISceneTransition& UISceneTransition::Instance() {
    if (!instance_) {
        Object& cover = ContentLoader::Instantiate(kTemplate, Engine::ActiveScene().Root());
        UISceneTransition* transition = cover.GetComponent<UISceneTransition>();
        if (!transition) transition = &cover.AddComponent<UISceneTransition>();
        SetOverlayOrder(cover, OverlayOrder::SceneTransition);
        cover.SetActive(false);
        instance_ = transition;
    }
    Engine::KeepAcrossScenes(instance_->GetObject());
    return *instance_;
}

void UISceneTransition::Show() { GetObject().SetActive(true); }

void UISceneTransition::Hide() {
    // Cleared first, so Exists turns false at once and the next Instance call builds a new cover
    // even if destruction is deferred.
    instance_ = nullptr;
    GetObject().Destroy();
}

}  // namespace vashtel
