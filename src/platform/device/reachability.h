#pragma once

namespace vashtel {

// Whether the device has a network to reach the internet through. Like a phone's own check, it looks
// at the device's links, not at a server; a failed request tells the rest.
class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool IsReachable() = 0;
};

// Reachable when some network interface other than loopback is up and has an address.
class InterfaceReachability : public Reachability {
public:
    bool IsReachable() override;
};

// A switch that tests and the driver turn, to play a lost connection.
class FixedReachability : public Reachability {
public:
    explicit FixedReachability(bool reachable = true) : reachable(reachable) {}
    bool IsReachable() override { return reachable; }
    bool reachable;
};

}  // namespace vashtel
