#pragma once
// A real HTTP/1.1 server on 127.0.0.1 that keeps connections alive, then closes each one just as
// the next request comes in on it: it reads that request and hangs up without an answer, as a
// server whose idle timer fires at that moment does. Requests it answers are stored (200, the
// body echoed); the ones it hung up on are only counted.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kestrane_test {

class KeepAliveDroppingServer {
public:
    KeepAliveDroppingServer() {
        ::setenv("no_proxy", "127.0.0.1,localhost", 1);
        ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(m_listen, 8) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            throw std::runtime_error("test server could not listen");
        }
        m_port = ntohs(addr.sin_port);
        m_acceptor = std::thread([this] { Accept(); });
    }
    ~KeepAliveDroppingServer() {
        m_stop = true;
        if (m_acceptor.joinable()) m_acceptor.join();
        for (std::thread& t : m_connections) t.join();
        ::close(m_listen);
    }
    KeepAliveDroppingServer(const KeepAliveDroppingServer&) = delete;
    KeepAliveDroppingServer& operator=(const KeepAliveDroppingServer&) = delete;

    [[nodiscard]] std::string SchemeHost() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    [[nodiscard]] std::vector<std::string> Answered() const {
        std::lock_guard lock(m_mutex);
        return m_answered;
    }
    [[nodiscard]] int HungUp() const { return m_hungUp; }
    [[nodiscard]] int Connections() const { return m_connectionCount; }

private:
    // Waits up to 50 ms for fd to be readable; false when the server stops.
    bool WaitReadable(int fd) const {
        while (!m_stop) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0) return true;
        }
        return false;
    }

    void Accept() {
        while (WaitReadable(m_listen)) {
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0) continue;
            ++m_connectionCount;
            m_connections.emplace_back([this, fd] { Serve(fd); });
        }
    }

    // One whole request (headers and Content-Length body) into `body`; false on a closed line.
    bool ReadRequest(int fd, std::string& pending, std::string& body) const {
        size_t headerEnd;
        while ((headerEnd = pending.find("\r\n\r\n")) == std::string::npos) {
            if (!ReadMore(fd, pending)) return false;
        }
        size_t length = 0;
        const std::string headers = pending.substr(0, headerEnd);
        for (const char* name : {"Content-Length: ", "content-length: "}) {
            const size_t at = headers.find(name);
            if (at != std::string::npos) length = std::stoul(headers.substr(at + std::char_traits<char>::length(name)));
        }
        while (pending.size() < headerEnd + 4 + length) {
            if (!ReadMore(fd, pending)) return false;
        }
        body = pending.substr(headerEnd + 4, length);
        pending.erase(0, headerEnd + 4 + length);
        return true;
    }
    bool ReadMore(int fd, std::string& pending) const {
        if (!WaitReadable(fd)) return false;
        char buffer[4096];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        pending.append(buffer, static_cast<size_t>(n));
        return true;
    }

    void Serve(int fd) {
        std::string pending, body;
        for (int onThisConnection = 1; ReadRequest(fd, pending, body); ++onThisConnection) {
            if (onThisConnection == 2) {
                ++m_hungUp;
                break;
            }
            {
                std::lock_guard lock(m_mutex);
                m_answered.push_back(body);
            }
            const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: keep-alive\r\n"
                                      "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
            if (::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(reply.size())) break;
        }
        ::close(fd);
    }

    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_acceptor;
    std::vector<std::thread> m_connections;  // touched by the acceptor only until it is joined
    std::atomic<int> m_hungUp{0};
    std::atomic<int> m_connectionCount{0};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_answered;
};

} // namespace kestrane_test
