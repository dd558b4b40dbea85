#include "foundation/widgets/link_handler.h"

#include "platform/core/log.h"
#include "platform/device/system_shell.h"
#include "platform/scene/object.h"

namespace vashtel {

std::string LinkHandler::UrlFor(std::string_view id) {
    if (id == "PrivacyID") return PrivacyUrl;
    if (id == "TermsID") return TermsUrl;
    return DefaultUrl;
}

void LinkHandler::OnPointerClick(PointerEvent& event) {
    const LinkSource* text = nullptr;
    for (const auto& component : GetObject().Components()) {
        if ((text = dynamic_cast<const LinkSource*>(component.get()))) break;
    }
    auto link = text ? text->LinkAt(event.position) : std::nullopt;
    if (!link) return;
    std::string url = UrlFor(link->second);
    Log::Info("URL clicked: linkInfo[{}].id={}   ==>   url={}", link->first, link->second, url);
    if (opener) opener->Open(url);
}

}  // namespace vashtel
