/*
 * Loads scenes and templates from fixture folders through the content loader and checks the
 * objects, components and messages that come out. Three small component types stand in for real
 * ones; the fixture registers them by name, points the content root at the good fixtures and makes
 * the loader the engine's scene builder. Most of this state belongs to the process and not to one
 * test, so a test that installs handlers takes them out again, and one that changes the root
 * relies on the next SetUp to set it back.
 */
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"
#include "project_root.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// A text with a tint, standing in for the real label of the interface layer.
class Label : public Component {
public:
    std::string text;
    Color tint{1, 1, 1, 1};
    // The strings are the attribute names as content writes them, and handlers get them too: a
    // binding on this property is reported as "text".
    static void Describe(Type<Label>& type) { type.Property("text", &Label::text).Property("tint", &Label::tint); }
};

// A component with a number, and an event that content can subscribe to.
class Counter : public Component {
public:
    int step = 1;
    Signal<> Changed;
    static void Describe(Type<Counter>& type) {
        // Content knows the event as "onChanged", whatever the C++ member is called.
        type.Property("step", &Counter::step).Event("onChanged", &Counter::Changed);
    }
};

// A component that keeps a place of its own, as an interface rectangle does.
class Place : public Component {
public:
    Vec2 position;
    int layer = 0;
    static void Describe(Type<Place>& type) {
        // Objects have a position of their own, so this property shares its name with theirs; the
        // tests below settle which of the two an attribute sets.
        type.Property("position", &Place::position).Property("layer", &Place::layer);
    }
};

std::filesystem::path Fixtures(const char* folder) { return ProjectRoot() / "tests/fixtures" / folder; }

class ContentLoading : public ::testing::Test {
protected:
    // This runs before every test, so in one process the same names are registered again and
    // again. Types, root and builder must all be in place before a scene is asked for.
    void SetUp() override {
        Types::Register<Label, Component>("Label");
        Types::Register<Counter, Component>("Counter");
        Types::Register<Place, Component>("Place");
        Content::SetRoot(Fixtures("content"));
        Engine::SetSceneBuilder(ContentLoader::BuildScene);
    }
    void TearDown() override { Engine::Shutdown(); }

    static Scene& Load(const char* name) {
        Engine::LoadScene(name);
        // The frame lets the requested scene be built and become active, so the reference is taken
        // only after it.
        Engine::Frame(1 / 60.0);
        return Engine::ActiveScene();
    }
};

TEST_F(ContentLoading, TemplatesTakeParametersSlotsAndAttributes) {
    Scene& scene = Load("Sample");
    Object* root = scene.Find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Position(), Vec2(10, 20));

    Object* card = scene.Find("Root/Card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetComponent<Label>()->text, "Vault");
    EXPECT_EQ(card->GetComponent<Label>()->tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(card->Position(), Vec2(5, 5));  // an undeclared attribute lands on the template's root
    ASSERT_NE(scene.Find("Root/Card/Header/Extra"), nullptr);
    // A parameter is also replaced in the middle of a longer text and deep inside the template:
    // title "Vault" gives "end of Vault".
    EXPECT_EQ(scene.Find("Root/Card/Footer")->GetComponent<Label>()->text, "end of Vault");

    Object* plain = scene.Find("Root/Renamed");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetComponent<Counter>()->step, 3);
    EXPECT_EQ(plain->Children().back()->Name(), "Appended");  // no slot: children go last

    Object* hidden = scene.Find("Root/Hidden");
    // Find reaches inactive objects as well, and their components already hold the values from
    // content.
    EXPECT_FALSE(hidden->IsActiveSelf());
    EXPECT_EQ(hidden->GetComponent<Counter>()->step, 2);

    // A component with a place of its own takes "position", on an instance too, and whichever
    // attribute comes first.
    for (const char* name : {"Root/Pinned", "Root/Late"}) {
        Object* placed = scene.Find(name);
        ASSERT_NE(placed, nullptr) << name;
        // The value must go to the component instead of the object, not to both, or the place
        // would count twice.
        EXPECT_EQ(placed->Local().position, Vec2(0, 0)) << name;
    }
    EXPECT_EQ(scene.Find("Root/Pinned")->GetComponent<Place>()->position, Vec2(7, 8));
    EXPECT_EQ(scene.Find("Root/Late")->GetComponent<Place>()->position, Vec2(3, 4));
    // Taking "position" for the component must not cost the instance its other attributes.
    EXPECT_EQ(scene.Find("Root/Late")->GetComponent<Place>()->layer, 2);
}

