/*
 * Builds the message box, touch blocker, panels, popups and scene transition from bare objects and
 * checks how they show, stack and close. Most are reached through static calls that find the one
 * registered or current instance, so a test makes the object first and then calls the class. Time
 * passes only through Frames, which lets the tests pin down waits and fades. Localization keys
 * differ from most of their texts, so a translated label can be told from a raw one.
 */
#include "foundation/overlays/message_box.h"
#include "foundation/overlays/overlay_types.h"
#include "foundation/overlays/panels.h"
#include "foundation/overlays/ui_blocker.h"
#include "platform/device/localization.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"
#include "project_root.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// A text target, as any label of the interface offers one.
class Text : public Component {
public:
    std::string text;
    // The class is local to this test, so the overlays can write the text only through the
    // property described here.
    static void Describe(Type<Text>& type) { type.Property("text", &Text::text); }
};

Object& Child(Object& parent, const char* name) { return parent.CreateChild(name); }

// The caption sits on a child named "Label", the path that the Label helper of the fixture reads.
Object& ButtonObject(Object& parent, const char* name) {
    Object& button = Child(parent, name);
    button.AddComponent<Button>();
    Child(button, "Label").AddComponent<Text>();
    return button;
}

class Overlays : public ::testing::Test {
protected:
    void SetUp() override {
        Types::Register<Text, Component>("Text");
        Types::Register<RectTransform, Component>("RectTransform");
        Types::Register<Canvas, Component>("Canvas");
        Types::Register<CanvasGroup, Component>("CanvasGroup");
        RegisterOverlayTypes();
        Content::SetRoot(ProjectRoot() / "tests/fixtures/overlays");
        Engine::SetSceneBuilder(ContentLoader::BuildScene);
        // "No" maps to "Cancel" and "MSG_Warning" to "Careful", so a label that shows its key was
        // not translated.
        Localization::LoadTable("en", R"({"name": "English", "texts": {"MSG_Error": "Error", "MSG_Warning": "Careful",
                                         "OK": "OK", "No": "Cancel", "Body": "Something went wrong"}})",
                                "en.json");
        Localization::SetLanguage("en");
        UISystem::Install();
    }
    void TearDown() override {
        Engine::Shutdown();
        // The language table is not part of the scene, so it is cleared on its own.
        Localization::Clear();
    }

    // The object stays inactive until its texts and buttons stand, so MessageBox wakes with its
    // whole tree in place.
    static MessageBox& MakeBox() {
        Object& box = Engine::ActiveScene().CreateObject("MessageBox");
        box.SetActive(false);
        box.AddComponent<Canvas>();
        Child(box, "Title").AddComponent<Text>();
        Child(box, "Body").AddComponent<Text>();
        ButtonObject(box, "Positive");
        ButtonObject(box, "Negative");
        auto& component = box.AddComponent<MessageBox>();
        box.SetActive(true);  // wakes, registers and hides itself
        return component;
    }
    // No CanvasGroup is added here, yet the blocker test finds one after Show, so UIBlocker brings
    // it itself.
    static UIBlocker& MakeBlocker() {
        Object& blocker = Engine::ActiveScene().CreateObject("Blocker");
        blocker.AddComponent<Canvas>();
        return blocker.AddComponent<UIBlocker>();
    }
    static std::string Label(MessageBox& box, const char* button) {
        return box.GetObject().Find(std::string(button) + "/Label")->GetComponent<Text>()->text;
    }
    static bool Shown(MessageBox& box, const char* button) { return box.GetObject().Find(button)->IsActiveSelf(); }
    // The click goes straight to the button and skips the search for what lies under a finger. It
    // says nothing about whether another canvas covers the button.
    static void Click(MessageBox& box, const char* button) {
        box.GetObject().Find(button)->GetComponent<Button>()->Click();
    }
    static void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) Engine::Frame(seconds);
    }
};

