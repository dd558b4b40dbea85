#include "platform/scene/content_loader.h"

#include "platform/core/log.h"
#include "platform/scene/scene.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>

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

namespace {

struct Handlers {
    std::map<char, ContentLoader::ValueHandler> values;
    ContentLoader::EventHandler events;
    ContentLoader::BuiltHandler built;
    std::map<std::string, ContentLoader::AttributeHandler, std::less<>> attributes;
    std::vector<std::string>* checking = nullptr;  // where a check collects mistakes
};

Handlers& Installed() {
    static Handlers handlers;
    return handlers;
}

std::map<std::string, std::shared_ptr<const ParsedFile>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const ParsedFile>, std::less<>> cache;
    return cache;
}

std::shared_ptr<const ParsedFile> Parse(std::string_view relative) {
    if (auto it = Cache().find(relative); it != Cache().end()) return it->second;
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
    Cache().emplace(file->path, file);
    return file;
}

// Where a template's file lies, and whether it is there. Every element of a scene asks, component
// types included, so the answers are kept as the parsed files are: content stays put while the game
// runs, and asking the file system again for each element took half of a large scene's building.
struct TemplateFile {
    std::string path;
    bool exists = false;
};

// A screen's own templates live apart from the kit, under templates/screens; kit names come first.
const TemplateFile& FindTemplate(std::string_view name) {
    static std::map<std::string, TemplateFile, std::less<>> found;
    if (auto it = found.find(name); it != found.end()) return it->second;
    TemplateFile file{"templates/" + std::string(name) + ".xml", false};
    if (Content::Exists(file.path)) {
        file.exists = true;
    } else if (std::string screen = "templates/screens/" + std::string(name) + ".xml"; Content::Exists(screen)) {
        file = {std::move(screen), true};
    }
    return found.emplace(std::string(name), std::move(file)).first->second;
}

std::string TemplatePath(std::string_view name) { return FindTemplate(name).path; }

// The children that a template instance hands to the template's <Slot/>.
struct SlotContent {
    std::shared_ptr<const ParsedFile> file;
    pugi::xml_node element;
    const TemplateParameters* parameters = nullptr;
    mutable bool used = false;
};

// Builds objects from one file's elements, collecting mistakes instead of throwing when checking.
class Builder {
public:
    explicit Builder(std::vector<std::string>* errors) : errors_(errors) {}

    // Builds one element and its subtree; `slot` is what a template instance puts into <Slot/>.
    std::unique_ptr<Object> Build(const std::shared_ptr<const ParsedFile>& file, pugi::xml_node element,
                                  const TemplateParameters& parameters, const SlotContent& slot = {},
                                  bool isTemplateBody = false) {
        std::string_view kind = element.name();
        ++depth_;
        struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{depth_};
        std::unique_ptr<Object> object;
        if (kind != "Object" && ContentLoader::HasTemplate(kind)) {
            object = BuildInstance(file, element, parameters);
        } else {
            object = std::make_unique<Object>(std::string(kind));
            Component* main = nullptr;
            if (kind != "Object") {
                const TypeInfo* type = Types::Find(kind);
                if (!type || !type->CanCreate()) {
                    Fail(*file, element, fmt::format("'{}' is neither a template nor a component type", kind));
                    return object;
                }
                main = AddWithRequirements(*file, element, *object, *type);
            }
            ApplyAttributes(*file, element, *object, main, parameters, nullptr);
            BuildChildren(file, element, *object, parameters, slot);
        }
        object->SetSource(std::make_shared<ContentSource>(
            ContentSource{.file = file, .element = element.internal_object(), .parameters = parameters}));
        if (Installed().built && !isTemplateBody)
            Guard(*file, element, [&] { Installed().built(*object, depth_ == 1); });
        return object;
    }

private:
    // A template instance: the template's root element, with the instance's attributes as its
    // parameters (or, when the template does not declare them, as attributes of that root) and the
    // instance's children in its <Slot/>.
    std::unique_ptr<Object> BuildInstance(const std::shared_ptr<const ParsedFile>& file, pugi::xml_node element,
                                          const TemplateParameters& outer) {
        auto templ = Parse(TemplatePath(element.name()));
        pugi::xml_node root = templ->document.document_element();
        pugi::xml_node body = root.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
        if (std::string_view(root.name()) != "Template" || !body) {
            Fail(*templ, root, "a template holds one element inside <Template parameters=\"...\">");
            return std::make_unique<Object>(element.name());
        }
        TemplateParameters parameters = Declared(*templ, root);
        std::vector<std::string_view> passOn;
        for (pugi::xml_attribute attribute : element.attributes()) {
            if (auto it = parameters.find(attribute.name()); it != parameters.end()) {
                it->second = Substitute(*file, element, attribute.value(), outer);
            } else {
                passOn.push_back(attribute.name());
            }
        }
        SlotContent slot{.file = file, .element = element, .parameters = &outer};
        std::unique_ptr<Object> object = Build(templ, body, parameters, slot, true);
        if (!slot.used && element.first_child()) BuildChildren(file, element, *object, outer, {});
        ApplyAttributes(*file, element, *object, nullptr, outer, &passOn);
        return object;
    }

