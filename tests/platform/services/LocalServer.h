// A tiny HTTP/1.1 server on 127.0.0.1 for the HTTP tests: one thread, one connection at a
// time, answers by path from a table, and stops by itself when the test ends.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_http {

// Tests fill this by position, as in {302, "", "/target"}, so changing the order of the fields
// changes their meaning.
struct Route {
    int status = 200;
    std::string body{};
    std::string location{};  // sent as Location when set
    bool stall = false;      // read the request, never answer
};

class LocalServer {
  public:
    // Listening starts before the constructor returns, so a client may connect at once and wait in
    // the queue until the thread accepts. Callers check ok() first, because a failed bind or
    // listen leaves no thread to answer.
    explicit LocalServer(std::map<std::string, Route> routes) : routes_(std::move(routes)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;  // the system picks a free port
        ok_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(fd_, 8) == 0;
        // The address was bound with port 0, so the real number has to be read back before Url can
        // be used.
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, when the routes, socket and port are set; the thread reads the routes
        // without a lock because they do not change afterwards.
        if (ok_) thread_ = std::thread([this] { Run(); });
    }
    // The order matters: the flag ends the loops, join waits for the thread, and only then is the
    // socket closed, so the thread never polls a closed descriptor.
    ~LocalServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        ::close(fd_);
    }

    bool ok() const { return ok_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Returns a copy made under the lock, since the server thread may be adding a line at the same
    // moment.
    std::vector<std::string> requestLines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requestLines_;
    }

  private:
    // Accepting ends after this time even if nobody asks the server to stop.
    static constexpr auto kLifetime = std::chrono::seconds(20);

    void Run() {
        const auto end = std::chrono::steady_clock::now() + kLifetime;
        while (!stop_ && std::chrono::steady_clock::now() < end) {
            pollfd p{fd_, POLLIN, 0};
            // Waiting in steps of 20 ms keeps the delay short between setting stop_ and leaving
            // the loop.
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            Serve(c);
            ::close(c);
        }
    }

    // Waits up to ms for input; false when the server is stopping or time ran out.
    bool WaitReadable(int c, int ms) {
        // The time is counted in polls of 20 ms, so 2000 means up to 100 of them. A closed
        // connection also counts as readable, and the recv that follows then reports the end.
        for (int waited = 0; waited < ms && !stop_; waited += 20) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0) return true;
        }
        return false;
    }

    void Serve(int c) {
        std::string request;
        char buf[2048];
        // Headers may arrive in pieces, so reading goes on until the blank line. The size limit
        // stops a client that never sends one; a request body is not interpreted.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            if (!WaitReadable(c, 2000)) return;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) return;
            request.append(buf, static_cast<size_t>(n));
        }
        const std::string line = request.substr(0, request.find("\r\n"));
        {
            // The line is stored before the answer is sent, so a test that has seen the response
            // will find it in the list.
            std::lock_guard<std::mutex> lock(mutex_);
            requestLines_.push_back(line);
        }
        const size_t sp1 = line.find(' ');
        const size_t sp2 = line.find(' ', sp1 + 1);
        // For "GET /config HTTP/1.1" the spaces are at 3 and 11, which gives 7 characters from
        // position 4: "/config".
        const std::string path = sp1 == std::string::npos ? "" : line.substr(sp1 + 1, sp2 - sp1 - 1);
        auto it = routes_.find(path);
        Route route = it == routes_.end() ? Route{404, "no such page", "", false} : it->second;
        if (route.stall) {
            // Hold the connection until the client gives up or the test ends.
            while (WaitReadable(c, 5000))
                if (::recv(c, buf, sizeof buf, 0) <= 0) return;
            return;
        }
        std::string response = "HTTP/1.1 " + std::to_string(route.status) + " Test\r\n";
        // The exact length, 0 for an empty body, tells the client where the answer ends.
        response += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
        if (!route.location.empty()) response += "Location: " + route.location + "\r\n";
        // Each connection carries one request, so the client is told not to reuse it. MSG_NOSIGNAL
        // below turns a vanished client into an error code instead of a signal that would end the
        // test program.
        response += "Connection: close\r\n\r\n" + route.body;
        ::send(c, response.data(), response.size(), MSG_NOSIGNAL);
    }

    std::map<std::string, Route> routes_;
    int fd_ = -1;
    int port_ = 0;
    bool ok_ = false;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requestLines_;
};

}  // namespace test_http
