/*
 * Edits one line of text held as UTF-32, so that the caret, the anchor and the character limit all
 * count code points rather than bytes. The selection runs between the anchor, which stays put, and
 * the caret, which moves; both must stay within the text. Typed text and deleting keys change the
 * text and finish in Edited, which refreshes the view and raises onValueChanged, while SetText
 * refreshes without an event. Show derives the whole look from the current state and runs again in
 * each LateUpdate, so it must stay cheap to repeat.
 */
#include "platform/ui/text_field.h"

#include "platform/core/scheduler.h"
#include "platform/graphics/rich_text.h"
#include "platform/scene/object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace vashtel {
namespace {

constexpr char32_t kMask = U'*';
constexpr float kCaretWidth = 4;

bool IsLowerAscii(char32_t c) { return c >= U'a' && c <= U'z'; }
bool IsWordBreak(char32_t c) { return c == U' ' || c == U'-' || c == U'\''; }

}  // namespace

void TextField::Describe(Type<TextField>& type) {
    type.Requires<RectTransform>()
        .Property("text", &TextField::Text, &TextField::SetText)
        .Property("placeholder", &TextField::Placeholder, &TextField::SetPlaceholder)
        .Property("characterLimit", &TextField::characterLimit)
        .Property("contentType", &TextField::ContentTypeText, &TextField::SetContentTypeText)
        .Property("interactable", &TextField::interactable)
        .Property("textLabel", &TextField::TextLabelPath, &TextField::SetTextLabelPath)
        .Property("placeholderLabel", &TextField::PlaceholderLabelPath, &TextField::SetPlaceholderLabelPath)
        .Property("caret", &TextField::CaretPath, &TextField::SetCaretPath)
        .Property("selection", &TextField::SelectionPath, &TextField::SetSelectionPath)
        .Property("isFocused", &TextField::IsFocused)
        .Method("Focus", &TextField::Focus)
        .Event("onValueChanged", &TextField::onValueChanged)
        .Event("onEndEdit", &TextField::onEndEdit)
        .Watch("text", &TextField::onValueChanged);
}

std::string TextField::ContentTypeText() const {
    switch (contentType) {
        case ContentType::Standard: return "standard";
        case ContentType::Name: return "name";
        case ContentType::Password: return "password";
    }
    return {};
}

void TextField::SetContentTypeText(const std::string& text) {
    if (text == "standard") return void(contentType = ContentType::Standard);
    if (text == "name") return void(contentType = ContentType::Name);
    if (text == "password") return void(contentType = ContentType::Password);
    throw std::invalid_argument("a text field's content is standard, name or password, not " + text);
}

std::string TextField::Text() const { return EncodeUtf8(text_); }

// The limit is applied after decoding, so an accented letter stored as one code point but two
// bytes counts once.
void TextField::SetText(const std::string& text) {
    std::u32string set = DecodeUtf8(text);
    if (characterLimit > 0 && set.size() > std::size_t(characterLimit)) set.resize(std::size_t(characterLimit));
    // A binding that gives back the text being typed leaves the caret where the player put it.
    if (set != text_) {
        text_ = std::move(set);
        caret_ = anchor_ = text_.size();
    }
    Show();
}

std::string TextField::ShownText() const {
    // One mask per code point keeps the label as long as the text, so caret indexes mean the same
    // place in both.
    if (contentType == ContentType::Password) return EncodeUtf8(std::u32string(text_.size(), kMask));
    return EncodeUtf8(text_);
}

// The first argument becomes the fixed end and the second the caret, so the first may be the
// larger. Both are cut to the text's length.
void TextField::Select(std::size_t from, std::size_t to) {
    anchor_ = std::min(from, text_.size());
    caret_ = std::min(to, text_.size());
    caretSince_ = Scheduler::RealTime();
}

bool TextField::IsFocused() const { return EventSystem::Focused() == this; }

void TextField::Focus() {
    if (!interactable) return;
    EventSystem::SetFocus(this);
    Select(text_.size(), text_.size());
}

// A press on a field that is not interactable clears the focus, whoever holds it.
void TextField::OnPointerDown(PointerEvent& event) {
    if (!interactable) return EventSystem::SetFocus(nullptr);
    std::size_t at = CharacterAt(event.position);
    Select(at, at);
}

