/*
 * Translates HTTP requests into Backend calls and their Reply values back into responses. The
 * constructor sets up the server and its routes; after that Bind must succeed before Run or Start,
 * since both only listen on a socket that is already bound. Handlers run on the library's worker
 * threads, so Backend may be entered by several at once. Stop ends the loop and is also what the
 * destructor calls.
 */
#include "server/http_server.h"

#include <httplib.h>

namespace vashtel::server {

namespace {

// Yields what follows the prefix, so "Bearer abc" gives "abc". A missing header or another scheme
// gives an empty string, and the call still reaches Backend with it.
std::string Token(const httplib::Request& request) {
    std::string header = request.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    return header.rfind(prefix, 0) == 0 ? header.substr(prefix.size()) : std::string();
}

void Send(httplib::Response& response, const Reply& reply) {
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
}

}  // namespace

HttpServer::HttpServer(Backend& backend, std::size_t maxBody)
    : backend_(backend), server_(std::make_unique<httplib::Server>()) {
    auto& s = *server_;
    s.set_tcp_nodelay(true);
    s.set_payload_max_length(maxBody);
    s.set_exception_handler([](const httplib::Request&, httplib::Response& response, const std::exception_ptr&) {
        response.status = 500;
        response.set_content(R"({"code":"ServerError","message":"the call failed and changed nothing"})",
                             "application/json");
    });

    auto route = [&s](const char* path, auto call) {
        // call is captured by value because the handler outlives this constructor; the reference
        // held inside it is to the Backend, which must outlive the server.
        s.Post(path,
               [call](const httplib::Request& request, httplib::Response& response) { Send(response, call(request)); });
    };
    Backend& b = backend_;
    route("/auth/guest", [&b](const httplib::Request& r) { return b.SignInGuest(r.body); });
    route("/auth/account", [&b](const httplib::Request& r) { return b.SignInAccount(r.body); });
    route("/auth/link", [&b](const httplib::Request& r) { return b.Link(Token(r), r.body); });
    route("/auth/sign-out", [&b](const httplib::Request& r) { return b.SignOut(Token(r)); });
    route("/auth/delete", [&b](const httplib::Request& r) { return b.DeleteAccount(Token(r)); });
    route("/cloud-save/load", [&b](const httplib::Request& r) { return b.LoadSave(Token(r), r.body); });
    route("/cloud-save/save", [&b](const httplib::Request& r) { return b.WriteSave(Token(r), r.body); });
    route("/cloud-save/game-data", [&b](const httplib::Request& r) { return b.LoadGameData(Token(r), r.body); });
    route("/analytics/events", [&b](const httplib::Request& r) { return b.Events(Token(r), r.body); });
    // The group in the pattern becomes matches[1], the function name; it takes letters only, so a
    // name with a digit or slash finds no route.
    route(R"(/modules/VashtelServices/([A-Za-z]+))", [&b](const httplib::Request& r) {
        return b.CallModule(Token(r), r.get_header_value("X-Request-Id"), r.matches[1], r.body);
    });
    route(R"(/functions/([A-Za-z]+))", [&b](const httplib::Request& r) {
        return b.RestFunction(r.matches[1], r.get_header_value("X-Parse-Application-Id"),
                              r.get_header_value("X-Parse-REST-API-Key"), r.body);
    });
    s.Get(R"(/battles/([A-Za-z0-9\-]+))",
          [&b](const httplib::Request& r, httplib::Response& response) { Send(response, b.Battle(r.matches[1])); });
}

HttpServer::~HttpServer() { Stop(); }

int HttpServer::Bind(const std::string& host, int port) {
    if (port == 0) return server_->bind_to_any_port(host);
    return server_->bind_to_port(host, port) ? port : -1;
}

void HttpServer::Run() { server_->listen_after_bind(); }

void HttpServer::Start() {
    thread_ = std::thread([this] { Run(); });
    // The socket is bound already, so clients may connect at once; this waits for the loop itself.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HttpServer::Stop() {
    server_->stop();
    // Not joinable when Run was used directly or an earlier Stop has joined already; a thread
    // still joinable at destruction would terminate the process.
    if (thread_.joinable()) thread_.join();
}

}  // namespace vashtel::server