TEST_F(Overlays, TheMessageBoxShowsTranslatedOrRawTextsAndTheButtonsOfItsUse) {
    MessageBox& box = MakeBox();
    EXPECT_FALSE(box.IsShown());
    int negatives = 0;
    // The positive button gets a caption but an empty callback; only the negative one counts.
    MessageBox::ShowAcceptCancel("MSG_Warning", "Body", "OK", {}, "No", [&] { ++negatives; });
    EXPECT_EQ(box.Title(), "Careful");
    EXPECT_EQ(box.Body(), "Something went wrong");
    EXPECT_EQ(Label(box, "Negative"), "Cancel");
    EXPECT_TRUE(Shown(box, "Positive") && Shown(box, "Negative"));

    int positives = 0;
    // The box is still open from the call above. The new use replaces it, hides the negative
    // button and drops its callback, so negatives stays 0.
    MessageBox::ShowAccept("MSG_Error", "Body", "OK", [&] { ++positives; });
    EXPECT_TRUE(Shown(box, "Positive"));
    EXPECT_FALSE(Shown(box, "Negative"));
    Click(box, "Positive");
    EXPECT_EQ(positives, 1);
    EXPECT_EQ(negatives, 0);
    EXPECT_FALSE(box.IsShown());

    // Raw texts stand as they are; a callback may open the box again.
    MessageBox::ShowRaw("Error", "MSG_Error 42", "Restart",
                        [] { MessageBox::ShowAccept("MSG_Warning", "Body", "OK"); });
    EXPECT_EQ(box.Body(), "MSG_Error 42");
    // The raw form with one button uses the negative one, not the positive.
    EXPECT_FALSE(Shown(box, "Positive"));
    EXPECT_EQ(Label(box, "Negative"), "Restart");
    // The callback opens the box again. The box must therefore close before it runs the callback;
    // closing afterwards would hide the new message.
    Click(box, "Negative");
    EXPECT_TRUE(box.IsShown());
    EXPECT_EQ(box.Title(), "Careful");
}

// The box is created first and still comes last in the list, so its place comes from the sorting
// order and not from the order of creation.
TEST_F(Overlays, TheMessageBoxLiesAboveTheBlockerAndTheSceneTransition) {
    MessageBox& box = MakeBox();
    MakeBlocker();
    UIBlocker::Show(true);
    UISceneTransition::Instance().Show();
    MessageBox::ShowAccept("MSG_Error", "Body", "OK");
    std::vector<Canvas*> canvases = UISystem::Canvases();
    // An assertion that ends the test, because the lines below index the list.
    ASSERT_EQ(canvases.size(), 3u);
    EXPECT_EQ(&canvases.back()->GetObject(), &box.GetObject());
    EXPECT_EQ(canvases[1]->GetObject().Name(), "SceneTransition");
}

TEST_F(Overlays, TheBlockerCatchesTouchesUntilHiddenAndAutoHidesOnGameTime) {
    UIBlocker::Show(true);  // none registered yet: nothing happens
    UIBlocker& blocker = MakeBlocker();
    // The early Show is not remembered: a blocker registered later stays hidden.
    EXPECT_FALSE(blocker.IsShown());

    // With false the blocker is transparent but still catches touches.
    UIBlocker::Show(false);
    auto* group = blocker.GetObject().GetComponent<CanvasGroup>();
    EXPECT_TRUE(blocker.IsShown());
    EXPECT_EQ(group->alpha, 0);
    EXPECT_TRUE(group->blocksRaycasts);

    // The second argument asks for hiding by itself after a wait.
    UIBlocker::Show(true, true);
    EXPECT_EQ(group->alpha, 1);
    Engine::SetTimeScale(0);
    // Three seconds of frames pass with game time stopped, and the wait does not advance.
    Frames(30);
    EXPECT_TRUE(blocker.IsShown());
    Engine::SetTimeScale(1);
    // 1.5 s pass, the wait starts again, and after another 1.5 s the blocker is still up. Without
    // the restart 3 s would have counted. Six more frames make 2.1 s since the last Show, and it
    // is gone.
    Frames(15);
    UIBlocker::Show(true, true);  // a new show starts the wait again
    Frames(15);
    EXPECT_TRUE(blocker.IsShown());
    Frames(6);
    EXPECT_FALSE(blocker.IsShown());
}

