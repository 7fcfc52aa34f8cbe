#include "engine/core/Files.h"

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

bool TextSink::Drain() {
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
        if (!WriteAll(m_fd, text)) m_errno = errno != 0 ? errno : EIO;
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

bool AtomicTextFile::Finish(const std::function<void(TextSink&)>& write, std::string& error) {
    Temporary& t = m_state->file;
    if (t.fd < 0) {
        error = "the file was finished already";
        return false;
    }
    bool ok = false;
    try {
        TextSink sink(t.fd);
        write(sink);
        ok = sink.Drain();
        if (!ok) errno = sink.m_errno;
    } catch (...) {
        Discard(t);
        throw;
    }
    // Room made beyond the text goes again.
    if (ok && m_state->reserved.load() > 0) {
        const off_t end = ::lseek(t.fd, 0, SEEK_CUR);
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
