#pragma once
// Whole-file reads and writes. A write goes to a temporary file in the same folder, is flushed
// to disk and then renamed over the target (and the folder synced), so a crash or a failure
// mid-write leaves the old file whole.
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a streamed write hands its writer: text appended goes through a fixed buffer into the
// temporary file, so a large file is never held whole in memory. After a failed write the rest
// is dropped and the write reports the failure.
class TextSink {
public:
    TextSink(const TextSink&) = delete;
    TextSink& operator=(const TextSink&) = delete;

    void Append(std::string_view text) {
        if (text.size() <= static_cast<size_t>(m_end - m_pos)) {
            std::memcpy(m_pos, text.data(), text.size());
            m_pos += text.size();
        } else {
            AppendLong(text);
        }
    }
    void Append(char c) {
        if (m_pos == m_end) Drain();
        *m_pos++ = c;
    }
    // Room for at least `count` bytes (at most BUFFER_BYTES) to fill in place, then Commit.
    [[nodiscard]] char* Reserve(size_t count) {
        if (count > static_cast<size_t>(m_end - m_pos)) Drain();
        return m_pos;
    }
    void Commit(size_t count) noexcept { m_pos += count; }

    static constexpr size_t BUFFER_BYTES = 64 * 1024;

private:
    friend class AtomicTextFile;
    struct Aside;
    explicit TextSink(int fd) noexcept : m_fd(fd) {}
    void AppendLong(std::string_view text);
    // Writes the buffered text out (or hands it to the thread that writes it); answers false once
    // a write has failed.
    bool Drain();

    int m_fd;
    int m_errno = 0; // of the first failed write
    char m_buffer[BUFFER_BYTES];
    char* m_pos = m_buffer;
    char* m_end = m_buffer + BUFFER_BYTES;
    Aside* m_aside = nullptr; // while another thread writes the text out (AtomicTextFile::Finish)
};

// The atomic write of WriteTextAtomic opened before its text is made, so that room for a large
// text can be made meanwhile: Begin creates the temporary file beside the target (as the write
// would), Reserve grows it ahead of the text, Finish writes the text and renames the file over
// the target. Dropped unfinished, it removes the temporary file and leaves the target alone.
class AtomicTextFile {
public:
    // Null, with the reason in `error`, when there is no file to write (see WriteAllTextAtomic).
    [[nodiscard]] static std::unique_ptr<AtomicTextFile> Begin(const std::string& path, std::string& error);
    ~AtomicTextFile();
    AtomicTextFile(const AtomicTextFile&) = delete;
    AtomicTextFile& operator=(const AtomicTextFile&) = delete;

    // Makes room for `bytes` of text from the start of the file ahead of it: only a hint (a
    // failure or a wrong size changes nothing of what is written). May run on another thread
    // while the text is made, but must have returned before Finish's `write` returns.
    void Reserve(size_t bytes) noexcept;
    // Writes the text as WriteTextAtomic does; the file ends where the text ends. Once only.
    // With `writeAside`, the text made is written out on a thread of its own while more is made
    // (for a text of megabytes: the writes took a third of its making's time).
    bool Finish(const std::function<void(TextSink&)>& write, std::string& error, bool writeAside = false);

private:
    AtomicTextFile();
    struct State;
    std::unique_ptr<State> m_state;
};

class Files {
public:
    // Creates the missing folders on the way. A symbolic link is written through: its final
    // target gets the text and the link stays. A folder, device, FIFO or socket at the path is
    // refused and left alone. A file that is replaced keeps its permission bits. On failure
    // answers false and says why in `error` (the target is then unchanged, and no temporary
    // file is left behind).
    static bool WriteAllTextAtomic(const std::string& path, const std::string& text, std::string& error);
    // The same write with the text made as it is written: `write` appends it to the sink. When
    // `write` throws, the temporary file is removed, the target is unchanged and the exception
    // goes on to the caller.
    static bool WriteTextAtomic(const std::string& path, const std::function<void(TextSink&)>& write, std::string& error);
    // The whole file, or none when it cannot be opened.
    [[nodiscard]] static std::optional<std::string> ReadAllText(const std::string& path);
};

} // namespace engine
