#pragma once

#include "server/backend.h"

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace vashtel::server {

// The backend on HTTP: routes onto Backend, a limit on body size, no delay on small answers.
class HttpServer {
public:
    explicit HttpServer(Backend& backend, std::size_t maxBody = 1 << 20);
    ~HttpServer();

    // Binds the address; port 0 takes any free port. Returns the bound port, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop, on the calling thread.
    void Run();
    // Serves on a thread of its own.
    void Start();
    void Stop();

private:
    Backend& backend_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
};

}  // namespace vashtel::server
