#pragma once

#include "platform/scene/content_files.h"

#include <memory>
#include <string>
#include <vector>

namespace vashtel {

// Builds one element of a content file and its subtree into an object. Without `errors` a mistake
// throws a ContentError; with it, mistakes are collected there and the build goes on without them.
std::unique_ptr<Object> BuildContentElement(const std::shared_ptr<const ParsedFile>& file, pugi::xml_node element,
                                            const TemplateParameters& parameters,
                                            std::vector<std::string>* errors = nullptr);

}  // namespace vashtel
