#include "interface_fixture.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace vashtel {
namespace {

// Content reaches every widget by its plain name, sets its properties from text and follows its
// events with values of the declared kind.
TEST_F(Interface, WidgetsAreDescribedForContent) {
    RegisterInterfaceTypes();
    struct Case {
        const char* type;
        const char* event;
        ValueKind kind;
    };
    for (Case c :
         {Case{"Slider", "onValueChanged", ValueKind::Float}, Case{"Scrollbar", "onValueChanged", ValueKind::Float},
          Case{"Toggle", "onValueChanged", ValueKind::Bool}, Case{"ScrollView", "onValueChanged", ValueKind::Vec2},
          Case{"TextField", "onEndEdit", ValueKind::String}, Case{"CutoutMask", "onClick", ValueKind::None},
          Case{"Label", "TypingFinished", ValueKind::None}, Case{"Button", "onClick", ValueKind::None}}) {
        const TypeInfo* type = Types::Find(c.type);
        ASSERT_NE(type, nullptr) << c.type;
        EXPECT_TRUE(type->CanCreate()) << c.type;
        const EventInfo* event = type->FindEvent(c.event);
        ASSERT_NE(event, nullptr) << c.type;
        EXPECT_EQ(event->kind, c.kind) << c.type;
    }
    for (const char* name : {"RectTransform", "Canvas", "CanvasGroup", "SafeArea", "Mask", "Image", "ToggleGroup",
                             "Row", "Column", "Grid", "LayoutElement", "ContentFit"}) {
        EXPECT_NE(Types::Find(name), nullptr) << name;
    }
    EXPECT_NE(Types::Find("Toggle")->FindProperty("interactable"), nullptr);  // from its base

    // The order content writes them in: the range first, then the value, which it keeps to.
    Object& object = Add(canvas_, "Volume", "center", {0, 0}, {300, 40});
    auto& slider = object.AddComponent<Slider>();
    const TypeInfo& info = Types::Of<Slider>();
    for (auto [name, text] : {std::pair{"minValue", "18"}, std::pair{"maxValue", "99"},
                              std::pair{"wholeNumbers", "true"}, std::pair{"value", "20.6"}}) {
        ASSERT_TRUE(info.FindProperty(name)->parse(slider, text)) << name;
    }
    EXPECT_EQ(slider.Value(), 21);
    std::vector<Value> seen;
    Connection c = info.FindEvent("onValueChanged")->connect(slider, [&](const Value& v) { seen.push_back(v); });
    slider.SetValue(150);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(std::get<double>(seen[0]), 99);
    EXPECT_THROW(info.FindProperty("direction")->parse(slider, "sideways"), std::invalid_argument);

    // Text alignments read as the world's texts write them, and a wrong one is an error.
    auto& label = object.CreateChild("Caption").AddComponent<Label>();
    const PropertyInfo* align = Types::Of<Label>().FindProperty("alignment");
    ASSERT_TRUE(align->parse(label, "Center"));
    EXPECT_EQ(label.horizontal, HorizontalAlign::Center);
    ASSERT_TRUE(align->parse(label, "right"));
    EXPECT_EQ(label.horizontal, HorizontalAlign::Right);
    EXPECT_THROW(align->parse(label, "middle"), std::invalid_argument);
}

}  // namespace
}  // namespace vashtel
