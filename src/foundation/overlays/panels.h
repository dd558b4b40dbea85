#pragma once

#include "platform/core/signal.h"
#include "platform/core/task.h"
#include "platform/scene/component.h"

#include <functional>
#include <vector>

namespace vashtel {

class Button;
class CanvasGroup;

// The owner of a scene's transition overlay, which panels and popups switch on while they change
// and off when their fade-in ends.
class UITransitionManager : public Component {
public:
    static UITransitionManager* Instance() { return instance_.Get(); }

    // The overlay object; by default the child named "Transition".
    Handle<Object> transitionObject;

    void ShowTransition();
    void HideTransition();
    bool IsTransitioning() const { return isTransitioning_; }

    static void Describe(Type<UITransitionManager>&) {}

protected:
    void Awake() override;

private:
    static inline Handle<UITransitionManager> instance_;
    bool isTransitioning_ = false;
};

// A panel that replaces the one shown before it, remembering it for its back button: the old one
// fades out, and the new one fades in 0.3 s later under the transition overlay.
class UICanvas : public Component {
public:
    static constexpr double kFade = 0.2;
    static constexpr double kSwitchDelay = 0.3;

    virtual void Show();
    virtual void Hide();
    virtual void Back();

    static void RestartHistory() { panelHistory().clear(); }
    Button* BackButton() const { return backButton.Get(); }
    static UICanvas* CurrentPanel() { return currentPanel_.Get(); }
    static std::vector<Handle<UICanvas>>& panelHistory();

    // The panel's back button; by default the child named "Back".
    Handle<Button> backButton;

    static void Describe(Type<UICanvas>& type);

protected:
    void Awake() override;

private:
    CanvasGroup& Group();
    void ShowStep();
    Task<> Switch(Handle<UICanvas> from);

    static inline Handle<UICanvas> currentPanel_;
    Handle<CanvasGroup> canvasGroup_;
    Connections backListeners_;
};

// A popup with yes and no buttons; at most one is open at a time.
class UIPopup : public Component {
public:
    static constexpr double kFade = 0.2;

    Signal<> OnYes;
    Signal<> OnNo;
    // Found by name below the popup when not set: "Yes" and "No".
    Handle<Button> yesButton;
    Handle<Button> noButton;

    virtual void Show();
    virtual void Hide();
    virtual void Close() { Hide(); }
    // Replaces whatever the events held.
    void SetConfirmationActions(std::function<void()> yesAction, std::function<void()> noAction);

    static UIPopup* CurrentPopup() { return currentPopup_.Get(); }
    static void Describe(Type<UIPopup>& type);

protected:
    void Awake() override;
    void AddListenersButtons();
    void RemoveListenersButtons();

private:
    CanvasGroup& Group();

    static inline Handle<UIPopup> currentPopup_;
    Handle<CanvasGroup> canvasGroup_;
    Connections buttonListeners_;
    Connections actions_;
};

// The frame of a kit popup: its close button, found by the name "Close", becomes the popup's own
// "onClose" event, so that content binds the close where the popup is used. Each time it opens,
// its "Window" pops from 0.8 past full size and settles, on unscaled time.
class PopupFrame : public Component {
public:
    static constexpr double kPop = 0.24;
    Signal<> onClose;
    static void Describe(Type<PopupFrame>& type) { type.Event("onClose", &PopupFrame::onClose); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Connection close_;
};

// The cover shown while one scene is replaced by another. It is made on first use from the
// template "PF_SceneTransition", lives across the scene change, and is gone once hidden.
class UISceneTransition : public Component {
public:
    static constexpr const char* kTemplate = "PF_SceneTransition";

    // The cover, made (and hidden) when there is none.
    static UISceneTransition& Instance();
    static bool Exists() { return bool(instance_); }
    void Show();
    // Removes the cover; the next use makes a new one.
    void Hide();

    static void Describe(Type<UISceneTransition>&) {}

private:
    static inline Handle<UISceneTransition> instance_;
};

}  // namespace vashtel
