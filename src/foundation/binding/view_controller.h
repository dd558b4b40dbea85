#pragma once

#include "foundation/binding/control.h"

#include <string>
#include <vector>

namespace vashtel {

// One row that copies a control's property into a component's property or operation. A row
// without a component targets the object's own active flag.
struct PropertyMapping {
    std::string dataField;
    Handle<Object> targetObject;
    Handle<Component> targetComponent;
    std::string targetField;
    // Where content wrote the row, for mistakes.
    std::string file;
    int line = 0;
};

// One row that hands a component's event to a control's property or operation.
struct EventMapping {
    Handle<Component> targetComponent;
    std::string eventName;
    std::string dataField;
    std::string targetProperty;
    bool isBidirectional = false;
    std::string file;
    int line = 0;
};

// The rows that content wrote on one object, kept until the nearest control's view controller
// takes them at set-up.
class BindingRows final : public Component {
public:
    std::vector<PropertyMapping> properties;
    std::vector<EventMapping> events;
};

// Binds a control's properties to scene components, and the components' events back to the
// control, by name. Every raise of the control copies each bound property into its target.
class ViewController : public Component {
public:
    // One binding from a control property to a component, resolved once at set-up.
    struct Property {
        Handle<Component> targetComponent;
        Handle<Object> targetObject;  // for the active flag
        const PropertyInfo* source = nullptr;
        const PropertyInfo* propertyTarget = nullptr;
        const MethodInfo* methodTarget = nullptr;

        void SetValue(BaseControlModel<>& control) const;
    };

    BaseControlModel<>* controller = nullptr;
    std::vector<PropertyMapping> propertyMappings;
    std::vector<EventMapping> eventMappings;
    std::vector<Property> propertyList;

    // Copies every binding; the control calls this on each raise.
    void OnDataChanged();

    // The rows of the object and its descendants, down to the next object with a control of its own;
    // a row that feeds that nested control's own property is taken here, not by it.
    static void GatherRows(Object& root, std::vector<PropertyMapping>& properties, std::vector<EventMapping>& events);

    static void Describe(Type<ViewController>&) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUp();
    void BindEvent(const EventMapping& row);

    Connections connections_;
};

}  // namespace vashtel
