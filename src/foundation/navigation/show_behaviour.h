#pragma once

#include "foundation/binding/data_model.h"
#include "platform/scene/component.h"

#include <optional>
#include <stack>
#include <string>
#include <vector>

namespace vashtel {

class CanvasGroup;

// A navigation node: one screen, panel or popup of a scene's tree, reached from the root by a
// dotted path of its ancestors' commands ("Fighter.Weapons.Compare"). Showing a node fades it in
// and its siblings out; a stack shared by every node remembers the paths that `Back` returns to.
// Fades run on unscaled time at five opacity units a second.
class BaseShowBehaviour : public Component {
public:
    // One child as the paths see it.
    struct ChildCommand {
        std::string command;
        Handle<BaseShowBehaviour> element;
    };

    // The observable record that every navigation raises, for views that test what is shown.
    struct showBehaviourDataModel : BaseSingeltonizableData {};
    using ShowBehaviourDataModel = SingletonDataModel<showBehaviourDataModel>;

    static constexpr float speed = 5;

    // This node's segment in its parent's paths; content names a child by it.
    std::string command;
    std::string defaultElement;
    bool forceHide = false;
    // The children in path order. Children that name a command join it when first needed.
    std::vector<ChildCommand> elements;

    void Show(const std::string& screen, bool useStack);
    void Hide(const std::string& screen);
    bool IsActive(const std::string& path);
    void Clear(const std::optional<std::string>& defaultElement);
    // Returns to the last path shown with the stack; with nothing to return to it shows
    // `lastScreen`, and without that it does nothing.
    void Back();
    // Whether a path leads to a node under this one, without a word in the log when it does not.
    bool HasPath(const std::string& path);
    // The path that reaches this node from the top of its tree, or none while it is hidden.
    std::optional<std::string> GetCurrentPath();

    bool IsShown() const { return isShown_; }

    static std::vector<std::optional<std::string>>& screenStack();
    static std::optional<std::string>& lastScreen();

    static void Describe(Type<BaseShowBehaviour>& type);

protected:
    void OnEnable() override;
    void Update() override;
    virtual void show(bool forced);
    virtual void hide(bool forced);
    virtual bool IsPopup() const { return false; }

    CanvasGroup& Group();

private:
    BaseShowBehaviour* FindElement(const std::string& path);
    BaseShowBehaviour* Child(const std::string& segment);
    void HideAllSiblings(BaseShowBehaviour& element);
    void HideAllChildrenExceptDefault();
    void GatherElements();
    void SetInput(bool taken);

    Handle<CanvasGroup> canvasGroup_;
    float alphaTarget_ = 0;
    float alphaCurrent_ = 0;
    bool isShown_ = false;
    bool gathered_ = false;
};

class PanelShowBehaviour : public BaseShowBehaviour {
public:
    static void Describe(Type<PanelShowBehaviour>&) {}
};

class ScreenShowBehaviour : public BaseShowBehaviour {
public:
    static void Describe(Type<ScreenShowBehaviour>&) {}
};

// A node shown over its siblings: showing it leaves them as they are.
class PopupShowBehaviour : public BaseShowBehaviour {
public:
    static void Describe(Type<PopupShowBehaviour>&) {}

protected:
    bool IsPopup() const override { return true; }
};

// The root node of a scene, which every caller reaches through `Instance`.
class RootShowBehaviour : public BaseShowBehaviour {
public:
    // The root of the scene that woke last; empty once that root is gone.
    static RootShowBehaviour* Instance() { return instance_.Get(); }

    // Starts the scene with an empty stack and the default child as the screen to return to, as
    // a scene whose screens stack does when it opens.
    bool clearOnWake = false;

    static void Describe(Type<RootShowBehaviour>& type) {
        type.Property("clearOnWake", &RootShowBehaviour::clearOnWake);
    }

protected:
    void Awake() override;

private:
    static inline Handle<RootShowBehaviour> instance_;
};

// Registers the navigation nodes for content.
void RegisterNavigationTypes();

}  // namespace vashtel
