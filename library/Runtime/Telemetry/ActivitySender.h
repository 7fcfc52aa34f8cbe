#pragma once
// The telemetry sender: callers queue short activity texts; a routine takes one activity per
// cycle and PUTs it as a JSON record to the realtime database (or, in offline mode, writes it
// to a text file). It also turns every host log line into an activity. Main thread only.
//
// Settings come from the environment, never from the code: FIREBASE_SCHEME_HOST (scheme and
// host, no trailing slash) and FIREBASE_SECRET (the access token). The token goes into the
// request address only; it is never logged or written.
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "library/Runtime/Telemetry/Activities/ActivityBase.h"
#include "library/Runtime/Telemetry/TelemetryAppId.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quintaro::Telemetry {

class ActivitySender {
public:
    ActivitySender() = delete;

    static constexpr const char* ENDPOINT_SETTING = "FIREBASE_SCHEME_HOST";
    static constexpr const char* TOKEN_SETTING = "FIREBASE_SECRET";
    static constexpr const char* ROOT_PATH = "activity";
    static constexpr float QUEUE_CHECK_SECONDS = 0.5f; // game seconds waited after each cycle
    static constexpr int MAX_REPEATED_ERROR = 10;      // activities made from one error text, at most
    static constexpr int MAX_LEAF_LENGTH = 80;

    // Queueing never fails and never waits.
    static void SendActivity(std::string_view message) noexcept;
    static void SendActivity(std::unique_ptr<ActivityBase> activity) noexcept;
    static void SendActivity(const std::vector<std::string>& messages) noexcept;

    static void SetAppId(TelemetryAppId appId) noexcept;
    [[nodiscard]] static TelemetryAppId AppId() noexcept;
    [[nodiscard]] static int QueueLength() noexcept;
    static void ClearQueue() noexcept;
    // The oldest queued activity, or null, and every queued text in order (tests and diagnostics).
    [[nodiscard]] static const ActivityBase* PeekOldest() noexcept;
    [[nodiscard]] static std::vector<std::string> QueuedMessages();

    // The endless send loop: every cycle waits three frames, sends the oldest activity (if any)
    // and waits for its answer, then waits QUEUE_CHECK_SECONDS of game time. Start it on a
    // component you own.
    [[nodiscard]] static engine::Routine SendLoop();
    // The same cycle, writing each activity to PersistentDataPath()/OfflineTelemetry/<stem>.txt.
    [[nodiscard]] static engine::Routine OfflineLoop();

    static void EnableEngineLogCapture();
    static void DisableEngineLogCapture();
    static void EnableExceptionLogging() { EnableEngineLogCapture(); }
    static void DisableExceptionLogging() { DisableEngineLogCapture(); }
    [[nodiscard]] static bool IsEngineLogCaptureEnabled() noexcept;
    // One logged line becomes an activity; errors and exceptions at most MAX_REPEATED_ERROR times
    // per exact text. Swallows its own failures.
    static void EngineLogCallback(const std::string& text, const std::string& stackTrace, engine::LogType type) noexcept;

    // The request address, token included: never log it.
    [[nodiscard]] static std::string GetFullRequestURL(const ActivityBase& activity);
    // The address with its path only (no endpoint, no query): what the database stores it under.
    [[nodiscard]] static std::string GetRequestPath(const ActivityBase& activity);
    [[nodiscard]] static std::string GetLeaf(const ActivityBase& activity);
    [[nodiscard]] static std::string GetOfflineFilePath(const ActivityBase& activity);
    [[nodiscard]] static std::string GetInstallationId();
    [[nodiscard]] static std::string GetAppVersion();
    [[nodiscard]] static std::string GetAppSessionId();

    [[nodiscard]] static std::string MakeStringUrlSafe(std::string_view text);
    [[nodiscard]] static std::string Truncate(std::string_view text, int maxLength);
    [[nodiscard]] static std::string StripInvalidChars(std::string_view text);
    // Replaces what the database refuses in a key (". # $ [ ] /" and control characters) by "-".
    [[nodiscard]] static std::string MakeKeySafe(std::string_view text);

    struct Settings {
        std::string SchemeHost;
        std::string Token;
    };
    // https, or plain http to a loopback address (local test servers): the token travels in the
    // address, so nothing else is ever sent to.
    [[nodiscard]] static bool IsEncryptedOrLoopback(std::string_view schemeHost);
    // Both settings, or none when either is missing or empty.
    [[nodiscard]] static std::optional<Settings> ReadSettings();

private:
    static void Enqueue(std::unique_ptr<ActivityBase> activity);
};

} // namespace Quintaro::Telemetry