    // The template's declared parameters with their defaults: parameters="icon, amount=0, title=".
    TemplateParameters Declared(const ParsedFile& file, pugi::xml_node root) {
        TemplateParameters declared;
        std::string_view list = root.attribute("parameters").value();
        while (!list.empty()) {
            auto comma = list.find(',');
            std::string_view entry = list.substr(0, comma);
            list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
            auto trim = [](std::string_view s) {
                while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
                while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
                return s;
            };
            entry = trim(entry);
            if (entry.empty()) continue;
            auto equals = entry.find('=');
            std::string name(trim(entry.substr(0, equals)));
            std::string fallback = equals == std::string_view::npos ? "" : std::string(entry.substr(equals + 1));
            if (name.empty()) Fail(file, root, "an empty parameter name");
            declared[name] = fallback;
        }
        return declared;
    }

    void BuildChildren(const std::shared_ptr<const ParsedFile>& file, pugi::xml_node element, Object& object,
                       const TemplateParameters& parameters, const SlotContent& slot) {
        for (pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) == "Slot") {
                if (slot.element) BuildChildren(slot.file, slot.element, object, *slot.parameters, {});
                slot.used = true;
                continue;
            }
            object.AddChild(Build(file, child, parameters, slot));
        }
    }

    Component* AddWithRequirements(const ParsedFile& file, pugi::xml_node element, Object& object,
                                   const TypeInfo& type) {
        if (Component* existing = object.GetComponent(type)) return existing;
        for (const TypeInfo* required : type.Required()) AddWithRequirements(file, element, object, *required);
        Component* added = nullptr;
        Guard(file, element, [&] { added = &object.AddComponent(type); });
        return added;
    }

    // Applies the element's attributes, or only those named in `only`.
    void ApplyAttributes(const ParsedFile& file, pugi::xml_node element, Object& object, Component* main,
                         const TemplateParameters& parameters, const std::vector<std::string_view>* only) {
        auto apply = [&](pugi::xml_attribute attribute) {
            std::string_view name = attribute.name();
            if (only && std::find(only->begin(), only->end(), name) == only->end()) return;
            std::string value = Substitute(file, element, attribute.value(), parameters);
            Guard(file, element, [&] { ApplyAttribute(file, element, object, main, name, value); });
        };
        // The place goes last: by then every component that the other attributes add is there, so
        // it reaches the one that owns it.
        for (pugi::xml_attribute attribute : element.attributes()) {
            if (std::string_view(attribute.name()) != "position") apply(attribute);
        }
        if (pugi::xml_attribute position = element.attribute("position")) apply(position);
    }

    void ApplyAttribute(const ParsedFile& file, pugi::xml_node element, Object& object, Component* main,
                        std::string_view name, std::string_view value) {
        int line = file.LineOf(element);
        if (auto handler = Installed().attributes.find(name); handler != Installed().attributes.end()) {
            return handler->second(AttributeContext{object, nullptr, nullptr, name, value, file.path, line});
        }
        if (name == "active" && IsBinding(value)) {
            return Bind(AttributeContext{object, nullptr, nullptr, name, value, file.path, line});
        }
        if (ApplyObjectAttribute(object, name, value)) return;

        Component* target = main;
        std::string_view member = name;
        if (auto dot = name.find('.'); dot != std::string_view::npos) {
            const TypeInfo* type = Types::Find(name.substr(0, dot));
            if (!type || !type->CanCreate()) throw std::runtime_error(fmt::format("unknown type in '{}'", name));
            target = AddWithRequirements(file, element, object, *type);
            member = name.substr(dot + 1);
        }

        if (member.size() > 2 && member.starts_with("on") && std::isupper(static_cast<unsigned char>(member[2]))) {
            auto [component, event] = FindEvent(object, target, member);
            if (!event) throw std::runtime_error(fmt::format("no event '{}' here", member));
            if (!Installed().events) throw std::runtime_error("events need a control to call");
            Installed().events(AttributeContext{object, component, nullptr, member, value, file.path, line}, *event);
            return;
        }

        auto [component, property] = FindProperty(object, target, member);
        if (!property) throw std::runtime_error(fmt::format("no property '{}' here", member));
        if (IsBinding(value))
            return Bind(AttributeContext{object, component, property, member, value, file.path, line});
        if (!property->writable || !property->parse) throw std::runtime_error(fmt::format("'{}' is read-only", member));
        if (!property->parse(*component, value)) {
            throw std::runtime_error(
                fmt::format("'{}' is not a valid {} for '{}'", value, KindName(property->kind), member));
        }
    }

    static bool IsBinding(std::string_view value) {
        return !value.empty() && (value.front() == '{' || value.front() == '@');
    }

    static void Bind(const AttributeContext& context) {
        auto handler = Installed().values.find(context.value.front());
        if (handler == Installed().values.end()) {
            throw std::runtime_error(fmt::format("'{}' needs a binding, and none is installed", context.value));
        }
        handler->second(context);
    }

    static bool ApplyObjectAttribute(Object& object, std::string_view name, std::string_view value) {
        if (name == "name") return object.SetName(std::string(value)), true;
        auto parse = [&](auto& out) {
            if (!ValueTraits<std::decay_t<decltype(out)>>::Parse(value, out)) {
                throw std::runtime_error(fmt::format("'{}' is not a valid value for '{}'", value, name));
            }
        };
        if (name == "active") {
            bool active = true;
            parse(active);
            object.SetActive(active);
            return true;
        }
        // A component that keeps a place of its own (an interface rectangle's anchored position)
        // owns the attribute: its layout would overwrite the transform's.
        if (name == "position") {
            if (FindProperty(object, nullptr, name).second) return false;
            return parse(object.Local().position), true;
        }
        if (name == "rotation") return parse(object.Local().rotation), true;
        if (name == "scale") {
            float uniform = 1;
            if (ParseNumber(value, uniform)) return object.Local().scale = {uniform, uniform}, true;
            return parse(object.Local().scale), true;
        }
        return false;
    }

    // A property of the named component, else of the element's own component, else of any component.
    static std::pair<Component*, const PropertyInfo*> FindProperty(Object& object, Component* first,
                                                                   std::string_view name) {
        auto lookIn = [&](Component* component) -> const PropertyInfo* {
            const TypeInfo* type = component ? Types::OfObject(*component) : nullptr;
            return type ? type->FindProperty(name) : nullptr;
        };
        if (auto* property = lookIn(first)) return {first, property};
        for (const auto& component : object.Components()) {
            if (auto* property = lookIn(component.get())) return {component.get(), property};
        }
        return {nullptr, nullptr};
    }

    static std::pair<Component*, const EventInfo*> FindEvent(Object& object, Component* first, std::string_view name) {
        auto lookIn = [&](Component* component) -> const EventInfo* {
            const TypeInfo* type = component ? Types::OfObject(*component) : nullptr;
            return type ? type->FindEvent(name) : nullptr;
        };
        if (auto* event = lookIn(first)) return {first, event};
        for (const auto& component : object.Components()) {
            if (auto* event = lookIn(component.get())) return {component.get(), event};
        }
        return {nullptr, nullptr};
    }

    // Puts template parameters into "${name}"; an unknown name is a mistake.
    std::string Substitute(const ParsedFile& file, pugi::xml_node element, std::string_view text,
                           const TemplateParameters& parameters) {
        std::string out;
        std::size_t at = 0;
        while (true) {
            std::size_t open = text.find("${", at);
            if (open == std::string_view::npos) break;
            std::size_t close = text.find('}', open);
            if (close == std::string_view::npos) break;
            out.append(text.substr(at, open - at));
            std::string_view name = text.substr(open + 2, close - open - 2);
            if (auto it = parameters.find(name); it != parameters.end()) {
                out += it->second;
            } else {
                Fail(file, element, fmt::format("unknown template parameter '{}'", name));
            }
            at = close + 1;
        }
        out.append(text.substr(at));
        return out;
    }

    template <class F>
    void Guard(const ParsedFile& file, pugi::xml_node element, F&& action) {
        try {
            action();
        } catch (const ContentError& error) {
            if (!errors_) throw;
            Report(error.what());
        } catch (const std::exception& error) {
            Fail(file, element, error.what());
        }
    }

    // A mistake stops the build, or is noted and skipped when checking.
    void Fail(const ParsedFile& file, pugi::xml_node element, const std::string& message) {
        ContentError error(file.path, file.LineOf(element), message);
        if (!errors_) throw error;
        Report(error.what());
    }

    void Report(const std::string& message) {
        if (std::find(errors_->begin(), errors_->end(), message) == errors_->end()) errors_->push_back(message);
    }

    std::vector<std::string>* errors_;
    int depth_ = 0;  // how deep the element being built is; 1 for the top of a build
};

}  // namespace

