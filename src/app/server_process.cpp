/*
 * Runs the backend as a child process and keeps track of it through pid_, which is -1 whenever
 * there is no child to signal or reap. Construction picks a port, launches the program and blocks
 * until the port accepts a connection. CheckAlive later polls the child and goes through the same
 * launch and wait when it has ended, and Stop ends it. The port and address are chosen once, so a
 * restarted backend is found where the first one was.
 */
#include "app/server_process.h"

#include "platform/core/log.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace vashtel {

namespace {

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A port nobody listens on now: the system picks one for a socket that is closed at once.
int FreeLoopbackPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("no socket for the backend's port");
    // Port 0 asks the system to choose; getsockname then writes the chosen port back into address.
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    // Closed before the result is tested, so the failing path does not leak the descriptor.
    close(fd);
    if (!bound) throw std::runtime_error("no free loopback port for the backend");
    return ntohs(address.sin_port);
}

// A completed TCP connection counts as an answer; no request is sent.
bool Answers(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in address = Loopback(port);
    bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

}  // namespace

std::filesystem::path ServerProcess::ProgramBesideGame() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // If the link cannot be read, the program is looked for in the current directory instead.
    return (error ? std::filesystem::current_path() : self.parent_path()) / "vashtel-server";
}

ServerProcess::ServerProcess(std::filesystem::path folder, std::filesystem::path tables, std::filesystem::path program)
    : folder_(std::move(folder)), tables_(std::move(tables)), program_(std::move(program)) {
    if (!std::filesystem::exists(program_))
        throw std::runtime_error("the backend program is missing: " + program_.string());
    std::filesystem::create_directories(folder_);
    port_ = FreeLoopbackPort();
    address_ = "http://127.0.0.1:" + std::to_string(port_) + "/";
    Launch();
    WaitUntilAnswering();
}

ServerProcess::~ServerProcess() { Stop(); }

void ServerProcess::Launch() {
    // argv points into these strings, so args must stay unchanged until execv. Everything that
    // allocates is done before the fork, because the child may not allocate safely if another
    // thread held the heap's lock.
    std::vector<std::string> args{
        program_.string(), "--port",        std::to_string(port_), "--database", (folder_ / "backend.db").string(),
        "--tables",        tables_.string()};
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::string logFile = (folder_ / "backend.log").string();
    // Taken before the fork so that the child can notice a parent that died before prctl took
    // effect; the death signal would never come for it.
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("the backend could not be started");
    if (pid == 0) {
        // Only calls that are safe between fork and exec: the server ends with the game, and its own
        // log goes to a file beside its database rather than into the game's.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(1);
        int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        // If the log cannot be opened, the child keeps the outputs it inherited.
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            close(log);
        }
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied
        // from the game.
        _exit(127);
    }
    pid_ = pid;
    Log::Info("[backend] started on port {}", port_);
}

void ServerProcess::WaitUntilAnswering() {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kAnswerSeconds);
    while (!Answers(port_)) {
        int status = 0;
        // waitpid gives 0 while the child runs and its pid once it has ended, which also reaps it.
        // From then on the number may belong to another process, so pid_ is reset.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            throw std::runtime_error("the backend stopped at once; see " + (folder_ / "backend.log").string());
        }
        if (std::chrono::steady_clock::now() > until) {
            // During construction a throw means the destructor will not run, so the child has to
            // be stopped here.
            Stop();
            throw std::runtime_error("the backend did not answer");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Returns true only if the child was still running when asked. Otherwise it relaunches, blocking
// for about kAnswerSeconds at worst, and returns false whether or not that worked. After a failed
// restart pid_ is -1, so the next call tries again.
bool ServerProcess::CheckAlive() {
    int status = 0;
    if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == 0) return true;
    // This is the raw wait status, not the exit code: an exit with code 1 is logged as 256.
    Log::Error("[backend] the backend stopped (status {}); starting it again", status);
    pid_ = -1;
    try {
        Launch();
        WaitUntilAnswering();
    } catch (const std::exception& failure) {
        Log::Error("[backend] {}", failure.what());
    }
    return false;
}

// Asks with SIGTERM, allows about two seconds, then uses SIGKILL and waits without a limit to reap
// the child. A second call finds pid_ at -1 and returns.
void ServerProcess::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
}

}  // namespace vashtel
