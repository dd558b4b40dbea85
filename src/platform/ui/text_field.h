#pragma once

#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "platform/ui/child_ref.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"

#include <optional>
#include <string>

namespace vashtel {

class Label;

// A line of text the player types into. A press gives it the focus (and puts the caret under the
// finger); typed text and keys then edit it at the caret, replacing the selection; Enter, Tab,
// Escape or a press elsewhere ends the edit. It shows its text in one label and, while empty, the
// placeholder in another; the caret and the selection are descendant rectangles that it moves. A
// text longer than its label slides to keep the caret in view; a mask on the label's parent hides
// what lies beyond.
class TextField : public Component, public PointerDownHandler, public TextInputHandler {
public:
    enum class ContentType { Standard, Name, Password };

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;
    ChildRef<Label> textLabel, placeholderLabel;
    ChildRef<RectTransform> caret, selection;
    bool interactable = true;
    // Characters at most; 0 for no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;

    std::string Text() const;
    // Sets the text from code, cut to the limit, with the caret at its end; raises no event.
    void SetText(const std::string& text);
    const std::string& Placeholder() const { return placeholder_; }
    void SetPlaceholder(std::string placeholder) { placeholder_ = std::move(placeholder); }
    // What the text label shows: the text, or a dot for each character of a password.
    std::string ShownText() const;

    std::size_t Caret() const { return caret_; }
    // The selected characters, from the first to one past the last; empty when they are equal.
    std::size_t SelectionStart() const { return std::min(anchor_, caret_); }
    std::size_t SelectionEnd() const { return std::max(anchor_, caret_); }
    void Select(std::size_t from, std::size_t to);
    bool IsFocused() const;
    void Focus();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent&) override {}
    void OnText(std::string_view text) override;
    void OnKey(int key) override;
    void OnFocusLost() override;

    static void Describe(Type<TextField>& type);

protected:
    void OnEnable() override { Show(); }
    void LateUpdate() override { Show(); }

private:
    // Takes out the selection; true when there was one.
    bool DeleteSelection();
    void Edited();
    void Show();
    // Slides a text longer than its label sideways so that the caret stays in view.
    void FollowCaret(Label& label);
    std::size_t CharacterAt(Vec2 canvasPoint) const;

    std::string ContentTypeText() const;
    void SetContentTypeText(const std::string& text);
    std::string TextLabelPath() const { return textLabel.Path(); }
    void SetTextLabelPath(const std::string& path) { textLabel.SetPath(path); }
    std::string PlaceholderLabelPath() const { return placeholderLabel.Path(); }
    void SetPlaceholderLabelPath(const std::string& path) { placeholderLabel.SetPath(path); }
    std::string CaretPath() const { return caret.Path(); }
    void SetCaretPath(const std::string& path) { caret.SetPath(path); }
    std::string SelectionPath() const { return selection.Path(); }
    void SetSelectionPath(const std::string& path) { selection.SetPath(path); }

    std::u32string text_;
    std::string placeholder_;
    std::size_t caret_ = 0, anchor_ = 0;
    std::optional<Vec2> labelHome_;  // where content put the text label, before any sliding
    float scroll_ = 0;
    double caretSince_ = 0;  // when the caret last moved, so that it shows solid while in use
};

}  // namespace vashtel
