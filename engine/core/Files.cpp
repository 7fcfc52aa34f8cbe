#include "engine/core/Files.h"

#include "engine/core/SideThread.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

bool WriteAll(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool WriteAllAt(int fd, const char* data, size_t size, off_t offset) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string Cause(int err) { return std::strerror(err); }

// What the path holds when it is not a regular file, or empty.
std::string NotAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    if (S_ISFIFO(mode)) return "it is a FIFO";
    if (S_ISSOCK(mode)) return "it is a socket";
    if (!S_ISREG(mode)) return "it is not a regular file";
    return "";
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Follows symbolic links from `path` to the file a write must replace. Answers false with the
// reason when there is no such file to write.
bool ResolveTarget(const std::string& path, std::string& target, mode_t& mode, bool& exists, std::string& error) {
    target = path;
    exists = false;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) {
            // A new file (or the missing target of a link); a missing folder is made later.
            if (errno == ENOENT || errno == ENOTDIR) return true;
            error = Cause(errno);
            return false;
        }
        if (!S_ISLNK(st.st_mode)) {
            if (const std::string what = NotAFile(st.st_mode); !what.empty()) {
                error = what + (target == path ? "" : " (" + target + ")") + ", not a file; it was left alone";
                return false;
            }
            exists = true;
            mode = st.st_mode & 07777;
            return true;
        }
        if (hops >= 40) {
            error = Cause(ELOOP);
            return false;
        }
        std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n <= 0) {
            error = Cause(n < 0 ? errno : ENOENT);
            return false;
        }
        link.resize(static_cast<size_t>(n));
        target = (link.front() == '/') ? link : FolderOf(target) + "/" + link;
    }
}

// Creates the folder and the missing folders above it; the error names the folder that could
// not be made.
bool MakeFolders(const std::string& folder, std::string& error, std::vector<std::string>* made = nullptr) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        error = "cannot create the folder " + folder + ": a file of that name is in the way";
        return false;
    }
    // ENOTDIR: a file further up is in the way; the parent's check names it.
    if (errno != ENOENT && errno != ENOTDIR) {
        error = "cannot create the folder " + folder + ": " + Cause(errno);
        return false;
    }
    const std::string parent = FolderOf(folder);
    if (parent != folder && !MakeFolders(parent, error, made)) return false;
    if (::mkdir(folder.c_str(), 0777) != 0) {
        if (errno == EEXIST) return true;
        error = "cannot create the folder " + folder + ": " + Cause(errno);
        return false;
    }
    if (made != nullptr) made->push_back(folder);
    return true;
}

} // namespace