TEST_F(ContentLoading, ClonesAndInstancesAreMadeAsContentMadeThem) {
    Scene& scene = Load("Sample");
    Object& copy = ContentLoader::Clone(*scene.Find("Root/Card"), scene.Root());
    EXPECT_EQ(copy.GetComponent<Label>()->text, "Vault");
    EXPECT_NE(copy.Find("Header/Extra"), nullptr);

    Object& made = ContentLoader::Instantiate("Card", scene.Root(), {{"title", "Shop"}});
    EXPECT_EQ(made.GetComponent<Label>()->text, "Shop");
    EXPECT_EQ(made.GetComponent<Label>()->tint, (Color{1, 1, 1, 1}));  // the declared default
    // Instantiate returns a reference and so has no empty result to give; an unknown template is
    // reported by throwing.
    EXPECT_THROW(ContentLoader::Instantiate("Nowhere", scene.Root()), ContentError);
}

TEST_F(ContentLoading, BindingsAndEventsGoToTheInstalledHandlers) {
    std::vector<std::string> seen;
    // The handler is chosen by the character a value starts with, so "{Title}" comes here while
    // plain text goes on to the property.
    ContentLoader::SetValueHandler('{', [&](const AttributeContext& context) {
        seen.push_back(std::string(context.attribute) + "=" + std::string(context.value));
    });
    ContentLoader::SetEventHandler([&](const AttributeContext& context, const EventInfo& event) {
        seen.push_back(event.name + ":" + std::string(context.value));
    });
    // The binding arrives as a parameter. The template puts it into its text attribute first and
    // the handler is looked up after that, which is why the entry reads "text={Title}" and not
    // "title={Title}".
    Object& made = ContentLoader::Instantiate("Card", Engine::ActiveScene().Root(), {{"title", "{Title}"}});
    (void)made;
    auto errors = ContentLoader::CheckAll();
    // The message is evaluated only when the expectation fails, which is just when the list has a
    // first entry.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_NE(std::find(seen.begin(), seen.end(), "text={Title}"), seen.end());
    // Both handlers refer to the local list and are held outside this test, so they must go before
    // the list does.
    ContentLoader::SetValueHandler('{', nullptr);
    ContentLoader::SetEventHandler(nullptr);
}

TEST_F(ContentLoading, MistakesNameTheirFileAndLine) {
    Content::SetRoot(Fixtures("broken"));
    auto errors = ContentLoader::CheckAll();
    auto has = [&](const std::string& text) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(text) != e.npos; });
    };
    EXPECT_TRUE(has("scenes/Broken.xml:3: 'Mystery' is neither a template nor a component type"));
    EXPECT_TRUE(has("scenes/Broken.xml:4: 'purple' is not a valid"));
    EXPECT_TRUE(has("scenes/Broken.xml:5: no property 'colour'"));
    EXPECT_TRUE(has("scenes/Broken.xml:6: unknown type in 'Nothing.value'"));
    EXPECT_TRUE(has("templates/Uses.xml:2: unknown template parameter 'unknown'"));
    // The searches above match parts of messages; the exact count adds that no mistake is reported
    // twice or drags further errors behind it.
    EXPECT_EQ(errors.size(), 5u);

    Engine::LoadScene("Broken");
    Engine::Frame(1 / 60.0);  // a scene that fails to load is logged, and the game goes on
    EXPECT_EQ(Engine::ActiveScene().Name(), "Broken");
}

}  // namespace
}  // namespace vashtel
