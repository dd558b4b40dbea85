/*
 * Turns parsed XML elements into a tree of scene objects. Build makes one object: a template's
 * name goes through BuildInstance, which calls Build again on the template's body, and other names
 * become an object with a component of that type. Attributes are applied before the children are
 * built, and the installed handler hears of the object last. Mistakes pass through Guard and Fail,
 * which either throw or, given an error list, add to it and let the build go on.
 */
#include "platform/scene/content_builder.h"

#include <algorithm>

namespace vashtel {
namespace {

// The children that a template instance hands to the template's <Slot/>.
struct SlotContent {
    // The file the instance is written in, so that mistakes in its children are reported there and
    // not in the template.
    std::shared_ptr<const ParsedFile> file;
    pugi::xml_node element;
    // The parameters in force around the instance, not the template's own. This points at the
    // caller's map, which must outlive the slot.
    const TemplateParameters* parameters = nullptr;
    // Mutable because the slot travels by const reference: BuildChildren sets this and
    // BuildInstance reads it afterwards.
    mutable bool used = false;
};

// Builds objects from one file's elements, collecting mistakes instead of throwing when checking.
class Builder {
public:
    // With a null list the first mistake throws; otherwise mistakes are collected there.
    explicit Builder(std::vector<std::string>* errors) : errors_(errors) {}

    // Builds one element and its subtree; `slot` is what a template instance puts into <Slot/>.
    std::unique_ptr<Object> Build(const std::shared_ptr<const ParsedFile>& file, pugi::xml_node element,
                                  const TemplateParameters& parameters, const SlotContent& slot = {},
                                  bool isTemplateBody = false) {
        std::string_view kind = element.name();
        ++depth_;
        // Lowers the depth on each way out, thrown mistakes included.
        struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{depth_};
        std::unique_ptr<Object> object;
        // A template wins over a component type of the same name, but "Object" cannot be replaced
        // by one.
        if (kind != "Object" && ContentLoader::HasTemplate(kind)) {
            object = BuildInstance(file, element, parameters);
        } else {
            object = std::make_unique<Object>(std::string(kind));
            Component* main = nullptr;
            if (kind != "Object") {
                const TypeInfo* type = Types::Find(kind);
                if (!type || !type->CanCreate()) {
                    Fail(*file, element, fmt::format("'{}' is neither a template nor a component type", kind));
                    // Reached when checking: the object comes back bare, and its attributes and
                    // children are not looked at.
                    return object;
                }
                main = AddWithRequirements(*file, element, *object, *type);
            }
            ApplyAttributes(*file, element, *object, main, parameters, nullptr);
            BuildChildren(file, element, *object, parameters, slot);
        }
        // The root object of an instance comes through here twice, first with the template's body
        // and then with the instance's own element.
        object->SetSource(std::make_shared<ContentSource>(
            ContentSource{.file = file, .element = element.internal_object(), .parameters = parameters}));
        // Skipping the body makes the handler run once for an instance, after the instance's
        // attributes are in place. The depth is back to 1 by then for the top object, though its
        // body was built at 2.
        if (InstalledContentHandlers().built && !isTemplateBody)
            Guard(*file, element, [&] { InstalledContentHandlers().built(*object, depth_ == 1); });
        return object;
    }

private:
    // A template instance: the template's root element, with the instance's attributes as its
    // parameters (or, when the template does not declare them, as attributes of that root) and the
    // instance's children in its <Slot/>.
    std::unique_ptr<Object> BuildInstance(const std::shared_ptr<const ParsedFile>& file, pugi::xml_node element,
                                          const TemplateParameters& outer) {
        auto templ = ParseContentFile(FindTemplateFile(element.name()).path);
        pugi::xml_node root = templ->document.document_element();
        // Skips comments and text before the body. Elements after the first are ignored.
        pugi::xml_node body = root.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
        if (std::string_view(root.name()) != "Template" || !body) {
            Fail(*templ, root, "a template holds one element inside <Template parameters=\"...\">");
            return std::make_unique<Object>(element.name());
        }
        TemplateParameters parameters = Declared(*templ, root);
        // These views point into the parsed document, which the caller's file pointer keeps
        // loaded.
        std::vector<std::string_view> passOn;
        for (pugi::xml_attribute attribute : element.attributes()) {
            if (auto it = parameters.find(attribute.name()); it != parameters.end()) {
                // Values are filled in from the outer parameters, since the instance is written in
                // the outer file. With "amount=0" declared and n being 5 outside, amount="${n}"
                // sets amount to "5", while an undeclared name="row" is passed on.
                it->second = Substitute(*file, element, attribute.value(), outer);
            } else {
                passOn.push_back(attribute.name());
            }
        }
        SlotContent slot{.file = file, .element = element, .parameters = &outer};
        std::unique_ptr<Object> object = Build(templ, body, parameters, slot, true);
        // If no <Slot/> took the children, they go directly under the instance's root object.
        if (!slot.used && element.first_child()) BuildChildren(file, element, *object, outer, {});
        // Applied after the body's own attributes, so the instance's value replaces the
        // template's. There is no main component here, so members are looked up across all
        // components of the object.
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
            // Without a comma the rest of the list was the last entry, and the empty list ends the
            // loop.
            list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
            auto trim = [](std::string_view s) {
                while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
                while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
                return s;
            };
            entry = trim(entry);
            // Allows a trailing or doubled comma.
            if (entry.empty()) continue;
            auto equals = entry.find('=');
            std::string name(trim(entry.substr(0, equals)));
            // "icon, amount=0, title=" gives icon and title an empty default and amount "0".
            // Spaces right after the equals sign stay in the default, and a default cannot contain
            // a comma.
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
                // The children land at the slot's position among its siblings, built with their
                // own file and parameters. They get an empty slot, so a <Slot/> among them adds
                // nothing.
                if (slot.element) BuildChildren(slot.file, slot.element, object, *slot.parameters, {});
                // Set even if the instance has no children to give.
                slot.used = true;
                continue;
            }
            object.AddChild(Build(file, child, parameters, slot));
        }
    }

