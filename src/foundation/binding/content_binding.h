#pragma once

namespace vashtel {

// Connects content to the binding library: "control" puts a screen's control and its view
// controller on an object, "{Key}" binds a component's property (or an object's "active") to the
// nearest control's property Key, "on..." binds an event to the control's operation or
// property, and "@Key" shows a localised text. While content is checked, every row must resolve with a fitting value
// type.
class ContentBinding {
public:
    static void Install();
};

// Registers the binding library's components for content: controls, view controllers and the
// list view.
void RegisterBindingTypes();

}  // namespace vashtel
