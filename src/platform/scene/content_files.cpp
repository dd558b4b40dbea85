/*
 * Parses content XML, looks up template files and holds the installed handlers, each in a static
 * that is made on first use. Nothing drops a cached entry, so a file changed on disk after its
 * first good parse is not read again.
 */
#include "platform/scene/content_files.h"

#include <algorithm>

namespace vashtel {

ContentHandlers& InstalledContentHandlers() {
    static ContentHandlers handlers;
    return handlers;
}

namespace {

std::map<std::string, std::shared_ptr<const ParsedFile>, std::less<>>& ParsedFiles() {
    static std::map<std::string, std::shared_ptr<const ParsedFile>, std::less<>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const ParsedFile> ParseContentFile(std::string_view relative) {
    if (auto it = ParsedFiles().find(relative); it != ParsedFiles().end()) return it->second;
    std::string text = Content::ReadText(relative);
    auto file = std::make_shared<ParsedFile>();
    file->path = std::string(relative);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') file->lineStarts.push_back(std::ptrdiff_t(i + 1));
    }
    auto result = file->document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        auto line = std::upper_bound(file->lineStarts.begin(), file->lineStarts.end(), result.offset) -
                    file->lineStarts.begin() + 1;
        throw ContentError(file->path, int(line), result.description());
    }
    // Reached only after a good parse, so broken XML is read again, and throws again, on the next
    // request.
    ParsedFiles().emplace(file->path, file);
    return file;
}

const TemplateFile& FindTemplateFile(std::string_view name) {
    static std::map<std::string, TemplateFile, std::less<>> found;
    if (auto it = found.find(name); it != found.end()) return it->second;
    TemplateFile file{"templates/" + std::string(name) + ".xml", false};
    if (Content::Exists(file.path)) {
        file.exists = true;
    } else if (std::string screen = "templates/screens/" + std::string(name) + ".xml"; Content::Exists(screen)) {
        file = {std::move(screen), true};
    }
    // A missing template is kept too, with its templates/ path for use in messages. Map entries do
    // not move, so the returned reference stays valid as others are added.
    return found.emplace(std::string(name), std::move(file)).first->second;
}

}  // namespace vashtel
