/*
 * Puts labels and text fields on a canvas with a real font, gives them text, keys and taps, and
 * checks what they measure, show, hold and announce. Text stops a test early when the font is
 * absent and builds labels of one size; Fields adds a text field wired to its child objects. Input
 * goes through EventSystem and is handled when Process runs, and a Refresh then brings the
 * rectangles up to date. Changes to text, bounds or focus therefore come first, the frame second
 * and the check on a rectangle last.
 */
#include "interface_fixture.h"
#include "platform/graphics/font.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text_field.h"
#include "project_root.h"

#include <cstdlib>
#include <filesystem>

namespace vashtel {
namespace {

// The body font from the checkout's font package, as the bake ships it.
std::shared_ptr<Font> BodyFont() {
    // The lambda runs on the first call only, so later tests share the loaded font. A null result
    // would be kept as well, which is why SetUp checks for it.
    static std::shared_ptr<Font> font = [] {
        std::filesystem::path files = ProjectRoot() / "node_modules" / "@fontsource" / "nunito" / "files";
        return Font::Load({files / "nunito-latin-700-normal.woff2", files / "nunito-latin-ext-700-normal.woff2"});
    }();
    return font;
}

class Text : public Interface {
protected:
    void SetUp() override {
        Interface::SetUp();
        // A fatal failure during SetUp makes GoogleTest skip the test body, so no test measures
        // text without a font.
        ASSERT_NE(BodyFont(), nullptr);
    }
    Label& AddLabel(Object& parent, const char* name, Vec2 size, const char* text) {
        auto& label = Add(parent, name, "center", {0, 0}, size).AddComponent<Label>();
        label.SetFont(BodyFont());
        // The expected sizes below multiply the font's measures by this 40, so the two have to
        // change together.
        label.fontSize = 40;
        label.SetText(text);
        return label;
    }
};

TEST_F(Text, LabelsMeasureTheirLines) {
    Label& line = AddLabel(canvas_, "Line", {10, 10}, "Hello");
    // With wrapping on, the rectangle's width of 10 would break the line; off, the text sets the
    // width through fitWidth.
    line.wrap = false;
    line.GetObject().AddComponent<ContentFit>().fitWidth = true;
    Label& block = AddLabel(canvas_, "Block", {300, 10}, "one two three four zero six seven eight nine ten");
    block.GetObject().AddComponent<ContentFit>();
    Refresh();
    // A second pass, because a size fitted in one pass reaches the placement in the next.
    Refresh();

    Vec2 hello = RectOf(line.GetObject())->Size();
    float lineHeight = BodyFont()->LineHeight() * 40;
    EXPECT_GT(hello.x, 60);
    EXPECT_LT(hello.x, 200);
    // The descender lies below the baseline and is negative, so subtracting it adds its depth to
    // the ascender.
    EXPECT_NEAR(hello.y, (BodyFont()->Ascender() - BodyFont()->Descender()) * 40, 1);
    EXPECT_FLOAT_EQ(RectOf(block.GetObject())->Width(), 300);  // wrapped text keeps its width
    // The block starts 10 high, so this needs both the wrapping at 300 and the fitted height.
    EXPECT_GT(RectOf(block.GetObject())->Height(), 2 * lineHeight);
    for (const TextLine& l : block.Layout().lines) EXPECT_LE(l.width, 300);

    line.SetText("Hello, wide world");  // a longer text asks for more room at the next layout
    Refresh();
    Refresh();
    EXPECT_GT(RectOf(line.GetObject())->Width(), hello.x * 2);

    // Nothing to draw draws nothing; a text draws a quad a letter.
    DrawList list;
    UISystem::Draw(list);
    std::size_t withText = list.ItemCount();
    line.SetText("");
    block.SetText("");
    DrawList empty;
    UISystem::Draw(empty);
    // Subtracting the count for empty labels cancels whatever else the canvas draws. The expected
    // string leaves out the spaces, which draw no quad, and keeps the comma: 15 characters of the
    // line and 39 of the block make 54.
    EXPECT_EQ(withText - empty.ItemCount(),
              std::string("Hello,wideworldonetwothreefourzerosixseveneightnineten").size());

    // Shrink-to-fit picks the largest size within the bounds at which the text fits its rectangle.
    block.autoSize = true;
    block.minSize = 10;
    block.maxSize = 80;
    block.SetText("Fits");
    // The box is too small for the text at 80 and roomy at 10, so the chosen size has to lie
    // strictly between the two.
    RectOf(block.GetObject())->SetSize({80, 60});
    // No Refresh comes before this, so Layout itself has to take in the new text, bounds and
    // rectangle.
    const TextLayout& fitted = block.Layout();
    EXPECT_GT(fitted.size, 10);
    EXPECT_LT(fitted.size, 80);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LE(fitted.extent.y, 60.01f);
}

TEST_F(Text, LinksAreFoundUnderThePointer) {
    Label& label = AddLabel(canvas_, "Terms", {800, 100}, "Read the <link=\"terms\">terms</link> first");
    label.horizontal = HorizontalAlign::Left;
    Refresh();
    ASSERT_EQ(label.Layout().linkAreas.size(), 1u);
    Rect area = label.Layout().linkAreas[0].rect;
    // Link areas are measured from the label's bottom-left corner. The label is 800 x 100 around
    // its centre, which puts that corner at (-400, -50) in its own space.
    Vec2 corner = RectOf(label.GetObject())->LocalToCanvas({-400, -50});
    EXPECT_EQ(label.LinkAt(corner + Vec2(area.x + area.width / 2, area.y + area.height / 2)), "terms");
    // Still on the same line of text, but 20 units to the left of the link, over the plain words
    // before it.
    EXPECT_EQ(label.LinkAt(corner + Vec2(area.x - 20, area.y + area.height / 2)), "");
}

TEST_F(Text, TypewriterRevealsAndCompletesAtOnce) {
    Label& label = AddLabel(canvas_, "Speech", {800, 200}, "");
    label.typewriterSpeed = 30;
    int finished = 0;
    Connection c = label.TypingFinished.Connect([&] { ++finished; });
    label.SetText("A long speech");
    Refresh();
    EXPECT_TRUE(label.IsTyping());
    label.CompleteTyping();
    EXPECT_FALSE(label.IsTyping());
    Refresh();
    // Counted after one more frame, so that a second announcement from the frame's own update
    // would show up here.
    EXPECT_EQ(finished, 1);

    label.SetText("Again");  // a new text types again from nothing
    Refresh();
    EXPECT_TRUE(label.IsTyping());
    for (int frame = 0; frame < 30; ++frame) Refresh();  // five letters at 30 a second
    EXPECT_FALSE(label.IsTyping());
    EXPECT_EQ(finished, 2);
}

// A field 600 x 88 in the middle of the canvas, covering x 660 to 1260 and y 496 to 584. Its
// labels are 560 wide, which leaves 20 on either side.
class Fields : public Text {
protected:
    void SetUp() override {
        Text::SetUp();
        Object& object = Add(canvas_, "Field", "center", {0, 0}, {600, 88});
        object.AddComponent<Image>();
        AddLabel(object, "Text", {560, 60}, "");
        AddLabel(object, "Hint", {560, 60}, "");
        Add(object, "Caret", "center", {0, 0}, {4, 40}).AddComponent<Image>();
        field_ = &object.AddComponent<TextField>();
        // The paths are relative to the field's own object, whose children were made above.
        field_->textLabel.SetPath("Text");
        field_->placeholderLabel.SetPath("Hint");
        field_->caret.SetPath("Caret");
        field_->SetPlaceholder("Your name");
        Refresh();
    }
    // The tap lands on the field's centre; the frame after it lets the caret show and take its
    // place.
    void Focus() {
        Tap({960, 540});
        Refresh();
    }

