/*
 * Gathers the binding rows below a control, resolves their names through type information, and
 * then copies values between the control and the scene. SetUp, run from Awake, fills propertyList
 * from the property rows and then connects the event rows, where a bidirectional row adds one more
 * entry to that list. OnEnable registers OnDataChanged with the control and OnDisable takes it off
 * again. On a raise, OnDataChanged walks propertyList and SetValue pushes each value to its
 * target; events travel the other way, into a property or method of the control.
 */
#include "foundation/binding/view_controller.h"

#include "platform/core/log.h"
#include "platform/scene/object.h"

#include <stdexcept>

namespace vashtel {
namespace {

// A null object gives a null type, so callers need only one test on the result before they look a
// name up.
const TypeInfo* TypeOf(const Trackable* object) { return object ? Types::OfObject(*object) : nullptr; }

// A row that writes into the object's own control is how a screen hands a nested control its
// input (the house a cell shows, the reward a panel shows), so the control above binds it.
bool IntoOwnControl(const PropertyMapping& row, Object& object) {
    // Without a control on the object the answer must be false. A row for the active flag has an
    // empty component handle, which would otherwise equal the null control and be dropped from
    // every plain object.
    const Component* control = object.GetComponent<BaseControlModel<>>();
    return control && row.targetComponent.Get() == control;
}

// Likewise an event of the object's own control (the item a nested list chose) is how that control
// speaks to the screen, so the control above handles it.
bool FromOwnControl(const EventMapping& row, Object& object) {
    const Component* control = object.GetComponent<BaseControlModel<>>();
    return control && row.targetComponent.Get() == control;
}

}  // namespace

// Rows are appended parent first, then child by child, and that is the order in which the bindings
// later run. Take a root A with a plain child B and a child C that has its own control: A gets its
// own rows except those on its own control, all of B's, and from C just the rows that feed C's
// control or listen to it.
void ViewController::GatherRows(Object& root, std::vector<PropertyMapping>& properties,
                                std::vector<EventMapping>& events) {
    if (auto* rows = root.GetComponent<BindingRows>()) {
        for (const auto& row : rows->properties) {
            if (!IntoOwnControl(row, root)) properties.push_back(row);
        }
        for (const auto& row : rows->events) {
            if (!FromOwnControl(row, root)) events.push_back(row);
        }
    }
    for (const auto& child : root.Children()) {
        if (child->GetComponent<BaseControlModel<>>()) {
            // That control binds its own rows, all but those that feed it.
            if (auto* rows = child->GetComponent<BindingRows>()) {
                for (const auto& row : rows->properties) {
                    if (IntoOwnControl(row, *child)) properties.push_back(row);
                }
                for (const auto& row : rows->events) {
                    if (FromOwnControl(row, *child)) events.push_back(row);
                }
            }
            // Nothing below a nested control is visited, or its rows would be resolved against the
            // wrong control.
            continue;
        }
        GatherRows(*child, properties, events);
    }
}

void ViewController::Awake() { SetUp(); }

void ViewController::SetUp() {
    // A controller assigned before set-up is kept; otherwise the one on the same object is used.
    if (!controller) controller = GetObject().GetComponent<BaseControlModel<>>();
    GatherRows(GetObject(), propertyMappings, eventMappings);
    propertyList.clear();
    const TypeInfo* controlType = TypeOf(controller);

    for (const auto& row : propertyMappings) {
        Property binding;
        binding.targetComponent = row.targetComponent;
        // A source that is not found stays null, and SetValue returns at once for such an entry.
        if (controlType) binding.source = controlType->FindProperty(row.dataField);
        Component* target = row.targetComponent.Get();
        // Without a component the row drives an object's active flag, so targetField is not looked
        // up.
        if (!target) {
            binding.targetObject = row.targetObject;
        } else if (const TypeInfo* targetType = TypeOf(target)) {
            binding.propertyTarget = targetType->FindProperty(row.targetField);
            // A property wins over a method of the same name.
            if (!binding.propertyTarget) binding.methodTarget = targetType->FindMethod(row.targetField);
        }
        if (target && !binding.propertyTarget && !binding.methodTarget) {
            Log::Error("[ZVQ] {}: Cant map property targetField: {} dataField: {} targetType {}",
                       target->GetObject().Name(), row.targetField, row.dataField,
                       TypeOf(target) ? TypeOf(target)->Name() : "?");
        }
        propertyList.push_back(binding);
    }

    // Handlers that code added before set-up go; the rows' handlers replace them.
    for (const auto& row : eventMappings) {
        // All events are cleared in a pass of their own before any is bound. With two rows on one
        // event, clearing and binding in a single loop would make the second row cut the handler
        // of the first.
        Component* target = row.targetComponent.Get();
        const EventInfo* event = TypeOf(target) ? TypeOf(target)->FindEvent(row.eventName) : nullptr;
        if (!event) {
            Log::Error("[ZVQ] {}: no event {} to bind; no event of this view is bound", GetObject().Name(),
                       row.eventName);
            return;
        }
        event->disconnectAll(*target);
    }
    for (const auto& row : eventMappings) BindEvent(row);
}

// Relies on the first event pass in SetUp having found this row's target and event, so neither is
// tested again here.
void ViewController::BindEvent(const EventMapping& row) {
    Component* target = row.targetComponent.Get();
    const EventInfo* event = TypeOf(target)->FindEvent(row.eventName);
    const TypeInfo* controlType = TypeOf(controller);
    if (!controlType) return;
    // The handlers capture a handle and copies, not the row or a bare this, and test the handle at
    // each call, so an event raised after the view is gone does nothing.
    Handle<ViewController> self(this);
    std::string field = row.dataField;
    if (controlType->FindProperty(field)) {
        // Looked up again at every call, on the control held at that moment.
        connections_ += event->connect(*target, [self, field](const Value& value) {
            if (!self || !self->controller) return;
            if (const TypeInfo* type = TypeOf(self->controller)) {
                if (const PropertyInfo* property = type->FindProperty(field); property && property->set) {
                    property->set(*self->controller, value);
                }
            }
        });
    } else if (const MethodInfo* method = controlType->FindMethod(field)) {
        connections_ += event->connect(*target, [self, method](const Value& value) {
            if (!self || !self->controller) return;
            // A method without parameters is called without the event's value; any other gets that
            // value as its single argument.
            if (method->arity == 0) {
                method->invoke(*self->controller, {});
            } else {
                method->invoke(*self->controller, std::span<const Value>(&value, 1));
            }
        });
    }
    // The way back: the event writes into the control's field, and each raise copies that field
    // into targetProperty. The entry goes behind those of the property rows.
    if (row.isBidirectional) {
        Property binding;
        binding.targetComponent = row.targetComponent;
        binding.source = controlType->FindProperty(field);
        if (!binding.source) Log::Error("[ZVQ] {}: Cant map dataField: {}", target->GetObject().Name(), field);
        if (const TypeInfo* targetType = TypeOf(target)) {
            binding.propertyTarget = targetType->FindProperty(row.targetProperty);
            if (!binding.propertyTarget) binding.methodTarget = targetType->FindMethod(row.targetProperty);
        }
        propertyList.push_back(binding);
    }
}

void ViewController::OnEnable() {
    if (!controller) {
        Log::Error("Controller not found on {}", GetObject().Name());
        return;
    }
    // OnDisable builds its listener from the same method and object, which is how it names the one
    // registered here.
    controller->RegisterListener(Listener::Of<&ViewController::OnDataChanged>(*this));
}

void ViewController::OnDisable() {
    if (controller && controller->IsAlive()) {
        controller->UnregisterListener(Listener::Of<&ViewController::OnDataChanged>(*this));
    }
}

void ViewController::OnDataChanged() {
    // Without a model nothing is copied, and the targets keep what they last received.
    if (!controller || !controller->GetModel()) return;
    for (const auto& binding : propertyList) binding.SetValue(*controller);
}

// An object target comes first, then a component's property, then its method. A getter that throws
// counts as an empty value.
void ViewController::Property::SetValue(BaseControlModel<>& control) const {
    if (!source || !source->get) return;
    Value value;
    try {
        value = source->get(control);
    } catch (const std::exception&) {
        value = Value{};
    }
    bool empty = std::holds_alternative<std::monostate>(value);
    try {
        if (Object* object = targetObject.Get()) {
            bool active = false;
            if (!empty && ValueTraits<bool>::From(value, active)) object->SetActive(active);
        } else if (Component* target = targetComponent.Get(); target && propertyTarget && propertyTarget->set) {
            // Text and object properties can take an empty value, which clears them. Other kinds,
            // such as numbers, keep their last value, as does the active flag above; a method is
            // called even with an empty value.
            bool holdsObjects = propertyTarget->kind == ValueKind::String || propertyTarget->kind == ValueKind::Object;
            if (!empty || holdsObjects) propertyTarget->set(*target, value);
        } else if (target && methodTarget) {
            methodTarget->invoke(*target, std::span<const Value>(&value, 1));
        }
    } catch (const std::exception&) {
        // A target that refuses the value leaves the other bindings to go on.
    }
}

}  // namespace vashtel
