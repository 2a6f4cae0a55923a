/*
 * Runs an HTTP server on the loopback address in a thread of its own and hands GET and POST
 * requests to a callback. A request that names an origin must name one of the server's own, which
 * is checked before the callback runs. The constructor binds, starts the thread and returns once
 * the server is running; the destructor stops and joins it. The callback may run on several worker
 * threads at once, so what it shares needs guarding.
 */
#include "localserver/net/web_listener.h"

#include <httplib.h>

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace vh::server {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr std::size_t MostBodyBytes = 1 << 20;
constexpr std::size_t WorkerCount = 4;

WebRequest Convert(const httplib::Request& received) {
    WebRequest request;
    request.Method = received.method;
    request.Path = received.path;
    request.Body = received.body;
    request.Fields.insert(received.params.begin(), received.params.end());
    // Header names come in any case; lower case gives readers one spelling to look up.
    for (const auto& [name, value] : received.headers) request.Headers.emplace(ToLower(name), value);
    return request;
}

/// The library's default would let a second server share the port unnoticed.
void ReuseAddressOnly(int socket) {
    const int on = 1;
    // Lets a restarted server bind while old connections to the port still linger.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

WebListener::WebListener(int port, std::function<WebReply(const WebRequest&)> answer,
                         const std::filesystem::path& pageFolder)
    : Http(std::make_unique<httplib::Server>()) {
    const auto handle = [this, answer = std::move(answer)](const httplib::Request& request,
                                                           httplib::Response& response) {
        const std::string origin = ToLower(request.get_header_value("Origin"));
        if (!origin.empty()) {
            // Asked for at each request, because the port is not known yet when this handler is
            // made.
            const std::vector<std::string> own = Origins();
            if (std::find(own.begin(), own.end(), origin) == own.end()) {
                response.status = 403;
                return response.set_content("Only the game's own pages may ask this.", "text/plain; charset=utf-8");
            }
            response.set_header("Access-Control-Allow-Origin", origin);
            // The reply differs by origin, so a cache must not give one page's copy to the other.
            response.set_header("Vary", "Origin");
        }
        const WebReply reply = answer(Convert(request));
        response.status = reply.Status;
        response.set_content(reply.Body, reply.ContentType);
    };
    Http->Get(".*", handle).Post(".*", handle);
    // Its pages are on both names of the loopback address, so a page on one asks the other first.
    Http->Options(".*", [this](const httplib::Request& request, httplib::Response& response) {
        // A request without an origin gives an empty string, which matches none of them and is
        // refused.
        const std::string origin = ToLower(request.get_header_value("Origin"));
        const std::vector<std::string> own = Origins();
        if (std::find(own.begin(), own.end(), origin) == own.end()) {
            response.status = 403;
            return;
        }
        response.status = 204;
        response.set_header("Access-Control-Allow-Origin", origin);
        response.set_header("Access-Control-Allow-Methods", "GET, POST");
        response.set_header("Access-Control-Allow-Headers", request.get_header_value("Access-Control-Request-Headers"));
        response.set_header("Access-Control-Max-Age", "600");
        response.set_header("Vary", "Origin");
    });
    // Every throw here comes before the thread starts: destroying a std::thread that was not
    // joined ends the program, and the destructor does not run for a constructor that throws.
    if (!pageFolder.empty() && !Http->set_mount_point("/play", pageFolder.string())) {
        throw GameError("There is no page to serve in {}.", pageFolder.string());
    }
    // Also keeps the descriptor, which the later call of listen needs.
    Http->set_socket_options([this](int socket) { ReuseAddressOnly(Socket = socket); });
    Http->set_tcp_nodelay(true).set_payload_max_length(MostBodyBytes);
    // An idle connection would hold a worker, and delay stopping.
    Http->set_keep_alive_max_count(1).set_keep_alive_timeout(1);
    Http->new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };

    // Port 0 gives the port that was picked; any other gives itself, or -1 when it cannot be
    // bound.
    m_Port = port == 0 ? Http->bind_to_any_port(Loopback) : Http->bind_to_port(Loopback, port) ? port : -1;
    if (m_Port < 0) throw GameError("Cannot listen on web port {}. Is a server running already?", port);
    // The library's backlog is 5, and a friends list opens many more connections at once.
    listen(Socket, SOMAXCONN);
    Thread = std::thread([this] { Http->listen_after_bind(); });
    // Until it runs, it cannot be stopped.
    while (!Http->is_running()) std::this_thread::sleep_for(std::chrono::microseconds(100));
}

std::vector<std::string> WebListener::Origins() const {
    // In lower case and without a path, as the handlers compare them.
    return {fmt::format("http://{}:{}", Loopback, m_Port), fmt::format("http://localhost:{}", m_Port)};
}

WebListener::~WebListener() {
    // Makes listen_after_bind return, without which the join would wait forever. The join comes
    // before the members go, as the handlers use them.
    Http->stop();
    Thread.join();
}

}  // namespace vh::server
