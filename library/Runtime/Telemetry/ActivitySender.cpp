/*
 * Queues activities, feeds the host's log lines into the same queue and checks the endpoint
 * settings. Each SendActivity form ends in Enqueue, which gives the activity its index and appends
 * it; the loops then take from the front. The queue, app id, capture and counts live in one
 * SenderState per world, reached through State(). ReadSettings and IsEncryptedOrLoopback use none
 * of that state.
 */
#include "library/Runtime/Telemetry/ActivitySender.h"

#include "engine/core/WorldContext.h"
#include "library/Runtime/Telemetry/detail/SenderState.h"

#include <arpa/inet.h>
#include <cctype>
#include <cstdlib>
#include <netinet/in.h>

namespace Quintaro::Telemetry {

namespace detail {
SenderState& State() { return engine::WorldState<SenderState>(); }
} // namespace detail

namespace {
// Stems kept for telling same-millisecond activities apart; the oldest are forgotten
// (activities are queued roughly in time order).
constexpr size_t KEPT_STEMS = 256;
} // namespace

// Two activities of one millisecond whose texts give the same stem would land on one database
// key (the second overwriting the first) and one file; the later ones get an index that makes
// their leaf and stem differ. The stem holds the shortest cut of the text, so distinct stems
// also mean distinct leaves.
void ActivitySender::Enqueue(std::unique_ptr<ActivityBase> activity) {
    auto& state = detail::State();
    const int64_t ms = activity->Timestamp.Ticks / engine::DateTime::TicksPerMillisecond;
    // Must be zero while the stem is built: GetOfflineFilePath appends a suffix for any higher
    // index, and the key would then no longer match that of the earlier activities.
    activity->m_sameMillisecondIndex = 0;
    auto key = std::make_pair(ms, GetOfflineFilePath(*activity));
    // The count before the increment is the index. Two "Hello" activities of one millisecond get 0
    // and 1, so the first keeps the plain leaf and the second ends in "_2".
    activity->m_sameMillisecondIndex = state.sameStem[key]++;
    while (state.sameStem.size() > KEPT_STEMS) state.sameStem.erase(state.sameStem.begin());
    state.queue.push_back(std::move(activity));
}

void ActivitySender::SendActivity(std::string_view message) noexcept {
    try {
        Enqueue(std::make_unique<ActivityBase>(std::string(message)));
    } catch (...) {
        // Telemetry never fails towards its callers.
    }
}

void ActivitySender::SendActivity(std::unique_ptr<ActivityBase> activity) noexcept {
    if (!activity) return;
    try {
        // Ownership passes to Enqueue's parameter, so an activity whose queueing throws is
        // destroyed and lost without a word to the caller.
        Enqueue(std::move(activity));
    } catch (...) {
    }
}

void ActivitySender::SendActivity(const std::vector<std::string>& messages) noexcept {
    for (const std::string& message : messages) SendActivity(std::string_view(message));
}

void ActivitySender::SetAppId(TelemetryAppId appId) noexcept { detail::State().appId = appId; }
TelemetryAppId ActivitySender::AppId() noexcept { return detail::State().appId; }
int ActivitySender::QueueLength() noexcept { return static_cast<int>(detail::State().queue.size()); }
// The stem counts stay, so an activity queued after this in the same millisecond still gets a new
// index.
void ActivitySender::ClearQueue() noexcept { detail::State().queue.clear(); }

// The queue keeps ownership: the pointer is good only until a loop takes this activity or
// ClearQueue runs.
const ActivityBase* ActivitySender::PeekOldest() noexcept {
    auto& queue = detail::State().queue;
    return queue.empty() ? nullptr : queue.front().get();
}

std::vector<std::string> ActivitySender::QueuedMessages() {
    std::vector<std::string> texts;
    for (const auto& activity : detail::State().queue) texts.push_back(activity->FullMessage);
    return texts;
}

void ActivitySender::EnableEngineLogCapture() {
    auto& state = detail::State();
    // Keeps a second call from subscribing again.
    if (state.engineLogCaptureEnabled) return;
    state.capture = engine::Log::Subscribe(&ActivitySender::EngineLogCallback);
    state.engineLogCaptureEnabled = true;
}

void ActivitySender::DisableEngineLogCapture() {
    auto& state = detail::State();
    if (!state.engineLogCaptureEnabled) return;
    state.capture.Reset();
    state.engineLogCaptureEnabled = false;
}

bool ActivitySender::IsEngineLogCaptureEnabled() noexcept { return detail::State().engineLogCaptureEnabled; }

void ActivitySender::EngineLogCallback(const std::string& text, const std::string&, engine::LogType type) noexcept {
    try {
        auto& state = detail::State();
        if (type == engine::LogType::Error || type == engine::LogType::Exception) {
            int& count = state.errorCounts[text];
            // Ten equal errors pass and the eleventh stops here. The count is kept per text, with
            // errors and exceptions sharing it; other log types are not limited.
            if (count >= MAX_REPEATED_ERROR) return;
            ++count;
        }
        std::string name(engine::LogTypeName(type));
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        SendActivity(name + " " + text);
    } catch (...) {
        // A failure here must never reach the host's logging.
    }
}

bool ActivitySender::IsEncryptedOrLoopback(std::string_view schemeHost) {
    // Compares without regard to case, provided that the prefix itself is written in lower case.
    auto startsWith = [&](std::string_view prefix) {
        if (schemeHost.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(schemeHost[i])) != prefix[i]) return false;
        }
        return true;
    };
    if (startsWith("https://")) return schemeHost.size() > 8;
    if (!startsWith("http://")) return false;
    std::string_view authority = schemeHost.substr(7);
    // Keeps what stands before the path, query or fragment; when there is none, find_first_of
    // gives npos and the whole text stays.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // A user part could make "localhost@elsewhere" look local.
    if (authority.find('@') != std::string_view::npos) return false;
    std::string host;
    // IPv6 addresses stand in brackets because they contain colons themselves: "[::1]:8080" gives
    // "::1".
    if (authority.starts_with("[")) {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        host = std::string(authority.substr(1, close - 1));
        in6_addr address{};
        return ::inet_pton(AF_INET6, host.c_str(), &address) == 1 && IN6_IS_ADDR_LOOPBACK(&address);
    }
    host = std::string(authority.substr(0, authority.find(':')));
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (host == "localhost") return true;
    in_addr address{};
    // Accepts the whole 127.x.x.x block by its top byte. inet_pton resolves no names, so any host
    // name but "localhost" ends in false.
    return ::inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

std::optional<ActivitySender::Settings> ActivitySender::ReadSettings() {
    const char* host = std::getenv(ENDPOINT_SETTING);
    const char* token = std::getenv(TOKEN_SETTING);
    if (host == nullptr || *host == '\0' || token == nullptr || *token == '\0') return std::nullopt;
    return Settings{host, token};
}

} // namespace Quintaro::Telemetry