const std::string& ContentSource::Path() const {
    static const std::string none;
    return file ? file->path : none;
}

[[noreturn]] void AttributeContext::Fail(const std::string& message) const { throw ContentError(file, line, message); }

void ContentLoader::BuildScene(Scene& scene) {
    auto file = Parse("scenes/" + scene.Name() + ".xml");
    pugi::xml_node root = file->document.document_element();
    if (std::string_view(root.name()) != "Scene")
        throw ContentError(file->path, file->LineOf(root), "expected <Scene>");
    Builder builder(nullptr);
    for (pugi::xml_node element : root.children()) {
        if (element.type() != pugi::node_element) continue;
        scene.Root().AddChild(builder.Build(file, element, {}));
    }
}

Object& ContentLoader::Instantiate(std::string_view templateName, Object& parent,
                                   const TemplateParameters& parameters) {
    if (!HasTemplate(templateName)) throw ContentError(TemplatePath(templateName), 0, "missing template");
    // An instance made from code: a one-element document standing for <Name parameters.../>.
    auto call = std::make_shared<ParsedFile>();
    call->path = "(" + std::string(templateName) + " made by the game)";
    pugi::xml_node element = call->document.append_child(std::string(templateName).c_str());
    for (const auto& [name, value] : parameters) element.append_attribute(name.c_str()).set_value(value.c_str());
    Builder builder(nullptr);
    std::unique_ptr<Object> built = builder.Build(call, element, {});
    return parent.AddChild(std::move(built));
}

