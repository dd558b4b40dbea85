#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace vashtel {

enum class LogLevel { Debug, Info, Warning, Error };

// The engine's log: one place that every layer writes to, and that a driver or test can watch.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Every line also goes to the listener; the driver uses it to fail on unexpected warnings.
    static void SetListener(Listener listener);
    // Lines below this level are dropped before they reach the console or the listener.
    static void SetLevel(LogLevel level);
    // Quiet mode keeps the console silent (tests), while the listener still hears everything.
    static void SetConsole(bool enabled);
};

}  // namespace vashtel
