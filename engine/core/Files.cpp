#include "engine/core/Files.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
bool MakeFolders(const std::string& folder, std::string& error) {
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
    if (parent != folder && !MakeFolders(parent, error)) return false;
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
        error = "cannot create the folder " + folder + ": " + Cause(errno);
        return false;
    }
    return true;
}

} // namespace

namespace {

// The atomic write around `fill`, which writes the text to the open temporary file and answers
// false (errno set) when a write failed.
bool WriteAtomic(const std::string& path, const std::function<bool(int fd)>& fill, std::string& error) {
    if (path.empty() || path.back() == '/') {
        error = path.empty() ? "no file name given" : "it names a folder, not a file";
        return false;
    }
    std::string target;
    mode_t mode = 0;
    bool exists = false;
    if (!ResolveTarget(path, target, mode, exists, error)) return false;
    const std::string folder = FolderOf(target);
    if (!MakeFolders(folder, error)) return false;

    // A name of our own in the same folder, so the rename cannot cross file systems.
    static std::atomic<unsigned> s_counter{0};
    const std::string name = target.substr(target.rfind('/') == std::string::npos ? 0 : target.rfind('/') + 1);
    const std::string temporary =
        folder + "/." + name + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(s_counter++);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = Cause(errno);
        return false;
    }
    bool ok = false;
    try {
        ok = fill(fd);
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    ok = ok && (!exists || ::fchmod(fd, mode) == 0) && ::fsync(fd) == 0;
    if (!ok) error = Cause(errno);
    if (::close(fd) != 0 && ok) {
        error = Cause(errno);
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = Cause(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself reaches the disk once the folder is synced.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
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

bool Files::WriteTextAtomic(const std::string& path, const std::function<void(TextSink&)>& write, std::string& error) {
    return WriteAtomic(
        path,
        [&](int fd) {
            TextSink sink(fd);
            write(sink);
            if (sink.Drain()) return true;
            errno = sink.m_errno;
            return false;
        },
        error);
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
