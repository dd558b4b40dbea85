/*
 * Turns a tap on a linked text into an opened address. The click looks for the id under the
 * pointer, first through a link source on the object and otherwise through its label, maps that id
 * to one of three build-time addresses and hands it to the shared opener.
 */
#include "foundation/widgets/link_handler.h"

#include "build_settings.h"
#include "platform/core/log.h"
#include "platform/device/system_shell.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace vashtel {

const std::string LinkHandler::PrivacyUrl(build_settings::PrivacyUrl);
const std::string LinkHandler::TermsUrl(build_settings::TermsUrl);
const std::string LinkHandler::DefaultUrl(build_settings::HomeUrl);

std::string LinkHandler::UrlFor(std::string_view id) {
    if (id == "PrivacyID") return PrivacyUrl;
    if (id == "TermsID") return TermsUrl;
    return DefaultUrl;
}

void LinkHandler::OnPointerClick(PointerEvent& event) {
    const LinkSource* text = nullptr;
    // The first link source settles the matter: if it finds no link at the point, the label is not
    // asked.
    for (const auto& component : GetObject().Components()) {
        text = dynamic_cast<const LinkSource*>(component.get());
        if (text) break;
    }
    auto link = text ? text->LinkAt(event.position) : std::nullopt;
    // The interface's label knows the id under the pointer, though not its place in the text.
    if (auto* label = text ? nullptr : GetObject().GetComponent<Label>()) {
        // The label gives no place, so -1 fills the index, which only the log line reads.
        if (std::string id = label->LinkAt(event.position); !id.empty()) link = std::pair{-1, id};
    }
    if (!link) return;
    std::string url = UrlFor(link->second);
    Log::Info("URL clicked: linkInfo[{}].id={}   ==>   url={}", link->first, link->second, url);
    if (opener) opener->Open(url);
}

}  // namespace vashtel