    Component* AddWithRequirements(const ParsedFile& file, pugi::xml_node element, Object& object,
                                   const TypeInfo& type) {
        // Lets several types require the same component, or several dotted attributes name it,
        // without adding it twice.
        if (Component* existing = object.GetComponent(type)) return existing;
        // Requirements go in first, so they are on the object by the time this component is added.
        for (const TypeInfo* required : type.Required()) AddWithRequirements(file, element, object, *required);
        Component* added = nullptr;
        Guard(file, element, [&] { added = &object.AddComponent(type); });
        // Null when adding failed and the mistake was only noted.
        return added;
    }

    // Applies the element's attributes, or only those named in `only`.
    void ApplyAttributes(const ParsedFile& file, pugi::xml_node element, Object& object, Component* main,
                         const TemplateParameters& parameters, const std::vector<std::string_view>* only) {
        auto apply = [&](pugi::xml_attribute attribute) {
            std::string_view name = attribute.name();
            if (only && std::find(only->begin(), only->end(), name) == only->end()) return;
            std::string value = Substitute(file, element, attribute.value(), parameters);
            // Each attribute has its own guard, so a check can report several mistakes in one
            // element.
            Guard(file, element, [&] { ApplyAttribute(file, element, object, main, name, value); });
        };
        // The place goes last: by then every component that the other attributes add is there, so
        // it reaches the one that owns it.
        for (pugi::xml_attribute attribute : element.attributes()) {
            if (std::string_view(attribute.name()) != "position") apply(attribute);
        }
        if (pugi::xml_attribute position = element.attribute("position")) apply(position);
    }

    // Tries a name in a fixed order, and the first match takes it: an installed handler for the
    // whole name, the object's own attributes, then an event or property of a component. Errors
    // thrown here carry no place; the guard in ApplyAttributes adds file and line.
    void ApplyAttribute(const ParsedFile& file, pugi::xml_node element, Object& object, Component* main,
                        std::string_view name, std::string_view value) {
        int line = file.LineOf(element);
        if (auto handler = InstalledContentHandlers().attributes.find(name);
            handler != InstalledContentHandlers().attributes.end()) {
            return handler->second(AttributeContext{object, nullptr, nullptr, name, value, file.path, line});
        }
        // Must come before ApplyObjectAttribute, which would try to read the binding as a boolean
        // and throw.
        if (name == "active" && IsBinding(value)) {
            return Bind(AttributeContext{object, nullptr, nullptr, name, value, file.path, line});
        }
        if (ApplyObjectAttribute(object, name, value)) return;

        Component* target = main;
        std::string_view member = name;
        // "VideoPlayer.loop" names the type "VideoPlayer" and the member "loop". The component is
        // added, with its requirements, if the object lacks it.
        if (auto dot = name.find('.'); dot != std::string_view::npos) {
            const TypeInfo* type = Types::Find(name.substr(0, dot));
            if (!type || !type->CanCreate()) throw std::runtime_error(fmt::format("unknown type in '{}'", name));
            target = AddWithRequirements(file, element, object, *type);
            member = name.substr(dot + 1);
        }

        // "onClick" is taken as an event, while "once" and "on" are looked up as properties. The
        // cast is needed because isupper is undefined for negative char values.
        if (member.size() > 2 && member.starts_with("on") && std::isupper(static_cast<unsigned char>(member[2]))) {
            auto [component, event] = FindEvent(object, target, member);
            if (!event) throw std::runtime_error(fmt::format("no event '{}' here", member));
            if (!InstalledContentHandlers().events) throw std::runtime_error("events need a control to call");
            InstalledContentHandlers().events(
                AttributeContext{object, component, nullptr, member, value, file.path, line}, *event);
            return;
        }

        auto [component, property] = FindProperty(object, target, member);
        if (!property) throw std::runtime_error(fmt::format("no property '{}' here", member));
        // A binding goes to its handler before the checks below, so neither writability nor the
        // value's form is tested here.
        if (IsBinding(value))
            return Bind(AttributeContext{object, component, property, member, value, file.path, line});
        if (!property->writable || !property->parse) throw std::runtime_error(fmt::format("'{}' is read-only", member));
        // The component is the one that owns the property, which may differ from target.
        if (!property->parse(*component, value)) {
            throw std::runtime_error(
                fmt::format("'{}' is not a valid {} for '{}'", value, KindName(property->kind), member));
        }
    }

