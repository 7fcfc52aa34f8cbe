// The sender's address, path segments and text forms.
#include "library/Runtime/Telemetry/ActivitySender.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/device/DeviceInfo.h"
#include "engine/net/UrlEscape.h"
#include "library/Runtime/Telemetry/detail/SenderState.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quintaro::Telemetry {

namespace {
// Plain range checks do not depend on the locale, and bytes from 0x80 up never match, so no part
// of a multi-byte character counts as a letter.
bool IsAsciiLetterOrDigit(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string ReplaceAll(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

// The leaf and the offline stem: time part and url-safe message, cut to 80 characters. An
// activity that shares its millisecond with earlier ones gets "_<n>" at the end; "_" never
// comes out of the url-safe form, so the suffix cannot meet another message's text.
std::string BuildLeaf(const std::string& timePart, const ActivityBase& activity, int sameMillisecondIndex) {
    std::string text = timePart + ActivitySender::MakeStringUrlSafe(activity.FullMessage);
    text = ReplaceAll(ReplaceAll(std::move(text), ':', '-'), '.', '-');
    text = engine::EscapePathSegment(text);
    // The number counts from the second activity: index 1 gives "_2", index 2 gives "_3".
    const std::string suffix = sameMillisecondIndex > 0 ? "_" + std::to_string(sameMillisecondIndex + 1) : "";
    // The suffix's length is taken off before the cut, so a long message cannot push it out: "_2"
    // leaves 78 characters for the rest, "_12" leaves 77.
    text = ActivitySender::Truncate(text, ActivitySender::MAX_LEAF_LENGTH - static_cast<int>(suffix.size()));
    text = ReplaceAll(std::move(text), '+', ' ');
    return ActivitySender::MakeKeySafe(text + suffix);
}

std::string BatteryText() {
    const float level = engine::DeviceInfo::BatteryLevel();
    // Exactly -1 stands for no reading; other levels are fractions, so 0.5 is turned into 50.
    if (level == -1.0f) return "NONE";
    return engine::ToText(level * 100.0f) + "-percent";
}
} // namespace

// Works in two passes: first every character other than ASCII letters, digits, blanks and "-"
// becomes a space, then each run of blanks becomes one "-". "Hi, Bob!" gives "Hi-Bob". A text
// without any kept character gives an empty result.
std::string ActivitySender::MakeStringUrlSafe(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        kept.push_back(IsAsciiLetterOrDigit(c) || IsBlank(c) || c == '-' ? ch : ' ');
    }
    std::string out;
    out.reserve(kept.size());
    bool pendingBlank = false;
    for (char ch : kept) {
        if (IsBlank(static_cast<unsigned char>(ch))) {
            // A blank is only remembered and written when a kept character follows. Blanks at the
            // start are ignored because the output is still empty, and those at the end are never
            // written.
            pendingBlank = !out.empty();
            continue;
        }
        if (pendingBlank) out.push_back('-');
        pendingBlank = false;
        out.push_back(ch);
    }
    return out;
}

std::string ActivitySender::Truncate(std::string_view text, int maxLength) {
    // Must come before the casts below, where a negative length would turn into a huge unsigned
    // one and nothing would be cut.
    if (maxLength < 0) maxLength = 0;
    if (text.empty() || text.size() <= static_cast<size_t>(maxLength)) return std::string(text);
    return std::string(text.substr(0, static_cast<size_t>(maxLength)));
}

// Removes characters where MakeKeySafe replaces them, so the result can be shorter: "My Phone"
// becomes "MyPhone".
std::string ActivitySender::StripInvalidChars(std::string_view text) {
    std::string out;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsAsciiLetterOrDigit(c) || c == '-') out.push_back(ch);
    }
    return out;
}

std::string ActivitySender::MakeKeySafe(std::string_view text) {
    std::string out(text);
    for (char& ch : out) {
        // Through unsigned char, bytes from 0x80 up are not mistaken for control characters and
        // stay as they are. Each replacement is one for one, so the length does not change.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F || ch == '.' || ch == '#' || ch == '$' || ch == '[' || ch == ']' || ch == '/') ch = '-';
    }
    return out;
}

