#pragma once
// A private X server (Xvfb) for a test binary, started once on a free display; tests that need
// a window skip when it cannot start.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace engine::testing {

// A private X server for the test binary, started once.
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (!std::filesystem::exists("/usr/bin/Xvfb")) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            // Xvfb picks a free display and writes its number to the pipe.
            std::string fd = std::to_string(fds[1]);
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten",
                  "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        m_ready = true;
    }
    ~VirtualDisplay() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    [[nodiscard]] bool Ready() const { return m_ready; }

private:
    pid_t m_pid = -1;
    bool m_ready = false;
};

inline VirtualDisplay& Display() {
    static VirtualDisplay display;
    return display;
}


} // namespace engine::testing
