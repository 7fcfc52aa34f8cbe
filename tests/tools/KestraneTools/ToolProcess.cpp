/*
 * Runs a program as a child process and hands back its exit code and output, and finds the build
 * and source folders that the paths start from. The child writes its two streams to files in a
 * TempFolder, and RunProgram reads them back before that folder goes at the end of its scope.
 * Shell is the same run with /bin/sh as the program.
 */
#include "tests/tools/KestraneTools/ToolProcess.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace kestrane_tools_tests {

namespace fs = std::filesystem;

// Drops the binary's name, then its folder: /b/tests/t gives /b.
fs::path BuildDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }
// The compiler is run from the build folder, so a relative source path is relative to it.
fs::path RepoRoot() {
    const fs::path source = fs::path(__FILE__).is_absolute() ? fs::path(__FILE__) : BuildDir() / __FILE__;
    // The four steps up drop the file name, KestraneTools, tools and tests.
    return fs::weakly_canonical(source).parent_path().parent_path().parent_path().parent_path();
}
fs::path ToolPath() { return BuildDir() / "bin" / "kestrane-tools"; }

ProcessResult RunProgram(const fs::path& program, const std::vector<std::string>& args, const fs::path& workingDir) {
    TempFolder capture;
    const std::string outPath = (capture / "out").string();
    const std::string errPath = (capture / "err").string();
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    // These pointers lead into argv's strings, so argv must stay unchanged until execv.
    std::vector<char*> cargv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Files, unlike pipes, need no reader while the child runs, so long output cannot block
        // it.
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(127);
        // From here on a relative program path is resolved against workingDir.
        if (!workingDir.empty() && ::chdir(workingDir.c_str()) != 0) ::_exit(127);
        ::execv(cargv[0], cargv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ProcessResult result;
    // A child ended by a signal has no exit status and gives -1; one that could not be started
    // gives 127.
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Out = ReadFile(outPath);
    result.Err = ReadFile(errPath);
    return result;
}

ProcessResult Shell(const std::string& command) {
    return RunProgram("/bin/sh", {"-c", command + " 2>&1"});
}

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "kestrane-tools-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // A test may have taken away the folder's write permission, which would keep its contents from
    // being removed.
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(m_path, ignored);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

} // namespace kestrane_tools_tests
