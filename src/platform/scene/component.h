#pragma once

#include "platform/core/handle.h"
#include "platform/core/task.h"
#include "platform/core/type.h"

namespace vashtel {

class Object;

// A piece of behaviour or look attached to a scene object. The engine calls its steps in a fixed
// order: Awake once when its object first becomes active, OnEnable and OnDisable as it turns on and
// off, Start before its first frame, Update and LateUpdate each frame, OnDestroy once at the end.
class Component : public Trackable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    Object& GetObject() const { return *object_; }
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active with all its parents.
    bool IsActiveAndEnabled() const;

    // Runs a timed routine that stops when this component or its object is deactivated.
    void StartRoutine(Task<> routine) { routine.StopOnDeactivate(); }

    static void Describe(Type<Component>& type);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Engine;

    void Attach(Object& object) { object_ = &object; }
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunDestroy();

    Object* object_ = nullptr;
    std::size_t runSlot_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool running_ = false;  // between OnEnable and OnDisable
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace vashtel
