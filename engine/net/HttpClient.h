#pragma once
// HTTP requests driven on the main thread. Starting a request hands it to the current world's
// HttpSystem, which advances every transfer once per frame in its OnBeginFrame hook (no worker
// threads); the caller polls IsDone or, inside a routine, `co_await engine::WaitForRequest(r)`.
//
// An error text never holds the request's address: addresses may carry access tokens.
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

class HttpRequest {
public:
    [[nodiscard]] bool IsDone() const noexcept { return m_done; }
    // Done with a 2xx status.
    [[nodiscard]] bool Succeeded() const noexcept { return m_done && m_error.empty(); }
    // The response's status, 0 when none arrived.
    [[nodiscard]] long ResponseCode() const noexcept { return m_status; }
    // Empty while running and on success; a transport error ("Couldn't connect to server") or
    // "HTTP error 401". Never contains the address.
    [[nodiscard]] const std::string& Error() const noexcept { return m_error; }
    [[nodiscard]] const std::string& ResponseBody() const noexcept { return m_response; }

private:
    friend class HttpSystem;
    bool m_done = false;
    long m_status = 0;
    std::string m_error;
    std::string m_response;
};

struct HttpRequestOptions {
    long ConnectTimeoutSeconds = 10;
    // The whole transfer; a request that hangs fails rather than holding its caller forever.
    long TimeoutSeconds = 30;
};

class HttpClient {
public:
    // Starts an HTTP PUT of `body` to `url` (http or https; TLS peers are verified). Throws
    // ArgumentException for an empty address and InvalidOperationException without a current world.
    [[nodiscard]] static std::shared_ptr<HttpRequest> Put(const std::string& url, std::vector<uint8_t> body,
                                                          const HttpRequestOptions& options = {});
    // Transfers still running in the current world.
    [[nodiscard]] static int ActiveCount();
    // Gives a world the system that runs its transfers.
    static void AddSystem(World& world);
};

// Resumes the awaiting routine in the first frame after the request is done.
Routine WaitForRequest(std::shared_ptr<HttpRequest> request);

} // namespace engine