    TextField* field_ = nullptr;
};

TEST_F(Fields, EditingAtTheCaret) {
    struct Case {
        const char* name;
        // In characters, not bytes; 0 sets no limit.
        int limit;
        std::vector<std::variant<const char*, Key>> input;
        const char* expected;
    };
    // With a limit of 5, "héll" takes four places although é is two bytes in UTF-8, "owor" adds
    // only its o, and "ld" adds nothing. With a limit of 3, the selected c gives up its place
    // first, so of "xyz" only the x goes in.
    Case cases[] = {
        {"typing", 0, {"hé", "llo"}, "héllo"},
        {"backspace", 0, {"héllo", Key::Backspace, Key::Backspace}, "hél"},
        {"backspace at the start", 0, {"ab", Key::Home, Key::Backspace, Key::Delete}, "b"},
        {"inserting", 0, {"ac", Key::Left, "b", Key::End, "d"}, "abcd"},
        {"replacing a selection", 0, {"abcdef", Key::SelectLeft, Key::SelectLeft, "X"}, "abcdX"},
        {"select all and delete", 0, {"abc", Key::SelectAll, Key::Backspace}, ""},
        {"limit", 5, {"héll", "owor", "ld"}, "héllo"},
        {"limit with a selection", 3, {"abc", Key::SelectLeft, "xyz"}, "abx"},
        {"one line", 0, {"a\nb\tc"}, "abc"},
    };
    for (const Case& c : cases) {
        field_->characterLimit = c.limit;
        // Emptied before the tap, the field has only one place for the caret, so no case depends
        // on where the last one left it.
        field_->SetText("");
        Focus();
        // Text and keys are handed over by turns and processed together afterwards, so their order
        // has to survive: "ac", Left, "b", End, "d" gives "abcd" only in that sequence.
        for (const auto& step : c.input) {
            if (auto* text = std::get_if<const char*>(&step)) {
                EventSystem::TypeText(*text);
            } else {
                EventSystem::PressKey(std::get<Key>(step));
            }
        }
        EventSystem::Process();
        EXPECT_EQ(field_->Text(), c.expected) << c.name;
    }
    // A binding that sets the text the field holds, as it does after each edit, moves no caret.
    field_->characterLimit = 0;
    field_->SetText("");
    Focus();
    EventSystem::TypeText("ac");
    EventSystem::PressKey(Key::Left);
    EventSystem::Process();
    // The caret stands between a and c. If setting the same text sent it to the end, the b would
    // give "acb".
    field_->SetText("ac");
    EventSystem::TypeText("b");
    EventSystem::Process();
    EXPECT_EQ(field_->Text(), "abc");
}

TEST_F(Fields, FocusEventsPlaceholderCaretAndPassword) {
    Object& hint = *field_->GetObject().Find("Hint");
    Object& caret = *field_->GetObject().Find("Caret");
    EXPECT_TRUE(hint.IsActiveSelf());
    EXPECT_EQ(hint.GetComponent<Label>()->Text(), "Your name");
    EXPECT_FALSE(caret.IsActiveSelf());

    std::vector<std::string> changes, ends;
    Connection c1 = field_->onValueChanged.Connect([&](const std::string& text) { changes.push_back(text); });
    Connection c2 = field_->onEndEdit.Connect([&](const std::string& text) { ends.push_back(text); });
    EventSystem::TypeText("ignored");  // nothing has the focus yet
    EventSystem::Process();
    Focus();
    EXPECT_TRUE(field_->IsFocused());
    EXPECT_TRUE(caret.IsActiveSelf());
    float emptyCaret = RectOf(caret)->CanvasRect().x;

    EventSystem::TypeText("ab");
    EventSystem::PressKey(Key::Backspace);
    EventSystem::Process();
    Refresh();
    // The two letters typed in one call make one change, and the Backspace makes the other.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "a"}));
    EXPECT_FALSE(hint.IsActiveSelf());
    EXPECT_GT(RectOf(caret)->CanvasRect().x, emptyCaret + 10);  // after the letter

    EventSystem::PressKey(Key::Enter);
    EventSystem::Process();
    EXPECT_FALSE(field_->IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"a"});
    Refresh();
    EXPECT_FALSE(caret.IsActiveSelf());