namespace {

// The temporary file of an atomic write, in the target's folder so the rename cannot cross file
// systems.
struct Temporary {
    std::string target;
    std::string folder;
    std::string path;
    mode_t mode = 0;
    bool exists = false;
    int fd = -1;
    std::vector<std::string> madeFolders; // made for it, outermost first
};

bool OpenTemporary(const std::string& path, Temporary& t, std::string& error) {
    if (path.empty() || path.back() == '/') {
        error = path.empty() ? "no file name given" : "it names a folder, not a file";
        return false;
    }
    if (!ResolveTarget(path, t.target, t.mode, t.exists, error)) return false;
    t.folder = FolderOf(t.target);
    if (!MakeFolders(t.folder, error, &t.madeFolders)) return false;
    static std::atomic<unsigned> s_counter{0};
    const std::string name = t.target.substr(t.target.rfind('/') == std::string::npos ? 0 : t.target.rfind('/') + 1);
    t.path = t.folder + "/." + name + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(s_counter++);
    t.fd = ::open(t.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (t.fd < 0) {
        error = Cause(errno);
        return false;
    }
    return true;
}

// The folders made for a write that did not happen, innermost first, where they are still empty.
void RemoveMadeFolders(const Temporary& t) noexcept {
    for (auto folder = t.madeFolders.rbegin(); folder != t.madeFolders.rend(); ++folder) ::rmdir(folder->c_str());
}

// Closes and removes the temporary file (a failed or abandoned write), and the folders made
// for it.
void Discard(Temporary& t) noexcept {
    if (t.fd < 0) return;
    ::close(t.fd);
    ::unlink(t.path.c_str());
    t.fd = -1;
    RemoveMadeFolders(t);
}

// After the text: syncs, closes and renames the file over the target, then syncs the folder.
bool Commit(Temporary& t, bool ok, std::string& error) {
    ok = ok && (!t.exists || ::fchmod(t.fd, t.mode) == 0) && ::fsync(t.fd) == 0;
    if (!ok) error = Cause(errno);
    if (::close(t.fd) != 0 && ok) {
        error = Cause(errno);
        ok = false;
    }
    t.fd = -1;
    if (ok && ::rename(t.path.c_str(), t.target.c_str()) != 0) {
        error = Cause(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(t.path.c_str());
        RemoveMadeFolders(t);
        return false;
    }
    // The rename itself reaches the disk once the folder is synced.
    const int dir = ::open(t.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// The atomic write around `fill`, which writes the text to the open temporary file and answers
// false (errno set) when a write failed.
bool WriteAtomic(const std::string& path, const std::function<bool(int fd)>& fill, std::string& error) {
    Temporary t;
    if (!OpenTemporary(path, t, error)) return false;
    bool ok = false;
    try {
        ok = fill(t.fd);
    } catch (...) {
        Discard(t);
        throw;
    }
    return Commit(t, ok, error);
}

} // namespace

// The text written out on another thread: the sink fills one of a few slots while the other
// thread writes the full ones at their places in the file; a slot the sink needs again and finds
// still full, it writes itself. The writes land in any order, each at its own offset. (The other
// thread runs on a core of its own, and each side waits for the other spinning at first: a text
// is made in a millisecond or two, and a thread that slept took longer than that to wake.)
struct TextSink::Aside {
    // (Three slots, 192 KB: a tool's text maker has often just freed as much, and that memory is
    // then reused, where a first touch of fresh memory cost microseconds a page.)
    static constexpr int SLOTS = 3;
    static constexpr size_t SLOT_BYTES = BUFFER_BYTES;
    enum : int { FREE, FULL, TAKEN, ENDED };
    struct Slot {
        std::atomic<int> state{FREE};
        off_t offset = 0;
        size_t length = 0;
    };

    explicit Aside(int file) : fd(file), room(std::make_unique_for_overwrite<char[]>(SLOTS * SLOT_BYTES)) {}

    char* At(int slot) const noexcept { return room.get() + static_cast<size_t>(slot) * SLOT_BYTES; }
    // Writes the slot if it is still full; answers whether this thread took it.
    bool Write(int slot) noexcept {
        Slot& s = slots[slot];
        int full = FULL;
        if (!s.state.compare_exchange_strong(full, TAKEN)) return false;
        if (failure.load() == 0 && !WriteAllAt(fd, At(slot), s.length, s.offset)) {
            int none = 0;
            failure.compare_exchange_strong(none, errno != 0 ? errno : EIO);
        }
        s.state.store(FREE);
        s.state.notify_all();
        return true;
    }
    // The other thread: the slots in the order they are filled, until the text has ended.
    void Run() noexcept {
        for (int slot = 0;; slot = (slot + 1) % SLOTS) {
            int state = slots[slot].state.load();
            while (state != FULL) {
                if (state == ENDED) return;
                AwaitChange(slots[slot].state, state);
                state = slots[slot].state.load();
            }
            (void)Write(slot);
        }
    }
    // The sink's side: the slot `current` is full up to `length`; answers the next one to fill,
    // once nobody is writing it.
    int Hand(int current, size_t length) noexcept {
        Slot& s = slots[current];
        s.offset = end;
        s.length = length;
        end += static_cast<off_t>(length);
        s.state.store(FULL);
        s.state.notify_all();
        const int next = (current + 1) % SLOTS;
        for (;;) {
            const int state = slots[next].state.load();
            if (state == FREE || Write(next)) return next;
            AwaitChange(slots[next].state, state);
        }
    }
    // Once the text has ended: every slot written, the other thread gone.
    void End() noexcept {
        for (int slot = 0; slot < SLOTS; ++slot) {
            for (;;) {
                const int state = slots[slot].state.load();
                if (state == FREE || Write(slot)) break;
                AwaitChange(slots[slot].state, state);
            }
        }
        // (Told through the slots themselves, which the other thread waits on.)
        for (Slot& s : slots) {
            s.state.store(ENDED);
            s.state.notify_all();
        }
        writer.Join();
    }

    int fd;
    std::unique_ptr<char[]> room;
    Slot slots[SLOTS];
    off_t end = 0; // where the next slot's text goes in the file
    std::atomic<int> failure{0};
    SideThread writer;
};

bool TextSink::Drain() {
    if (m_aside != nullptr) {
        const int current = static_cast<int>((m_end - m_aside->room.get()) / static_cast<std::ptrdiff_t>(Aside::SLOT_BYTES)) - 1;
        char* const start = m_aside->At(current);
        if (m_pos != start) {
            const int next = m_aside->Hand(current, static_cast<size_t>(m_pos - start));
            m_pos = m_aside->At(next);
            m_end = m_pos + Aside::SLOT_BYTES;
        }
        if (m_errno == 0) m_errno = m_aside->failure.load();
        return m_errno == 0;
    }
    if (m_errno == 0 && m_pos != m_buffer && !WriteAll(m_fd, std::string_view(m_buffer, static_cast<size_t>(m_pos - m_buffer)))) {
        m_errno = errno != 0 ? errno : EIO;
    }
    m_pos = m_buffer;
    return m_errno == 0;
}

void TextSink::AppendLong(std::string_view text) {
    if (!Drain()) return;
    if (text.size() >= BUFFER_BYTES) {
        // Straight to the file: copying it through the buffer gains nothing.
        if (m_aside != nullptr) {
            if (!WriteAllAt(m_fd, text.data(), text.size(), m_aside->end)) m_errno = errno != 0 ? errno : EIO;
            m_aside->end += static_cast<off_t>(text.size());
        } else if (!WriteAll(m_fd, text)) {
            m_errno = errno != 0 ? errno : EIO;
        }
        return;
    }
    std::memcpy(m_pos, text.data(), text.size());
    m_pos += text.size();
}

bool Files::WriteAllTextAtomic(const std::string& path, const std::string& text, std::string& error) {
    return WriteAtomic(path, [&](int fd) { return WriteAll(fd, text); }, error);
}

struct AtomicTextFile::State {
    Temporary file;
    std::atomic<size_t> reserved{0}; // the file's length made ahead of the text
};

AtomicTextFile::AtomicTextFile() : m_state(std::make_unique<State>()) {}

AtomicTextFile::~AtomicTextFile() { Discard(m_state->file); }

std::unique_ptr<AtomicTextFile> AtomicTextFile::Begin(const std::string& path, std::string& error) {
    std::unique_ptr<AtomicTextFile> file(new AtomicTextFile());
    if (!OpenTemporary(path, file->m_state->file, error)) return nullptr;
    return file;
}

void AtomicTextFile::Reserve(size_t bytes) noexcept {
    State& s = *m_state;
    const size_t had = s.reserved.load(std::memory_order_relaxed);
    if (bytes <= had || s.file.fd < 0) return;
#if defined(__linux__)
    // Grows the file over the room (its length is cut back to the text's at the end); the text
    // then lands in room already there. Where the file system cannot, nothing is made.
    if (::fallocate(s.file.fd, 0, static_cast<off_t>(had), static_cast<off_t>(bytes - had)) == 0) {
        s.reserved.store(bytes, std::memory_order_relaxed);
    }
#endif
}

bool AtomicTextFile::Finish(const std::function<void(TextSink&)>& write, std::string& error, bool writeAside) {
    Temporary& t = m_state->file;
    if (t.fd < 0) {
        error = "the file was finished already";
        return false;
    }
    bool ok = false;
    off_t end = -1; // the text's end, where it was written at offsets
    try {
        TextSink sink(t.fd);
        std::unique_ptr<TextSink::Aside> aside;
        if (writeAside) {
            aside = std::make_unique<TextSink::Aside>(t.fd);
            // (With no thread to be had, the sink writes every slot itself.)
            (void)aside->writer.Start(
                [](void* a) -> void* {
                    static_cast<TextSink::Aside*>(a)->Run();
                    return nullptr;
                },
                aside.get());
            sink.m_aside = aside.get();
            sink.m_pos = aside->At(0);
            sink.m_end = sink.m_pos + TextSink::Aside::SLOT_BYTES;
        }
        // However the text ends, the other thread is gone before the sink is.
        struct Ends {
            TextSink::Aside* aside;
            ~Ends() {
                if (aside != nullptr) aside->End();
            }
        } ends{aside.get()};
        write(sink);
        ok = sink.Drain();
        if (aside != nullptr) {
            aside->End();
            ends.aside = nullptr;
            if (ok && aside->failure.load() != 0) {
                sink.m_errno = aside->failure.load();
                ok = false;
            }
            end = aside->end;
        }
        if (!ok) errno = sink.m_errno;
    } catch (...) {
        Discard(t);
        throw;
    }
    // Room made beyond the text goes again (and a text written at offsets ends where it ends).
    if (ok && (m_state->reserved.load() > 0 || end >= 0)) {
        if (end < 0) end = ::lseek(t.fd, 0, SEEK_CUR);
        ok = end >= 0 && ::ftruncate(t.fd, end) == 0;
    }
    return Commit(t, ok, error);
}

bool Files::WriteTextAtomic(const std::string& path, const std::function<void(TextSink&)>& write, std::string& error) {
    const std::unique_ptr<AtomicTextFile> file = AtomicTextFile::Begin(path, error);
    return file != nullptr && file->Finish(write, error);
}

std::optional<std::string> Files::ReadAllText(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    struct stat st {};
    // In reads of the file's size where it has one (a stream copy took longer than the parse of
    // a large asset); a folder opens but reads as nothing.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) text.reserve(static_cast<size_t>(st.st_size));
    char chunk[16 * 1024];
    for (;;) {
        if (text.capacity() > text.size()) {
            const size_t room = text.capacity() - text.size();
            const size_t had = text.size();
            text.resize(text.capacity());
            const ssize_t n = ::read(fd, text.data() + had, room);
            text.resize(had + static_cast<size_t>(n > 0 ? n : 0));
            if (n > 0) continue;
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
        }
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

} // namespace engine
