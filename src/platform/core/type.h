#pragma once

#include "platform/core/handle.h"
#include "platform/core/signal.h"
#include "platform/core/value.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace vashtel {

template <class T>
class Task;
class Types;

// One named property of a described type: what content may read, write or bind.
struct PropertyInfo {
    std::string name;
    ValueKind kind = ValueKind::None;
    bool writable = false;
    std::function<Value(const Trackable&)> get;
    std::function<bool(Trackable&, const Value&)> set;
    std::function<bool(Trackable&, std::string_view)> parse;
    // Raised when the property changes, for properties that announce it.
    std::function<Connection(Trackable&, std::function<void()>)> watch;
};

// One method that content may call, from an event or a button.
struct MethodInfo {
    std::string name;
    std::size_t arity = 0;
    std::vector<ValueKind> parameters;
    std::function<void(Trackable&, std::span<const Value>)> invoke;
};

// One signal that content may subscribe a method to ("onClick"). A signal with one argument hands
// it on as a Value; one without hands on an empty Value.
struct EventInfo {
    std::string name;
    ValueKind kind = ValueKind::None;
    std::function<Connection(Trackable&, std::function<void(const Value&)>)> connect;
    // Ends every subscription made so far.
    std::function<void(Trackable&)> disconnectAll;
};

// What a type lets content name: built once by the type's Describe and used by scene loading,
// view bindings, tree nodes and template copies alike.
class TypeInfo {
public:
    const std::string& Name() const { return name_; }
    const TypeInfo* Base() const { return base_; }
    bool IsA(const TypeInfo& other) const;
    bool CanCreate() const { return bool(create_); }
    std::unique_ptr<Trackable> Create() const { return create_ ? create_() : nullptr; }

    // Looks through the type and its bases.
    const PropertyInfo* FindProperty(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    const EventInfo* FindEvent(std::string_view name) const;
    const std::vector<PropertyInfo>& Properties() const { return properties_; }
    // Components that an object needs before this one, through the bases too.
    std::vector<const TypeInfo*> Required() const;

private:
    template <class T>
    friend class Type;
    friend class Types;

    std::string name_;
    const TypeInfo* base_ = nullptr;
    std::function<std::unique_ptr<Trackable>()> create_;
    std::vector<PropertyInfo> properties_;
    std::vector<MethodInfo> methods_;
    std::vector<EventInfo> events_;
    std::vector<const TypeInfo& (*)()> required_;
};

// The builder that a type's static Describe(Type<T>&) fills in.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info_(info) {}

    template <class Member>
    Type& Property(std::string name, Member T::* field) {
        using V = std::remove_cvref_t<Member>;
        if constexpr (std::is_base_of_v<detail::SignalTag, V>) {
            return Event(std::move(name), field);
        } else {
            using Traits = ValueTraits<V>;
            PropertyInfo property{.name = std::move(name), .kind = Traits::kind, .writable = true};
            property.get = [field](const Trackable& o) { return Traits::To(static_cast<const T&>(o).*field); };
            property.set = [field](Trackable& o, const Value& v) { return Traits::From(v, static_cast<T&>(o).*field); };
            property.parse = [field](Trackable& o, std::string_view text) {
                return Traits::Parse(text, static_cast<T&>(o).*field);
            };
            info_.properties_.push_back(std::move(property));
            return *this;
        }
    }

    // A computed, read-only property.
    template <class R>
    Type& Property(std::string name, R (T::*getter)() const) {
        using Traits = ValueTraits<std::remove_cvref_t<R>>;
        PropertyInfo property;
        property.name = std::move(name);
        property.kind = Traits::kind;
        property.get = [getter](const Trackable& o) { return Traits::To((static_cast<const T&>(o).*getter)()); };
        info_.properties_.push_back(std::move(property));
        return *this;
    }

    // A property with a setter, for values whose change must do something.
    template <class R, class A>
    Type& Property(std::string name, R (T::*getter)() const, void (T::*setter)(A)) {
        using V = std::remove_cvref_t<A>;
        using Traits = ValueTraits<V>;
        PropertyInfo property;
        property.name = std::move(name);
        property.kind = Traits::kind;
        property.writable = true;
        property.get = [getter](const Trackable& o) { return Traits::To((static_cast<const T&>(o).*getter)()); };
        property.set = [setter](Trackable& o, const Value& v) {
            V value{};
            if (!Traits::From(v, value)) return false;
            (static_cast<T&>(o).*setter)(std::move(value));
            return true;
        };
        property.parse = [setter](Trackable& o, std::string_view text) {
            V value{};
            if (!Traits::Parse(text, value)) return false;
            (static_cast<T&>(o).*setter)(std::move(value));
            return true;
        };
        info_.properties_.push_back(std::move(property));
        return *this;
    }

