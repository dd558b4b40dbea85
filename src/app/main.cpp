#include "app/game.h"
#include "platform/core/log.h"

#include <chrono>
#include <exception>

// The game: no arguments, no environment; it finds its content beside the program.
int main() {
    try {
        vashtel::Game game({});
        game.Start();
        auto last = std::chrono::steady_clock::now();
        for (;;) {
            auto now = std::chrono::steady_clock::now();
            // A long stall (a debugger, a suspended laptop) moves the game on by one short step, not all at once.
            double seconds = std::min(std::chrono::duration<double>(now - last).count(), 0.1);
            last = now;
            if (!game.Frame(seconds)) break;
        }
        game.FinishBeforeQuit();
        game.Stop();
        return 0;
    } catch (const std::exception& failure) {
        vashtel::Log::Error("The game stopped: {}", failure.what());
        return 1;
    }
}
