#pragma once

#include <cstdint>
#include <memory>

namespace vashtel {

// The shared state of one owned object's life, watched by its handles and its tasks.
struct LifeState {
    bool alive = true;
    // Grows each time the object is deactivated, so that routines started before can tell.
    std::uint32_t activation = 0;
};

// A base for objects that others refer to by Handle: it publishes when the object dies.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() { life_->alive = false; }

    const std::shared_ptr<LifeState>& Life() const { return life_; }
    bool IsAlive() const { return life_->alive; }

protected:
    // Called by the owner when the object is condemned, before its memory goes at the end of the frame.
    void MarkDead() { life_->alive = false; }
    void MarkDeactivated() { ++life_->activation; }

private:
    std::shared_ptr<LifeState> life_ = std::make_shared<LifeState>();
};

// A non-owning reference that reads as empty once its object is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object) {
        if (object) life_ = object->Life();
    }
    Handle(T& object) : Handle(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const {
        auto life = life_.lock();
        return life && life->alive ? object_ : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(Get()));
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* object_ = nullptr;
    std::weak_ptr<LifeState> life_;
};

}  // namespace vashtel
