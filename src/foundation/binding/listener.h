#pragma once

#include "platform/core/handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vashtel {

// A callback that a model or a control keeps: a target and one of its operations. Two listeners
// are equal when they name the same target and operation. A listener on an object that has died is
// skipped, so a forgotten removal cannot call into freed memory.
class Listener {
public:
    Listener() = default;

    // The target's operation, called through its class (a subclass's override runs).
    template <auto Method, class T>
    static Listener Of(T& target) {
        Listener listener;
        listener.target_ = &target;
        listener.key_ = &Key<Method>::id;
        listener.call_ = [&target] { (target.*Method)(); };
        if constexpr (std::is_base_of_v<Trackable, T>) listener.life_ = target.Life();
        return listener;
    }
    // A free-standing callback under a key of the caller's choice.
    static Listener Of(const void* target, const void* key, std::function<void()> call) {
        Listener listener;
        listener.target_ = target;
        listener.key_ = key;
        listener.call_ = std::move(call);
        return listener;
    }

    explicit operator bool() const { return bool(call_); }
    bool IsLive() const { return call_ && (!life_ || (!life_->expired() && life_->lock()->alive)); }
    void operator()() const {
        if (IsLive()) call_();
    }
    friend bool operator==(const Listener& a, const Listener& b) { return a.target_ == b.target_ && a.key_ == b.key_; }

private:
    template <auto Method>
    struct Key {
        static constexpr char id = 0;
    };

    const void* target_ = nullptr;
    const void* key_ = nullptr;
    std::function<void()> call_;
    std::optional<std::weak_ptr<LifeState>> life_;
};

// Listeners in the order they were added; the same one may be in it twice. A notification works on
// the list as it was when it began.
class ListenerList {
public:
    void Add(Listener listener) { listeners_.push_back(std::move(listener)); }
    // Takes out one equal entry, the last one added.
    void Remove(const Listener& listener) {
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if (*it == listener) {
                listeners_.erase(std::next(it).base());
                return;
            }
        }
    }
    void CallAll() const {
        auto snapshot = listeners_;
        for (const auto& listener : snapshot) listener();
    }
    std::size_t Count() const { return listeners_.size(); }
    void Clear() { listeners_.clear(); }

private:
    std::vector<Listener> listeners_;
};

}  // namespace vashtel