Object& ContentLoader::Clone(const Object& original, Object& parent) {
    const auto& source = original.Source();
    if (!source || !source->file)
        throw std::logic_error("only objects made from content can be copied: " + original.Name());
    pugi::xml_node element(static_cast<pugi::xml_node_struct*>(const_cast<void*>(source->element)));
    Builder builder(nullptr);
    std::unique_ptr<Object> built = builder.Build(source->file, element, source->parameters);
    return parent.AddChild(std::move(built));
}

std::unique_ptr<Object> ContentLoader::BuildDetached(std::string_view relativePath) {
    auto file = Parse(relativePath);
    pugi::xml_node root = file->document.document_element();
    auto holder = std::make_unique<Object>(std::string(relativePath));
    Builder builder(nullptr);
    for (pugi::xml_node element : root.children()) {
        if (element.type() == pugi::node_element) holder->AddChild(builder.Build(file, element, {}));
    }
    return holder;
}

bool ContentLoader::HasTemplate(std::string_view name) {
    return !name.empty() && std::isupper(static_cast<unsigned char>(name.front())) && FindTemplate(name).exists;
}

void ContentLoader::SetValueHandler(char prefix, ValueHandler handler) {
    Installed().values[prefix] = std::move(handler);
}
void ContentLoader::SetEventHandler(EventHandler handler) { Installed().events = std::move(handler); }
void ContentLoader::SetBuiltHandler(BuiltHandler handler) { Installed().built = std::move(handler); }

void ContentLoader::SetAttributeHandler(std::string name, AttributeHandler handler) {
    Installed().attributes[std::move(name)] = std::move(handler);
}

void ContentLoader::Report(const ContentError& error) {
    if (!Installed().checking) throw error;
    auto& errors = *Installed().checking;
    if (std::find(errors.begin(), errors.end(), error.what()) == errors.end()) errors.push_back(error.what());
}

bool ContentLoader::IsChecking() { return Installed().checking != nullptr; }

std::vector<std::string> ContentLoader::CheckAll() {
    std::vector<std::string> errors;
    Installed().checking = &errors;
    struct Done {
        ~Done() { Installed().checking = nullptr; }
    } done;
    auto check = [&](const std::string& relative, bool isTemplate) {
        try {
            auto file = Parse(relative);
            pugi::xml_node root = file->document.document_element();
            Builder builder(&errors);
            if (isTemplate) {
                // A template is checked through an instance with its parameters' defaults.
                auto name = std::filesystem::path(relative).stem().string();
                auto call = std::make_shared<ParsedFile>();
                call->path = relative;
                call->document.append_child(name.c_str());
                builder.Build(call, call->document.document_element(), {});
                return;
            }
            for (pugi::xml_node element : root.children()) {
                if (element.type() == pugi::node_element) builder.Build(file, element, {});
            }
        } catch (const std::exception& error) {
            errors.push_back(error.what());
        }
    };
    for (std::string_view folder : {"scenes", "templates"}) {
        std::error_code ignored;
        std::vector<std::string> files;
        // Named from the folder down, as content names them, wherever the folder is linked from.
        auto base = Content::Path(folder);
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
