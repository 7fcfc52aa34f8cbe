#include "engine/net/HttpClient.h"

#include "engine/core/Exceptions.h"
#include "engine/core/World.h"

#include "engine/core/detail/LateLibrary.h"

// Calls go through pointers (below), which the compiler's type checks of these two cannot see.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace engine {

namespace {
// Enough for any status reply; a larger answer is cut rather than grown without bound.
constexpr size_t MAX_RESPONSE_BYTES = 64 * 1024;

#define CURL_FUNCTIONS(X)                                                                          \
    X(curl_global_init) X(curl_easy_init) X(curl_easy_setopt) X(curl_easy_getinfo) X(curl_easy_strerror) \
    X(curl_easy_cleanup) X(curl_slist_append) X(curl_slist_free_all) X(curl_multi_init)              \
    X(curl_multi_add_handle) X(curl_multi_remove_handle) X(curl_multi_perform) X(curl_multi_info_read) \
    X(curl_multi_cleanup)
// libcurl is opened with the first request (see LateLibrary.h).
CURL_FUNCTIONS(ENGINE_LATE_POINTER)

bool LoadCurl() {
    static const bool loaded = [] {
        std::string why;
        void* library = detail::OpenLateLibrary({"libcurl.so.4", "libcurl-gnutls.so.4"}, why);
        if (library == nullptr) return false;
        CURL_FUNCTIONS(ENGINE_LATE_BIND)
        if (!why.empty()) return false;
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    return loaded;
}

struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::shared_ptr<HttpRequest> request;
    std::vector<uint8_t> body;
    size_t sent = 0;
};

size_t ReadBody(char* buffer, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t room = size * count;
    const size_t n = std::min(room, t->body.size() - t->sent);
    if (n > 0) std::memcpy(buffer, t->body.data() + t->sent, n);
    t->sent += n;
    return n;
}

// libcurl sends a body again when a kept-alive connection turns out closed as the request goes
// out; without a way back to the start it would fail the request instead.
int SeekBody(void* user, curl_off_t offset, int origin) {
    auto* t = static_cast<Transfer*>(user);
    if (origin != SEEK_SET || offset < 0 || static_cast<size_t>(offset) > t->body.size()) return CURL_SEEKFUNC_CANTSEEK;
    t->sent = static_cast<size_t>(offset);
    return CURL_SEEKFUNC_OK;
}
} // namespace

// Owns the world's transfers and advances them at the start of every frame, so a routine that
// waits on a request sees it done in the routine phase of the same frame.
class HttpSystem final : public WorldSystem {
public:
    // libcurl is opened with the first request, not with the system: every world has one.
    HttpSystem() = default;
    ~HttpSystem() override {
        for (auto& t : m_transfers) Finish(*t, "Request aborted", 0);
        m_transfers.clear();
        if (m_multi) curl_multi_cleanup(m_multi);
    }
    HttpSystem(const HttpSystem&) = delete;
    HttpSystem& operator=(const HttpSystem&) = delete;

    std::shared_ptr<HttpRequest> StartPut(const std::string& url, std::vector<uint8_t> body,
                                          const HttpRequestOptions& options) {
        auto request = std::make_shared<HttpRequest>();
        auto t = std::make_unique<Transfer>();
        t->request = request;
        t->body = std::move(body);
        if (m_multi == nullptr && LoadCurl()) m_multi = curl_multi_init();
        t->easy = m_multi ? curl_easy_init() : nullptr;
        if (t->easy == nullptr) {
            request->m_done = true;
            request->m_error = "HTTP client unavailable";
            return request;
        }
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_UPLOAD, 1L); // PUT
        curl_easy_setopt(e, CURLOPT_READFUNCTION, &ReadBody);
        curl_easy_setopt(e, CURLOPT_READDATA, t.get());
        curl_easy_setopt(e, CURLOPT_SEEKFUNCTION, &SeekBody);
        curl_easy_setopt(e, CURLOPT_SEEKDATA, t.get());
        curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpSystem::WriteResponse);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, request.get());
        // No "Expect: 100-continue" round trip: it would stall larger bodies for a second.
        t->headers = curl_slist_append(nullptr, "Expect:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_VERBOSE, 0L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, options.ConnectTimeoutSeconds);
        curl_easy_setopt(e, CURLOPT_TIMEOUT, options.TimeoutSeconds);
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        if (curl_multi_add_handle(m_multi, e) != CURLM_OK) {
            Finish(*t, "HTTP client unavailable", 0);
            return request;
        }
        m_transfers.push_back(std::move(t));
        return request;
    }

    void OnBeginFrame() override { Poll(); }

    [[nodiscard]] int ActiveCount() const { return static_cast<int>(m_transfers.size()); }

private:
    static size_t WriteResponse(char* data, size_t size, size_t count, void* user) {
        auto* request = static_cast<HttpRequest*>(user);
        const size_t n = size * count;
        const size_t room = MAX_RESPONSE_BYTES - std::min(MAX_RESPONSE_BYTES, request->m_response.size());
        request->m_response.append(data, std::min(n, room));
        return n;
    }

    void Poll() {
        if (m_transfers.empty()) return;
        int running = 0;
        curl_multi_perform(m_multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(m_multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
            if (t == nullptr) continue;
            long status = 0;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            const CURLcode code = msg->data.result;
            // curl_easy_strerror gives a fixed text per code; the error buffer would name the host.
            std::string error;
            if (code != CURLE_OK) {
                error = curl_easy_strerror(code);
            } else if (status < 200 || status > 299) {
                error = "HTTP error " + std::to_string(status);
            }
            Finish(*t, std::move(error), status);
            std::erase_if(m_transfers, [t](const std::unique_ptr<Transfer>& p) { return p.get() == t; });
        }
    }

    void Finish(Transfer& t, std::string error, long status) {
        if (t.easy) {
            curl_multi_remove_handle(m_multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        if (t.headers) {
            curl_slist_free_all(t.headers);
            t.headers = nullptr;
        }
        t.request->m_status = status;
        t.request->m_error = std::move(error);
        t.request->m_done = true;
    }

    CURLM* m_multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> m_transfers;
};

std::shared_ptr<HttpRequest> HttpClient::Put(const std::string& url, std::vector<uint8_t> body,
                                             const HttpRequestOptions& options) {
    if (url.empty()) throw ArgumentException("An HTTP request needs an address.");
    return World::Current().GetSystem<HttpSystem>().StartPut(url, std::move(body), options);
}

void HttpClient::AddSystem(World& world) { world.AddSystem<HttpSystem>(); }

int HttpClient::ActiveCount() {
    World* world = World::CurrentOrNull();
    if (world == nullptr) return 0;
    const HttpSystem* system = world->FindSystem<HttpSystem>();
    return system ? system->ActiveCount() : 0;
}

Routine WaitForRequest(std::shared_ptr<HttpRequest> request) {
    while (request && !request->IsDone()) co_await NextFrame();
}

} // namespace engine
