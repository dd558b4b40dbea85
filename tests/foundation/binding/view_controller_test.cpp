#include "foundation/binding/view_controller.h"
#include "foundation/binding/content_binding.h"
#include "foundation/binding/list_selection.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"
#include "project_root.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// A text target.
class Text : public Component {
public:
    std::string text = "saved";
    static void Describe(Type<Text>& type) { type.Property("text", &Text::text); }
};

// A slider-like target: a value, a change event that carries it, and a press without value.
class Knob : public Component {
public:
    float value = 0;
    Signal<float> onChanged;
    Signal<> onPressed;
    static void Describe(Type<Knob>& type) {
        type.Property("value", &Knob::value).Event("onChanged", &Knob::onChanged).Event("onPressed", &Knob::onPressed);
    }
};

struct Vault : BaseSingeltonizableData {
    int coins = 0;
    int gems = 0;
    float volume = 0.5f;
};

// A row of a nested list.
struct Pick : ItemDataModel {
    std::string name;
};

// A list inside the vault's screen; it knows nothing of the screen that handles its choices.
class PickList : public BaseListControlModel<Vault> {
public:
    std::vector<std::unique_ptr<Pick>> picks;
    std::vector<IDataModel*> GetEnumerator() override {
        std::vector<IDataModel*> all;
        for (auto& pick : picks) all.push_back(pick.get());
        return all;
    }
    static void Describe(Type<PickList>& type) { DescribeSelection(type); }
};

class VaultControl : public BaseControlModel<Vault> {
public:
    int resets = 0;
    std::vector<std::string> picked;
    void OnPick(Pick* pick) { picked.push_back(pick ? pick->name : "nothing"); }
    std::string CoinsText() const { return std::to_string(model() ? model()->coins : 0) + " coins"; }
    bool HasGems() const { return model() && model()->gems > 0; }
    float Volume() const { return model() ? model()->volume : 0; }
    void SetVolume(float volume) { model()->volume = volume; }
    void OnReset() { ++resets; }
    static void Describe(Type<VaultControl>& type) {
        type.Property("CoinsText", &VaultControl::CoinsText)
            .Property("HasGems", &VaultControl::HasGems)
            .Property("Volume", &VaultControl::Volume, &VaultControl::SetVolume)
            .Method("OnReset", &VaultControl::OnReset)
            .Method("OnPick", &VaultControl::OnPick);
    }
};

// A nested control that the control above feeds: it shows what it is handed.
class EchoControl : public BaseControlModelNoDataModel {
public:
    std::string input;
    void SetInput(std::string value) {
        input = std::move(value);
        Raise();
    }
    std::string Input() const { return input; }
    std::string Shown() const { return "[" + input + "]"; }
    static void Describe(Type<EchoControl>& type) {
        type.Property("input", &EchoControl::Input, &EchoControl::SetInput).Property("Shown", &EchoControl::Shown);
    }
};

class ViewBinding : public ::testing::Test {
protected:
    void SetUp() override {
        Types::Register<Text, Component>("Text");
        Types::Register<Knob, Component>("Knob");
        Types::Register<BaseControlModel<>, Component>("BaseControlModel");
        Types::Register<VaultControl, BaseControlModel<>>("VaultControl");
        Types::Register<EchoControl, BaseControlModel<>>("EchoControl");
        Types::Register<PickList, BaseControlModel<>>("PickList");
        Types::Register<ViewController, Component>("ViewController");
        Content::SetRoot(ProjectRoot() / "tests/fixtures/binding");
        ContentBinding::Install();
    }
    void TearDown() override { Engine::Shutdown(); }
};

TEST_F(ViewBinding, RaisesCopyIntoTargetsAndEventsReachTheControl) {
    Engine::LoadScene("Vault");
    Engine::Frame(0);
    Scene& scene = Engine::ActiveScene();
    Vault& vault = SingletonDataModel<Vault>::Instance();
    EXPECT_EQ(scene.Find("Vault/Coins")->GetComponent<Text>()->text, "0 coins");
    EXPECT_FALSE(scene.Find("Vault/Badge")->IsActiveSelf());

    vault.coins = 120;
    vault.gems = 3;
    vault.Raise();
    EXPECT_EQ(scene.Find("Vault/Coins")->GetComponent<Text>()->text, "120 coins");
    EXPECT_TRUE(scene.Find("Vault/Badge")->IsActiveSelf());

    Knob& volume = *scene.Find("Vault/Volume")->GetComponent<Knob>();
    volume.onChanged.Emit(0.8f);  // the event sets the property; the next raise writes it back
    EXPECT_FLOAT_EQ(vault.volume, 0.8f);
    vault.Raise();
    EXPECT_FLOAT_EQ(volume.value, 0.8f);

    // The nested control is fed by the control above and shows what it was handed with its own views.
    EXPECT_EQ(scene.Find("Vault/Echo")->GetComponent<EchoControl>()->input, "120 coins");
    EXPECT_EQ(scene.Find("Vault/Echo/Shown")->GetComponent<Text>()->text, "[120 coins]");

    auto* control = scene.Find("Vault")->GetComponent<VaultControl>();
    scene.Find("Vault/Reset")->GetComponent<Knob>()->onPressed.Emit();
    EXPECT_EQ(control->resets, 1);

    // A nested list's choice reaches the screen's handler with the chosen row; the list's own view
    // does not take the row, though it sits on the list's object.
    auto& picks = *scene.Find("Vault/Picks")->GetComponent<PickList>();
    for (const char* name : {"axe", "bow"}) {
        picks.picks.push_back(std::make_unique<Pick>());
        picks.picks.back()->name = name;
    }
    picks.SelectItem(picks.picks[1].get(), true);
    picks.SelectItem(picks.picks[0].get(), false);  // a choice made without a tap is not announced
    EXPECT_EQ(control->picked, (std::vector<std::string>{"bow"}));

    scene.Find("Vault")->SetActive(false);  // no longer registered: the scene keeps what it shows
    vault.coins = 5;
    vault.Raise();
    EXPECT_EQ(scene.Find("Vault/Coins")->GetComponent<Text>()->text, "120 coins");
}

TEST_F(ViewBinding, TheContentCheckFindsEveryRowThatWouldDoNothing) {
    auto errors = ContentLoader::CheckAll();
    auto has = [&](const std::string& text) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(text) != e.npos; });
    };
    EXPECT_TRUE(has("scenes/Mistakes.xml:3: VaultControl has no property 'Nothing'"));
    EXPECT_TRUE(has("scenes/Mistakes.xml:5: VaultControl.CoinsText is a string, and 'value' takes a float"));
    EXPECT_TRUE(has("scenes/Mistakes.xml:6: VaultControl has no operation or property 'Missing'"));
    EXPECT_TRUE(has("scenes/Mistakes.xml:10: no control above binds '{CoinsText}'"));
    // A nested list's event is checked against the control above it, which handles it.
    EXPECT_TRUE(has("scenes/Mistakes.xml:7: VaultControl has no operation or property 'OnLost'"));
    EXPECT_TRUE(has("scenes/Mistakes.xml:8: VaultControl.OnPick cannot take the float that 'onChanged' hands on"));
    EXPECT_EQ(errors.size(), 6u) << ::testing::PrintToString(errors);  // a flag shown as text is fine
}

}  // namespace
}  // namespace vashtel
