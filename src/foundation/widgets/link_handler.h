#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

#include <optional>
#include <string>

namespace vashtel {

class LinkOpener;

// A text whose links can be found under a point, with their places in the text; without one the
// handler asks the object's label.
class LinkSource {
public:
    virtual ~LinkSource() = default;
    // The index and id of the link under a canvas point, if any.
    virtual std::optional<std::pair<int, std::string>> LinkAt(Vec2 canvasPoint) const = 0;
};

// Opens the address of a link in a rich text when it is tapped: the privacy page for
// "PrivacyID", the terms for "TermsID", the game's page for any other.
class LinkHandler : public Component, public PointerClickHandler {
public:
    // The addresses are build settings.
    static const std::string PrivacyUrl;
    static const std::string TermsUrl;
    static const std::string DefaultUrl;

    // Where links open; the app sets the system's browser.
    static inline LinkOpener* opener = nullptr;

    static std::string UrlFor(std::string_view id);
    void OnPointerClick(PointerEvent& event) override;
    static void Describe(Type<LinkHandler>&) {}
};

}  // namespace vashtel
