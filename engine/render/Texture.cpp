/*
 * Keeps a texture's pixels in one row-by-row array and counts every change to them. Single-pixel
 * reads and writes go through IndexOf, which checks the bounds before the array is touched, while
 * bulk writes replace the whole content and keep its length. Each successful write raises
 * m_pixelWrites, which the base Revision() returns.
 */
#include "engine/render/Texture.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"

namespace engine {

Texture::Texture(int width, int height) { ResizeStorage(width, height); }

void Texture::ResizeStorage(int width, int height) {
    if (width < 0 || height < 0) {
        throw ArgumentException(Format("Texture '{0}': size {1} x {2} is negative.", name, width, height));
    }
    ++m_pixelWrites;
    m_width = width;
    m_height = height;
    // Both factors are widened before the multiplication, so a large width times height does not
    // overflow int.
    m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(0, 0, 0, 0));
}

size_t Texture::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        throw IndexOutOfRangeException(
            Format("Texture '{0}': pixel ({1}, {2}) is outside {3} x {4}.", name, x, y, m_width, m_height));
    }
    // In a texture 4 wide, pixel (1, 2) is entry 2 * 4 + 1 = 9.
    return static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x);
}

Color Texture::GetPixel(int x, int y) const {
    const Color32 c = m_pixels[IndexOf(x, y)];
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

Color32 Texture::GetPixel32(int x, int y) const { return m_pixels[IndexOf(x, y)]; }

void Texture::SetPixel(int x, int y, const Color& color) {
    // IndexOf throws before anything is stored, so a failed write leaves the count unchanged too.
    m_pixels[IndexOf(x, y)] = Color32(color);
    ++m_pixelWrites;
}

void Texture::SetPixel32(int x, int y, Color32 color) {
    m_pixels[IndexOf(x, y)] = color;
    ++m_pixelWrites;
}

void Texture::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != m_pixels.size()) {
        throw ArgumentException(Format("Texture '{0}': {1} pixels given for {2} x {3}.", name, pixels.size(), m_width, m_height));
    }
    m_pixels = pixels;
    ++m_pixelWrites;
}

void Texture::Fill(const Color& color) {
    m_pixels.assign(m_pixels.size(), Color32(color));
    ++m_pixelWrites;
}

} // namespace engine
