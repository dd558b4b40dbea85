#pragma once

#include "app/backend_host.h"

#include <sys/types.h>
#include <filesystem>
#include <string>

namespace vashtel {

// The vashtel-server program beside the game's own, run as a child process on a free loopback port
// with its database in the given folder. It is stopped with the game, and it stops by itself when
// the game dies without a chance to stop it.
class ServerProcess : public BackendHost {
public:
    static constexpr double kAnswerSeconds = 20;

    // Throws when the program is missing or does not answer within kAnswerSeconds.
    ServerProcess(std::filesystem::path folder, std::filesystem::path tables,
                  std::filesystem::path program = ProgramBesideGame());
    ~ServerProcess() override;
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const std::string& Address() const override { return address_; }
    bool CheckAlive() override;
    pid_t Pid() const { return pid_; }
    int Port() const { return port_; }

    static std::filesystem::path ProgramBesideGame();

private:
    void Launch();
    void WaitUntilAnswering();
    void Stop();

    std::filesystem::path folder_;
    std::filesystem::path tables_;
    std::filesystem::path program_;
    int port_ = 0;
    pid_t pid_ = -1;
    std::string address_;
};

}  // namespace vashtel
