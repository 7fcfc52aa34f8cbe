#pragma once
// Text for the window: rasterises a text with a TrueType font (SDL_ttf) into an OpenGL texture,
// cached by text and colour, and draws it as a quad.
#include "engine/math/Color.h"

#include <cstdint>
#include <list>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class GlText {
public:
    GlText();
    ~GlText();
    GlText(const GlText&) = delete;
    GlText& operator=(const GlText&) = delete;

    // Draws `text` centred on the origin of the current model-view matrix, `lineHeight` units per
    // line; lines split at '\n'. Does nothing without a font.
    void Draw(const std::string& text, const Color& color, float lineHeight);
    [[nodiscard]] bool HasFont() const noexcept { return m_font != nullptr; }

private:
    struct Entry {
        std::string text;
        uint32_t color;
        unsigned texture;
        int width;
        int height;
    };
    const Entry* Find(const std::string& text, uint32_t color);

    TTF_Font* m_font = nullptr;
    std::list<Entry> m_entries; // most recently used first
};

} // namespace engine
