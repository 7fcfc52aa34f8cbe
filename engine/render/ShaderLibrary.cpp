/*
 * Gathers shader sources from the engine's folder and the added ones. ReadAll walks the folders in
 * the order of Directories(), names each file by its relative path, lets later folders replace
 * earlier names and expands include lines on the way. The added folders and the generation counter
 * are process-wide statics, not per-world state, and the counter moves only when the folder list
 * really changes.
 */
#include "engine/render/ShaderLibrary.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef ENGINE_SHADER_DIR
#define ENGINE_SHADER_DIR "engine/window/shaders"
#endif

namespace engine {

namespace {
constexpr const char* INCLUDE_FOLDER = "include/";

std::vector<std::string>& Added() {
    static std::vector<std::string> dirs;
    return dirs;
}
uint64_t& TheGeneration() {
    static uint64_t generation = 0;
    return generation;
}
// Replaces each line `#include "name.glsl"` with that file, found in the folders (the last
// folder that has it wins, as for shaders), once per source; `#line` keeps the compiler's line
// numbers those of the including file. A missing file becomes an #error the compiler reports.
std::string ExpandIncludes(const std::string& text, const std::vector<std::string>& dirs) {
    namespace fs = std::filesystem;
    std::istringstream lines(text);
    std::string out, line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const std::string directive = "#include \"";
        // Only a line that starts with the directive in its first column and has a closing quote
        // counts; any other line is copied as it is.
        if (line.rfind(directive, 0) != 0 || line.find('"', directive.size()) == std::string::npos) {
            out += line + "\n";
            continue;
        }
        const std::string name = line.substr(directive.size(), line.find('"', directive.size()) - directive.size());
        std::string found;
        // No early exit: a later folder overwrites the hit, so an added folder can replace a piece
        // that the engine's own shaders include.
        for (const std::string& dir : dirs) {
            std::error_code error;
            if (fs::is_regular_file(fs::path(dir) / name, error)) found = (fs::path(dir) / name).string();
        }
        if (found.empty()) {
            // One line stands in for one line, so the numbering holds without a #line.
            out += "#error the included file " + name + " is in no shader folder\n";
            continue;
        }
        std::ifstream in(found, std::ios::binary);
        std::stringstream included;
        included << in.rdbuf();
        out += included.str();
        // The #line directive below must begin on a line of its own, even if the included file has
        // no final newline.
        if (!out.empty() && out.back() != '\n') out += '\n';
        out += "#line " + std::to_string(number + 1) + "\n";
    }
    return out;
}
} // namespace

void ShaderLibrary::AddDirectory(const std::string& path) {
    auto& dirs = Added();
    // Adding a known path again keeps its place in the order and leaves the generation alone.
    if (std::find(dirs.begin(), dirs.end(), path) == dirs.end()) {
        dirs.push_back(path);
        ++TheGeneration();
    }
}

uint64_t ShaderLibrary::Generation() noexcept { return TheGeneration(); }

void ShaderLibrary::RemoveDirectory(const std::string& path) {
    if (std::erase(Added(), path) > 0) ++TheGeneration();
}

std::vector<std::string> ShaderLibrary::Directories() {
    // The engine's folder is not in Added(), so RemoveDirectory cannot take it out, and coming
    // first it can be overridden by any added folder.
    std::vector<std::string> dirs{ENGINE_SHADER_DIR};
    for (const std::string& d : Added()) dirs.push_back(d);
    return dirs;
}

std::vector<ShaderLibrary::Source> ShaderLibrary::ReadAll() {
    namespace fs = std::filesystem;
    std::vector<Source> sources;
    const std::vector<std::string> dirs = Directories();
    for (const std::string& dir : dirs) {
        std::error_code error;
        if (!fs::is_directory(dir, error)) {
            Log::Warning("Shader folder " + dir + " is missing.");
            continue;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(dir, error)) {
            if (entry.is_regular_file() && entry.path().extension() == ".glsl") files.push_back(entry.path());
        }
        // Directory iteration has no set order; sorting makes the result the same from run to run.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            // generic_string() gives forward slashes on every platform, so names and the include
            // test below do not depend on the separator.
            std::string name = fs::relative(file, dir, error).replace_extension().generic_string();
            // Tests the start of the relative name: "include/Standard" is skipped, while a file in
            // an "include" folder deeper down still counts as a shader.
            if (name.rfind(INCLUDE_FOLDER, 0) == 0) continue;  // pieces of shaders, not shaders
            auto same = std::find_if(sources.begin(), sources.end(), [&](const Source& s) { return s.Name == name; });
            // The replacement is appended, so an overridden shader moves to its new folder's place
            // in the list.
            if (same != sources.end()) sources.erase(same);
            sources.push_back({std::move(name), file.string(), ExpandIncludes(text.str(), dirs)});
        }
    }
    return sources;
}

} // namespace engine
