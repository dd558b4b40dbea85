/*
 * Sends a line that passes the level to the console when that is enabled, and to the listener when
 * one is set. The setters and Write share one LogState, built on first use, so logging needs no
 * setup call.
 */
#include "platform/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace vashtel {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> console = spdlog::stderr_color_mt("vashtel");
    Log::Listener listener;
    LogLevel level = LogLevel::Info;
    bool consoleEnabled = true;
    bool writing = false;
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    // Relies on LogLevel declaring its values from least to most severe; the starting level, Info,
    // drops Debug lines.
    if (level < state.level) return;
    if (state.consoleEnabled) {
        // The logger's own level would hold back debug lines, so it is opened fully and the check
        // above decides.
        state.console->set_level(spdlog::level::trace);
        // Passing the message as an argument keeps braces in it from being read as format fields.
        state.console->log(ToSpdlog(level), "{}", message);
    }
    // A listener that logs must not recurse into itself.
    if (state.listener && !state.writing) {
        state.writing = true;
        state.listener(level, message);
        state.writing = false;
    }
}

void Log::SetListener(Listener listener) { State().listener = std::move(listener); }
void Log::SetLevel(LogLevel level) { State().level = level; }
void Log::SetConsole(bool enabled) { State().consoleEnabled = enabled; }

}  // namespace vashtel