TEST_F(Overlays, PanelsSwitchUnderTheTransitionAndReturnThroughTheirHistory) {
    Object& managerObject = Engine::ActiveScene().CreateObject("Panels");
    Object& overlay = Child(managerObject, "Transition");
    auto& manager = managerObject.AddComponent<UITransitionManager>();
    overlay.SetActive(false);
    // The panel history belongs to the class, so entries from elsewhere must go before the size
    // checks below.
    UICanvas::RestartHistory();
    UICanvas& a = Child(managerObject, "A").AddComponent<UICanvas>();
    UICanvas& b = Child(managerObject, "B").AddComponent<UICanvas>();
    auto alpha = [](UICanvas& panel) { return panel.GetObject().GetComponent<CanvasGroup>()->alpha; };

    // No panel was open before, so there is nothing to switch away from, and the manager is idle
    // after 0.3 s.
    a.Show();
    Frames(3);
    EXPECT_EQ(UICanvas::CurrentPanel(), &a);
    EXPECT_FALSE(manager.IsTransitioning());

    b.Show();
    EXPECT_TRUE(manager.IsTransitioning());
    EXPECT_TRUE(overlay.IsActiveSelf());
    // At 0.2 s A has already faded out but still counts as current; the switch is seen at 0.4 s.
    // At 0.7 s B is opaque and the overlay is off.
    Frames(2);
    EXPECT_EQ(alpha(a), 0);
    EXPECT_EQ(UICanvas::CurrentPanel(), &a);  // B begins after 0.3 s
    Frames(2);
    EXPECT_EQ(UICanvas::CurrentPanel(), &b);
    Frames(3);
    EXPECT_EQ(alpha(b), 1);
    EXPECT_FALSE(overlay.IsActiveSelf());
    // The one entry is A, the panel that B replaced.
    EXPECT_EQ(UICanvas::panelHistory().size(), 1u);

    // Going back takes the entry out and does not add B, so the history ends empty.
    b.Back();
    Frames(3);
    EXPECT_EQ(UICanvas::CurrentPanel(), &a);
    EXPECT_EQ(alpha(a), 1);
    EXPECT_EQ(alpha(b), 0);
    EXPECT_TRUE(UICanvas::panelHistory().empty());
    a.Back();  // nothing to return to
    EXPECT_EQ(UICanvas::CurrentPanel(), &a);
}

TEST_F(Overlays, OnePopupAtATimeAndConfirmationActionsReplaceTheOldOnes) {
    Object& root = Engine::ActiveScene().CreateObject("Popups");
    Object& first = Child(root, "First");
    first.CreateChild("Yes").AddComponent<Button>();
    UIPopup& one = first.AddComponent<UIPopup>();
    UIPopup& two = Child(root, "Second").AddComponent<UIPopup>();

    std::vector<std::string> said;
    one.SetConfirmationActions([&] { said.push_back("old yes"); }, {});
    // The second call replaces both actions. If it added to them, the click would also record "old
    // yes".
    one.SetConfirmationActions([&] { said.push_back("yes"); }, [&] { said.push_back("no"); });
    one.Show();
    two.Show();
    EXPECT_EQ(UIPopup::CurrentPopup(), &two);
    // Showing a popup that another has displaced makes it current again.
    one.Show();
    EXPECT_EQ(UIPopup::CurrentPopup(), &one);
    // One click runs the action and closes the popup, which leaves no current one.
    first.Find("Yes")->GetComponent<Button>()->Click();
    EXPECT_EQ(said, std::vector<std::string>{"yes"});
    EXPECT_EQ(UIPopup::CurrentPopup(), nullptr);
    first.Find("Yes")->GetComponent<Button>()->Click();  // closed: its buttons no longer answer
    EXPECT_EQ(said.size(), 1u);
}

TEST_F(Overlays, TheSceneTransitionOutlivesTheSceneAndIsMadeAgainAfterHiding) {
    UISceneTransition& cover = UISceneTransition::Instance();
    // Instance makes the cover on demand, and it starts inactive.
    EXPECT_FALSE(cover.GetObject().IsActiveSelf());
    EXPECT_EQ(&UISceneTransition::Instance(), &cover);
    cover.Show();
    Engine::LoadScene("Next");
    Frames(1);
    // Exists has to be asked first: Instance would make a new cover and hide the loss of the old
    // one.
    ASSERT_TRUE(UISceneTransition::Exists());
    EXPECT_TRUE(UISceneTransition::Instance().GetObject().IsActiveInHierarchy());
    UISceneTransition::Instance().Hide();
    // Hiding removes the cover at once, before another frame runs.
    EXPECT_FALSE(UISceneTransition::Exists());
    Frames(1);
    EXPECT_NE(&UISceneTransition::Instance(), nullptr);
    EXPECT_TRUE(UISceneTransition::Exists());
}

}  // namespace
}  // namespace vashtel
