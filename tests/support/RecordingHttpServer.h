#pragma once
// A real HTTP server on 127.0.0.1 (ephemeral port) for tests: it stores every PUT body under
// its path, accepts only the configured token in the "auth" query key, and can be told to fail.
#include <cstdlib>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kestrane_test {

class RecordingHttpServer {
public:
    struct Put {
        std::string Path;   // decoded path
        std::string Target; // path and query as sent
        std::string Body;
        int Status = 0;     // what the server answered
    };

    explicit RecordingHttpServer(std::string token) : m_token(std::move(token)) {
        // A machine with a proxy configured must still reach this server directly.
        ::setenv("no_proxy", "127.0.0.1,localhost", 1);
        ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        // One request per connection: the server never waits on an idle client when it stops.
        m_server.set_keep_alive_max_count(1);
        m_server.Put(".*", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        if (m_port <= 0) throw std::runtime_error("test server could not bind");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        for (int i = 0; i < 500 && !m_server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~RecordingHttpServer() {
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
    }
    RecordingHttpServer(const RecordingHttpServer&) = delete;
    RecordingHttpServer& operator=(const RecordingHttpServer&) = delete;

    [[nodiscard]] std::string SchemeHost() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    // 0 answers normally; any other status is answered to every request (nothing stored).
    void SetFailStatus(int status) { m_failStatus = status; }
    // Holds every answer back this long (real time).
    void SetDelayMilliseconds(int ms) { m_delayMs = ms; }

    [[nodiscard]] std::vector<Put> Received() const {
        std::lock_guard lock(m_mutex);
        return m_received;
    }
    [[nodiscard]] size_t ReceivedCount() const {
        std::lock_guard lock(m_mutex);
        return m_received.size();
    }
    // Bodies stored under their paths (accepted requests only).
    [[nodiscard]] std::map<std::string, std::string> Stored() const {
        std::lock_guard lock(m_mutex);
        return m_stored;
    }

private:
    void Handle(const httplib::Request& req, httplib::Response& res) {
        if (m_delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(m_delayMs.load()));
        int status = 200;
        if (m_failStatus != 0) {
            status = m_failStatus;
        } else if (!req.has_param("auth") || req.get_param_value("auth") != m_token) {
            status = 401;
        }
        std::lock_guard lock(m_mutex);
        m_received.push_back({req.path, req.target, req.body, status});
        res.status = status;
        if (status == 200) {
            m_stored[req.path] = req.body;
            res.set_content(req.body, "application/json");
        } else {
            res.set_content("{\"error\":\"refused\"}", "application/json");
        }
    }

    std::string m_token;
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::atomic<int> m_failStatus{0};
    std::atomic<int> m_delayMs{0};
    mutable std::mutex m_mutex;
    std::vector<Put> m_received;
    std::map<std::string, std::string> m_stored;
};

} // namespace kestrane_test
