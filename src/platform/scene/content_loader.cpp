/*
 * Turns content files into object trees, copies objects made from content and checks all the
 * content for mistakes. Each build parses or makes a document and hands its elements to
 * BuildContentElement; AddChild then takes the finished subtree and wakes it if the parent is in a
 * scene and active. The handlers, and the list whose presence means a check is running, sit in
 * InstalledContentHandlers and are shared by every build.
 */
#include "platform/scene/content_loader.h"

#include "platform/scene/content_builder.h"
#include "platform/scene/content_files.h"
#include "platform/scene/scene.h"

#include <algorithm>
#include <filesystem>

namespace vashtel {

const std::string& ContentSource::Path() const {
    static const std::string none;
    return file ? file->path : none;
}

[[noreturn]] void AttributeContext::Fail(const std::string& message) const { throw ContentError(file, line, message); }

void ContentLoader::BuildScene(Scene& scene) {
    auto file = ParseContentFile("scenes/" + scene.Name() + ".xml");
    pugi::xml_node root = file->document.document_element();
    if (std::string_view(root.name()) != "Scene")
        throw ContentError(file->path, file->LineOf(root), "expected <Scene>");
    for (pugi::xml_node element : root.children()) {
        if (element.type() != pugi::node_element) continue;
        // Each root element joins the scene before the next one is built, so its objects can wake
        // before later ones exist, and a mistake further down leaves the earlier ones in place.
        scene.Root().AddChild(BuildContentElement(file, element, {}));
    }
}

Object& ContentLoader::Instantiate(std::string_view templateName, Object& parent,
                                   const TemplateParameters& parameters) {
    if (!HasTemplate(templateName)) throw ContentError(FindTemplateFile(templateName).path, 0, "missing template");
    // An instance made from code: a one-element document standing for <Name parameters.../>.
    auto call = std::make_shared<ParsedFile>();
    // This document has no line starts, so LineOf gives 1 for its element; the path has to tell
    // the reader of a message where the object came from.
    call->path = "(" + std::string(templateName) + " made by the game)";
    pugi::xml_node element = call->document.append_child(std::string(templateName).c_str());
    // The parameters become attributes, as if written in a content file, which is why the build
    // below gets an empty parameter set.
    for (const auto& [name, value] : parameters) element.append_attribute(name.c_str()).set_value(value.c_str());
    std::unique_ptr<Object> built = BuildContentElement(call, element, {});
    return parent.AddChild(std::move(built));
}

Object& ContentLoader::Clone(const Object& original, Object& parent) {
    const auto& source = original.Source();
    if (!source || !source->file)
        throw std::logic_error("only objects made from content can be copied: " + original.Name());
    // The stored handle points into the document that source->file keeps alive. The copy is built
    // from that element and the parameters of the first build, so changes made to the original
    // since then are not carried over.
    pugi::xml_node element(static_cast<pugi::xml_node_struct*>(const_cast<void*>(source->element)));
    std::unique_ptr<Object> built = BuildContentElement(source->file, element, source->parameters);
    return parent.AddChild(std::move(built));
}

std::unique_ptr<Object> ContentLoader::BuildDetached(std::string_view relativePath) {
    auto file = ParseContentFile(relativePath);
    pugi::xml_node root = file->document.document_element();
    // The holder has no scene, so AddChild wakes nothing here.
    auto holder = std::make_unique<Object>(std::string(relativePath));
    for (pugi::xml_node element : root.children()) {
        if (element.type() == pugi::node_element) holder->AddChild(BuildContentElement(file, element, {}));
    }
    return holder;
}

bool ContentLoader::HasTemplate(std::string_view name) {
    // The capital is tested first, so empty and lower-case names never reach the file lookup or
    // its cache.
    return !name.empty() && std::isupper(static_cast<unsigned char>(name.front())) && FindTemplateFile(name).exists;
}

void ContentLoader::SetValueHandler(char prefix, ValueHandler handler) {
    InstalledContentHandlers().values[prefix] = std::move(handler);
}
void ContentLoader::SetEventHandler(EventHandler handler) { InstalledContentHandlers().events = std::move(handler); }
void ContentLoader::SetBuiltHandler(BuiltHandler handler) { InstalledContentHandlers().built = std::move(handler); }

void ContentLoader::SetAttributeHandler(std::string name, AttributeHandler handler) {
    InstalledContentHandlers().attributes[std::move(name)] = std::move(handler);
}

void ContentLoader::Report(const ContentError& error) {
    if (!InstalledContentHandlers().checking) throw error;
    auto& errors = *InstalledContentHandlers().checking;
    // A template used by several scenes can give the same mistake many times; equal messages are
    // kept once.
    if (std::find(errors.begin(), errors.end(), error.what()) == errors.end()) errors.push_back(error.what());
}

bool ContentLoader::IsChecking() { return InstalledContentHandlers().checking != nullptr; }

std::vector<std::string> ContentLoader::CheckAll() {
    std::vector<std::string> errors;
    InstalledContentHandlers().checking = &errors;
    struct Done {
        // Clears the pointer on every way out. It is declared after the list, so it is destroyed
        // first and the pointer never outlives what it points to.
        ~Done() { InstalledContentHandlers().checking = nullptr; }
    } done;
    auto check = [&](const std::string& relative, bool isTemplate) {
        try {
            auto file = ParseContentFile(relative);
            pugi::xml_node root = file->document.document_element();
            if (isTemplate) {
                // A template is checked through an instance with its parameters' defaults.
                auto name = std::filesystem::path(relative).stem().string();
                auto call = std::make_shared<ParsedFile>();
                call->path = relative;
                call->document.append_child(name.c_str());
                // The built tree is dropped at once. It never joins a scene, so none of its
                // components wake.
                BuildContentElement(call, call->document.document_element(), {}, &errors);
                return;
            }
            for (pugi::xml_node element : root.children()) {
                if (element.type() == pugi::node_element) BuildContentElement(file, element, {}, &errors);
            }
        } catch (const std::exception& error) {
            // A file that throws, for example on broken XML, ends only its own check; the next
            // file still gets its turn.
            errors.push_back(error.what());
        }
    };
    for (std::string_view folder : {"scenes", "templates"}) {
        std::error_code ignored;
        std::vector<std::string> files;
        // Named from the folder down, as content names them, wherever the folder is linked from.
        auto base = Content::Path(folder);
        // With the error code passed in, a folder that cannot be opened gives an empty range
        // instead of an exception.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(base, ignored)) {
            if (entry.path().extension() == ".xml") {
                auto inside = std::filesystem::relative(entry.path(), base).generic_string();
                files.push_back(std::string(folder) + "/" + inside);
            }
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) check(file, folder == "templates");
    }
    return errors;
}

}  // namespace vashtel
