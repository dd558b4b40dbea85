/*
 * Binds content attributes written with a leading '@' to localisation keys. The handler checks the
 * key and the property, then adds a row to the object's LocalizedProperties component, which it
 * creates when there is none. Add shows the text at once, and a language change applies every row
 * again.
 */
#include "foundation/binding/localized_content.h"

#include "platform/device/localization.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/object.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace vashtel {
namespace {

// The languages that lack a key, by name.
std::vector<std::string> LanguagesWithout(const std::string& key) {
    std::vector<std::string> lacking;
    std::string current = Localization::LanguageCode();
    for (const auto& language : Localization::Languages()) {
        // Each language is made current in turn to ask it for the key, and the one in use before
        // is put back afterwards. If none was current, the last one tried stays.
        Localization::SetLanguage(language);
        if (!Localization::Has(key)) lacking.push_back(language);
    }
    if (!current.empty()) Localization::SetLanguage(current);
    return lacking;
}

}  // namespace

void LocalizedProperties::Add(Row row) {
    rows.push_back(std::move(row));
    // One connection, made with the first row, serves all later rows too.
    if (!changed_.IsConnected()) {
        Handle<LocalizedProperties> self(this);
        changed_ = Localization::LanguageChanged.Connect([self] {
            if (self) self->Apply();
        });
    }
    Apply();
}

void LocalizedProperties::Apply() const {
    for (const auto& row : rows) {
        // The component may have died since its row was added; such a row is passed over but stays
        // in the list.
        if (Component* component = row.component.Get(); component && row.property->set) {
            row.property->set(*component, Value(Localization::Get(row.key)));
        }
    }
}

void LocalizedContent::Install() {
    ContentLoader::SetValueHandler('@', [](const AttributeContext& context) {
        // "@Title" gives the key "Title"; a lone "@" leaves it empty.
        std::string key(context.value.substr(1));
        if (key.empty()) context.Fail("a localised text is written @Key");
        if (!context.component || !context.property || context.property->kind != ValueKind::String) {
            context.Fail(fmt::format("'{}' takes no text, so '@{}' cannot go there", context.attribute, key));
        }
        if (ContentLoader::IsChecking()) {
            std::vector<std::string> lacking = LanguagesWithout(key);
            if (!lacking.empty()) {
                ContentLoader::Report(ContentError(context.file, context.line,
                                                   fmt::format("no text '{}' in {}", key, fmt::join(lacking, ", "))));
            }
        }
        auto* texts = context.object.GetComponent<LocalizedProperties>();
        if (!texts) texts = &context.object.AddComponent<LocalizedProperties>();
        texts->Add({.component = context.component, .property = context.property, .key = std::move(key)});
    });
}

}  // namespace vashtel
