#pragma once

#include "platform/scene/content.h"
#include "platform/scene/object.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace vashtel {

class Scene;
struct PropertyInfo;
struct ParsedFile;

using TemplateParameters = std::map<std::string, std::string, std::less<>>;

// The content element an object was made from, kept so that it can be made again (list cells).
struct ContentSource {
    std::shared_ptr<const ParsedFile> file;
    const void* element = nullptr;  // the pugixml node's internal handle
    TemplateParameters parameters;

    // The content file, relative to the content folder ("scenes/SC_Lobby.xml").
    const std::string& Path() const;
};

// One attribute on its way onto an object, as a value handler sees it.
struct AttributeContext {
    Object& object;
    Component* component;          // where the attribute lands, if it names a property
    const PropertyInfo* property;  // that property
    std::string_view attribute;    // the attribute's name
    std::string_view value;        // after template parameters are put in
    const std::string& file;
    int line;

    [[noreturn]] void Fail(const std::string& message) const;
};

// Builds objects from content files. An element names a template (content/templates/<Name>.xml)
// or a component type; its attributes set properties, "Type.property" adds another component, and
// "on..." connects an event. Template files may use "${parameter}"; "{Key}" and "@Key" go to the
// handlers that higher layers install.
class ContentLoader {
public:
    // Builds scenes/<name>.xml into the scene; the engine calls this on every scene change.
    static void BuildScene(Scene& scene);
    // Makes an object from a template, under the parent, and wakes it if the parent is active.
    static Object& Instantiate(std::string_view templateName, Object& parent,
                               const TemplateParameters& parameters = {});
    // Makes an object again as its content made it.
    static Object& Clone(const Object& original, Object& parent);
    // Builds a standalone object tree from a file, without a scene (checks and tools).
    static std::unique_ptr<Object> BuildDetached(std::string_view relativePath);
    static bool HasTemplate(std::string_view name);

    // A handler for attribute values that start with the prefix character ('{' or '@').
    using ValueHandler = std::function<void(const AttributeContext&)>;
    static void SetValueHandler(char prefix, ValueHandler handler);
    // The handler for "on..." attributes: the component's event and the method's name.
    using EventHandler = std::function<void(const AttributeContext&, const struct EventInfo&)>;
    static void SetEventHandler(EventHandler handler);
    // Called on each object once its whole subtree is built, before it wakes (bindings resolve
    // here); `top` tells the object that a whole build made, a scene's root object or an instance.
    using BuiltHandler = std::function<void(Object& object, bool top)>;
    static void SetBuiltHandler(BuiltHandler handler);
    // An object attribute that a higher layer defines ("control" adds a screen's control).
    using AttributeHandler = std::function<void(const AttributeContext&)>;
    static void SetAttributeHandler(std::string name, AttributeHandler handler);
    // Reports a mistake found by a handler: noted when checking, thrown otherwise.
    static void Report(const ContentError& error);
    // Whether the loader is checking content rather than building it for the game.
    static bool IsChecking();

    // Loads every scene and template without waking anything; gives one message per mistake.
    static std::vector<std::string> CheckAll();
};

}  // namespace vashtel
