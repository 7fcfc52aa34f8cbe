#include "engine/core/Log.h"

#include "engine/core/Exceptions.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <sys/single_threaded.h>
#endif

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

// Console lines go through large stdio buffers: one write per line made a tool run with many
// warnings spend most of its time in the kernel. The buffers are emptied once per frame, at
// once for an error, assert or exception line, at exit (stdio does that) and by the crash
// handler below. Stdio rather than a buffer of our own keeps the order of other output on the
// same stream (std::cout, printf).
struct Console {
    std::mutex lock;
    FILE* out = nullptr; // none: the process's stdout and stderr
    FILE* err = nullptr;
    FILE* last = nullptr; // the stream of the line before
    bool prepared = false;
};

Console& TheConsole() {
    static Console console;
    return console;
}

// Large enough for a handful of writes per ten thousand lines; each 4 KB of it is touched the
// first time lines pass through, which costs more than a write here and there.
constexpr size_t CONSOLE_BUFFER_BYTES = 128 * 1024;
constexpr int CRASH_SIGNALS[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction s_previousActions[std::size(CRASH_SIGNALS)];

void FlushStreams(Console& c) {
    std::fflush(c.out);
    std::fflush(c.err);
}

// Shows what was logged before the crash, then lets the signal do what it did before.
void OnCrash(int signal) {
    Console& c = TheConsole();
    if (c.out != nullptr) FlushStreams(c);
    for (size_t i = 0; i < std::size(CRASH_SIGNALS); ++i) {
        if (CRASH_SIGNALS[i] == signal) ::sigaction(signal, &s_previousActions[i], nullptr);
    }
    ::raise(signal);
}

void Prepare(Console& c) {
    if (c.prepared) return;
    c.prepared = true;
    if (c.out == nullptr) c.out = stdout;
    if (c.err == nullptr) c.err = stderr;
    static char outBuffer[CONSOLE_BUFFER_BYTES];
    static char errBuffer[CONSOLE_BUFFER_BYTES];
    std::fflush(c.out);
    std::fflush(c.err);
    std::setvbuf(c.out, outBuffer, _IOFBF, sizeof outBuffer);
    std::setvbuf(c.err, errBuffer, _IOFBF, sizeof errBuffer);
    static const bool handlers = [] {
        struct sigaction action {};
        action.sa_handler = OnCrash;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_NODEFER;
        for (size_t i = 0; i < std::size(CRASH_SIGNALS); ++i) ::sigaction(CRASH_SIGNALS[i], &action, &s_previousActions[i]);
        return true;
    }();
    (void)handlers;
}

// The "[Type] " that starts every line but information lines.
std::string_view LinePrefix(LogType type) {
    switch (type) {
    case LogType::Error: return "[Error] ";
    case LogType::Assert: return "[Assert] ";
    case LogType::Warning: return "[Warning] ";
    case LogType::Log: return "";
    case LogType::Exception: return "[Exception] ";
    }
    return "";
}

// True while the process has one thread: nothing else can then be inside the console's lock or
// a stream's, and taking them, uncontended as they are, still cost a good share of a run that
// logs tens of thousands of lines.
bool SingleThreaded() noexcept {
#if defined(__GLIBC__)
    return __libc_single_threaded != 0;
#else
    return false;
#endif
}

// True on a thread inside a ConsoleHold: it holds the console's lock and both streams' locks.
thread_local bool t_holdsConsole = false;

// Puts the line into the stream's buffer. Where it fits, it is copied there in place, as glibc's
// own putc does: fwrite's cost per call was most of the time of a run that logs tens of
// thousands of warnings.
void PutLine(FILE* stream, std::string_view prefix, std::string_view line) {
#if defined(__GLIBC__)
    const size_t size = prefix.size() + line.size() + 1;
    const bool lock = !SingleThreaded() && !t_holdsConsole;
    if (lock) ::flockfile(stream);
    if (stream->_IO_write_ptr != nullptr && stream->_IO_write_end - stream->_IO_write_ptr >= static_cast<std::ptrdiff_t>(size)) {
        char* at = stream->_IO_write_ptr;
        std::memcpy(at, prefix.data(), prefix.size());
        std::memcpy(at + prefix.size(), line.data(), line.size());
        at[size - 1] = '\n';
        stream->_IO_write_ptr += size;
    } else {
        ::fwrite_unlocked(prefix.data(), 1, prefix.size(), stream);
        ::fwrite_unlocked(line.data(), 1, line.size(), stream);
        ::fputc_unlocked('\n', stream);
    }
    if (lock) ::funlockfile(stream);
#else
    std::fwrite(prefix.data(), 1, prefix.size(), stream);
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
#endif
}

void WriteConsoleLine(LogType type, std::string_view line) {
    Console& c = TheConsole();
    std::unique_lock<std::mutex> guard(c.lock, std::defer_lock);
    if (!SingleThreaded() && !t_holdsConsole) guard.lock();
    Prepare(c);
    FILE* stream = (type == LogType::Log) ? c.out : c.err;
    // Lines on the two streams keep their order where both reach one terminal.
    if (c.last != nullptr && c.last != stream) std::fflush(c.last);
    c.last = stream;
    PutLine(stream, LinePrefix(type), line);
    if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception) std::fflush(stream);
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
    if (state.console) WriteConsoleLine(type, text);
    // A listener that logs would recurse without end; lines logged from inside a listener still
    // reach the console but not the listeners again.
    if (state.depth > 0 || state.listeners.empty()) return;
    ++state.depth;
    const std::string line(text);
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

bool Log::HasSubscribers() { return !State().listeners.empty(); }

Log::ConsoleHold::ConsoleHold() {
    Console& c = TheConsole();
    c.lock.lock();
    Prepare(c);
    ::flockfile(c.out);
    ::flockfile(c.err);
    t_holdsConsole = true;
}

Log::ConsoleHold::~ConsoleHold() {
    Console& c = TheConsole();
    t_holdsConsole = false;
    ::funlockfile(c.err);
    ::funlockfile(c.out);
    c.lock.unlock();
}

Log::Lines::Lines(LogType type) : m_type(type) {
    LogState& state = State();
    if (!state.console) return; // nothing to show: line by line to the subscribers, through Write
    Console& c = TheConsole();
    if (!t_holdsConsole) {
        c.lock.lock();
        Prepare(c);
        ::flockfile(c.out);
        ::flockfile(c.err);
        t_holdsConsole = true;
        m_held = true;
    } else {
        Prepare(c);
    }
    if (!state.listeners.empty()) return; // through Write, which the subscribers hear, console held
    m_stream = (type == LogType::Log) ? c.out : c.err;
    // Lines on the two streams keep their order where both reach one terminal.
    if (c.last != nullptr && c.last != m_stream) std::fflush(c.last);
    c.last = m_stream;
}

Log::Lines::~Lines() {
    if (m_stream != nullptr && (m_type == LogType::Error || m_type == LogType::Assert || m_type == LogType::Exception)) {
        std::fflush(m_stream);
    }
    if (!m_held) return;
    Console& c = TheConsole();
    t_holdsConsole = false;
    ::funlockfile(c.err);
    ::funlockfile(c.out);
    c.lock.unlock();
}

void Log::Lines::Put(std::string_view line) {
    if (m_stream == nullptr) {
        Write(m_type, line);
        return;
    }
    PutLine(m_stream, LinePrefix(m_type), line);
}

Log::Lines::Text::Text(LogType type, std::initializer_list<std::string_view> lines) : m_type(type) {
    for (const std::string_view line : lines) {
        m_lines.emplace_back(line);
        m_console.append(LinePrefix(type)).append(line).push_back('\n');
    }
}

void Log::Lines::Put(const Text& text) {
    if (m_stream == nullptr || text.m_type != m_type || text.m_console.empty()) {
        for (const std::string& line : text.m_lines) Put(line);
        return;
    }
    // All of the lines in one PutLine: their text but for the line feed PutLine adds.
    PutLine(m_stream, std::string_view(""), std::string_view(text.m_console).substr(0, text.m_console.size() - 1));
}

void Log::SetConsoleOutput(bool on) { State().console = on; }

void Log::Flush() {
    Console& c = TheConsole();
    std::lock_guard<std::mutex> guard(c.lock);
    if (c.prepared) FlushStreams(c);
}

void Log::SetConsoleStreams(FILE* out, FILE* err) {
    Console& c = TheConsole();
    std::lock_guard<std::mutex> guard(c.lock);
    if (c.prepared) FlushStreams(c);
    c.out = out;
    c.err = err;
    c.last = nullptr;
    c.prepared = false;
}
bool Log::ConsoleOutput() { return State().console; }

} // namespace engine
