#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vashtel {

namespace detail {
// Marks signal types, so that a description can tell an event member from a value member.
struct SignalTag {};

struct SlotBase {
    bool connected = true;
    virtual ~SlotBase() = default;
};
}  // namespace detail

// A subscription to a signal; it ends when this object goes, so a subscriber keeps it as a member.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::SlotBase> slot) : slot_(std::move(slot)) {}
    Connection(Connection&& other) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            slot_ = std::move(other.slot_);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto slot = slot_.lock()) slot->connected = false;
        slot_.reset();
    }
    bool IsConnected() const {
        auto slot = slot_.lock();
        return slot && slot->connected;
    }

private:
    std::weak_ptr<detail::SlotBase> slot_;
};

// The connections of one subscriber, ended together.
class Connections {
public:
    Connections& operator+=(Connection connection) {
        list_.push_back(std::move(connection));
        return *this;
    }
    void Clear() { list_.clear(); }

private:
    std::vector<Connection> list_;
};

// An event that any number of listeners subscribe to. Emitting is safe while listeners connect,
// disconnect or destroy the signal's owner.
template <class... Args>
class Signal : public detail::SignalTag {
public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection Connect(Callback callback) {
        // Ended subscriptions also go when the list has doubled since it was last swept, or a signal
        // that seldom fires keeps every gone subscriber's slot, and what its callback holds, for good.
        if (slots_->size() >= sweepAt_) {
            std::erase_if(*slots_, [](const auto& slot) { return !slot->connected; });
            sweepAt_ = std::max<std::size_t>(kFirstSweep, slots_->size() * 2);
        }
        auto slot = std::make_shared<Slot>(std::move(callback));
        slots_->push_back(slot);
        return Connection(slot);
    }

    void Emit(const Args&... args) const {
        // A copy of the list keeps slots alive while they run; the shared list survives our owner.
        auto slots = slots_;
        std::vector<std::shared_ptr<Slot>> snapshot = *slots;
        for (const auto& slot : snapshot) {
            if (slot->connected) slot->callback(args...);
        }
        std::erase_if(*slots, [](const auto& slot) { return !slot->connected; });
    }
    void operator()(Args... args) const { Emit(std::forward<Args>(args)...); }

    bool IsEmpty() const {
        return std::none_of(slots_->begin(), slots_->end(), [](const auto& slot) { return slot->connected; });
    }
    void DisconnectAll() {
        for (auto& slot : *slots_) slot->connected = false;
        slots_->clear();
    }

private:
    struct Slot : detail::SlotBase {
        explicit Slot(Callback callback) : callback(std::move(callback)) {}
        Callback callback;
    };
    static constexpr std::size_t kFirstSweep = 16;
    std::shared_ptr<std::vector<std::shared_ptr<Slot>>> slots_ = std::make_shared<std::vector<std::shared_ptr<Slot>>>();
    std::size_t sweepAt_ = kFirstSweep;
};

}  // namespace vashtel