std::size_t TextField::CharacterAt(Vec2 canvasPoint) const {
    Label* label = textLabel.Get(GetObject());
    if (!label || text_.empty()) return text_.size();
    // The boundary between characters nearest to the point, along the line.
    float x = label->Rect().CanvasToLocal(canvasPoint).x;
    std::size_t best = 0;
    float distance = INFINITY;
    // A text of n characters has n + 1 boundaries, hence the <=. With boundaries at 0, 10 and 20,
    // x = 14 picks index 1 and x = 16 picks 2; a tie goes to the earlier one.
    for (std::size_t i = 0; i <= text_.size(); ++i) {
        float d = std::abs(label->CaretRect(i).x - x);
        if (d < distance) distance = d, best = i;
    }
    return best;
}

bool TextField::DeleteSelection() {
    if (anchor_ == caret_) return false;
    std::size_t from = SelectionStart(), to = SelectionEnd();
    text_.erase(from, to - from);
    caret_ = anchor_ = from;
    return true;
}

void TextField::OnText(std::string_view typed) {
    if (!interactable) return;
    std::u32string added;
    for (char32_t c : DecodeUtf8(typed)) {
        if (c >= 0x20 && c != 0x7F) added.push_back(c);  // one line: no breaks, tabs or controls
    }
    if (added.empty()) return;
    // Kept to compare at the end: replacing a selected "a" with a typed "a", or typing into a full
    // field, raises no event.
    std::u32string before = text_;
    // The selection goes before the room is counted: with a limit of 5 and "ell" selected in
    // "hello", three characters fit.
    DeleteSelection();
    if (characterLimit > 0) {
        // The text may already be over a limit that was lowered later; the unsigned subtraction
        // would then wrap to a huge room.
        std::size_t room = std::size_t(characterLimit) > text_.size() ? std::size_t(characterLimit) - text_.size() : 0;
        if (added.size() > room) added.resize(room);
    }
    if (contentType == ContentType::Name) {
        // A name starts each word with a capital, whatever the keyboard sent.
        for (std::size_t i = 0; i < added.size(); ++i) {
            // The start of the text counts as following a space; otherwise the previous character
            // comes from the typed run or, for its first character, from before the caret. Typing
            // "mary-ann" into an empty field gives "Mary-Ann".
            char32_t previous = caret_ + i == 0 ? U' ' : i > 0 ? added[i - 1] : text_[caret_ - 1];
            if (IsWordBreak(previous) && IsLowerAscii(added[i])) added[i] -= U'a' - U'A';
        }
    }
    text_.insert(caret_, added);
    caret_ = anchor_ = caret_ + added.size();
    caretSince_ = Scheduler::RealTime();
    if (text_ != before) Edited();
}

void TextField::OnKey(int code) {
    auto key = static_cast<Key>(code);
    std::size_t size = text_.size();
    bool collapsed = anchor_ == caret_;
    caretSince_ = Scheduler::RealTime();
    switch (key) {
        case Key::Backspace:
            if (!interactable) return;
            if (!DeleteSelection()) {
                if (caret_ == 0) return;
                // The caret steps back first, so the character before it goes. The anchor must
                // follow, or a selection would appear.
                text_.erase(--caret_, 1);
                anchor_ = caret_;
            }
            return Edited();
        case Key::Delete:
            if (!interactable) return;
            if (!DeleteSelection()) {
                // Nothing lies after the caret, so there is no change to report.
                if (caret_ == size) return;
                text_.erase(caret_, 1);
            }
            return Edited();
        case Key::Left: {
            // With a selection, an arrow goes to its edge instead of stepping: with 1 to 4
            // selected, Left lands on 1 and Right on 4.
            std::size_t to = !collapsed ? SelectionStart() : caret_ > 0 ? caret_ - 1 : 0;
            return Select(to, to);
        }
        case Key::Right: {
            std::size_t to = collapsed ? std::min(caret_ + 1, size) : SelectionEnd();
            return Select(to, to);
        }
        case Key::Home: return Select(0, 0);
        case Key::End: return Select(size, size);
        // Only the caret moves, so the selection grows away from the anchor and shrinks back
        // towards it.
        case Key::SelectLeft: return Select(anchor_, caret_ > 0 ? caret_ - 1 : 0);
        case Key::SelectRight: return Select(anchor_, std::min(caret_ + 1, size));
        case Key::SelectAll: return Select(0, size);
        case Key::Enter:
        case Key::Tab:
        // This only gives up the focus; onEndEdit is raised in OnFocusLost, so it does not depend
        // on which key ended the edit.
        case Key::Escape: return EventSystem::SetFocus(nullptr);
    }
}

