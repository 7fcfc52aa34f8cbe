#pragma once
// The host log: information, warning and error lines (plus assert and exception), echoed to the
// console and handed to every subscriber on the main thread. The console echo is buffered: it
// reaches the terminal at the end of every frame, at once for an error, assert or exception
// line, at exit and when the process crashes.
#include "engine/core/Format.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType : int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Log {
public:
    using Listener = std::function<void(const std::string& text, const std::string& stackTrace, LogType type)>;

    // A subscription that disconnects itself when it goes away.
    class Subscription {
    public:
        Subscription() = default;
        explicit Subscription(uint64_t id) : m_id(id) {}
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        Subscription(Subscription&& other) noexcept : m_id(other.m_id) { other.m_id = 0; }
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription() { Reset(); }
        void Reset();
        [[nodiscard]] bool Active() const noexcept { return m_id != 0; }

    private:
        uint64_t m_id = 0;
    };

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Assert(std::string_view text);
    static void Exception(const std::exception& e);
    static void Write(LogType type, std::string_view text, std::string_view stackTrace = {});

    template <class... Args>
    static void InfoFormat(std::string_view pattern, const Args&... args) { Info(Format(pattern, args...)); }
    template <class... Args>
    static void WarningFormat(std::string_view pattern, const Args&... args) { Warning(Format(pattern, args...)); }
    template <class... Args>
    static void ErrorFormat(std::string_view pattern, const Args&... args) { Error(Format(pattern, args...)); }

    [[nodiscard]] static Subscription Subscribe(Listener listener);
    [[nodiscard]] static bool HasSubscribers();

    // Holds the console for a run of lines from this thread: while it lasts the thread's lines
    // take no lock each (with other threads running, taking the locks for every line cost more
    // than writing it), and other threads' lines wait. No Flush or SetConsoleStreams meanwhile.
    class ConsoleHold {
    public:
        ConsoleHold();
        ~ConsoleHold();
        ConsoleHold(const ConsoleHold&) = delete;
        ConsoleHold& operator=(const ConsoleHold&) = delete;
    };

    // Many lines of one type in a row from one thread, as Write would log them one by one: the
    // console is taken once for all of them and each line is only copied into its buffer (with
    // tens of thousands of lines, the rest of Write's work for each was most of the time). With
    // a subscriber, or the console off, each line goes through Write. While it lasts, other
    // threads' console lines wait; no Flush or SetConsoleStreams meanwhile.
    class Lines {
    public:
        explicit Lines(LogType type);
        ~Lines();
        Lines(const Lines&) = delete;
        Lines& operator=(const Lines&) = delete;
        void Put(std::string_view line);

        // A few lines of one type made once and put many times: on the console they are copied
        // in one piece (a song's warnings repeat a few texts tens of thousands of times).
        class Text {
        public:
            Text() = default;
            Text(LogType type, std::initializer_list<std::string_view> lines);

        private:
            friend class Lines;
            LogType m_type = LogType::Log;
            std::vector<std::string> m_lines;
            std::string m_console; // the lines as the console shows them
        };
        // Each of the text's lines as Put puts it.
        void Put(const Text& text);

    private:
        LogType m_type;
        std::FILE* m_stream = nullptr; // null: each line through Write
        bool m_held = false;
    };

    // Console echo on or off (tests capture the log and keep the console quiet).
    static void SetConsoleOutput(bool on);
    [[nodiscard]] static bool ConsoleOutput();
    // Writes out the console lines buffered so far.
    static void Flush();
    // The streams information lines and the other lines go to (null: stdout and stderr). Both
    // are given large buffers; tests hand in streams of their own.
    static void SetConsoleStreams(std::FILE* out, std::FILE* err);
};

std::string_view LogTypeName(LogType type);

} // namespace engine
