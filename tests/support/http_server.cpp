/*
 * Answers real HTTP requests on loopback from one background thread. The constructor binds and
 * listens before it starts the thread, and Serve then takes one connection at a time, reads the
 * request and sends the answer set last. The mutex guards that answer, which the test's thread may
 * change meanwhile; an empty one means that the client is left waiting. Stop ends the loop and
 * joins the thread.
 */
#include "support/http_server.hpp"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace Testing {
namespace {

// Reads up to the blank line that ends the headers and does not wait for a body. A closed
// connection or an error ends it too.
void ReadRequest(int connection) {
    std::string request;
    std::array<char, 1024> buffer{};
    for (ssize_t count = 1; count > 0 && !request.ends_with("\r\n\r\n");) {
        count = recv(connection, buffer.data(), buffer.size(), 0);
        request.append(buffer.data(), count > 0 ? count : 0);
    }
}

} // namespace

HttpServer::HttpServer() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Keeps clients that heed this variable from sending loopback requests through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays 0, so the system picks a free one, and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_socket, generic, size) != 0 || listen(_socket, 16) != 0 || getsockname(_socket, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category());
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread(&HttpServer::Serve, this);
}

HttpServer::~HttpServer() {
    // The thread still uses the socket in accept4, so it has to end before the socket is closed.
    Stop();
    close(_socket);
}

std::string HttpServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/values.json", _port);
}

void HttpServer::Answer(const std::string& body, int status, const std::string& headers) {
    const std::scoped_lock lock(_mutex);
    _answer = fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(), headers, body);
}

void HttpServer::Stall() {
    const std::scoped_lock lock(_mutex);
    _answer.clear();
}

void HttpServer::Stop() {
    if (_thread.joinable()) {
        // Wakes the thread from a blocked accept4, whose failure ends the loop. After the join the
        // thread is no longer joinable, so a second call does nothing.
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
    }
}

void HttpServer::Serve() {
    std::vector<int> stalled;
    for (int connection = 0; (connection = accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        ReadRequest(connection);
        // The temporary lock lives to the end of this statement: the copy is made under it, and
        // sending happens without it.
        const std::string answer = (std::scoped_lock(_mutex), _answer);
        if (answer.empty()) {
            // Kept open, since closing would tell the client at once that no answer is coming.
            stalled.push_back(connection);
        } else {
            // With MSG_NOSIGNAL a client that has hung up causes an error here, not a signal that
            // ends the process.
            send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(connection);
        }
    }
    for (const int connection : stalled) {
        close(connection);
    }
}

} // namespace Testing