void TextField::OnFocusLost() {
    anchor_ = caret_;
    Show();
    onEndEdit.Emit(Text());
}

void TextField::Edited() {
    Show();
    onValueChanged.Emit(Text());
}

void TextField::FollowCaret(Label& label) {
    RectTransform& area = label.Rect();
    // Recorded once, before the first slide. Reading it again later would take in the slide
    // already applied, and the label would drift.
    if (!labelHome_) labelHome_ = area.AnchoredPosition();
    const Rect& rect = area.LocalRect();
    const TextLayout& layout = label.Layout();
    float caretX = label.CaretRect(caret_).x - rect.x;
    // scroll_ is how far the text is slid to the left. In a label 100 wide, a caret at 130 gives
    // 30; moving the caret back to 10 then gives 10.
    if (caretX - scroll_ > rect.width) scroll_ = caretX - rect.width;
    if (caretX < scroll_) scroll_ = caretX;
    // A text that fits stays put; a longer one never leaves empty room after its end.
    float textLeft = layout.lines.empty() ? 0 : layout.lines[0].left;
    float textRight = layout.lines.empty() ? 0 : layout.lines[0].left + layout.lines[0].width;
    // When a text shrinks, the upper bound falls with it and the label slides back. The lower
    // bound is at most 0 and the upper at least 0, so the clamp's ends are in order.
    scroll_ = std::clamp(scroll_, std::min(0.0f, textLeft), std::max(0.0f, textRight - rect.width));
    if (area.AnchoredPosition() != *labelHome_ - Vec2(scroll_, 0))
        area.SetAnchoredPosition(*labelHome_ - Vec2(scroll_, 0));
}

// The label comes first because FollowCaret may move it, and the caret and selection rectangles
// are converted to canvas space through its position.
void TextField::Show() {
    Label* label = textLabel.Get(GetObject());
    if (label) {
        // The field's own text is one line, and never markup.
        label->richText = false;
        label->wrap = false;
        label->SetText(ShownText());
        FollowCaret(*label);
    }
    if (Label* hint = placeholderLabel.Get(GetObject())) {
        // An empty placeholder leaves whatever text the label already has.
        if (!placeholder_.empty()) hint->SetText(placeholder_);
        hint->GetObject().SetActive(text_.empty());
    }
    bool focused = IsFocused();
    // The caret blinks twice a second, and stays lit for a moment after each keystroke.
    double since = Scheduler::RealTime() - caretSince_;
    bool lit = focused && (since < 0.5 || std::fmod(since, 1.0) < 0.5);
    if (RectTransform* mark = caret.Get(GetObject())) {
        // While characters are selected the band stands in for the caret.
        mark->GetObject().SetActive(lit && anchor_ == caret_);
        if (label && lit) {
            Rect at = label->CaretRect(caret_);
            Vec2 low = label->Rect().LocalToCanvas({at.x, at.y});
            Vec2 high = label->Rect().LocalToCanvas({at.x, at.Top()});
            mark->SetCanvasRect({low.x - kCaretWidth / 2, low.y, kCaretWidth, high.y - low.y});
        }
    }
    if (RectTransform* band = selection.Get(GetObject())) {
        bool shown = focused && anchor_ != caret_ && label;
        band->GetObject().SetActive(shown);
        if (shown) {
            // One rectangle is enough because the text does not wrap: it runs from the bottom of
            // the first boundary to the top of the last.
            Rect from = label->CaretRect(SelectionStart()), to = label->CaretRect(SelectionEnd());
            Vec2 low = label->Rect().LocalToCanvas({from.x, from.y});
            Vec2 high = label->Rect().LocalToCanvas({to.x, to.Top()});
            band->SetCanvasRect({low.x, low.y, high.x - low.x, high.y - low.y});
        }
    }
}

}  // namespace vashtel
