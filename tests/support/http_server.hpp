#pragma once

#include <mutex>
#include <string>
#include <thread>

namespace Testing {

/// A real HTTP server on a free port of loopback, which gives every request the answer that is set at the time.
class HttpServer {
public:
    HttpServer();
    ~HttpServer();

    std::string Url() const;
    /// Each line of `headers` ends in CR LF.
    void Answer(const std::string& body, int status = 200, const std::string& headers = "");
    /// Has requests accepted and never answered.
    void Stall();
    /// Has connections refused from now on.
    void Stop();

private:
    void Serve();

    int _socket = -1;
    int _port = 0;
    std::mutex _mutex;
    std::string _answer;
    std::thread _thread;
};

} // namespace Testing
