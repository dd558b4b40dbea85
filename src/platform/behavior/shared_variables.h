#pragma once

#include "platform/core/value.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace vashtel {

// The variables that the tasks of one tree share by name, each of one type and at a fixed address.
class SharedVariables {
public:
    // Finds or makes the variable; null when it exists with another type.
    template <class T>
    T* Bind(std::string_view name) {
        for (auto& slot : slots_) {
            if (slot->name != name) continue;
            return slot->type == typeid(T) ? &static_cast<Slot<T>&>(*slot).value : nullptr;
        }
        auto slot = std::make_unique<Slot<T>>();
        slot->name = std::string(name);
        slot->type = typeid(T);
        T* value = &slot->value;
        slots_.push_back(std::move(slot));
        return value;
    }

    // The variable if it exists with that type.
    template <class T>
    T* Find(std::string_view name) const {
        for (const auto& slot : slots_) {
            if (slot->name == name && slot->type == typeid(T)) return &static_cast<Slot<T>&>(*slot).value;
        }
        return nullptr;
    }

    // Sets every variable back to its type's default value.
    void Reset() {
        for (auto& slot : slots_) slot->Reset();
    }

    std::size_t Count() const { return slots_.size(); }

    // The variables that Shared fields bind to while a tree is read; set by the tree loader.
    static SharedVariables*& Loading() {
        thread_local SharedVariables* loading = nullptr;
        return loading;
    }

private:
    struct SlotBase {
        std::string name;
        std::type_index type = typeid(void);
        virtual ~SlotBase() = default;
        virtual void Reset() = 0;
    };
    template <class T>
    struct Slot : SlotBase {
        T value{};
        void Reset() override { value = T{}; }
    };

    std::vector<std::unique_ptr<SlotBase>> slots_;
};

// A task field bound to a shared variable of its tree. Content binds it with "$name"; until then it
// reads a value of its own, so that a task also works outside a tree.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(const Shared&) : slot_(&own_) {}
    Shared& operator=(const Shared& other) {
        *slot_ = *other.slot_;
        return *this;
    }
    Shared& operator=(const T& value) {
        *slot_ = value;
        return *this;
    }

    operator const T&() const { return *slot_; }
    const T& Get() const { return *slot_; }
    T& Ref() { return *slot_; }
    bool IsBound() const { return slot_ != &own_; }
    void Bind(T* slot) { slot_ = slot ? slot : &own_; }

private:
    T own_{};
    T* slot_ = &own_;
};

template <class T>
struct ValueTraits<Shared<T>> {
    static constexpr ValueKind kind = ValueTraits<T>::kind;
    static Value To(const Shared<T>& v) { return ValueTraits<T>::To(v.Get()); }
    static bool From(const Value& value, Shared<T>& out) { return ValueTraits<T>::From(value, out.Ref()); }
    // "$name" binds the field to the shared variable of that name in the tree being read; any other
    // text sets the field's own value.
    static bool Parse(std::string_view text, Shared<T>& out) {
        if (!text.empty() && text.front() == '$') {
            SharedVariables* variables = SharedVariables::Loading();
            if (!variables || text.size() < 2) return false;
            T* slot = variables->Bind<T>(text.substr(1));
            if (!slot) return false;
            out.Bind(slot);
            return true;
        }
        return ValueTraits<T>::Parse(text, out.Ref());
    }
};

}  // namespace vashtel
