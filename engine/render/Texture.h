#pragma once
// Base of every texture: a name and a grid of 8-bit RGBA pixels held in memory. Pixel (0, 0) is
// the bottom-left one; rows go upwards. Textures are assets shared through std::shared_ptr.
//   auto tex = std::make_shared<engine::Texture2D>(64, 64);
//   tex->SetPixel(0, 0, engine::Color::Red());  tex->GetPixel(0, 0);
#include "engine/math/Color.h"
#include "engine/render/AssetId.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Texture {
public:
    std::string name;

    virtual ~Texture() = default;

    // Names this texture for GPU copies; Revision() changes whenever its pixels should be
    // uploaded again (a Texture2D counts Apply calls; other textures their pixel writes).
    [[nodiscard]] uint64_t Id() const noexcept { return m_id.Value(); }
    [[nodiscard]] virtual uint64_t Revision() const noexcept { return m_pixelWrites; }
    // How a sampler reads between pixels.
    enum class Filter : uint8_t { Point = 0, Bilinear = 1 };
    Filter filterMode = Filter::Bilinear;

    [[nodiscard]] int Width() const noexcept { return m_width; }
    [[nodiscard]] int Height() const noexcept { return m_height; }

    // Throws IndexOutOfRangeException outside 0..Width-1, 0..Height-1.
    [[nodiscard]] Color GetPixel(int x, int y) const;
    [[nodiscard]] Color32 GetPixel32(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    void SetPixel32(int x, int y, Color32 color);
    // Row by row from the bottom; Width * Height entries.
    [[nodiscard]] const std::vector<Color32>& GetPixels32() const noexcept { return m_pixels; }
    // Throws ArgumentException when the count is not Width * Height.
    void SetPixels32(const std::vector<Color32>& pixels);
    // Every pixel to one colour.
    void Fill(const Color& color);

protected:
    Texture() = default;
    Texture(int width, int height);
    // New size, every pixel cleared to (0, 0, 0, 0). Throws ArgumentException on a negative size.
    void ResizeStorage(int width, int height);

private:
    [[nodiscard]] size_t IndexOf(int x, int y) const;

    AssetId m_id;
    uint64_t m_pixelWrites = 0;
    int m_width = 0;
    int m_height = 0;
    std::vector<Color32> m_pixels;
};

} // namespace engine
