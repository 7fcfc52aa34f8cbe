// The sender's two routines: the send loop and the offline loop.
#include "library/Runtime/Telemetry/ActivitySender.h"

#include "engine/core/Application.h"
#include "engine/net/HttpClient.h"
#include "library/Runtime/Telemetry/detail/SenderState.h"

#include <filesystem>
#include <fstream>

namespace Quintaro::Telemetry {

namespace {
constexpr const char* OFFLINE_FOLDER = "OfflineTelemetry";

// Hands over ownership and shortens the queue before anything is sent, so an activity is never
// taken twice, even when its request fails. Null means that the queue was empty.
std::unique_ptr<ActivityBase> TakeOldest() {
    auto& queue = detail::State().queue;
    if (queue.empty()) return nullptr;
    std::unique_ptr<ActivityBase> activity = std::move(queue.front());
    queue.pop_front();
    return activity;
}

// Starts the PUT of one activity, or answers why none was started. Without settings the
// activity is dropped as a failed request would drop it, and that is said once per process.
std::shared_ptr<engine::HttpRequest> StartRequest(const ActivityBase& activity, std::string& error) {
    // Read anew for each activity, so settings that appear later take effect with the next one.
    const auto settings = ActivitySender::ReadSettings();
    if (!settings) {
        auto& state = detail::State();
        if (!state.warnedNoEndpoint) {
            // Set before logging. With the capture on, the warning becomes an activity itself;
            // without the flag, dropping that one would log the next warning, and so on without
            // end.
            state.warnedNoEndpoint = true;
            engine::Log::Warning(std::string("Telemetry has no endpoint: ") + ActivitySender::ENDPOINT_SETTING + " and " +
                                 ActivitySender::TOKEN_SETTING + " are not set; activities are dropped.");
        }
        // The error stays empty here, so SendLoop logs nothing more. A null result with an error
        // text means that starting the request threw.
        return nullptr;
    }
    if (!ActivitySender::IsEncryptedOrLoopback(settings->SchemeHost)) {
        auto& state = detail::State();
        if (!state.refusedPlainEndpoint) {
            state.refusedPlainEndpoint = true;
            engine::Log::Error(std::string("Telemetry endpoint ") + ActivitySender::ENDPOINT_SETTING +
                               " is not https://; nothing is sent, since the access token would travel in the clear.");
        }
        return nullptr;
    }
    try {
        return engine::HttpClient::Put(ActivitySender::GetFullRequestURL(activity), activity.ToEncodedJson());
    } catch (const std::exception& e) {
        // Our own texts, never the address.
        error = e.what();
    } catch (...) {
        error = "request not started";
    }
    return nullptr;
}

void WriteOffline(const ActivityBase& activity) {
    namespace fs = std::filesystem;
    // Encoded before the file is opened, so a failure here leaves no empty file behind.
    const std::vector<uint8_t> body = activity.ToEncodedJson();
    const fs::path folder = fs::path(engine::Application::PersistentDataPath()) / OFFLINE_FOLDER;
    std::error_code ignored;
    // A failure is not reported here; it shows when the file cannot be opened.
    fs::create_directories(folder, ignored);
    const fs::path file = folder / (ActivitySender::GetOfflineFilePath(activity) + ".txt");
    engine::Log::Info("Wrote Telemetry to " + file.string());
    // Binary mode keeps the bytes the same as the request body; an existing file of that name is
    // replaced.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
    // The stream does not throw by default. A failed open leaves it in a failed state, the write
    // does nothing and this check reports it.
    if (!out) engine::Log::Warning("Could not write the telemetry file " + file.string());
}
} // namespace

engine::Routine ActivitySender::SendLoop() {
    while (true) {
        for (int i = 0; i < 3; ++i) co_await engine::NextFrame();
        if (std::unique_ptr<ActivityBase> activity = TakeOldest()) {
            std::string error;
            std::shared_ptr<engine::HttpRequest> request = StartRequest(*activity, error);
            if (request) {
                // One request at a time: the next activity is not taken until this one is
                // answered. The activity and request are locals of the routine and live across the
                // wait.
                co_await engine::WaitForRequest(request);
                if (!request->Succeeded()) error = request->Error();
            }
            if (!error.empty()) engine::Log::Info("FIREBASE LOG ERROR: " + error);
            // The activity is dropped either way: no retry.
        }
        // Also reached with an empty queue. At one activity per cycle, ten queued ones need at
        // least 5 seconds of game time, plus frames and answers.
        co_await engine::WaitSeconds(QUEUE_CHECK_SECONDS);
    }
}

engine::Routine ActivitySender::OfflineLoop() {
    while (true) {
        for (int i = 0; i < 3; ++i) co_await engine::NextFrame();
        if (std::unique_ptr<ActivityBase> activity = TakeOldest()) {
            // Caught inside the loop, as an exception leaving the body would end the routine and
            // with it all later writes.
            try {
                WriteOffline(*activity);
            } catch (const std::exception& e) {
                engine::Log::Warning(std::string("Could not write a telemetry file: ") + e.what());
            }
        }
        co_await engine::WaitSeconds(QUEUE_CHECK_SECONDS);
    }
}

} // namespace Quintaro::Telemetry
