/*
 * Turns a string into a white texture once and hands the same texture back on later calls. The
 * constructor opens the first font found on disk; without one, Find answers null and LineSkip
 * falls back to the raster size. Find searches the cache, rasterises and uploads on a miss, then
 * trims the least recently used entries.
 */
#include "engine/window/GlText.h"

#include <epoxy/gl.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace engine {

namespace {
constexpr int kRasterSize = 48; // pixels per line in the cached textures
constexpr size_t kMaxEntries = 64;

const char* FindFont() {
    static constexpr std::array<const char*, 3> candidates = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
    };
    for (const char* path : candidates) {
        if (std::filesystem::exists(path)) return path;
    }
    return nullptr;
}

} // namespace

GlText::GlText() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return;
    if (const char* path = FindFont()) m_font = TTF_OpenFont(path, kRasterSize);
}

// The GL context that made the textures must still be current here.
GlText::~GlText() {
    for (const Entry& e : m_entries) glDeleteTextures(1, &e.texture);
    if (m_font) TTF_CloseFont(m_font);
}

const GlText::Entry* GlText::Find(const std::string& text) {
    if (!m_font || text.empty()) return nullptr;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->text == text) {
            // Splicing relinks the node without copying it, so pointers handed out earlier stay
            // valid.
            m_entries.splice(m_entries.begin(), m_entries, it);
            return &m_entries.front();
        }
    }
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(m_font, text.c_str(), white, 0);
    if (!rendered) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glActiveTexture(GL_TEXTURE0 + 15);  // not a unit a waiting batch draws with
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // SDL may pad its rows, so GL is given the row length in pixels, 4 bytes each; the reset below
    // keeps it from skewing later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    m_entries.push_front({text, texture, rgba->w, rgba->h});
    SDL_FreeSurface(rgba);
    // A 65th text drops the entry at the back, so a pointer from Find lasts only until its entry
    // is evicted.
    while (m_entries.size() > kMaxEntries) {
        glDeleteTextures(1, &m_entries.back().texture);
        m_entries.pop_back();
    }
    return &m_entries.front();
}

int GlText::LineSkip() const noexcept { return m_font ? TTF_FontLineSkip(m_font) : kRasterSize; }

} // namespace engine
