#pragma once

#include "platform/scene/content_loader.h"

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vashtel {

// A content file read once and kept for as long as an object made from it may be copied.
struct ParsedFile {
    std::string path;
    pugi::xml_document document;
    std::vector<std::ptrdiff_t> lineStarts;

    int LineOf(const pugi::xml_node& node) const {
        auto offset = node.offset_debug();
        return int(std::upper_bound(lineStarts.begin(), lineStarts.end(), offset) - lineStarts.begin()) + 1;
    }
};

// What the game has installed to handle bindings, events, built objects and its own attributes.
struct ContentHandlers {
    std::map<char, ContentLoader::ValueHandler> values;
    ContentLoader::EventHandler events;
    ContentLoader::BuiltHandler built;
    std::map<std::string, ContentLoader::AttributeHandler, std::less<>> attributes;
    std::vector<std::string>* checking = nullptr;  // where a check collects mistakes
};
ContentHandlers& InstalledContentHandlers();

// A content file by its path from the content folder, parsed once and kept; a mistake in its XML is
// a ContentError with the line.
std::shared_ptr<const ParsedFile> ParseContentFile(std::string_view relative);

// Where a template's file lies, and whether it is there. Every element of a scene asks, component
// types included, so the answers are kept as the parsed files are: content stays put while the game
// runs, and asking the file system again for each element took half of a large scene's building.
struct TemplateFile {
    std::string path;
    bool exists = false;
};

// A screen's own templates live apart from the kit, under templates/screens; kit names come first.
const TemplateFile& FindTemplateFile(std::string_view name);

}  // namespace vashtel
