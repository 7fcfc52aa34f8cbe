#pragma once
// Text for the window: rasterises a text in white with a TrueType font (SDL_ttf) into an
// OpenGL texture, cached by text (the shader tints it), so a steady screen rasterises nothing.
#include <cstdint>
#include <list>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class GlText {
public:
    struct Entry {
        std::string text;
        unsigned texture;
        int width;   // pixels
        int height;  // pixels
    };

    GlText();
    ~GlText();
    GlText(const GlText&) = delete;
    GlText& operator=(const GlText&) = delete;

    // The texture of `text` (lines split at '\n'; rows from the top), or null without a font.
    const Entry* Find(const std::string& text);
    // Pixels from one line to the next in the cached textures.
    [[nodiscard]] int LineSkip() const noexcept;
    [[nodiscard]] bool HasFont() const noexcept { return m_font != nullptr; }

private:
    TTF_Font* m_font = nullptr;
    std::list<Entry> m_entries; // most recently used first
};

} // namespace engine