    Focus();
    // Nothing was typed since the field got the focus again, and the end is still announced.
    Tap({100, 100});  // a press elsewhere ends the edit too
    EXPECT_EQ(ends.size(), 2u);

    // A text longer than the field slides to keep the caret in view, and back at the start.
    Object& text = *field_->GetObject().Find("Text");
    // The resting place of the text, taken before it slides, to compare with after Home.
    Vec2 home = RectOf(text)->AnchoredPosition();
    Focus();
    EventSystem::TypeText(std::string(60, 'w'));
    EventSystem::Process();
    Refresh();
    EXPECT_LT(RectOf(text)->AnchoredPosition().x, home.x - 500);
    float caretX = RectOf(caret)->CanvasRect().x;
    // The field's left and right edges, 300 to either side of its centre.
    EXPECT_GT(caretX, 960 - 300);
    EXPECT_LT(caretX, 960 + 300);
    EventSystem::PressKey(Key::Home);
    EventSystem::Process();
    Refresh();
    EXPECT_EQ(RectOf(text)->AnchoredPosition(), home);
    EventSystem::PressKey(Key::Enter);
    EventSystem::Process();

    field_->contentType = TextField::ContentType::Password;
    field_->SetText("secret");
    Refresh();
    // Only the label shows stars, one for each letter; the field goes on holding the real text.
    EXPECT_EQ(field_->GetObject().Find("Text")->GetComponent<Label>()->Text(), "******");
    EXPECT_EQ(field_->Text(), "secret");

    field_->contentType = TextField::ContentType::Name;
    field_->SetText("");
    Focus();
    EventSystem::TypeText("ana maría o'neil");
    EventSystem::Process();
    // A capital goes to the first letter, and to a letter after a space or an apostrophe. The í
    // inside a word passes unchanged.
    EXPECT_EQ(field_->Text(), "Ana María O'Neil");
}

}  // namespace
}  // namespace vashtel
