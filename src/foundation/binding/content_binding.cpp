/*
 * Teaches the content loader to turn attributes into bindings between components and controls.
 * While an object is built, the value and event handlers only record rows in its BindingRows, and
 * the "control" attribute adds a control with its view controller. The built handler then gives a
 * view controller to a control that has rows but none yet. When content is being checked, it also
 * compares the rows with the registered types and reports those that cannot work, with their file
 * and line.
 */
#include "foundation/binding/content_binding.h"

#include "foundation/binding/list_view_controller.h"
#include "foundation/binding/localized_content.h"
#include "foundation/binding/view_controller.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/object.h"

#include <fmt/format.h>

namespace vashtel {
namespace {

// The first row on an object creates the component, and later property and event rows share it.
BindingRows& RowsOf(Object& object) {
    if (auto* rows = object.GetComponent<BindingRows>()) return *rows;
    return object.AddComponent<BindingRows>();
}

// "{Key}" gives Key; anything else is no binding.
std::string KeyOf(const AttributeContext& context) {
    std::string_view value = context.value;
    // The shortest binding is one character in braces, so "{}" fails. For "{Gold}", six characters
    // long, the substr below takes four from position 1 and gives "Gold".
    if (value.size() < 3 || value.front() != '{' || value.back() != '}') {
        context.Fail(fmt::format("a binding is written {{Key}}, not '{}'", value));
    }
    return std::string(value.substr(1, value.size() - 2));
}

// Tests each row against type information without moving any value. A bad row is reported and the
// loop goes on, so one check can show several faults.
void CheckRows(ViewController& view, BaseControlModel<>& control) {
    const TypeInfo* controlType = Types::OfObject(control);
    // A control whose type is not registered has nothing to compare with, so its rows are left
    // unchecked.
    if (!controlType) return;
    std::vector<PropertyMapping> properties;
    std::vector<EventMapping> events;
    ViewController::GatherRows(view.GetObject(), properties, events);
    for (const auto& row : properties) {
        const PropertyInfo* source = controlType->FindProperty(row.dataField);
        if (!source) {
            ContentLoader::Report(ContentError(
                row.file, row.line, fmt::format("{} has no property '{}'", controlType->Name(), row.dataField)));
            continue;
        }
        // Without a target component the row drives the object's active flag, so this default
        // stands. Otherwise the kind comes from the target's property or, if there is none of that
        // name, from a method with exactly one parameter.
        ValueKind wanted = ValueKind::Bool;  // an object's active flag
        if (Component* target = row.targetComponent.Get()) {
            const TypeInfo* targetType = Types::OfObject(*target);
            const PropertyInfo* property = targetType ? targetType->FindProperty(row.targetField) : nullptr;
            const MethodInfo* method = targetType && !property ? targetType->FindMethod(row.targetField) : nullptr;
            if (property) {
                wanted = property->kind;
            } else if (method && method->arity == 1) {
                wanted = method->parameters.front();
            } else {
                ContentLoader::Report(ContentError(
                    row.file, row.line, fmt::format("nothing named '{}' takes a value here", row.targetField)));
                continue;
            }
        }
        // Values flow from the control to the target here, so the control's kind must convert to
        // the target's and not the other way round.
        if (!CanConvert(source->kind, wanted)) {
            ContentLoader::Report(
                ContentError(row.file, row.line,
                             fmt::format("{}.{} is a {}, and '{}' takes a {}", controlType->Name(), row.dataField,
                                         KindName(source->kind), row.targetField, KindName(wanted))));
        }
    }
    // Events run the other way: the component raises them and dataField names what they reach on
    // the control, which must be a writable property or a method with at most one parameter.
    for (const auto& row : events) {
        const PropertyInfo* property = controlType->FindProperty(row.dataField);
        const MethodInfo* method = controlType->FindMethod(row.dataField);
        if (!property && !method) {
            ContentLoader::Report(
                ContentError(row.file, row.line,
                             fmt::format("{} has no operation or property '{}'", controlType->Name(), row.dataField)));
        } else if (property && !property->writable) {
            ContentLoader::Report(ContentError(row.file, row.line,
                                               fmt::format("{}.{} cannot be set", controlType->Name(), row.dataField)));
        } else if (method && method->arity > 1) {
            ContentLoader::Report(
                ContentError(row.file, row.line,
                             fmt::format("{}.{} takes more than one value", controlType->Name(), row.dataField)));
        } else if (method && method->arity == 1) {
            // A handler that cannot take what the event hands on would never be called.
            const Component* target = row.targetComponent.Get();
            const TypeInfo* targetType = target ? Types::OfObject(*target) : nullptr;
            const EventInfo* event = targetType ? targetType->FindEvent(row.eventName) : nullptr;
            // An event that carries no value, or one the target's type does not list, gives no
            // kind to compare and is passed over.
            if (event && event->kind != ValueKind::None && !CanConvert(event->kind, method->parameters.front())) {
                ContentLoader::Report(
                    ContentError(row.file, row.line,
                                 fmt::format("{}.{} cannot take the {} that '{}' hands on", controlType->Name(),
                                             row.dataField, KindName(event->kind), row.eventName)));
            }
        }
    }
}

// Rows that no control took, on the root of a scene's object.
void CheckUnclaimed(Object& root) {
    // Called when the root has no control, so each row gathered here is a fault by itself and
    // needs no look at its types.
    std::vector<PropertyMapping> properties;
    std::vector<EventMapping> events;
    ViewController::GatherRows(root, properties, events);
    for (const auto& row : properties) {
        // The doubled braces print as single ones around the key, so Gold appears as '{Gold}', the
        // way it is written in content.
        ContentLoader::Report(
            ContentError(row.file, row.line, fmt::format("no control above binds '{{{}}}'", row.dataField)));
    }
    for (const auto& row : events) {
        ContentLoader::Report(
            ContentError(row.file, row.line, fmt::format("no control above takes '{}'", row.dataField)));
    }
}

}  // namespace

void ContentBinding::Install() {
    LocalizedContent::Install();
    ContentLoader::SetValueHandler('{', [](const AttributeContext& context) {
        // The row is only stored, as the control that owns the key may not be known yet. A null
        // component marks a binding of the object's own flag, which CheckRows treats as a Bool.
        PropertyMapping row{.dataField = KeyOf(context),
                            .targetObject = Handle<Object>(&context.object),
                            .targetComponent = Handle<Component>(context.component),
                            .targetField = std::string(context.attribute),
                            .file = context.file,
                            .line = context.line};
        RowsOf(context.object).properties.push_back(std::move(row));
    });
    ContentLoader::SetEventHandler([](const AttributeContext& context, const EventInfo& event) {
        // The value is the bare name of the control's operation or property, without braces, so it
        // does not pass through KeyOf.
        EventMapping row{.targetComponent = Handle<Component>(context.component),
                         .eventName = event.name,
                         .dataField = std::string(context.value),
                         .file = context.file,
                         .line = context.line};
        RowsOf(context.object).events.push_back(std::move(row));
    });
    ContentLoader::SetAttributeHandler("control", [](const AttributeContext& context) {
        const TypeInfo* type = Types::Find(context.value);
        // The name must be registered, possible to create and derived from the control base; the
        // cast below depends on that last test.
        if (!type || !type->CanCreate() || !type->IsA(Types::Of<BaseControlModel<>>())) {
            context.Fail(fmt::format("'{}' is no control type", context.value));
        }
        auto& control = dynamic_cast<BaseControlModel<>&>(context.object.AddComponent(*type));
        context.object.AddComponent<ViewController>().controller = &control;
    });
    ContentLoader::SetBuiltHandler([](Object& object, bool top) {
        auto* control = object.GetComponent<BaseControlModel<>>();
        auto* view = object.GetComponent<ViewController>();
        // Covers a control that did not come from the "control" attribute, which adds its own view
        // controller. One without rows gets none, as there is nothing to bind.
        if (control && !view) {
            std::vector<PropertyMapping> properties;
            std::vector<EventMapping> events;
            ViewController::GatherRows(object, properties, events);
            if (!properties.empty() || !events.empty()) {
                view = &object.AddComponent<ViewController>();
                view->controller = control;
            }
        }
        // The view controller is added before this return because normal loading needs it too;
        // what follows only reports.
        if (!ContentLoader::IsChecking()) return;
        if (view && control) CheckRows(*view, *control);
        // A template's rows are bound where it is used; a scene's own must find a control here.
        const auto& source = object.Source();
        if (top && source && source->Path().starts_with("scenes/") && !control) CheckUnclaimed(object);
    });
}

// Must run before content that names these types is loaded, since "control" finds its type by the
// registered name. Each base comes ahead of the types derived from it.
void RegisterBindingTypes() {
    Types::Register<Component>("Component");
    Types::Register<BaseControlModel<>, Component>("BaseControlModel");
    Types::Register<ViewController, Component>("ViewController");
    Types::Register<ListViewController, BaseControlModel<>>("ListViewController");
}

}  // namespace vashtel
