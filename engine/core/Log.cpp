#include "engine/core/Log.h"

#include "engine/core/Exceptions.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {

namespace {
struct Entry {
    uint64_t id;
    Log::Listener listener;
};

struct LogState {
    std::vector<Entry> listeners;
    uint64_t nextId = 1;
    bool console = true;
    int depth = 0;
};

LogState& State() {
    static LogState state;
    return state;
}
} // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Log::Info(std::string_view text) { Write(LogType::Log, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }
void Log::Assert(std::string_view text) { Write(LogType::Assert, text); }
void Log::Exception(const std::exception& e) { Write(LogType::Exception, DescribeException(e)); }

void Log::Write(LogType type, std::string_view text, std::string_view stackTrace) {
    LogState& state = State();
    std::string line(text);
    if (state.console) {
        FILE* out = (type == LogType::Log) ? stdout : stderr;
        if (type == LogType::Log) {
            std::fprintf(out, "%s\n", line.c_str());
        } else {
            std::fprintf(out, "[%s] %s\n", std::string(LogTypeName(type)).c_str(), line.c_str());
        }
        std::fflush(out);
    }
    // A listener that logs would recurse without end; lines logged from inside a listener still
    // reach the console but not the listeners again.
    if (state.depth > 0) return;
    ++state.depth;
    std::string trace(stackTrace);
    std::vector<Entry> snapshot = state.listeners;
    for (const Entry& entry : snapshot) {
        try {
            entry.listener(line, trace, type);
        } catch (...) {
            // A failing subscriber never breaks the logger or the other subscribers.
        }
    }
    --state.depth;
}

Log::Subscription Log::Subscribe(Listener listener) {
    LogState& state = State();
    uint64_t id = state.nextId++;
    state.listeners.push_back({id, std::move(listener)});
    return Subscription(id);
}

void Log::Subscription::Reset() {
    if (m_id == 0) return;
    auto& listeners = State().listeners;
    std::erase_if(listeners, [this](const Entry& e) { return e.id == m_id; });
    m_id = 0;
}

Log::Subscription& Log::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void Log::SetConsoleOutput(bool on) { State().console = on; }
bool Log::ConsoleOutput() { return State().console; }

} // namespace engine