    // Announces that a property changes when the signal fires, so that bindings can follow it.
    template <class... A>
    Type& Watch(std::string_view property, Signal<A...> T::* changed) {
        for (auto& p : info_.properties_) {
            if (p.name != property) continue;
            p.watch = [changed](Trackable& o, std::function<void()> callback) {
                return (static_cast<T&>(o).*changed).Connect([callback = std::move(callback)](A...) { callback(); });
            };
        }
        return *this;
    }

    // Content that makes this component adds the other one first.
    template <class U>
    Type& Requires();

    template <class R, class... A>
    Type& Method(std::string name, R (T::*method)(A...)) {
        MethodInfo info{.name = std::move(name), .arity = sizeof...(A)};
        (info.parameters.push_back(ValueTraits<std::remove_cvref_t<A>>::kind), ...);
        info.invoke = [method](Trackable& o, std::span<const Value> arguments) {
            Invoke(static_cast<T&>(o), method, arguments, std::index_sequence_for<A...>{});
        };
        info_.methods_.push_back(std::move(info));
        return *this;
    }

    template <class... A>
    Type& Event(std::string name, Signal<A...> T::* signal) {
        static_assert(sizeof...(A) <= 1, "content can follow signals of at most one value");
        EventInfo info{.name = std::move(name)};
        if constexpr (sizeof...(A) == 1) info.kind = ValueTraits<std::remove_cvref_t<A>...>::kind;
        info.connect = [signal](Trackable& o, std::function<void(const Value&)> callback) {
            return (static_cast<T&>(o).*signal).Connect([callback = std::move(callback)](const A&... value) {
                if constexpr (sizeof...(A) == 1) {
                    callback(ValueTraits<std::remove_cvref_t<A>...>::To(value...));
                } else {
                    callback(Value{});
                }
            });
        };
        info.disconnectAll = [signal](Trackable& o) { (static_cast<T&>(o).*signal).DisconnectAll(); };
        info_.events_.push_back(std::move(info));
        return *this;
    }

private:
    template <class R, class... A, std::size_t... I>
    static void Invoke(T& object, R (T::*method)(A...), std::span<const Value> arguments, std::index_sequence<I...>) {
        std::tuple<std::remove_cvref_t<A>...> values{};
        bool ok =
            ((I < arguments.size() && ValueTraits<std::remove_cvref_t<A>>::From(arguments[I], std::get<I>(values))) &&
             ... && true);
        if (!ok) return;
        // An asynchronous handler runs on by itself and ends with its object.
        if constexpr (std::is_void_v<R>) {
            (object.*method)(std::get<I>(values)...);
        } else {
            [[maybe_unused]] auto result = (object.*method)(std::get<I>(values)...);
        }
    }

    TypeInfo& info_;
};

// The registry of described types, filled once at start-up by the program's type registration.
class Types {
public:
    // Registers T under its content name; T::Describe(Type<T>&) lists what content may name.
    template <class T, class Base = void>
    static const TypeInfo& Register(std::string name) {
        TypeInfo& info = Slot<T>();
        if (!info.name_.empty()) return info;
        info.name_ = std::move(name);
        if constexpr (!std::is_void_v<Base>) info.base_ = &Of<Base>();
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info.create_ = [] { return std::make_unique<T>(); };
        }
        Type<T> type(info);
        if constexpr (requires { T::Describe(type); }) T::Describe(type);
        Add(info, typeid(T));
        return info;
    }

    template <class T>
    static const TypeInfo& Of() {
        return Slot<T>();
    }
    template <class T>
    static bool IsRegistered() {
        return !Slot<T>().name_.empty();
    }

    static const TypeInfo* Find(std::string_view name);
    // The description of an object's own (most derived) type, when that type is registered.
    static const TypeInfo* OfObject(const Trackable& object);
    static std::vector<const TypeInfo*> All();

private:
    template <class T>
    static TypeInfo& Slot() {
        static TypeInfo info;
        return info;
    }
    static void Add(const TypeInfo& info, std::type_index type);
};

template <class T>
template <class U>
Type<T>& Type<T>::Requires() {
    info_.required_.push_back(&Types::Of<U>);
    return *this;
}

}  // namespace vashtel
