#pragma once
// Where the window finds shader sources: folders of ".glsl" files, read once when the window
// opens. A shader's name is its path under its folder without the extension
// ("Kestrane/BeatPulse" for "<folder>/Kestrane/BeatPulse.glsl"); a later folder's shader
// replaces an earlier one of the same name. The engine's standard set (Lit, Unlit, Sprite,
// Text, Particle, Tilemap) comes first. Files under a folder's "include/" are pieces that
// shaders take in with a line `#include "include/Standard.glsl"`, not shaders of their own.
//   engine::ShaderLibrary::AddDirectory("content/shaders");
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class ShaderLibrary {
public:
    static void AddDirectory(const std::string& path);
    static void RemoveDirectory(const std::string& path);
    // Changes whenever the folders do (a window opened before a folder was added reads again).
    [[nodiscard]] static uint64_t Generation() noexcept;
    // The engine's folder first, then the added ones in order.
    [[nodiscard]] static std::vector<std::string> Directories();
    // Every shader in the folders as (name, source), read now.
    struct Source {
        std::string Name;
        std::string Path;
        std::string Text;
    };
    [[nodiscard]] static std::vector<Source> ReadAll();
};

} // namespace engine
