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
std::vector<std::string>& Added() {
    static std::vector<std::string> dirs;
    return dirs;
}
uint64_t& TheGeneration() {
    static uint64_t generation = 0;
    return generation;
}
} // namespace

void ShaderLibrary::AddDirectory(const std::string& path) {
    auto& dirs = Added();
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
    std::vector<std::string> dirs{ENGINE_SHADER_DIR};
    for (const std::string& d : Added()) dirs.push_back(d);
    return dirs;
}

std::vector<ShaderLibrary::Source> ShaderLibrary::ReadAll() {
    namespace fs = std::filesystem;
    std::vector<Source> sources;
    for (const std::string& dir : Directories()) {
        std::error_code error;
        if (!fs::is_directory(dir, error)) {
            Log::Warning("Shader folder " + dir + " is missing.");
            continue;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(dir, error)) {
            if (entry.is_regular_file() && entry.path().extension() == ".glsl") files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            std::string name = fs::relative(file, dir, error).replace_extension().generic_string();
            auto same = std::find_if(sources.begin(), sources.end(), [&](const Source& s) { return s.Name == name; });
            if (same != sources.end()) sources.erase(same);
            sources.push_back({std::move(name), file.string(), text.str()});
        }
    }
    return sources;
}

} // namespace engine