std::string ActivitySender::GetInstallationId() {
    auto& state = detail::State();
    // Built once per world and then reused, so that its activities stay under one installation
    // segment.
    if (state.installationId) return *state.installationId;
    const std::string unique = engine::DeviceInfo::DeviceUniqueIdentifier();
    std::string id = "AppInstall";
    id += "---" + engine::EnumName(engine::DeviceInfo::GetDeviceType());
    id += "---" + engine::DeviceInfo::DeviceModel();
    id += "---" + engine::DeviceInfo::DeviceName();
    id += "---" + unique.substr(0, std::min<size_t>(16, unique.size()));
    // Runs over the joined text; the "---" separators survive because "-" is a kept character.
    state.installationId = StripInvalidChars(id);
    return *state.installationId;
}

std::string ActivitySender::GetAppVersion() {
    std::string version = engine::DeviceInfo::ApplicationVersion();
    // Dots are removed before MakeKeySafe could turn them into "-": "1.2.3" gives "Build-v123".
    std::erase(version, '.');
    return MakeKeySafe("Build-v" + version);
}

std::string ActivitySender::GetAppSessionId() {
    auto& state = detail::State();
    // The time and battery values are those of the first call. Building them anew would give each
    // activity a session segment of its own.
    if (state.sessionId) return *state.sessionId;
    const engine::DateTime now = engine::Clock::LocalNow();
    std::string id = fmt::format("Session-{:04}-{:02}-{:02}T{:02}-{:02}-{:02}", now.Year(), now.Month(), now.Day(),
                                 now.Hour(), now.Minute(), now.Second());
    id += "--Battery-" + BatteryText();
    id += "--" + engine::EnumName(engine::DeviceInfo::GetBatteryStatus());
    state.sessionId = MakeKeySafe(id);
    return *state.sessionId;
}

std::string ActivitySender::GetLeaf(const ActivityBase& activity) {
    const engine::DateTime& t = activity.Timestamp;
    // This part takes 14 characters, as in "07-08-09-123--", and leaves 66 of the 80 for the
    // message. The date is left out; the session segment carries one.
    const std::string time = fmt::format("{:02}-{:02}-{:02}-{:03}--", t.Hour(), t.Minute(), t.Second(), t.Millisecond());
    return BuildLeaf(time, activity, activity.m_sameMillisecondIndex);
}

std::string ActivitySender::GetRequestPath(const ActivityBase& activity) {
    std::string path;
    for (const std::string& segment : {engine::EnumName(detail::State().appId), std::string(ROOT_PATH), GetInstallationId(),
                                       GetAppVersion(), GetAppSessionId(), GetLeaf(activity)}) {
        // Each segment is cleaned and escaped by itself, so a "/" inside a device or version text
        // cannot add a level to the path.
        path += "/" + engine::EscapePathSegment(MakeKeySafe(segment));
    }
    // Added after the cleaning, which would turn the dot into "-". The database's REST interface
    // expects this ending.
    return path + ".json";
}

std::string ActivitySender::GetFullRequestURL(const ActivityBase& activity) {
    const std::optional<Settings> settings = ReadSettings();
    // Without settings the result is a bare path with an empty token; StartRequest checks the
    // settings first and does not ask for an address then.
    std::string url = settings ? settings->SchemeHost : std::string();
    url += GetRequestPath(activity);
    url += "?auth=" + engine::EscapePathSegment(settings ? settings->Token : std::string());
    return url;
}

// Gives only the stem; WriteOffline adds the folder and ".txt". Enqueue uses it as its key as
// well, so a change here also changes which activities count as equal.
std::string ActivitySender::GetOfflineFilePath(const ActivityBase& activity) {
    const engine::DateTime& t = activity.Timestamp;
    // The full date is needed as files of different days share one folder. These 23 characters
    // leave 57 for the message, fewer than the 66 of the leaf, so messages that differ only after
    // the 57th share a stem and are told apart by the index.
    const std::string time = fmt::format("{:04}-{:02}-{:02}-{:02}-{:02}-{:02}-{:03}", t.Year(), t.Month(), t.Day(), t.Hour(),
                                         t.Minute(), t.Second(), t.Millisecond());
    return BuildLeaf(time, activity, activity.m_sameMillisecondIndex);
}

} // namespace Quintaro::Telemetry
