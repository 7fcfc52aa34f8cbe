#pragma once
// Runs the built kestrane-tools (or any program) as a user would: arguments as given, standard
// output and error captured apart, the exit code.
#include <filesystem>
#include <string>
#include <vector>

namespace kestrane_tools_tests {

struct ProcessResult {
    int ExitCode = -1; // -1 when the program did not exit normally
    std::string Out;
    std::string Err;
};

// The folder the tests run from (<build>/tests) and the repository.
[[nodiscard]] std::filesystem::path BuildDir();
[[nodiscard]] std::filesystem::path RepoRoot();
[[nodiscard]] std::filesystem::path ToolPath();

// Runs `program` with `args` in `workingDir` (the current folder when empty).
ProcessResult RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                  const std::filesystem::path& workingDir = {});
inline ProcessResult RunTool(const std::vector<std::string>& args, const std::filesystem::path& workingDir = {}) {
    return RunProgram(ToolPath(), args, workingDir);
}
// Runs a shell command line; the output is standard output and error together.
ProcessResult Shell(const std::string& command);

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& Path() const noexcept { return m_path; }
    [[nodiscard]] std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

[[nodiscard]] std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);

} // namespace kestrane_tools_tests
