#pragma once

#include "lobby/tutorial/tutor_runner.h"
#include "lobby/tutorial/tutorial_record.h"
#include "platform/ui/child_ref.h"
#include "platform/ui/cutout_mask.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

#include <map>
#include <memory>
#include <optional>

namespace vashtel {

class Preferences;

// The lobby's tutorial layer: the veil with its hole, the hand and the two text panels. Once the
// rewards of the last combat have been handed out it picks at most one tutorial and plays it over
// the live screens; with none to play it opens the unread news and turns itself off for the visit.
class TutorController : public Component, public TutorView {
public:
    static TutorController* Instance() { return instance_.Get(); }
    // Where the record of finished tutorials is kept; set once by the game at start.
    static void SetStore(Preferences* store);
    // Deletes the stored record (logout, a deleted account).
    static void Flush();

    // Its parts, by the names the tutorial layer's template gives them.
    TutorController();

    // Plays without the backend, for previews of the screens: starts with the scene and does not wait
    // for the backend to have started.
    bool standalone = false;

    // The tutorial being chosen or played; empty otherwise. Screens adapt to it.
    std::optional<std::string> CurrentTutorial;

    void AddTutorialData(const std::string& data);
    // Adds to the live layer's record, or straight to the stored one while no lobby is loaded.
    static void Remember(const std::string& data);
    bool CheckTutorialData(const std::string& data) const { return record_.Contains(data); }
    const TutorialRecord& Record() const { return record_; }
    // Called when the rewards of the visit have been handed out.
    void StartTutorial();
    void Signal(const std::string& name) { runner_.Signal(name); }
    void OnClick() { runner_.OnClick(); }
    TutorRunner& Runner() { return runner_; }

    void AddDynamicArea(const std::string& name, RectTransform& target);
    void RemoveDynamicArea(const std::string& name);

    // The view the runner draws on.
    std::optional<Rect> TargetRect(const std::string& name) const override;
    bool HasButton(const std::string& name) const override;
    bool TargetShown(const std::string& name) const override;
    Connection ListenToButton(const std::string& name, std::function<void()> onClick) override;
    void SetButtonInteractable(const std::string& name, bool interactable) override;
    void ShowHole(const Rect& rect, bool passThrough) override;
    void SetPassThrough(bool passThrough) override;
    void HideHole() override;
    std::optional<Rect> HoleRect() const override;
    void ShowHand(Vec2 centre, float degrees) override;
    void HideHand() override;
    Rect ScreenRect() const override;
    void ShowPanel(TutorPanel panel, const Rect& rect, bool mirrored, const std::string& text) override;
    void HidePanel(TutorPanel panel) override;
    bool PanelShown(TutorPanel panel) const override;
    bool Typing(TutorPanel panel) const override;
    void FinishTyping(TutorPanel panel) override;

    static void Describe(Type<TutorController>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    Task<> Begin();
    void RebuildTargets();
    RectTransform* Target(const std::string& name) const;
    RectTransform* PanelRect(TutorPanel panel) const;
    Label* PanelText(TutorPanel panel) const;

    ChildRef<CutoutMask> veil_;
    ChildRef<RectTransform> hand_;
    ChildRef<RectTransform> bubble_;
    ChildRef<Label> bubbleText_;
    ChildRef<RectTransform> mentor_;
    ChildRef<Label> mentorText_;

    static inline Handle<TutorController> instance_;
    TutorialRecord record_;
    TutorRunner runner_{*this};
    // Absent until a tutorial starts: registrations made before are ignored.
    std::optional<std::map<std::string, Handle<RectTransform>>> allTargets_;
    Connection veilClick_;
};

// Registers the tutorial layer's components for content.
void RegisterTutorialTypes();

}  // namespace vashtel