    // Parameters are already filled in at this point, so one whose value starts with '{' or '@'
    // makes a binding as well.
    static bool IsBinding(std::string_view value) {
        return !value.empty() && (value.front() == '{' || value.front() == '@');
    }

    static void Bind(const AttributeContext& context) {
        // The first character picks the handler; callers have checked with IsBinding that the
        // value is not empty.
        auto handler = InstalledContentHandlers().values.find(context.value.front());
        if (handler == InstalledContentHandlers().values.end()) {
            throw std::runtime_error(fmt::format("'{}' needs a binding, and none is installed", context.value));
        }
        handler->second(context);
    }

    // True means the attribute was dealt with, and false sends it on to the components. A bad
    // value throws instead of returning false.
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
            // A single number scales both axes alike: "2" becomes {2, 2}. Other text is parsed as
            // a full scale value.
            if (ParseNumber(value, uniform)) return object.Local().scale = {uniform, uniform}, true;
            return parse(object.Local().scale), true;
        }
        return false;
    }

    // A member of the named component, else of the element's own component, else of any component.
    template <class Info>
    static std::pair<Component*, const Info*> FindMember(Object& object, Component* first, std::string_view name,
                                                         const Info* (TypeInfo::*find)(std::string_view) const) {
        auto lookIn = [&](Component* component) -> const Info* {
            const TypeInfo* type = component ? Types::OfObject(*component) : nullptr;
            return type ? (type->*find)(name) : nullptr;
        };
        // A null first is allowed and simply moves the search on to the object's components, in
        // their order. Callers have to use the returned component, not the one they passed.
        if (auto* member = lookIn(first)) return {first, member};
        for (const auto& component : object.Components()) {
            if (auto* member = lookIn(component.get())) return {component.get(), member};
        }
        return {nullptr, nullptr};
    }
    static std::pair<Component*, const PropertyInfo*> FindProperty(Object& object, Component* first,
                                                                   std::string_view name) {
        return FindMember(object, first, name, &TypeInfo::FindProperty);
    }
    static std::pair<Component*, const EventInfo*> FindEvent(Object& object, Component* first, std::string_view name) {
        return FindMember(object, first, name, &TypeInfo::FindEvent);
    }

    // Puts template parameters into "${name}"; an unknown name is a mistake.
    std::string Substitute(const ParsedFile& file, pugi::xml_node element, std::string_view text,
                           const TemplateParameters& parameters) {
        // Copies the text in one pass: with n as 3 and max as 10, "${n} of ${max}" becomes "3 of
        // 10". Inserted values are not scanned again, so a "${" inside them stays as text.
        std::string out;
        std::size_t at = 0;
        while (true) {
            std::size_t open = text.find("${", at);
            if (open == std::string_view::npos) break;
            std::size_t close = text.find('}', open);
            // An unclosed "${" is not a mistake; the final append copies it as it stands.
            if (close == std::string_view::npos) break;
            out.append(text.substr(at, open - at));
            std::string_view name = text.substr(open + 2, close - open - 2);
            if (auto it = parameters.find(name); it != parameters.end()) {
                out += it->second;
            } else {
                // When checking, the unknown name is noted and replaced by nothing.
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
            // A ContentError already names its place, perhaps in another file, so it passes
            // through unchanged. It has to be caught before std::exception, its base, or it would
            // get this element's place put in front.
            if (!errors_) throw;
            Report(error.what());
        } catch (const std::exception& error) {
            // Other exceptions gain the file and line of the element here.
            Fail(file, element, error.what());
        }
    }

    // A mistake stops the build, or is noted and skipped when checking.
    void Fail(const ParsedFile& file, pugi::xml_node element, const std::string& message) {
        // Built even when it is not thrown, so that noted mistakes read the same as thrown ones.
        ContentError error(file.path, file.LineOf(element), message);
        if (!errors_) throw error;
        Report(error.what());
    }

    void Report(const std::string& message) {
        // A template used many times would repeat its mistakes, so equal messages are kept once.
        if (std::find(errors_->begin(), errors_->end(), message) == errors_->end()) errors_->push_back(message);
    }

    // Not owned; null makes mistakes throw.
    std::vector<std::string>* errors_;
    int depth_ = 0;  // how deep the element being built is; 1 for the top of a build
};

}  // namespace

std::unique_ptr<Object> BuildContentElement(const std::shared_ptr<const ParsedFile>& file, pugi::xml_node element,
                                            const TemplateParameters& parameters, std::vector<std::string>* errors) {
    // A new builder for each call starts the depth at zero, which makes this element the top one.
    // With an error list the result may be incomplete, so the list has to be looked at before the
    // object is relied on.
    return Builder(errors).Build(file, element, parameters);
}

}  // namespace vashtel
