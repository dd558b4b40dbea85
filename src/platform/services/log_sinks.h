#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vashtel {

// The mobile analytics service: it checks its set-up and logs named events. Here its events go to
// the game's log under its own tag, and are kept so that a test can read them.
class MobileAnalytics {
public:
    enum class DependencyStatus { Available, Unavailable };
    DependencyStatus CheckAndFixDependencies() const { return DependencyStatus::Available; }
    void LogEvent(const std::string& name);
    const std::vector<std::string>& Events() const { return events_; }

private:
    std::vector<std::string> events_;
};

// The social service: started once, told when the app becomes active, and given named app events.
class SocialService {
public:
    bool IsInitialized() const { return initialized_; }
    void Init(const std::function<void()>& done);
    void ActivateApp();
    void LogAppEvent(const std::string& name);
    const std::vector<std::string>& Events() const { return events_; }
    int Activations() const { return activations_; }

private:
    bool initialized_ = false;
    int activations_ = 0;
    std::vector<std::string> events_;
};

}  // namespace vashtel
